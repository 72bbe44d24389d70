#pragma once

namespace versleping {

// Straight sections under or over an offset, filling the rest of a height
// that is fixed at both ends: pipe of this range cannot be cut.
struct Rechtvulling
{
    long long n1000 = 0;
    long long n500 = 0;
    long long n330 = 0;
    long long n200 = 0;
    double lengte = 0; // what they add to the height, 53 mm deducted from each
    double over = 0;   // what they leave of the rest, >= 0

    long long secties() const { return n1000 + n500 + n330 + n200; }
};

// The straight sections whose length comes closest to rest without
// exceeding it; of equally long ones the fewest, then the one with more of
// the longer sections. Any number of each; a rest of 0 or less, or one too
// large to count in whole sections, gets none.
Rechtvulling vulRecht(double rest);

} // namespace versleping
