/*
 * Writes a chosen plan out as text: a list of order lines, and a full description that ends with
 * that same list. bestelplan sets down the measures, then the height and build-up where there are
 * any, and calls bestellijst for the last part. Both only read the plan and keep nothing between
 * calls.
 */
#include "bestellen.h"

#include "getallen.h"
#include "opbouwregels.h"

using versleping::Sectiekeuze;
using versleping::tekst;

namespace regels {

namespace {

const std::string maal = " \u00d7 ";

// Every part is sold per diameter, so every line names it.
std::string diameter(const Zoekvraag &vraag, const Getallen &getallen)
{
    return " \u00d8" + getallen.schrijf(vraag.diameter);
}

std::string bocht(const Zoekvraag &vraag, const Sectiekeuze &keuze, const Getallen &getallen)
{
    return "bocht " + getallen.schrijf(keuze.hoek) + "\u00b0" + diameter(vraag, getallen);
}

// "3 × sectie 330 mm Ø150", with what tells these sections apart.
void secties(std::vector<std::string> &lijst, const std::array<int, 4> &aantallen,
             const std::string &achter, const Plan &plan, const Getallen &getallen)
{
    // The index ties each count to its nominal length, so counts must come in the order of
    // sectielengtes. Counts of 0, 1, 0 and 2 give two lines: 1 of 500 mm, then 2 of 200 mm.
    for (std::size_t i = 0; i < aantallen.size(); ++i)
        if (aantallen[i] > 0)
            lijst.push_back(tekst(aantallen[i]) + maal + "sectie " +
                            tekst(versleping::sectielengtes[i]) + " mm" +
                            diameter(plan.vraag, getallen) + achter);
}

} // namespace

std::vector<std::string> bestellijst(const Plan &plan, const Getallen &getallen)
{
    const Sectiekeuze &k = plan.keuze;
    std::vector<std::string> lijst{"2" + maal + bocht(plan.vraag, k, getallen)};
    secties(lijst, {k.n1000, k.n500, k.n330, k.n200}, ", tussen de bochten", plan, getallen);
    // A length used in both places gets two lines, not one sum; the straight sections are the ones
    // without words after the diameter.
    secties(lijst, rechteAantallen(plan), "", plan, getallen);
    return lijst;
}

std::string bestelplan(const Plan &plan, const Getallen &getallen)
{
    const Sectiekeuze &k = plan.keuze;
    std::string tekstplan =
        "Hoek: " + getallen.schrijf(k.hoek) + "\u00b0\n" +
        "Diameter: " + getallen.schrijf(plan.vraag.diameter) + " mm\n" +
        "Gewenste horizontale versleping: " + getallen.schrijf(plan.vraag.gewenst) + " mm\n" +
        "Verkregen horizontale versleping: " + tekst(k.verschuiving.horizontaal) +
        " mm (afwijking " + afwijkingTekst(k.afwijking) + " mm)\n" +
        "Hoogte: " + tekst(k.verschuiving.verticaal) + " mm\n";
    // The lines below dereference plan.hoogte, so they rest on this test.
    if (plan.hoogte && plan.opbouw) {
        tekstplan += "Beschikbare hoogte: " + getallen.schrijfVolledig(*plan.hoogte) + " mm\n" +
                     "Maximaal over: " + getallen.schrijfVolledig(plan.opbouwkeuze.maxOver) +
                     " mm\n";
        // Those the run meets, then those beyond it, named so that no one
        // reads them as passed.
        std::vector<versleping::Doorvoer> eronder, erboven;
        // Only the lower edge decides: with 2500 mm available, 2400-2650 counts as met though its
        // top is higher, while a passage from exactly 2500 goes to the second list.
        for (const versleping::Doorvoer &d : plan.opbouwkeuze.doorvoeren)
            (d.van < *plan.hoogte ? eronder : erboven).push_back(d);
        if (!eronder.empty())
            tekstplan += "Doorvoeren: " + doorvoerTekst(eronder, getallen) + " mm\n";
        if (!erboven.empty())
            tekstplan +=
                "Doorvoeren boven de beschikbare hoogte: " + doorvoerTekst(erboven, getallen) +
                " mm\n";
        tekstplan += rechtRegel(plan) + "\n" + overRegel(plan, getallen) + "\n";
        if (const std::string melding = opbouwMelding(plan, getallen); !melding.empty())
            tekstplan += melding + "\n";
    }
    // Asked for outside the block above, so the heading depends only on there being lines to put
    // under it.
    const auto opbouw = opbouwRegels(plan, getallen);
    if (!opbouw.empty())
        tekstplan += opbouwKop + "\n";
    for (const std::string &regel : opbouw)
        tekstplan += regel + "\n";
    tekstplan += "Bestellen:\n";
    for (const std::string &regel : bestellijst(plan, getallen))
        tekstplan += regel + "\n";
    return tekstplan;
}

} // namespace regels
