#pragma once

#include "werkwaarden.h"

#include <optional>

namespace versleping {

struct Bochtmaat
{
    double A;
    double B;
};

// The row of the bend allowance table for a diameter (mm) and an angle
// (degrees), or nothing when the range has no such bend.
std::optional<Bochtmaat> zoekBochtmaat(double diameter, double hoek);

// On a match, overwrites A and B and returns true; otherwise leaves them.
bool BochtMaten(double diameter, double hoek, Werkwaarden &w);

} // namespace versleping
