#pragma once

#include "secties.h"

#include <vector>

namespace versleping {

// An angle and the bends of one diameter at it.
struct Hoekbocht
{
    double hoek;
    Bochtmaat bocht;
};

// The options at each of the angles, each found as zoekSecties finds them,
// together: fewest sections first, then the smallest deviation either way,
// then the smallest angle.
std::vector<Sectiekeuze> zoekSecties(const std::vector<Hoekbocht> &hoeken, double gewenst,
                                     const Zoekgrenzen &grenzen = {});

} // namespace versleping
