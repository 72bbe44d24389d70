#pragma once

#include "meldingen.h"
#include "printen.h"

#include <optional>

class QString;

// What the user is told when a print did not go through, the window's and the
// plan's alike; nothing when it did.
std::optional<regels::Melding> afdrukMelding(Afdruk uitkomst);

// The same for the plan of Zoek secties, whose dialog can save it instead.
std::optional<regels::Melding> planAfdrukMelding(Afdruk uitkomst);

// A plan that could not be written as a PDF to this file.
regels::Melding pdfMislukt(const QString &pad);
