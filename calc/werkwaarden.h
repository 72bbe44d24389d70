#pragma once

#include <optional>
#include <string>

namespace versleping {

// The window's working values, kept from one event to the next. Inputs are
// held as numbers (the window converts its texts in the user's format); the
// results are held as the texts the window shows, since "e" is one of them.
struct Werkwaarden
{
    // Bend allowances, shared by both calculators: whichever calculation last
    // found a row in the table set them, always together.
    std::optional<double> A;
    std::optional<double> B;

    // Changed only by picking from the upper angle list, never by typing.
    std::optional<double> Hoek;
    double Diameter = 0;
    double HorVersleping = 0;
    std::string Lengte;
    std::string Hoogte;

    double Hoek2 = 0;
    double Diameter2 = 0;
    double Aantal1000 = 0;
    double Aantal500 = 0;
    double Aantal330 = 0;
    // Kept from the previous lower calculation when its list is emptied.
    double Aantal200 = 0;
    std::string VerHor;
    std::string VerVerticaal;
};

} // namespace versleping
