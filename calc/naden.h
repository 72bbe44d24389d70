#pragma once

#include "bochtmaten.h"
#include "opbouw.h"
#include "secties.h"

#include <vector>

// Every piece of a run from the bottom up, with the height of the joint at
// its top, measured as the offset's height is (each straight section adding
// its length less 53 mm).
namespace versleping {

// A point of the run in side view, in millimetres: x across from the centre
// line of the lowest section, y up from the bottom.
struct Punt
{
    double x;
    double y;
};

struct Stuk
{
    enum Rol {
        Recht,  // a straight section under or over the offset
        Bocht,  // one of its two bends
        Tussen, // a section between the bends
    };
    Rol rol;
    int lengte;  // the section's nominal length; 0 for a bend
    double naad; // the height of its top, rounded to whole millimetres
    // Its centre line from the bottom up: two points, or three for a bend,
    // which turns where its upright leg meets the slope.
    std::vector<Punt> lijn;
};

// The straight sections of the build-up, the lower bend, the row's sections
// between the bends (the longer lower down), the upper bend and the straight
// sections above it. Inside the offset the centre line is followed as the
// offset's height is worked out: the bend's A upright, then A, the sections
// and B along the slope, then A upright again.
std::vector<Stuk> stukken(const Opbouw &opbouw, const Sectiekeuze &keuze, Bochtmaat bocht);

} // namespace versleping
