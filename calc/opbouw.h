#pragma once

#include "secties.h"

#include <optional>
#include <vector>

// The build-up of a run between two fixed points, the bottom (0, say the
// stove's outlet) and an available height above it (the ceiling support):
// straight sections, the offset, straight sections, from the bottom up.
// Heights are measured as the offset's height is, each section adding its
// length less 53 mm; a joint may sit 50 mm deep instead, so every height
// counts anywhere from its 53 mm place up to its 50 mm place: 3 mm higher
// for each straight section under it, and 3 mm along the slope for each
// section between the bends under it.
namespace versleping {

// A floor, ceiling or roof the run passes, from and to heights above the
// bottom. No joint may lie in it nor within doorvoerMarge of either face,
// and the offset not at all. Passages whose margins touch or overlap are
// one floor to pass, named from the lowest's foot to the highest's top.
struct Doorvoer
{
    double van;
    double tot;
};

inline constexpr double doorvoerMarge = 50;

// The highest available height a build-up is planned for: the search's
// work and memory grow with it.
inline constexpr double grootsteBeschikbaar = 150000;

// How much higher each section puts what is above it if it sits 50 mm deep
// rather than 53.
inline constexpr double speling = insteek - 50;

// The offset as a build-up holds it: its height under the 53 mm rule, and
// how much taller it stands when its own sections sit 50 mm deep.
struct Verspringing
{
    double verticaal;
    double rek = 0;
};

// The offset of this row: its height, and 3 mm along the slope for each
// section between its bends.
Verspringing verspringing(const Sectiekeuze &keuze);

struct Opbouw
{
    enum Soort {
        Binnen,  // within the allowed leftover
        Dichtst, // nothing is: the least leftover that still fits
        Geblokt, // no build-up passes every passage; geblokt names one
        TeKlein, // the offset alone does not fit in the height at both depths
    };
    Soort soort = Binnen;
    std::vector<int> onder; // nominal lengths below the offset, bottom up
    std::vector<int> boven; // and above it, bottom up
    double over = 0;        // left at the top, under the 53 mm rule
    // With Geblokt, the passage (or passages as one) that stops the run;
    // teDik where, with its margins, it is thicker than any section spans.
    std::optional<Doorvoer> geblokt;
    bool teDik = false;
    // Where the available height lies in a passage's margins and the top
    // stands there too: that passage (or passages as one).
    std::optional<Doorvoer> topIn;
    // With Dichtst, where that is why: the fewest straight sections that
    // could bring what is left within the allowance, whose speling alone,
    // with the offset's own, is more than it.
    std::optional<int> spelingTekort;

    int secties() const { return int(onder.size() + boven.size()); }
    // Whether there is a build-up, within the allowed leftover or not.
    bool gevonden() const { return soort == Binnen || soort == Dichtst; }
    // The height of the offset's foot, under the 53 mm rule.
    double voet() const;
};

// The straight sections for this offset in the available height, chosen by
// these rules in this order: it fits whether the joints sit 53 or 50 mm
// deep; what is left is at most maxOver; no joint in a passage (nor within
// 50 mm of it) at either depth and the whole offset clear of them; the top
// held to them as a joint is, since what fills the rest meets it there, and
// above every passage that ends (with its margin) at or below the available
// height, since nothing that fills the rest crosses a floor; then the
// fewest sections, the least left over, the offset as low as it goes and
// the longer sections lower down. Where nothing is left within maxOver, the
// least leftover that keeps to the same rules. A passage from the available
// height up lies beyond the run; where the available height lies within a
// passage's margins, the top cannot leave them and may stand there. Any
// number of each. Its work grows with the height, never with the ways to
// stack; above grootsteBeschikbaar none is looked for.
Opbouw bouwOp(Verspringing versprong, double beschikbaar, double maxOver,
              const std::vector<Doorvoer> &doorvoeren);

// Whether this thread has planned a build-up yet: what the planner keeps
// between searches is made at its first, not at start.
bool opbouwBegonnen();

} // namespace versleping
