/*
 * Searches each angle in turn against one shared table of combinations and merges the finds into a
 * single ranked list.
 */
#include "allehoeken.h"

#include <algorithm>
#include <cmath>

namespace versleping {

std::vector<Sectiekeuze> zoekSecties(const std::vector<Hoekbocht> &hoeken, double gewenst,
                                     const Zoekgrenzen &grenzen)
{
    // The same combinations at every angle and every key: made once.
    static const Sectietabel tabel;
    std::vector<Sectiekeuze> opties;
    for (const Hoekbocht &h : hoeken) {
        const auto bijHoek = zoekSecties(tabel, h.hoek, h.bocht, gewenst, grenzen);
        opties.insert(opties.end(), bijHoek.begin(), bijHoek.end());
    }
    // The sort is stable, so options equal on all three keys stay in the order the angles were
    // given and searched. Deviations of -4 and 4 tie, which leaves the choice to the angle.
    std::stable_sort(opties.begin(), opties.end(), [](const Sectiekeuze &a, const Sectiekeuze &b) {
        if (a.secties() != b.secties())
            return a.secties() < b.secties();
        if (std::fabs(a.afwijking) != std::fabs(b.afwijking))
            return std::fabs(a.afwijking) < std::fabs(b.afwijking);
        return a.hoek < b.hoek;
    });
    return opties;
}

} // namespace versleping
