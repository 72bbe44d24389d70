/*
 * Turns one row of the search table into a plan and the plan into the texts that are shown, named
 * and printed. planVoor copies what it needs, so the other functions that take a Plan work from
 * that alone, without the table. They share one convention: no opbouw means that no height was in
 * use, and an opbouw that is not gevonden() means that there was a height but no build-up for it.
 */
#include "plan.h"

#include "bochtmaten.h"
#include "getallen.h"
#include "secties.h"

#include <algorithm>

namespace regels {

std::optional<Plan> planVoor(const Zoekvraag &vraag, const Keuzetabel &tabel, int rij)
{
    // Also catches the -1 that rijNaWijziging gives for a table without rows.
    if (rij < 0 || rij >= int(tabel.opties.size()))
        return std::nullopt;
    Plan plan{vraag,
              tabel.opties[std::size_t(rij)],
              tabel.hoogte,
              std::nullopt,
              tabel.opbouwkeuze,
              tabel.opbouwFout};
    // kiesSecties fills tabel.opbouw in step with the options, and only with a height; without one
    // it is empty and must not be indexed.
    if (tabel.hoogte && std::size_t(rij) < tabel.opbouw.size())
        plan.opbouw = tabel.opbouw[std::size_t(rij)];
    return plan;
}

bool planVolledig(const Keuzetabel &tabel)
{
    return tabel.opbouwFout.empty();
}

bool planMonteerbaar(const Plan &plan)
{
    // A plan without a height has no build-up that could fail, so it passes.
    return !plan.opbouw || plan.opbouw->gevonden();
}

std::string planBestandsnaam(const Plan &plan)
{
    const Getalnotatie neutraal;
    return "versleping-" + schrijfGetal(plan.keuze.hoek, neutraal) + "-" +
           schrijfGetal(plan.vraag.diameter, neutraal) + "-" +
           schrijfGetal(plan.vraag.gewenst, neutraal);
}

std::array<int, 4> rechteAantallen(const Plan &plan)
{
    std::array<int, 4> uit{};
    if (!plan.opbouw || !plan.opbouw->gevonden())
        return uit;
    // The place of a length in sectielengtes is its index in the result, so every length in the
    // two runs must occur in that list. Runs of 1000 + 330 and 1000 together give {2, 0, 1, 0}.
    for (const auto *run : {&plan.opbouw->onder, &plan.opbouw->boven})
        for (const int lengte : *run)
            ++uit[std::size_t(std::find(versleping::sectielengtes.begin(),
                                        versleping::sectielengtes.end(), lengte) -
                              versleping::sectielengtes.begin())];
    return uit;
}

std::string rechtRegel(const Plan &plan)
{
    if (!plan.opbouw)
        return {};
    if (!plan.opbouw->gevonden())
        return "Recht: \u2013";
    const auto aantallen = rechteAantallen(plan);
    // Lengths with a count of 0 are skipped, and the plus sign comes only once something stands
    // before it.
    std::string regel;
    for (std::size_t i = 0; i < aantallen.size(); ++i)
        if (aantallen[i] > 0)
            regel += (regel.empty() ? "" : " + ") + versleping::tekst(aantallen[i]) + " \u00d7 " +
                     versleping::tekst(versleping::sectielengtes[i]) + " mm";
    return "Recht: " + (regel.empty() ? std::string("geen") : regel);
}

std::string overRegel(const Plan &plan, const Getallen &getallen)
{
    if (!plan.opbouw)
        return {};
    if (!plan.opbouw->gevonden())
        return "Over: \u2013";
    return "Over: " + getallen.schrijfVolledig(plan.opbouw->over) + " mm";
}

std::vector<std::string> schetsmaten(const Plan &plan, const Getallen &getallen)
{
    using versleping::tekst;
    const versleping::Sectiekeuze &k = plan.keuze;
    const double tussen =
        versleping::sectielengte({double(k.n1000), double(k.n500), double(k.n330), double(k.n200)});
    std::vector<std::string> maten;
    // Without bend dimensions for this diameter and angle, A and B are left out and the other
    // three lines remain.
    if (const auto bocht = versleping::zoekBochtmaat(plan.vraag.diameter, k.hoek))
        maten = {"A: " + tekst(bocht->A) + " mm", "B: " + tekst(bocht->B) + " mm"};
    // Not the window's "Lengte tussen de bochten", which is for the shift
    // wanted: this is the row's sections as they show once mounted.
    maten.push_back("Secties tussen de bochten, zichtbaar: " + getallen.schrijf(tussen) + " mm");
    maten.push_back("Horizontale versleping: " + tekst(k.verschuiving.horizontaal) + " mm");
    maten.push_back("Verticale versleping: " + tekst(k.verschuiving.verticaal) + " mm");
    return maten;
}

} // namespace regels
