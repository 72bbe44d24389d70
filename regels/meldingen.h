#pragma once

#include "bereken.h"
#include "secties.h"

#include <string>

namespace regels {

class Getallen;

// A modal message: its text and its title.
struct Melding
{
    std::string tekst;
    std::string titel;

    bool operator==(const Melding &ander) const
    {
        return tekst == ander.tekst && titel == ander.titel;
    }
};

// The title of the calculators' messages. Only "Voer waarden in" has its own.
inline const std::string letOp = "Let op!";

Melding hoekInvoeren();
Melding diameterInvoeren();
Melding verslepingInvoeren();
Melding voerWaardenIn();

// A typed text that is not a number. The text is repeated as typed, so a
// front end must show it as plain text, never as markup.
Melding geenGetal(const std::string &veld, const std::string &getypt);
// An emptied count list of the lower calculator ("1000mm").
Melding aantalInvoeren(const std::string &sectie);
// Why a calculation in the maths was refused.
Melding meldingVoor(versleping::Fout fout);

// Zoek secties: a negative wanted shift, and a shift no combination reaches.
Melding verslepingNegatief();
Melding geenCombinatie(double gewenst, versleping::Bereik bereik, const Getallen &getallen);
// The page: Zoek secties needs a part of the page that did not arrive (no
// network on a first visit before it was kept).
Melding zoekSectiesNietGeladen();

} // namespace regels
