#pragma once

#include "invoergetallen.h"
#include "plan.h"
#include "zoeksecties.h"

#include <string>
#include <vector>

// What to order for an option of Zoek secties.
namespace regels {

// One line a part: the two bends, the sections between them, then the
// straight ones, each length longest first and each with the diameter ("2 ×
// bocht 45° Ø200", "1 × sectie 330 mm Ø200, tussen de bochten", "3 ×
// sectie 1000 mm Ø200").
std::vector<std::string> bestellijst(const Plan &plan, const Getallen &getallen);

// The line that tells the plan was copied, and that it could not be.
inline const std::string gekopieerd = "Gekopieerd naar het klembord.";
inline const std::string nietGekopieerd = "Kopi\u00ebren is niet gelukt.";

// The title of the build-up, in the dialog and in the plan.
inline const std::string opbouwKop = "Opbouw, van onder naar boven:";

// The whole plan as plain text, one item a line, to paste into a message to
// the wholesaler.
std::string bestelplan(const Plan &plan, const Getallen &getallen);

} // namespace regels
