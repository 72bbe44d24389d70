#include "rechtvulling.h"

#include "getallen.h"

#include <cmath>

namespace versleping {

namespace {

// What each section adds in a straight run: its length less the 53 mm it
// sits in its neighbour, as between the bends.
constexpr double nuttig1000 = 1000 - 53;
constexpr double nuttig500 = 500 - 53;
constexpr double nuttig330 = 330 - 53;
constexpr double nuttig200 = 200 - 53;

// No best fill ever holds more of the shorter sections than this. Past a
// rest of 6645 mm the best fill is the best fill of 947 mm less and one
// 1000 mm section more, and every best fill below that keeps within these
// counts; the tests hold both to a count of every exact length.
constexpr int meeste500 = 7;
constexpr int meeste330 = 19;
constexpr int meeste200 = 19;

// Whether a fill beats another: longer, then fewer sections, then more of
// the longer ones.
bool beter(const Rechtvulling &a, const Rechtvulling &b)
{
    if (a.lengte != b.lengte)
        return a.lengte > b.lengte;
    if (a.secties() != b.secties())
        return a.secties() < b.secties();
    if (a.n1000 != b.n1000)
        return a.n1000 > b.n1000;
    if (a.n500 != b.n500)
        return a.n500 > b.n500;
    return a.n330 > b.n330;
}

} // namespace

Rechtvulling vulRecht(double rest)
{
    Rechtvulling beste;
    // Whole sections make whole millimetres; beyond 2^53 they could not be
    // counted exactly.
    if (!(rest > 0) || !toonbaar(rest))
        return {0, 0, 0, 0, 0, rest > 0 ? rest : 0};
    const double heel = std::floor(rest);
    for (int n500 = 0; n500 <= meeste500; ++n500)
        for (int n330 = 0; n330 <= meeste330; ++n330)
            for (int n200 = 0; n200 <= meeste200; ++n200) {
                const double kort = n500 * nuttig500 + n330 * nuttig330 + n200 * nuttig200;
                if (kort > heel)
                    continue;
                double n1000 = std::floor((heel - kort) / nuttig1000);
                // A quotient rounded up near 2^53 would overshoot by one.
                if (kort + n1000 * nuttig1000 > heel)
                    --n1000;
                Rechtvulling vulling{(long long)n1000,          n500, n330, n200,
                                     kort + n1000 * nuttig1000, 0};
                if (beter(vulling, beste))
                    beste = vulling;
            }
    beste.over = rest - beste.lengte;
    return beste;
}

} // namespace versleping
