/*
 * Two calculators work on one Werkwaarden: one goes from a shift to a length and height, the other
 * from section counts to a shift and height. The second also stores the A and B it used, which the
 * first reads on its next call.
 */
#include "bereken.h"

#include "bochtmaten.h"
#include "getallen.h"
#include "secties.h"

#include <cmath>

namespace versleping {

Fout Bereken(Werkwaarden &w)
{
    if (!w.Hoek)
        return Fout::GeenHoek;
    if (!w.A || !w.B)
        return Fout::GeenBochtMaten;
    const double a = *w.A;
    const double b = *w.B;
    const double r = naarRadialen(*w.Hoek);
    const double h = w.HorVersleping;

    // Both quotients are rounded before anything else is done with them.
    const double schuin = nearest(h / std::sin(r));
    const double stijging = nearest(h / std::tan(r));
    // An angle of 0 divides by zero, and the infinity or NaN stops here.
    if (!toonbaar(schuin) || !toonbaar(stijging))
        return Fout::TeGroot;

    // At 45 degrees, shift 300, A 146 and B 96: 424 - 146 - 96 = 182 long, 146 + 300 + 146 = 592
    // high.
    const double lengte = schuin - a - b;
    const double hoogte = a + stijging + a;
    if (!toonbaar(lengte) || !toonbaar(hoogte))
        return Fout::TeGroot;

    if (lengte < 0) {
        w.Lengte = "e";
        w.Hoogte = "e";
    } else {
        w.Lengte = tekst(lengte);
        w.Hoogte = tekst(hoogte);
    }
    return Fout::Geen;
}

Fout Bereken2(Werkwaarden &w)
{
    // The lookup may replace A and B before a later refusal, so it works on a copy.
    Werkwaarden nieuw = w;
    BochtMaten(nieuw.Diameter2, nieuw.Hoek2, nieuw);
    if (!nieuw.A || !nieuw.B)
        return Fout::GeenBochtMaten;

    const double r = naarRadialen(nieuw.Hoek2);
    const auto verschuiving = verschuivingUitSecties(
        Bochtmaat{*nieuw.A, *nieuw.B}, std::sin(r), std::cos(r),
        Sectieaantallen{nieuw.Aantal1000, nieuw.Aantal500, nieuw.Aantal330, nieuw.Aantal200});
    if (!verschuiving)
        return Fout::TeGroot;

    nieuw.VerVerticaal = tekst(verschuiving->verticaal);
    nieuw.VerHor = tekst(verschuiving->horizontaal);
    w = nieuw;
    return Fout::Geen;
}

} // namespace versleping
