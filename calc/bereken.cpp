#include "bereken.h"

#include "bochtmaten.h"
#include "getallen.h"

#include <cmath>

namespace versleping {

namespace {

// Each section sits 53 mm deep in its neighbour. Written as two products and
// a difference, so fractional counts round exactly as the installers' own
// tables do.
double bijdrage(double aantal, double nominaal)
{
    if (aantal <= 0)
        return 0;
    return aantal * nominaal - aantal * 53;
}

} // namespace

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
    if (!toonbaar(schuin) || !toonbaar(stijging))
        return Fout::TeGroot;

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
    Werkwaarden nieuw = w;
    BochtMaten(nieuw.Diameter2, nieuw.Hoek2, nieuw);
    if (!nieuw.A || !nieuw.B)
        return Fout::GeenBochtMaten;
    const double a = *nieuw.A;
    const double b = *nieuw.B;

    const double secties = ((bijdrage(nieuw.Aantal1000, 1000) + bijdrage(nieuw.Aantal500, 500)) +
                            bijdrage(nieuw.Aantal330, 330)) +
                           bijdrage(nieuw.Aantal200, 200);
    double t = a + secties;
    t = b + t;
    if (!toonbaar(t))
        return Fout::TeGroot;

    const double r = naarRadialen(nieuw.Hoek2);
    const double verticaal = nearest(a + (a + std::cos(r) * t));
    const double horizontaal = nearest(std::sin(r) * t);
    if (!toonbaar(verticaal) || !toonbaar(horizontaal))
        return Fout::TeGroot;

    nieuw.VerVerticaal = tekst(verticaal);
    nieuw.VerHor = tekst(horizontaal);
    w = nieuw;
    return Fout::Geen;
}

} // namespace versleping
