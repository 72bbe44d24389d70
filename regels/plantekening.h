#pragma once

#include "invoergetallen.h"
#include "plan.h"
#include "tekening.h"

#include <string>

// The plan's run drawn to scale in side view, at its true angle: every
// piece, every joint with its height where there is room to write it, the
// passages hatched, what is left at the top, and the shift and heights
// written on their dimension lines. Where no build-up keeps the passages
// free, the offset alone stands on the floor against them, the one that
// blocks marked.
namespace regels {

inline const std::string nietsGetekend = "Opbouw getekend: niets te tekenen.";

// The drawing breedte by hoogte millimetres, the run scaled to fit it, its
// texts measured in the face that will write them (DejaVu Sans where none
// is given); empty where there is no offset to draw, named nietsGetekend.
Tekening tekenRun(const Plan &plan, const Getallen &getallen, double breedte, double hoogte,
                  std::shared_ptr<const Lettermaat> maat = nullptr);

// The same as an SVG document; "" where it is empty.
std::string planTekening(const Plan &plan, const Getallen &getallen, double breedte, double hoogte,
                         std::shared_ptr<const Lettermaat> maat = nullptr);

} // namespace regels
