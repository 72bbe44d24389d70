#pragma once

#include "rekenen.h"
#include "secties.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// Zoek secties: the upper calculation, then the combinations of sections
// that give its shift, to choose one for the lower calculator.
namespace regels {

// What the choice is searched for: the upper calculator's angle (the one
// last picked), diameter and wanted shift, as read.
struct Zoekvraag
{
    double hoek = 0;
    double diameter = 0;
    double gewenst = 0;
};

struct Zoekafloop
{
    Afloop boven;                   // the upper calculation, shown as Bereken shows it
    std::optional<Melding> melding; // why there is nothing to choose from
    std::string veld;               // the control the message is about
    std::string gewenst;            // the line above the choice
    std::vector<versleping::Sectiekeuze> opties;
    Zoekvraag vraag; // when there are options
};

Zoekafloop zoekSecties(versleping::Werkwaarden &w, const InvoerBoven &invoer,
                       const Getallen &getallen);

inline const std::string titelSecties = "Secties zoeken";
// The column titles of the choice, and one option's cells under them.
const std::array<std::string, 8> &kolomtitels();
inline const std::string hoekTitel = "Hoek (\u00b0)";
// With an available height: what the straight sections leave of it.
inline const std::string overTitel = "Over (mm)";
// What the columns mean, in one line under the table.
inline const std::string kolomUitleg =
    "Secties: aantal secties tussen de bochten. Afwijking: verkregen min gewenste versleping. "
    "Hoogte: verticale versleping.";
std::array<std::string, 8> rij(const versleping::Sectiekeuze &keuze);

// "+10", "-5" or "0": which way an option misses, in whole millimetres.
std::string afwijkingTekst(double afwijking);

// What the lower calculator is filled with for the option chosen, as a user
// would type it: the option's own angle, the diameter and the counts.
InvoerOnder overname(const Zoekvraag &vraag, const versleping::Sectiekeuze &keuze,
                     const Getallen &getallen);

} // namespace regels
