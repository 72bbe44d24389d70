#include "secties.h"

#include "getallen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace versleping {

namespace {

constexpr int meesteVanElk = 10; // the count lists run from 0 to 10

// Each section sits 53 mm deep in its neighbour. Written as two products and
// a difference, so fractional counts round exactly as the installers' own
// tables do.
double bijdrage(double aantal, double nominaal)
{
    if (aantal <= 0)
        return 0;
    return aantal * nominaal - aantal * 53;
}

// Every combination, the longer sections counted down from the most, so that
// the first of equally good ones has the most of the longer sections.
template <typename Doe> void elkeCombinatie(double hoek, Bochtmaat bocht, Doe doe)
{
    const double r = naarRadialen(hoek);
    const double sinus = std::sin(r);
    const double cosinus = std::cos(r);
    for (int n1000 = meesteVanElk; n1000 >= 0; --n1000)
        for (int n500 = meesteVanElk; n500 >= 0; --n500)
            for (int n330 = meesteVanElk; n330 >= 0; --n330)
                for (int n200 = meesteVanElk; n200 >= 0; --n200) {
                    const Sectieaantallen aantallen{double(n1000), double(n500), double(n330),
                                                    double(n200)};
                    if (const auto v = verschuivingUitSecties(bocht, sinus, cosinus, aantallen))
                        doe(Sectiekeuze{n1000, n500, n330, n200, *v, 0});
                }
}

} // namespace

std::optional<Verschuiving> verschuivingUitSecties(Bochtmaat bocht, double sinus, double cosinus,
                                                   const Sectieaantallen &aantallen)
{
    const double secties = ((bijdrage(aantallen.n1000, 1000) + bijdrage(aantallen.n500, 500)) +
                            bijdrage(aantallen.n330, 330)) +
                           bijdrage(aantallen.n200, 200);
    double t = bocht.A + secties;
    t = bocht.B + t;
    if (!toonbaar(t))
        return std::nullopt;
    const double verticaal = nearest(bocht.A + (bocht.A + cosinus * t));
    const double horizontaal = nearest(sinus * t);
    if (!toonbaar(verticaal) || !toonbaar(horizontaal))
        return std::nullopt;
    return Verschuiving{horizontaal, verticaal};
}

std::vector<Sectiekeuze> zoekSecties(double hoek, Bochtmaat bocht, double gewenst)
{
    constexpr int meesteSecties = 4 * meesteVanElk;
    std::optional<Sectiekeuze> besteBij[meesteSecties + 1];
    elkeCombinatie(hoek, bocht, [&](Sectiekeuze keuze) {
        keuze.afwijking = keuze.verschuiving.horizontaal - gewenst;
        std::optional<Sectiekeuze> &beste = besteBij[keuze.secties()];
        if (!beste || std::fabs(keuze.afwijking) < std::fabs(beste->afwijking))
            beste = keuze;
    });

    std::vector<Sectiekeuze> opties;
    double dichtstBij = std::numeric_limits<double>::infinity();
    for (const auto &beste : besteBij) {
        if (!beste || !(std::fabs(beste->afwijking) < dichtstBij))
            continue;
        dichtstBij = std::fabs(beste->afwijking);
        if (dichtstBij <= grootsteAfwijking)
            opties.push_back(*beste);
    }
    return opties;
}

Bereik verschuivingsbereik(double hoek, Bochtmaat bocht)
{
    constexpr double oneindig = std::numeric_limits<double>::infinity();
    Bereik bereik{oneindig, -oneindig};
    elkeCombinatie(hoek, bocht, [&](const Sectiekeuze &keuze) {
        bereik.kleinste = std::min(bereik.kleinste, keuze.verschuiving.horizontaal);
        bereik.grootste = std::max(bereik.grootste, keuze.verschuiving.horizontaal);
    });
    return bereik;
}

} // namespace versleping
