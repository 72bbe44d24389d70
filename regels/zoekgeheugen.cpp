/*
 * Decides whether a row taken over earlier still applies, and turns such a row into one text and
 * back. The text is eight numbers told apart by position alone, so alsTekst and overgenomenUit
 * must keep the same order.
 */
#include "zoekgeheugen.h"

#include "getalnotatie.h"

#include <cmath>
#include <vector>

namespace regels {

namespace {

bool zelfdeVraag(const Zoekvraag &a, const Zoekvraag &b)
{
    return a.hoek == b.hoek && a.diameter == b.diameter && a.gewenst == b.gewenst;
}

bool zelfdeInvoer(const InvoerOnder &a, const InvoerOnder &b)
{
    return a.hoek == b.hoek && a.diameter == b.diameter && a.aantal1000 == b.aantal1000 &&
           a.aantal500 == b.aantal500 && a.aantal330 == b.aantal330 && a.aantal200 == b.aantal200;
}

constexpr char scheiding = '_';

// A count of one section list, "0" to "10".
bool isAantal(double getal)
{
    // NaN fails the first comparison, so the int casts in overgenomenUit get whole numbers from 0
    // to 10 only.
    return getal >= 0 && getal <= 10 && getal == std::floor(getal);
}

} // namespace

std::optional<versleping::Sectiekeuze> openOp(const Zoekgeheugen &geheugen, const Zoekvraag &vraag,
                                              const InvoerOnder &onder, const Getallen &getallen)
{
    const auto &over = geheugen.overgenomen;
    // The row is written out again as overname fills it in, and compared field by field with what
    // the lower calculator holds now; one changed count is enough to drop the row.
    if (!over || !zelfdeVraag(over->vraag, vraag) ||
        !zelfdeInvoer(overname(over->vraag, over->keuze, getallen), onder))
        return std::nullopt;
    return over->keuze;
}

std::string alsTekst(const Overgenomen &o)
{
    const Getalnotatie neutraal;
    std::string uit;
    for (const double getal :
         {o.keuze.hoek, double(o.keuze.n1000), double(o.keuze.n500), double(o.keuze.n330),
          double(o.keuze.n200), o.vraag.hoek, o.vraag.diameter, o.vraag.gewenst})
        uit += (uit.empty() ? "" : std::string(1, scheiding)) + schrijfGetal(getal, neutraal);
    return uit;
}

std::optional<Overgenomen> overgenomenUit(const std::string &tekst)
{
    const Getalnotatie neutraal;
    std::vector<double> getallen;
    // Split by hand: a string stream would bring the whole of iostreams and
    // locales into the page's module for this one loop.
    for (std::size_t begin = 0;;) {
        const std::size_t eind = tekst.find(scheiding, begin);
        const std::string deel = tekst.substr(begin, eind - begin);
        const auto getal = leesGetal(deel, neutraal);
        // A part with a space or comma is refused whatever leesGetal makes of it.
        if (!getal || deel.find_first_of(" ,") != std::string::npos)
            return std::nullopt;
        getallen.push_back(*getal);
        if (eind == std::string::npos)
            break;
        begin = eind + 1;
    }
    if (getallen.size() != 8)
        return std::nullopt;
    for (std::size_t i = 1; i <= 4; ++i)
        if (!isAantal(getallen[i]))
            return std::nullopt;
    // Only the angle and counts come back. The row's verschuiving and afwijking are not in the
    // text, so they must not be read from this result.
    Overgenomen o{};
    o.keuze.hoek = getallen[0];
    o.keuze.n1000 = int(getallen[1]);
    o.keuze.n500 = int(getallen[2]);
    o.keuze.n330 = int(getallen[3]);
    o.keuze.n200 = int(getallen[4]);
    o.vraag = {getallen[5], getallen[6], getallen[7]};
    return o;
}

} // namespace regels
