#pragma once

#include "invoergetallen.h"
#include "rekenen.h"
#include "sectiekeuze.h"
#include "zoeksecties.h"

#include <optional>
#include <string>

// What Zoek secties remembers from one opening to the next: the choices as
// they were left, and the row taken over into the lower calculator with the
// question it answered, so that reopening shows the plan that was ordered.
namespace regels {

struct Overgenomen
{
    Zoekvraag vraag; // the angle, diameter and wanted shift it was taken for
    versleping::Sectiekeuze keuze;
};

struct Zoekgeheugen
{
    Zoekkeuze keuze;
    std::optional<Overgenomen> overgenomen;
};

// The row the dialog opens on: the one taken over, while the question is the
// one it was taken for and the lower calculator still holds what it was
// given (onder, as its controls read now). Otherwise nothing, and the dialog
// opens on the first row of the angle picked.
std::optional<versleping::Sectiekeuze> openOp(const Zoekgeheugen &geheugen, const Zoekvraag &vraag,
                                              const InvoerOnder &onder, const Getallen &getallen);

// The row taken over as one short text, to keep with the inputs and to carry
// in a link ("45_1_0_1_0_45_200_1500": the row's angle and counts, then the
// question's angle, diameter and shift), the same in every number format;
// and back. A text that is not one gives nothing.
std::string alsTekst(const Overgenomen &overgenomen);
std::optional<Overgenomen> overgenomenUit(const std::string &tekst);

} // namespace regels
