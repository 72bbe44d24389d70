#pragma once

#include "werkwaarden.h"

#include <optional>
#include <string>

// The page starts on a small module with the calculators alone and moves to
// the whole one when Zoek secties first needs it. The working values go
// along as a text, so that the move changes nothing the user sees: A and B,
// the angle last picked and the results stay exactly what they were.
namespace overdracht {

std::string alsTekst(const versleping::Werkwaarden &w);
// Nothing when the text is not one alsTekst wrote.
std::optional<versleping::Werkwaarden> uitTekst(const std::string &tekst);

} // namespace overdracht
