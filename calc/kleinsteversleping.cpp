#include "kleinsteversleping.h"

#include "getallen.h"

#include <cmath>

namespace versleping {

namespace {

// The very test the upper calculator makes, rounding included, so that the
// shift named here is never one that still shows "e".
bool geeftLengte(double versleping, double sinus, Bochtmaat bocht)
{
    return nearest(versleping / sinus) - bocht.A - bocht.B >= 0;
}

} // namespace

double kleinsteVersleping(double hoek, Bochtmaat bocht)
{
    const double sinus = std::sin(naarRadialen(hoek));
    // This start gives a length of at most A + B - 1 before the bends are
    // taken off, so it still shows "e"; one millimetre of shift adds at most
    // 1 / sin 15° < 4 mm of length, so the walk up is a few steps.
    double versleping = std::floor((bocht.A + bocht.B - 1) * sinus);
    while (!geeftLengte(versleping, sinus, bocht))
        ++versleping;
    return versleping;
}

} // namespace versleping
