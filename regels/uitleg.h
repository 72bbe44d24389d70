#pragma once

#include "invoergetallen.h"
#include "werkwaarden.h"

#include <string>

// The short lines a front end shows beside the results, so that no number
// on screen goes unexplained or passes for current when it is not.
namespace regels {

// Why the upper results read "e", and the least shift that gives numbers,
// in the user's format; empty when they show numbers.
std::string uitlegE(const versleping::Werkwaarden &w, const Getallen &getallen);

// Results that no longer match their calculator's inputs.
inline const std::string nietBijgewerkt = "Niet bijgewerkt: druk op Bereken";

} // namespace regels
