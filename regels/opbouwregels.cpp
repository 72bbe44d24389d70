/*
 * Puts a worked-out plan into Dutch text: the remainder for a cell or a name, the numbered list of
 * pieces, and the message on how the build-up falls short. The choices are already made in the
 * plan; this code picks words by the kind of Opbouw and its optional fields. Where a build-up was
 * sought but not found, the list stays empty and the reason is left to the message.
 */
#include "opbouwregels.h"

#include "bochtmaten.h"
#include "doorvoeren.h"
#include "getallen.h"
#include "naden.h"

#include <cmath>

using versleping::Opbouw;
using versleping::Stuk;

namespace regels {

namespace {

const std::string streep = "\u2013";

// A piece reads "bocht 30° Ø150", or "sectie 500 mm Ø150" for the role Recht; any other role adds
// "tussen de bochten".
std::string deel(const Stuk &stuk, const Plan &plan, const Getallen &getallen)
{
    const std::string diameter = " \u00d8" + getallen.schrijf(plan.vraag.diameter);
    if (stuk.rol == Stuk::Bocht)
        return "bocht " + getallen.schrijf(plan.keuze.hoek) + "\u00b0" + diameter;
    const std::string sectie = "sectie " + versleping::tekst(stuk.lengte) + " mm" + diameter;
    return stuk.rol == Stuk::Recht ? sectie : sectie + " tussen de bochten";
}

// How much the offset's own sections ask, rounded up to a tenth of a
// millimetre so that it never reads as less.
double rekVan(const Plan &plan)
{
    // A rek of 3.41 becomes 34.1, then 35, and reads 3.5. The 1e-9 keeps a rounding error just
    // above a whole tenth, such as 12.0000000001, from lifting 1.2 to 1.3.
    return std::ceil(versleping::verspringing(plan.keuze).rek * 10 - 1e-9) / 10;
}

std::string tussenDeBochten(int aantal)
{
    return aantal == 1 ? "de sectie tussen de bochten"
                       : "de " + versleping::tekst(aantal) + " secties tussen de bochten";
}

// Why nothing is left within the allowance, where the speling is why:
// "26 secties vragen samen minstens 78 mm speling (3 mm per sectie)".
std::string spelingReden(const Plan &plan, int recht, const Getallen &getallen)
{
    // The amounts are computed, but "3 mm per sectie" is fixed text and must change along with
    // versleping::speling.
    const int tussen = plan.keuze.secties();
    const std::string rek = getallen.schrijf(rekVan(plan)) + " mm";
    // With no straight sections to count, the offset alone is the reason, so only its stretch is
    // named.
    if (recht == 0)
        return tussenDeBochten(tussen) + (tussen == 1 ? " vraagt " : " vragen samen ") + rek +
               " speling (3 mm per sectie, schuin gemeten)";
    // Said of the fewest that could bring it within, so that it holds
    // beside a plan of more.
    std::string uit = "al bij " + versleping::tekst(recht) +
                      (recht == 1 ? " sectie is de speling" : " secties is de speling samen") +
                      " minstens " + getallen.schrijf(versleping::speling * recht) +
                      " mm (3 mm per sectie)";
    if (tussen > 0)
        uit += ", " + tussenDeBochten(tussen) + " nog " + rek;
    return uit;
}

} // namespace

std::string overCel(const Opbouw &opbouw, const Getallen &getallen)
{
    return opbouw.gevonden() ? getallen.schrijfVolledig(opbouw.over) : streep;
}

std::string overNaam(const Opbouw &opbouw, const Getallen &getallen)
{
    return opbouw.gevonden() ? "over " + getallen.schrijfVolledig(opbouw.over) + " mm"
                             : std::string("geen opbouw vrij van de doorvoeren");
}

std::vector<std::string> opbouwRegels(const Plan &plan, const Getallen &getallen)
{
    // There are no lines without bend measures, with an opbouwFout or with a build-up that was not
    // found. A plan without any build-up does go on, with an empty Opbouw beside the chosen
    // offset.
    const auto bocht = versleping::zoekBochtmaat(plan.vraag.diameter, plan.keuze.hoek);
    if (!bocht || !plan.opbouwFout.empty() || (plan.opbouw && !plan.opbouw->gevonden()))
        return {};
    const auto stukken = versleping::stukken(plan.opbouw.value_or(Opbouw{}), plan.keuze, *bocht);
    std::vector<std::string> uit;
    for (std::size_t i = 0; i < stukken.size(); ++i) {
        // With a height, the last piece's top is the run's fixed end.
        const bool einde = plan.opbouw && i + 1 == stukken.size();
        uit.push_back(versleping::tekst(double(i + 1)) + ". " + deel(stukken[i], plan, getallen) +
                      " " + streep + (einde ? " bovenkant op " : " naad op ") +
                      getallen.schrijfVolledig(stukken[i].naad) + " mm");
    }
    return uit;
}

std::string opbouwMelding(const Plan &plan, const Getallen &getallen)
{
    const std::string anders =
        "Kies een andere rij of hoek, of een andere beschikbare hoogte; de versleping zelf kunt "
        "u wel overnemen.";
    // An opbouwFout goes before all else and is passed on as it stands.
    if (!plan.opbouwFout.empty())
        return plan.opbouwFout;
    if (!plan.opbouw)
        return {};
    const Opbouw &o = *plan.opbouw;
    const std::string binnen =
        "Niets binnen " + getallen.schrijfVolledig(plan.opbouwkeuze.maxOver) + " mm over";
    const std::string over = getallen.schrijfVolledig(o.over);
    // The top cannot leave the passage the available height lies in.
    const std::string top =
        o.topIn ? "De beschikbare hoogte ligt in doorvoer " + doorvoerTekst({*o.topIn}, getallen) +
                      ": de naad met het stuk dat het restant opvangt, komt daarin."
                : std::string();
    const auto metTop = [&](const std::string &regel) {
        // A blank joins the two parts only when both have text, so that neither stands beside a
        // stray one.
        return regel.empty() || top.empty() ? regel + top : regel + " " + top;
    };
    // This must come before the plain Dichtst further down, which would match as well and lose the
    // reason.
    if (o.soort == Opbouw::Dichtst && o.spelingTekort)
        return metTop(binnen + ": " + spelingReden(plan, *o.spelingTekort, getallen) +
                      "; het dichtstbij: " + over + " mm over.");
    if (o.soort == Opbouw::TeKlein)
        return "Geen opbouw past: zitten de secties tussen de bochten 50 mm diep, dan komt de "
               "versleping " +
               getallen.schrijf(rekVan(plan)) + " mm hoger en past ze niet meer.";
    if (o.soort == Opbouw::Dichtst)
        return metTop(binnen + "; het dichtstbij: " + over + " mm over met " +
                      versleping::tekst(o.secties()) +
                      (o.secties() == 1 ? " sectie." : " secties."));
    // The three Geblokt cases go from specific to general: a passage too thick for one section, a
    // known passage, and none known. The other way round, the last would catch them all.
    if (o.soort == Opbouw::Geblokt && o.geblokt && o.teDik)
        return "Geen opbouw: doorvoer " + doorvoerTekst({*o.geblokt}, getallen) +
               " is met 50 mm aan elke kant te dik om met \u00e9\u00e9n sectie te overbruggen.";
    if (o.soort == Opbouw::Geblokt && o.geblokt)
        return "Geen opbouw houdt de doorvoer " + doorvoerTekst({*o.geblokt}, getallen) +
               " mm vrij: daar valt altijd een naad of de versleping in. " + anders;
    if (o.soort == Opbouw::Geblokt)
        return "Geen opbouw houdt de doorvoeren vrij van naden. " + anders;
    // Any other kind needs no complaint; what is left is the note on the passage around the
    // available height, or an empty text.
    return metTop({});
}

} // namespace regels
