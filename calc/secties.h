#pragma once

#include "bochtmaten.h"

#include <vector>

namespace versleping {

// A count of each standard section between the two bends.
struct Sectieaantallen
{
    double n1000 = 0;
    double n500 = 0;
    double n330 = 0;
    double n200 = 0;
};

// The sideways shift and the total height an offset gives, rounded to whole
// millimetres as the lower calculator shows them.
struct Verschuiving
{
    double horizontaal;
    double verticaal;
};

// The lower calculator's geometry: two bends of the angle (given as its sine
// and cosine) and the sections between them. Nothing when a result is too
// large to be shown exactly.
std::optional<Verschuiving> verschuivingUitSecties(Bochtmaat bocht, double sinus, double cosinus,
                                                   const Sectieaantallen &aantallen);

// One way to make the wanted shift out of whole sections, 0 to 10 of each.
struct Sectiekeuze
{
    int n1000;
    int n500;
    int n330;
    int n200;
    Verschuiving verschuiving;
    double afwijking; // the shift obtained minus the shift wanted

    int secties() const { return n1000 + n500 + n330 + n200; }
};

// How far a combination may miss the wanted shift and still be offered.
inline constexpr double grootsteAfwijking = 50;

// The combinations worth considering for a wanted shift, fewest sections
// first: for each number of sections the one that comes closest (on a tie,
// the one with more of the longer sections), kept only where it comes
// strictly closer than every option with fewer sections, and only within
// grootsteAfwijking of the wanted shift.
std::vector<Sectiekeuze> zoekSecties(double hoek, Bochtmaat bocht, double gewenst);

// The smallest and largest shift that 0 to 10 of each section give.
struct Bereik
{
    double kleinste;
    double grootste;
};
Bereik verschuivingsbereik(double hoek, Bochtmaat bocht);

} // namespace versleping
