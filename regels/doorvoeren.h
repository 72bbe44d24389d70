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
// overlapping another, all within the available height when one is given.
Doorvoeren leesDoorvoeren(const std::string &tekst, const std::optional<double> &hoogte,
                          const Getallen &getallen);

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

// Both as typed; where a text does not count, what counted before (vorige)
// stays, so that a slip of the keyboard leaves the plan standing.
Opbouwlezing leesOpbouwkeuze(const std::string &maxOver, const std::string &doorvoeren,
                             const std::optional<double> &hoogte, const Opbouwkeuze &vorige,
                             const Getallen &getallen);

// Said by a page opened from a link whose passages it left out: an older
// link carries them as typed, and "2.400" is 2400 in Dutch but 2.4 in
// English, so they could mean other heights here.
inline const std::string doorvoerenUitLinkWeggelaten =
    "De doorvoeren uit de link zijn weggelaten: hun getallen lezen niet in elke taal hetzelfde. "
    "Typ ze opnieuw bij Zoek secties.";

// The passages as the user would type them: "2400-2650; 5100-5400".
std::string doorvoerTekst(const std::vector<versleping::Doorvoer> &doorvoeren,
                          const Getallen &getallen);

} // namespace regels
