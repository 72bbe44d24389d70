#include "secties.h"

#include "getallen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace versleping {

namespace {

constexpr int meesteVanElk = 10; // the count lists run from 0 to 10
constexpr int meesteSecties = 4 * meesteVanElk;

// Each section sits 53 mm deep in its neighbour. Written as two products and
// a difference, so fractional counts round exactly as the installers' own
// tables do.
double bijdrage(double aantal, double nominaal)
{
    if (aantal <= 0)
        return 0;
    return aantal * nominaal - aantal * insteek;
}

// The run from bend point to bend point, from the length of the sections.
double middenlijn(Bochtmaat bocht, double secties)
{
    const double t = bocht.A + secties;
    return bocht.B + t;
}

double hoogteUit(Bochtmaat bocht, double cosinus, double t)
{
    return nearest(bocht.A + (bocht.A + cosinus * t));
}

// What sections of this length between the bends give; nothing when a
// result is too large to be shown exactly.
std::optional<Verschuiving> verschuivingUitLengte(Bochtmaat bocht, double sinus, double cosinus,
                                                  double lengte)
{
    const double t = middenlijn(bocht, lengte);
    if (!toonbaar(t))
        return std::nullopt;
    const double verticaal = hoogteUit(bocht, cosinus, t);
    const double horizontaal = nearest(sinus * t);
    if (!toonbaar(verticaal) || !toonbaar(horizontaal))
        return std::nullopt;
    return Verschuiving{horizontaal, verticaal};
}

// For each number of sections, the combination within the limits that comes
// closest; the first of equally close ones stays.
using Besten = std::optional<Sectiekeuze>[meesteSecties + 1];
void besteVoorElkAantal(const Sectietabel &tabel, double hoek, Bochtmaat bocht, double gewenst,
                        const Zoekgrenzen &grenzen, Besten &besten)
{
    const double r = naarRadialen(hoek);
    const double sinus = std::sin(r);
    const double cosinus = std::cos(r);
    for (const Sectietabel::Regel &regel : tabel.regels()) {
        const double t = middenlijn(bocht, regel.lengte);
        if (!toonbaar(t))
            continue;
        const double horizontaal = nearest(sinus * t);
        if (!toonbaar(horizontaal))
            continue;
        const double afwijking = horizontaal - gewenst;
        if (grenzen.minstens && afwijking < 0)
            continue;
        std::optional<Sectiekeuze> &beste =
            besten[regel.n1000 + regel.n500 + regel.n330 + regel.n200];
        // The height is only worked out for a combination that would win.
        if (beste && !(std::fabs(afwijking) < std::fabs(beste->afwijking)))
            continue;
        const double verticaal = hoogteUit(bocht, cosinus, t);
        if (!toonbaar(verticaal) || (grenzen.hoogste && !(verticaal <= *grenzen.hoogste)))
            continue;
        beste =
            Sectiekeuze{regel.n1000, regel.n500, regel.n330, regel.n200, {horizontaal, verticaal},
                        afwijking,   hoek};
    }
}

} // namespace

double sectielengte(const Sectieaantallen &aantallen)
{
    return ((bijdrage(aantallen.n1000, 1000) + bijdrage(aantallen.n500, 500)) +
            bijdrage(aantallen.n330, 330)) +
           bijdrage(aantallen.n200, 200);
}

Sectietabel::Sectietabel()
{
    // The longer sections counted down from the most, so that the first of
    // equally good combinations has the most of the longer sections.
    m_regels.reserve(11 * 11 * 11 * 11);
    for (int n1000 = meesteVanElk; n1000 >= 0; --n1000)
        for (int n500 = meesteVanElk; n500 >= 0; --n500)
            for (int n330 = meesteVanElk; n330 >= 0; --n330)
                for (int n200 = meesteVanElk; n200 >= 0; --n200)
                    m_regels.push_back(
                        {n1000, n500, n330, n200,
                         sectielengte({double(n1000), double(n500), double(n330), double(n200)})});
}

std::optional<Verschuiving> verschuivingUitSecties(Bochtmaat bocht, double sinus, double cosinus,
                                                   const Sectieaantallen &aantallen)
{
    return verschuivingUitLengte(bocht, sinus, cosinus, sectielengte(aantallen));
}

std::vector<Sectiekeuze> zoekSecties(const Sectietabel &tabel, double hoek, Bochtmaat bocht,
                                     double gewenst, const Zoekgrenzen &grenzen)
{
    Besten besten;
    besteVoorElkAantal(tabel, hoek, bocht, gewenst, grenzen, besten);
    std::vector<Sectiekeuze> opties;
    double dichtstBij = std::numeric_limits<double>::infinity();
    for (const auto &beste : besten) {
        if (!beste || !(std::fabs(beste->afwijking) < dichtstBij))
            continue;
        dichtstBij = std::fabs(beste->afwijking);
        if (dichtstBij <= grootsteAfwijking)
            opties.push_back(*beste);
    }
    return opties;
}

std::vector<Sectiekeuze> zoekSecties(double hoek, Bochtmaat bocht, double gewenst,
                                     const Zoekgrenzen &grenzen)
{
    static const Sectietabel tabel; // the same combinations every time
    return zoekSecties(tabel, hoek, bocht, gewenst, grenzen);
}

Bereik verschuivingsbereik(double hoek, Bochtmaat bocht)
{
    const double r = naarRadialen(hoek);
    const double sinus = std::sin(r);
    const double cosinus = std::cos(r);
    constexpr double oneindig = std::numeric_limits<double>::infinity();
    Bereik bereik{oneindig, -oneindig};
    static const Sectietabel tabel;
    for (const Sectietabel::Regel &regel : tabel.regels()) {
        if (const auto v = verschuivingUitLengte(bocht, sinus, cosinus, regel.lengte)) {
            bereik.kleinste = std::min(bereik.kleinste, v->horizontaal);
            bereik.grootste = std::max(bereik.grootste, v->horizontaal);
        }
    }
    return bereik;
}

} // namespace versleping
