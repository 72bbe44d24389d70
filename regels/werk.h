#pragma once

#include "invoergetallen.h"

#include <optional>
#include <string>

// A job: everything both calculators and Zoek secties hold, so that a run
// planned in the office opens the same on the roof. It travels as a file
// (werkbestand.h) or as the page's link (koppeling.h); both carry it in the
// neutral form and each front end shows it in its user's own.
namespace regels {

// The fields by the names a link gives them. The lists hold the text picked
// ("45", "150", "2"; empty when nothing is picked); the typed numbers hold
// the neutral form ("400.5") where they read and the text as typed where
// they do not, so that a half-typed field comes back as it was left.
struct Werk
{
    std::string hoek, diameter, versleping;
    std::string hoek2, diameter2, n1000, n500, n330, n200;
    std::string hoogte;
    bool alle = false;
    bool minstens = false;
    std::string maxover;
    std::string doorvoeren; // "2400.5-2650;5100-5400" where every height reads
    std::string rij;        // the row taken over, as the search memory writes it
    std::string referentie; // a customer, an address: free text
    std::string notitie;

    bool operator==(const Werk &ander) const;
    bool operator!=(const Werk &ander) const { return !(*this == ander); }
};

// What a file or a link gave: a job, or the Dutch line that says why not.
struct Werkafloop
{
    std::optional<Werk> werk;
    std::string melding;
};

inline const std::string werkTitel = "Let op!";
inline constexpr std::size_t langsteVeld = 100; // as anyone types a field
inline constexpr std::size_t langsteReferentie = 200;
inline constexpr std::size_t langsteNotitie = 2000;

// The fields as the user typed them, in the user's format, to the neutral
// form; and back, for showing in the receiver's format.
std::string naarNeutraal(const std::string &getypt, const Getallen &getallen);
std::string uitNeutraal(const std::string &neutraal, const Getallen &getallen);
std::string doorvoerenNaarNeutraal(const std::string &getypt, const Getallen &getallen);
std::string doorvoerenUitNeutraal(const std::string &neutraal, const Getallen &getallen);

// A whole job between a front end's fields (as typed, in its user's format)
// and the neutral form. To the neutral form, a list's text that the list
// does not offer counts as nothing picked, and a text longer than its field
// takes or holding control characters is mended, so that every job written
// reads back. Without the lower angle, its counts are no part of the job.
Werk alsNeutraal(const Werk &getypt, const Getallen &getallen);
Werk alsGetypt(const Werk &neutraal, const Getallen &getallen);

// A number in the neutral form: in full ("100000", "2400.5"), or where that
// runs long, in the exponent form ("1E+300"), so that it fits every field.
std::string neutraleTekst(double getal);

// Whether a text is a number in the neutral form, and which.
std::optional<double> neutraalGetal(const std::string &tekst);
// Neutral passages as pairs, or nothing where they are not in that form.
std::optional<std::string> neutraleDoorvoeren(const std::string &tekst);

// A job as the neutral form writes it: "0999" and "999.0" become "999", as
// they would in a file written and read again.
void maakNeutraal(Werk &werk);

// Why a job's values cannot be put in the fields (a list value not offered,
// a count out of range, a text longer than a field takes), or empty.
std::string werkFout(const Werk &werk);

// The job's name for a window's title and a file's name: the reference, or
// nothing.
std::string werkNaam(const Werk &werk);

} // namespace regels
