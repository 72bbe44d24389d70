#pragma once

#include "bochtmaten.h"

namespace versleping {

// The smallest whole-millimetre shift for which the upper calculator gives a
// straight length between the bends of 0 or more, for two bends of this
// angle (in degrees). Below it the two bends alone shift the pipe too far,
// and the upper calculator shows "e".
double kleinsteVersleping(double hoek, Bochtmaat bocht);

} // namespace versleping
