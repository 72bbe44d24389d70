#pragma once

#include "allehoeken.h"

#include <string>
#include <vector>

// What the choice lists offer. The texts are the lists' own: a front end
// shows them as they are.
namespace regels {

// The angles of both angle lists, in degrees.
const std::vector<std::string> &hoeken();
// The counts of each section list, "0" to "10".
const std::vector<std::string> &aantallen();
// The diameters the range has bends of at an angle picked from a list, or
// nothing for any other text: then the diameter list stays as it is.
const std::vector<std::string> *diametersVoor(const std::string &hoek);

// Every angle whose list offers this diameter, smallest first, with its bends.
std::vector<versleping::Hoekbocht> hoekenMetDiameter(double diameter);

} // namespace regels
