/*
 * Adds up the width of a text in em from a table of advances, one per printable ASCII letter plus
 * one shared by the rest. The table comes either from built-in figures for DejaVu Sans, made once
 * and shared, or from a front end's list of numbers, taken whole or refused.
 */
#include "lettermaat.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <vector>

namespace regels {

namespace {

// Advance widths in em of DejaVu Sans Book.
double dejaVuBreedte(char32_t c)
{
    if (c >= '0' && c <= '9')
        return 0.637;
    switch (c) {
    case ' ':
    case '.':
    case ',':
        return 0.318;
    case '-':
        return 0.361;
    case 'i':
    case 'j':
    case 'l':
        return 0.278;
    case 'f':
    case 't':
    case 'r':
        return 0.411;
    case 'm':
        return 0.974;
    case 'w':
        return 0.818;
    case 'M':
    case 'W':
        return 1.0;
    default:
        return c >= 'A' && c <= 'Z' ? 0.77 : 0.636;
    }
}

// Zero passes, as a single letter may have no advance; infinity and NaN do not.
bool redelijk(double em)
{
    return std::isfinite(em) && em >= 0 && em < 10;
}

} // namespace

double Lettermaat::breedteVan(const std::string &tekst) const
{
    double em = 0;
    for (const char c : tekst) {
        const auto b = static_cast<unsigned char>(c);
        // Continuation bytes (0x80 to 0xbf) add nothing, so a letter of several bytes counts once:
        // "Ø150" in DejaVu Sans is 0.838 + 3 × 0.637 = 2.749.
        if (b >= eerste && b <= laatste)
            em += breedte[b - eerste];
        else if (b >= 0xc0 || b < 0x80) // a letter beyond ASCII starts, or a control
            em += anders;
    }
    return em;
}

const std::shared_ptr<const Lettermaat> &dejaVuSans()
{
    static const std::shared_ptr<const Lettermaat> maat = [] {
        auto m = std::make_shared<Lettermaat>();
        for (char32_t c = Lettermaat::eerste; c <= Lettermaat::laatste; ++c)
            m->breedte[c - Lettermaat::eerste] = dejaVuBreedte(c);
        m->anders = 0.838; // U+00D7, the widest of andereLetters
        m->stijging = 0.928;
        m->daling = 0.236;
        return m;
    }();
    return maat;
}

std::optional<Lettermaat> leesLettermaat(const std::string &tekst)
{
    std::istringstream in(tekst);
    // Keeps the point as decimal sign whatever the global locale is.
    in.imbue(std::locale::classic());
    std::vector<double> getallen;
    for (double g; in >> g;)
        getallen.push_back(g);
    Lettermaat m;
    // Reading that stops before the end has met something other than a number. The count must be
    // 95 + 3 = 98.
    if (!in.eof() || getallen.size() != m.breedte.size() + 3)
        return std::nullopt;
    for (const double g : getallen)
        if (!redelijk(g))
            return std::nullopt;
    std::copy(getallen.begin(), getallen.begin() + m.breedte.size(), m.breedte.begin());
    m.anders = getallen[m.breedte.size()];
    m.stijging = getallen[m.breedte.size() + 1];
    m.daling = getallen[m.breedte.size() + 2];
    // Ascent or descent may be zero, not both.
    if (!(m.hoogte() > 0) || !(m.breedte['0' - Lettermaat::eerste] > 0))
        return std::nullopt;
    return m;
}

} // namespace regels
