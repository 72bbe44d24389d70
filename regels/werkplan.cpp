/*
 * Takes a stored job through the section search to a plan, a message, or both. planVanWerk puts
 * the job in the user's notation, searches, settles on a row and builds its plan, stopping at the
 * first step that fails.
 */
#include "werkplan.h"

#include "opbouwregels.h"
#include "rekenen.h"
#include "sectiekeuze.h"
#include "zoeksecties.h"

namespace regels {

Zoekgeheugen geheugenVan(const Werk &g)
{
    Zoekgeheugen geheugen;
    geheugen.keuze = {g.alle,       g.hoogte,     g.minstens, g.maxover,
                      g.doorvoeren, g.referentie, g.notitie};
    geheugen.overgenomen = overgenomenUit(g.rij);
    return geheugen;
}

Werkplan planVanWerk(const Werk &neutraal, const Getallen &getallen)
{
    const Werk w = alsGetypt(neutraal, getallen);
    versleping::Werkwaarden waarden;
    if (!w.hoek.empty())
        kiesHoek(waarden, w.hoek, getallen);
    const Zoekafloop zoek = zoekSecties(waarden, {w.hoek, w.diameter, w.versleping}, getallen);
    if (zoek.melding)
        return {std::nullopt, "Geen plan: " + zoek.melding->tekst};
    const Zoekgeheugen geheugen = geheugenVan(w);
    const InvoerOnder onder{w.hoek2, w.diameter2, w.n1000, w.n500, w.n330, w.n200};
    const Keuzetabel tabel = kiesSecties(zoek.vraag, geheugen.keuze, getallen);
    // openOp gives nothing once the question or the lower inputs differ from the row taken over.
    const int rij =
        rijNaWijziging(tabel, openOp(geheugen, zoek.vraag, onder, getallen), zoek.vraag);
    auto plan = planVoor(zoek.vraag, tabel, rij);
    if (!plan)
        return {std::nullopt, "Geen plan: " + tabel.geenOptie};
    // From here on a plan exists and is returned even when a message says why it may not be
    // printed.
    if (!planVolledig(tabel))
        return {plan, tabel.opbouwFout};
    if (!planMonteerbaar(*plan))
        return {plan, "Geen plan: " + opbouwMelding(*plan, getallen)};
    return {plan, {}};
}

} // namespace regels
