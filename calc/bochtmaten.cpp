#include "bochtmaten.h"

namespace versleping {

std::optional<Bochtmaat> zoekBochtmaat(double diameter, double hoek)
{
    // Exact comparisons on purpose: 300 takes the wide branch, 299.9 the
    // narrow one, and only the angles of the lists match at all.
    if (diameter < 300) {
        if (hoek == 15 || hoek == 30)
            return Bochtmaat{121, 71};
        if (hoek == 45)
            return Bochtmaat{146, 96};
        return std::nullopt;
    }
    if (diameter == 450 && hoek == 45)
        return Bochtmaat{196, 146};
    if (hoek == 30)
        return Bochtmaat{146, 96};
    if (hoek == 45)
        return Bochtmaat{162, 112};
    return std::nullopt;
}

bool BochtMaten(double diameter, double hoek, Werkwaarden &w)
{
    const auto rij = zoekBochtmaat(diameter, hoek);
    if (!rij)
        return false;
    w.A = rij->A;
    w.B = rij->B;
    return true;
}

} // namespace versleping
