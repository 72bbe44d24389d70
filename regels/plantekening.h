#pragma once

#include "invoergetallen.h"
#include "plan.h"

#include <string>

// The plan's run drawn to scale in side view, at its true angle, as SVG
// that both front ends render: every piece, every joint with its height
// where there is room to write it, the passages hatched, what is left at the
// top, and the shift and heights written on their dimension lines.
namespace regels {

// A drawing breedte by hoogte millimetres, the run scaled to fit it; ""
// where there is no build-up to draw.
std::string planTekening(const Plan &plan, const Getallen &getallen, double breedte, double hoogte);

} // namespace regels
