#pragma once

#include "invoergetallen.h"
#include "opbouw.h"
#include "plan.h"

#include <string>
#include <vector>

// The build-up of a plan in words: every piece from the bottom up with the
// height of its joint, and the one line that says where the rules gave way.
namespace regels {

// The table's cell "Over": what the build-up leaves, or a dash where none
// keeps the passages free; and the same for a screen reader.
std::string overCel(const versleping::Opbouw &opbouw, const Getallen &getallen);
std::string overNaam(const versleping::Opbouw &opbouw, const Getallen &getallen);

// "1. recht: sectie 1000 mm Ø150 – naad op 947 mm", up to the top of the
// run; without an available height the offset alone, from its foot; none
// where no build-up keeps the passages free.
std::vector<std::string> opbouwRegels(const Plan &plan, const Getallen &getallen);

// "Niets binnen 50 mm over; het dichtstbij: 12 mm over met 9 secties.", or
// where the sections' speling alone is more than allowed, why: "Niets binnen
// 50 mm over: 26 secties vragen samen minstens 78 mm speling (3 mm per
// sectie); het dichtstbij: 83 mm over."; the passage that no build-up keeps
// free of joints; "" otherwise.
std::string opbouwMelding(const Plan &plan, const Getallen &getallen);

} // namespace regels
