#pragma once

#include "invoergetallen.h"
#include "meldingen.h"
#include "werkwaarden.h"

#include <string>

// What the Bereken buttons do with the texts a front end reads: the checks
// in their order, the reading of numbers in the user's format, and the
// calculation on a copy of the working values, so that a refusal leaves
// every value as it was.
namespace regels {

// What came of it.
struct Afloop
{
    enum Soort {
        Berekend,  // the working values hold the new results
        GeenRij,   // no bends of this diameter at this angle: nothing changes
        Geweigerd, // nothing changes; melding says why
    };
    Soort soort;
    Melding melding;
    // The control the message is about, by its name on every front end
    // ("txtHorVersleping"): the focus goes there, so that typing replaces
    // what was refused. Empty when there is no message.
    std::string veld;
};

// The texts of the upper calculator. The angle's text is only checked for
// being filled in: the calculation uses Hoek, the angle last picked.
struct InvoerBoven
{
    std::string hoek;
    std::string diameter;
    std::string afstand;
};

// The texts of the lower calculator.
struct InvoerOnder
{
    std::string hoek;
    std::string diameter;
    std::string aantal1000;
    std::string aantal500;
    std::string aantal330;
    std::string aantal200;
};

Afloop rekenBoven(versleping::Werkwaarden &w, const InvoerBoven &invoer, const Getallen &getallen);
Afloop rekenOnder(versleping::Werkwaarden &w, const InvoerOnder &invoer, const Getallen &getallen);

// The texts of the results, as the result boxes show them.
struct UitkomstBoven
{
    std::string lengte, hoogte, a, b;
    std::string uitleg; // the line beside them (see uitlegBoven)
};
struct UitkomstOnder
{
    std::string verHor, verVerticaal;
};
UitkomstBoven uitkomstBoven(const versleping::Werkwaarden &w, const Getallen &getallen);
UitkomstOnder uitkomstOnder(const versleping::Werkwaarden &w);

// An angle picked from the upper list: the upper calculation uses it until
// the next pick, whatever is typed over it meanwhile.
void kiesHoek(versleping::Werkwaarden &w, const std::string &hoek, const Getallen &getallen);
// An angle picked from the lower list.
void kiesHoek2(versleping::Werkwaarden &w, const std::string &hoek, const Getallen &getallen);

// Printen needs the results of either calculator on show ("e" counts);
// otherwise this message.
std::optional<Melding> magPrinten(const std::string &lengte, const std::string &hoogte,
                                  const std::string &verHor, const std::string &verVerticaal);

} // namespace regels
