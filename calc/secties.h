#pragma once

#include "bochtmaten.h"

#include <array>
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

// How deep each section sits in its neighbour: it adds its own length less
// this, between the bends and in a straight run alike.
inline constexpr double insteek = 53;

// The standard sections' nominal lengths, longest first: the order of every
// count of them.
inline constexpr std::array<int, 4> sectielengtes{1000, 500, 330, 200};

// The length sections add between two bends: each its own length less the
// 53 mm it sits in its neighbour.
double sectielengte(const Sectieaantallen &aantallen);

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
    double hoek;      // of the two bends, in degrees

    int secties() const { return n1000 + n500 + n330 + n200; }
};

// How far a combination may miss the wanted shift and still be offered.
inline constexpr double grootsteAfwijking = 50;

// What a combination must meet to be considered at all. The search runs
// over the combinations that meet them, so a limit can bring up an option
// that would not be offered without it.
struct Zoekgrenzen
{
    std::optional<double> hoogste; // the greatest height that fits
    bool minstens = false;         // no shift short of the one wanted
};

// The combinations worth considering for a wanted shift, fewest sections
// first: for each number of sections the one that comes closest (on a tie,
// the one with more of the longer sections), kept only where it comes
// strictly closer than every option with fewer sections, and only within
// grootsteAfwijking of the wanted shift.
std::vector<Sectiekeuze> zoekSecties(double hoek, Bochtmaat bocht, double gewenst,
                                     const Zoekgrenzen &grenzen = {});

// Every combination of 0 to 10 of each section with the length its sections
// add between the bends, whatever the angle: worked out once, it serves a
// search at each angle.
class Sectietabel
{
  public:
    struct Regel
    {
        int n1000, n500, n330, n200;
        double lengte;
    };
    Sectietabel();
    const std::vector<Regel> &regels() const { return m_regels; }

  private:
    std::vector<Regel> m_regels;
};
std::vector<Sectiekeuze> zoekSecties(const Sectietabel &tabel, double hoek, Bochtmaat bocht,
                                     double gewenst, const Zoekgrenzen &grenzen);

// The smallest and largest shift that 0 to 10 of each section give.
struct Bereik
{
    double kleinste;
    double grootste;
};
Bereik verschuivingsbereik(double hoek, Bochtmaat bocht);

} // namespace versleping
