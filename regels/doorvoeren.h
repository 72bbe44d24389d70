#pragma once

#include "invoergetallen.h"
#include "opbouw.h"

#include <optional>
#include <string>
#include <vector>

// The two choices of Zoek secties that shape the build-up of the whole run:
// the leftover allowed at the top, and the floors, ceilings and roofs the run
// passes. Read as typed, in the user's number format; what is wrong gets one
// Dutch line for beside its field, and then counts as not given.
namespace regels {

// "Maximaal over in mm:" when left empty.
inline constexpr double standaardMaxOver = 50;
inline constexpr std::size_t meesteDoorvoeren = 6;
inline const std::string doorvoerVoorbeeld = "2400-2650; 5100-5400";

struct MaxOver
{
    double waarde = standaardMaxOver;
    std::string fout; // why the text typed does not count; empty when it does
};

// A number of 0 or more; empty text: the default.
MaxOver leesMaxOver(const std::string &tekst, const Getallen &getallen);

struct Doorvoeren
{
    std::vector<versleping::Doorvoer> lijst; // lowest first
    std::string fout; // why the text typed does not count (then lijst is empty)
};

// Pairs "van-tot" separated by ";", at most six, each from below to, none
// overlapping another. One above the available height is no error: every
// floor of a house can be typed once, and heights tried against them.
Doorvoeren leesDoorvoeren(const std::string &tekst, const Getallen &getallen);

// A number typed with the other decimal sign, as one copied from another
// program, in the words that tell which sign to use: "met een komma:
// 2400,5"; empty where it does not read with the user's sign either.
std::string anderDecimaalteken(const std::string &tekst, const Getallen &getallen);

// The allowed leftover and the passages a build-up is planned with.
struct Opbouwkeuze
{
    double maxOver = standaardMaxOver;
    std::vector<versleping::Doorvoer> doorvoeren; // lowest first
};

struct Opbouwlezing
{
    Opbouwkeuze keuze;
    std::string maxOverFout;  // for beside "Maximaal over"; empty when it counts
    std::string doorvoerFout; // for beside "Doorvoeren"; empty when they count
};

// Both as typed. Where a text does not count, the line beside its field
// says why and there is no plan: nothing read before stays in force behind
// a field that shows something else.
Opbouwlezing leesOpbouwkeuze(const std::string &maxOver, const std::string &doorvoeren,
                             const Getallen &getallen);

// Said by a page opened from a link whose passages it left out: an older
// link carries them as typed, and "2.400" is 2400 in Dutch but 2.4 in
// English, so they could mean other heights here.
inline const std::string doorvoerenUitLinkWeggelaten =
    "De doorvoeren uit de link zijn weggelaten: hun getallen lezen niet in elke taal hetzelfde. "
    "Typ ze opnieuw bij Zoek secties.";

// The passages as the user would type them, in full: "2400-2650; 5100-5400".
std::string doorvoerTekst(const std::vector<versleping::Doorvoer> &doorvoeren,
                          const Getallen &getallen);

} // namespace regels
