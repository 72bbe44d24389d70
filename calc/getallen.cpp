/*
 * Number helpers for the calculators: rounding, radians, a range check and the text of a result.
 */
#include "getallen.h"

#include <cmath>
#include <cstdio>

namespace versleping {

double nearest(double x)
{
    // Bankers' rounding, independent of the floating-point rounding mode.
    const double onder = std::floor(x);
    const double rest = x - onder;
    if (rest < 0.5)
        return onder;
    if (rest > 0.5)
        return onder + 1;
    // A tie goes to the even side below zero too: -2.5 has floor -3, which is odd, so it gives -2.
    return std::fmod(onder, 2.0) == 0 ? onder : onder + 1;
}

double naarRadialen(double graden)
{
    constexpr double perGraad = 3.14159265 / 180;
    return graden * perGraad;
}

bool toonbaar(double x)
{
    return std::isfinite(x) && std::fabs(x) <= grootsteExact;
}

std::string tekst(double geheel)
{
    if (geheel == 0)
        return "0"; // never "-0"
    // Ample for a value that passed toonbaar: sixteen digits and a sign.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", geheel);
    return buffer;
}

} // namespace versleping
