#pragma once

#include <string>

namespace versleping {

// Largest magnitude up to which every whole number is exact in a double.
// Results beyond it could be shown with wrong digits, so they are refused.
inline constexpr double grootsteExact = 9007199254740992.0; // 2^53

// Rounds to a whole number, ties to the even neighbour (2.5 -> 2, 3.5 -> 4).
double nearest(double x);

// The installers' tables were made with pi to eight decimals; keeping that
// constant keeps our results identical to theirs, digit for digit.
double naarRadialen(double graden);

// True when x is finite and its magnitude is within grootsteExact.
bool toonbaar(double x);

// The text of a whole number: no separators, a leading "-" when negative.
std::string tekst(double geheel);

} // namespace versleping
