#pragma once

#include "invoergetallen.h"
#include "werkwaarden.h"

#include <string>

// The short lines a front end shows beside the results, so that no number
// on screen goes unexplained or passes for current when it is not.
namespace regels {

// The line beside the upper results, in the user's format: with "e", why,
// and the least shift that gives numbers at this angle and at the smaller
// ones; with numbers, what the length between the bends asks of the
// sections. Empty before a calculation.
std::string uitlegBoven(const versleping::Werkwaarden &w, const Getallen &getallen);

// Results that no longer match their calculator's inputs.
inline const std::string nietBijgewerkt = "Niet bijgewerkt: druk op Bereken";

} // namespace regels
