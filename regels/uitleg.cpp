#include "uitleg.h"

#include "getallen.h"
#include "keuzelijsten.h"
#include "kleinsteversleping.h"
#include "secties.h"

#include <cstdlib>

namespace regels {

namespace {

// The smaller angles' least shifts for this diameter, nearest angle first:
// a shift too small at one angle may well do at another.
std::string andereHoeken(const versleping::Werkwaarden &w, double kleinste,
                         const Getallen &getallen)
{
    std::string uit;
    const auto hoeken = hoekenMetDiameter(w.Diameter);
    for (auto h = hoeken.rbegin(); h != hoeken.rend(); ++h) {
        const double bijHoek = versleping::kleinsteVersleping(h->hoek, h->bocht);
        if (h->hoek != *w.Hoek && bijHoek < kleinste)
            uit += ", met " + getallen.schrijf(h->hoek) + "\u00b0 minstens " +
                   getallen.schrijf(bijHoek) + " mm";
    }
    return uit;
}

std::string uitlegE(const versleping::Werkwaarden &w, const Getallen &getallen)
{
    if (w.HorVersleping < 0)
        return "e: de horizontale versleping is negatief; voer een positieve lengte in.";
    const double kleinste = versleping::kleinsteVersleping(*w.Hoek, {*w.A, *w.B});
    return "e: versleping te klein voor 2 bochten van " + getallen.schrijf(*w.Hoek) +
           "\u00b0 \u00d8" + getallen.schrijf(w.Diameter) + "; minstens " +
           getallen.schrijf(kleinste) + " mm" + andereHoeken(w, kleinste, getallen) + ".";
}

// The length shown is what is seen between the bends; each section counts
// 53 mm less, so the sections bought must be longer than it.
std::string uitlegLengte(const versleping::Werkwaarden &w, const Getallen &getallen)
{
    const double zichtbaar = std::strtod(w.Lengte.c_str(), nullptr);
    const std::string begin =
        "Zichtbaar tussen de bochten: " + getallen.schrijf(zichtbaar) + " mm; ";
    if (zichtbaar == 0)
        return begin + "de bochten sluiten zonder sectie op elkaar aan.";
    if (!versleping::toonbaar(zichtbaar + versleping::insteek))
        return {};
    return begin + "de secties samen minstens " +
           getallen.schrijf(zichtbaar + versleping::insteek) + " mm lang (elk telt " +
           getallen.schrijf(versleping::insteek) + " mm korter).";
}

} // namespace

std::string uitlegBoven(const versleping::Werkwaarden &w, const Getallen &getallen)
{
    if (w.Lengte.empty() || !w.Hoek || !w.A || !w.B)
        return {};
    return w.Lengte == "e" ? uitlegE(w, getallen) : uitlegLengte(w, getallen);
}

} // namespace regels
