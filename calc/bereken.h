#pragma once

#include "werkwaarden.h"

namespace versleping {

// Why a calculation was refused. On a refusal nothing in Werkwaarden changes.
enum class Fout {
    Geen,
    GeenHoek,       // no angle was ever picked from the list
    GeenBochtMaten, // A and B were never set by a matching row
    TeGroot,        // a result is not finite or too large to be exact
};

// The upper calculator: from Hoek, HorVersleping, A and B, the straight
// length between the bends (Lengte) and the total height (Hoogte). A negative
// length shows as "e" in both.
Fout Bereken(Werkwaarden &w);

// The lower calculator: looks up the bends for Diameter2 and Hoek2 (keeping
// the A and B of an earlier calculation when no row matches), then turns the
// section counts into the sideways shift (VerHor) and height (VerVerticaal).
Fout Bereken2(Werkwaarden &w);

} // namespace versleping
