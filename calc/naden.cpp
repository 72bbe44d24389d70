#include "naden.h"

#include "getallen.h"

#include <cmath>

namespace versleping {

namespace {

void rechtOp(std::vector<Stuk> &uit, const std::vector<int> &run, double &hoogte)
{
    for (const int lengte : run) {
        hoogte += lengte - insteek;
        uit.push_back({Stuk::Recht, lengte, hoogte});
    }
}

} // namespace

std::vector<Stuk> stukken(const Opbouw &opbouw, const Sectiekeuze &keuze, Bochtmaat bocht)
{
    std::vector<Stuk> uit;
    double hoogte = 0;
    rechtOp(uit, opbouw.onder, hoogte);
    const double voet = hoogte;
    const double cosinus = std::cos(naarRadialen(keuze.hoek));
    double schuin = bocht.A; // along the slope from the lower bend point
    uit.push_back({Stuk::Bocht, 0, nearest(voet + bocht.A + cosinus * schuin)});
    const std::pair<int, int> tussen[] = {
        {keuze.n1000, 1000}, {keuze.n500, 500}, {keuze.n330, 330}, {keuze.n200, 200}};
    for (const auto &[aantal, lengte] : tussen)
        for (int i = 0; i < aantal; ++i) {
            schuin += lengte - insteek;
            uit.push_back({Stuk::Tussen, lengte, nearest(voet + bocht.A + cosinus * schuin)});
        }
    hoogte = voet + keuze.verschuiving.verticaal;
    uit.push_back({Stuk::Bocht, 0, hoogte});
    rechtOp(uit, opbouw.boven, hoogte);
    return uit;
}

} // namespace versleping
