#include "uitleg.h"

#include "kleinsteversleping.h"

namespace regels {

std::string uitlegE(const versleping::Werkwaarden &w, const Getallen &getallen)
{
    if (w.Lengte != "e" || !w.Hoek || !w.A || !w.B)
        return {};
    const double kleinste = versleping::kleinsteVersleping(*w.Hoek, {*w.A, *w.B});
    return "e: versleping te klein voor 2 bochten van " + getallen.schrijf(*w.Hoek) +
           "\u00b0 \u00d8" + getallen.schrijf(w.Diameter) + "; minstens " +
           getallen.schrijf(kleinste) + " mm.";
}

} // namespace regels
