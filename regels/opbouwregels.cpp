#include "opbouwregels.h"

#include "bochtmaten.h"
#include "getallen.h"
#include "naden.h"

#include <cmath>

using versleping::Opbouw;
using versleping::Stuk;

namespace regels {

namespace {

const std::string streep = "\u2013";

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
    const int tussen = plan.keuze.secties();
    const std::string rek = getallen.schrijf(rekVan(plan)) + " mm";
    if (recht == 0)
        return tussenDeBochten(tussen) + (tussen == 1 ? " vraagt " : " vragen samen ") + rek +
               " speling (3 mm per sectie, schuin gemeten)";
    std::string uit = versleping::tekst(recht) +
                      (recht == 1 ? " sectie vraagt" : " secties vragen samen") + " minstens " +
                      getallen.schrijf(versleping::speling * recht) +
                      " mm speling (3 mm per sectie)";
    if (tussen > 0)
        uit += ", " + tussenDeBochten(tussen) + " nog " + rek;
    return uit;
}

} // namespace

std::string overCel(const Opbouw &opbouw, const Getallen &getallen)
{
    return opbouw.gevonden() ? getallen.schrijf(opbouw.over) : streep;
}

std::string overNaam(const Opbouw &opbouw, const Getallen &getallen)
{
    return opbouw.gevonden() ? "over " + getallen.schrijf(opbouw.over) + " mm"
                             : std::string("geen opbouw vrij van de doorvoeren");
}

std::vector<std::string> opbouwRegels(const Plan &plan, const Getallen &getallen)
{
    const auto bocht = versleping::zoekBochtmaat(plan.vraag.diameter, plan.keuze.hoek);
    if (!bocht || (plan.opbouw && !plan.opbouw->gevonden()))
        return {};
    const auto stukken = versleping::stukken(plan.opbouw.value_or(Opbouw{}), plan.keuze, *bocht);
    std::vector<std::string> uit;
    for (std::size_t i = 0; i < stukken.size(); ++i) {
        // With a height, the last piece's top is the run's fixed end.
        const bool einde = plan.opbouw && i + 1 == stukken.size();
        uit.push_back(versleping::tekst(double(i + 1)) + ". " + deel(stukken[i], plan, getallen) +
                      " " + streep + (einde ? " bovenkant op " : " naad op ") +
                      getallen.schrijf(stukken[i].naad) + " mm");
    }
    return uit;
}

std::string opbouwMelding(const Plan &plan, const Getallen &getallen)
{
    const std::string anders =
        "Kies een andere rij of hoek, of een andere beschikbare hoogte; de versleping zelf kunt "
        "u wel overnemen.";
    if (!plan.opbouw)
        return {};
    const Opbouw &o = *plan.opbouw;
    const std::string binnen =
        "Niets binnen " + getallen.schrijf(plan.opbouwkeuze.maxOver) + " mm over";
    if (o.soort == Opbouw::Dichtst && o.spelingTekort)
        return binnen + ": " + spelingReden(plan, *o.spelingTekort, getallen) +
               "; het dichtstbij: " + getallen.schrijf(o.over) + " mm over.";
    if (o.soort == Opbouw::TeKlein)
        return "Geen opbouw past: zitten de secties tussen de bochten 50 mm diep, dan komt de "
               "versleping " +
               getallen.schrijf(rekVan(plan)) + " mm hoger en past ze niet meer.";
    if (o.soort == Opbouw::Dichtst)
        return binnen + "; het dichtstbij: " + getallen.schrijf(o.over) + " mm over met " +
               versleping::tekst(o.secties()) + (o.secties() == 1 ? " sectie." : " secties.");
    if (o.soort == Opbouw::Geblokt && o.geblokt &&
        *o.geblokt < plan.opbouwkeuze.doorvoeren.size()) {
        const versleping::Doorvoer &d = plan.opbouwkeuze.doorvoeren[*o.geblokt];
        return "Geen opbouw houdt de doorvoer " + getallen.schrijf(d.van) + "-" +
               getallen.schrijf(d.tot) +
               " mm vrij: daar valt altijd een naad of de versleping in. " + anders;
    }
    if (o.soort == Opbouw::Geblokt)
        return "Geen opbouw houdt de doorvoeren vrij van naden. " + anders;
    return {};
}

} // namespace regels
