#pragma once

#include <optional>
#include <vector>

// The build-up of a run between two fixed points, the bottom (0, say the
// stove's outlet) and an available height above it (the ceiling support):
// straight sections, the offset, straight sections, from the bottom up.
// Heights are measured as the offset's height is, each straight section
// adding its length less 53 mm; a joint may sit 50 mm deep instead, so its
// height counts anywhere from its 53 mm place to its 50 mm place (3 mm
// higher for each straight section under it).
namespace versleping {

// A floor, ceiling or roof the run passes, from and to heights above the
// bottom. No joint may lie in it nor within doorvoerMarge of either face,
// and the offset not at all.
struct Doorvoer
{
    double van;
    double tot;
};

inline constexpr double doorvoerMarge = 50;

struct Opbouw
{
    enum Soort {
        Binnen,  // within the allowed leftover
        Dichtst, // nothing is: the least leftover that still fits
        Geblokt, // no build-up keeps every passage free; geblokt names one
        TeKlein, // the offset alone does not fit in the height
    };
    Soort soort = Binnen;
    std::vector<int> onder; // nominal lengths below the offset, bottom up
    std::vector<int> boven; // and above it, bottom up
    double over = 0;        // left at the top, under the 53 mm rule
    std::optional<std::size_t> geblokt;

    int secties() const { return int(onder.size() + boven.size()); }
    // Whether there is a build-up, within the allowed leftover or not.
    bool gevonden() const { return soort == Binnen || soort == Dichtst; }
    // The height of the offset's foot, under the 53 mm rule.
    double voet() const;
};

// The straight sections for an offset of this height in the available
// height, chosen by these rules in this order: it fits whether the joints sit
// 53 or 50 mm deep; what is left is at most maxOver; no joint in a passage
// (nor within 50 mm of it) and the whole offset clear of them; then the
// fewest sections, the least left over, the offset as low as it goes and
// the longer sections lower down. Where nothing is left within maxOver, the
// least leftover that fits and keeps the passages free. Any number of each.
Opbouw bouwOp(double verticaal, double beschikbaar, double maxOver,
              const std::vector<Doorvoer> &doorvoeren);

} // namespace versleping
