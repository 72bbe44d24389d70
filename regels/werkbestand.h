#pragma once

#include "werk.h"

#include <string>

// A job as a .versleping file: UTF-8 JSON, its format under "versie", the
// fields under the names a link gives them, numbers as JSON numbers.
namespace regels {

inline constexpr int werkVersie = 1;
inline const std::string werkExtensie = "versleping";
// A job is a few hundred bytes; anything this large is something else, and
// is refused before it is read.
inline constexpr std::size_t grootsteWerkbestand = 256 * 1024;

std::string alsBestand(const Werk &werk);
Werkafloop uitBestand(const std::string &inhoud);
// For a front end that knows the size before it reads: the line for a file
// too large, or empty.
std::string bestandsgrootteFout(std::size_t bytes);

} // namespace regels
