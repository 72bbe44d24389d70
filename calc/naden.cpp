/*
 * Walks a run from the bottom up, carrying one height through the lower sections, the offset and
 * the upper sections, and records each piece with its joint and centre line.
 */
#include "naden.h"

#include "getallen.h"

#include <cmath>

namespace versleping {

namespace {

void rechtOp(std::vector<Stuk> &uit, const std::vector<int> &run, double x, double &hoogte)
{
    for (const int lengte : run) {
        const double onder = hoogte;
        // With 53 mm lost per joint, two sections of 1000 end at 947 and 1894. The caller's height
        // moves along, and an empty run leaves it as it was.
        hoogte += lengte - insteek;
        uit.push_back({Stuk::Recht, lengte, hoogte, {{x, onder}, {x, hoogte}}});
    }
}

} // namespace

std::vector<Stuk> stukken(const Opbouw &opbouw, const Sectiekeuze &keuze, Bochtmaat bocht)
{
    std::vector<Stuk> uit;
    double hoogte = 0;
    rechtOp(uit, opbouw.onder, 0, hoogte);
    const double voet = hoogte;
    const double r = naarRadialen(keuze.hoek);
    const double sinus = std::sin(r);
    const double cosinus = std::cos(r);
    // Along the slope from the lower bend point, which is A above the foot.
    const auto opHelling = [&](double schuin) {
        return Punt{sinus * schuin, voet + bocht.A + cosinus * schuin};
    };
    // Distance along the slope, starting past the bend's own sloping leg. It stays unrounded; only
    // each joint is rounded, so rounding errors don't add up from section to section.
    double schuin = bocht.A;
    uit.push_back({Stuk::Bocht,
                   0,
                   nearest(opHelling(schuin).y),
                   {{0, voet}, {0, voet + bocht.A}, opHelling(schuin)}});
    // Must keep the order of sectielengtes, since one index reads both.
    const int aantallen[] = {keuze.n1000, keuze.n500, keuze.n330, keuze.n200};
    for (std::size_t soort = 0; soort < sectielengtes.size(); ++soort)
        for (int i = 0, lengte = sectielengtes[soort]; i < aantallen[soort]; ++i) {
            const Punt onder = opHelling(schuin);
            schuin += lengte - insteek;
            uit.push_back(
                {Stuk::Tussen, lengte, nearest(opHelling(schuin).y), {onder, opHelling(schuin)}});
        }
    // The top as the offset's height and shift give it, rounded as shown.
    const Punt knik = opHelling(schuin + bocht.B);
    const double x = keuze.verschuiving.horizontaal;
    hoogte = voet + keuze.verschuiving.verticaal;
    uit.push_back({Stuk::Bocht, 0, hoogte, {opHelling(schuin), {x, knik.y}, {x, hoogte}}});
    rechtOp(uit, opbouw.boven, x, hoogte);
    return uit;
}

} // namespace versleping
