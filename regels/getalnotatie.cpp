#include "getalnotatie.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace regels {

namespace {

// The code points of a UTF-8 text, or nothing when it is not valid UTF-8.
std::optional<std::u32string> decodeer(std::string_view tekst)
{
    std::u32string uit;
    for (std::size_t i = 0; i < tekst.size();) {
        const auto eerste = static_cast<unsigned char>(tekst[i]);
        const int extra = eerste < 0x80 ? 0 : eerste >= 0xf0 ? 3 : eerste >= 0xe0 ? 2 : 1;
        if ((eerste >= 0x80 && (eerste < 0xc2 || eerste > 0xf4)) || i + extra >= tekst.size())
            return std::nullopt;
        char32_t c = extra == 0 ? eerste : eerste & (0x3f >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto vervolg = static_cast<unsigned char>(tekst[i + k]);
            if ((vervolg & 0xc0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (vervolg & 0x3f);
        }
        const char32_t kleinste[] = {0, 0x80, 0x800, 0x10000};
        if (c < kleinste[extra] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff))
            return std::nullopt;
        uit.push_back(c);
        i += extra + 1;
    }
    return uit;
}

// The one code point a symbol consists of; a longer symbol matches nothing.
char32_t enkel(const std::string &symbool)
{
    const auto tekens = decodeer(symbool);
    return tekens && tekens->size() == 1 ? (*tekens)[0] : char32_t(-1);
}

// What the toolkit trims: the space separators of Unicode, tab to carriage
// return, and next line.
bool isBlank(char32_t c)
{
    return c == 0x20 || (c >= 0x09 && c <= 0x0d) || c == 0x85 || c == 0xa0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f ||
           c == 0x205f || c == 0x3000;
}

char32_t kleineLetter(char32_t c)
{
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// One character of the format as the ASCII of a plain number: a digit, one
// of "+-.,e", or 0 for anything else.
struct Tekens
{
    explicit Tekens(const Getalnotatie &n)
        : decimaal(enkel(n.decimaal)), groep(enkel(n.groep)), min(enkel(n.min)),
          plus(enkel(n.plus)), exponent(enkel(n.exponent)), nul(n.nul)
    {
    }

    char teken(char32_t c) const
    {
        if (c == plus || c == '+')
            return '+';
        if (c == min || c == '-' || c == 0x2212)
            return '-';
        if (c == decimaal)
            return '.';
        if (kleineLetter(c) == kleineLetter(exponent))
            return 'e';
        if (c == groep || ((groep == 0xa0 || groep == 0x202f) && c == ' '))
            return ',';
        if (nul == 0x3007) { // Suzhou numerals: zero stands apart from one to nine
            if (c == nul)
                return '0';
            if (c > 0x3020 && c <= 0x3029)
                return char('0' + (c - 0x3020));
        } else if (c >= nul && c < nul + 10) {
            return char('0' + (c - nul));
        }
        if (c >= '0' && c <= '9')
            return char(c);
        return 0;
    }

    char32_t decimaal, groep, min, plus, exponent, nul;
};

bool isCijfer(char c)
{
    return c >= '0' && c <= '9';
}

// The text as a plain ASCII number, group separators checked and dropped;
// nothing when a separator is out of place or a character has no place.
std::optional<std::string> naarAscii(const std::u32string &tekst, const Getalnotatie &n)
{
    const Tekens tekens(n);
    std::string uit;
    bool decimaalGezien = false, exponentGezien = false, cijferGezien = false;
    bool scheidingOpen = false; // a group separator since the digits began
    int cijfersInGroep = 0;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        char teken = tekens.teken(tekst[i]);
        const bool isExponent = teken == 'e';
        if (teken == 0) {
            // A Latin "e" still reaches the number as an exponent; every
            // other letter could only spell "inf" or "nan", which are refused.
            if (kleineLetter(tekst[i]) != 'e')
                return std::nullopt;
            teken = 'e';
        } else if (teken == '.') {
            if (decimaalGezien || exponentGezien)
                return std::nullopt;
            decimaalGezien = true;
        } else if (isExponent) {
            exponentGezien = true;
        }

        if (!cijferGezien && isCijfer(teken)) {
            cijferGezien = true;
            ++cijfersInGroep;
        } else if (teken == ',') {
            if (decimaalGezien || exponentGezien)
                return std::nullopt;
            if (!scheidingOpen) {
                if (!cijferGezien || n.groepEerste > cijfersInGroep ||
                    cijfersInGroep >= n.groepHoger + n.groepEerste)
                    return std::nullopt;
            } else if (cijfersInGroep != n.groepHoger) {
                return std::nullopt;
            }
            scheidingOpen = true;
            cijfersInGroep = 0;
            if (i + 1 == tekst.size())
                return std::nullopt; // ends in a separator
            continue;
        } else if (teken == '.' || isExponent) {
            if (scheidingOpen && cijfersInGroep != n.groepLaatste)
                return std::nullopt;
            scheidingOpen = false;
        } else if (isCijfer(teken)) {
            ++cijfersInGroep;
        }
        uit += teken;
    }
    if (scheidingOpen && cijfersInGroep != n.groepLaatste)
        return std::nullopt;
    return uit;
}

// The plain number's parts: [sign] digits [. digits] [e [sign] digits], with
// at least one digit before the exponent.
struct Ontleed
{
    bool negatief = false;
    std::string cijfers;  // all digits of the mantissa, the point left out
    long long macht = 0;  // the power of ten that goes with them
    bool nietNul = false; // a digit other than 0 in the mantissa
};

std::optional<Ontleed> ontleed(const std::string &ascii)
{
    Ontleed o;
    std::size_t i = 0;
    if (i < ascii.size() && (ascii[i] == '+' || ascii[i] == '-'))
        o.negatief = ascii[i++] == '-';
    std::size_t achterPunt = 0;
    bool punt = false;
    for (; i < ascii.size() && (isCijfer(ascii[i]) || (ascii[i] == '.' && !punt)); ++i) {
        if (ascii[i] == '.') {
            punt = true;
            continue;
        }
        o.cijfers += ascii[i];
        o.nietNul = o.nietNul || ascii[i] != '0';
        achterPunt += punt;
    }
    if (o.cijfers.empty())
        return std::nullopt;
    long long macht = 0;
    if (i < ascii.size() && ascii[i] == 'e') {
        ++i;
        bool min = false;
        if (i < ascii.size() && (ascii[i] == '+' || ascii[i] == '-'))
            min = ascii[i++] == '-';
        if (i == ascii.size())
            return std::nullopt;
        // As the toolkit does, an exponent past INT_MAX / 2 counts as that.
        constexpr long long grootste = INT_MAX / 2;
        for (; i < ascii.size() && isCijfer(ascii[i]); ++i)
            macht = std::min(grootste, macht * 10 + (ascii[i] - '0'));
        macht = min ? -macht : macht;
    }
    if (i != ascii.size())
        return std::nullopt;
    o.macht = macht - static_cast<long long>(achterPunt);
    return o;
}

// Digits and an exponent only: strtod reads these alike in every locale.
double alsGetal(bool negatief, const std::string &cijfers, long long macht)
{
    const std::string plat = (negatief ? "-" : "") + cijfers + "e" + std::to_string(macht);
    return std::strtod(plat.c_str(), nullptr);
}

// The shortest digits that read back as the number, without trailing zeros,
// and where the point goes: decpt digits before it.
struct Kortst
{
    std::string cijfers;
    int decpt;
};

// The p-digit number one unit in the last place up or down, as its digits
// and the power of ten of its first digit; nothing when it loses a digit.
std::optional<std::pair<std::string, int>> buur(std::string cijfers, int macht, int stap)
{
    int i = int(cijfers.size()) - 1;
    for (; i >= 0; --i) {
        const int cijfer = cijfers[std::size_t(i)] - '0' + stap;
        if (cijfer >= 0 && cijfer <= 9) {
            cijfers[std::size_t(i)] = char('0' + cijfer);
            break;
        }
        cijfers[std::size_t(i)] = stap > 0 ? '0' : '9';
    }
    if (i < 0 && stap > 0)
        return std::pair{"1" + cijfers.substr(0, cijfers.size() - 1), macht + 1};
    if (i < 0 || cijfers[0] == '0')
        return std::nullopt;
    return std::pair{cijfers, macht};
}

Kortst kortsteCijfers(double getal)
{
    if (getal == 0)
        return {"0", 1};
    // A whole number below 10^15 is its own digits: no fewer read back, as
    // every whole number that far is a double of its own. Most numbers
    // shown are heights in whole millimetres, a plan hundreds of them.
    if (getal > 0 && getal < 1e15 && getal == std::floor(getal)) {
        std::string cijfers = std::to_string(static_cast<long long>(getal));
        const int decpt = int(cijfers.size());
        while (cijfers.size() > 1 && cijfers.back() == '0')
            cijfers.pop_back();
        return {cijfers, decpt};
    }
    const auto leestTerug = [getal](const std::string &cijfers, int macht) {
        return alsGetal(false, cijfers, macht - int(cijfers.size()) + 1) == getal;
    };
    const auto kortst = [](std::string cijfers, int macht) {
        while (cijfers.size() > 1 && cijfers.back() == '0')
            cijfers.pop_back();
        return Kortst{cijfers, macht + 1};
    };
    // printf rounds correctly to any number of digits. Where those nearest
    // digits do not read back, the neighbour on the far side still may: the
    // gaps to the next numbers up and down are not always alike. The first
    // count of digits that reads back is the shortest. Only the digits and
    // the exponent of printf's text are used, so the decimal point of
    // whatever C locale is in force does not matter.
    for (int precisie = 1;; ++precisie) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%.*e", precisie - 1, getal);
        std::string cijfers;
        const char *c = buffer;
        for (; *c && *c != 'e'; ++c)
            if (isCijfer(*c))
                cijfers += *c;
        const int macht = std::atoi(c + 1);
        if (precisie >= 17 || leestTerug(cijfers, macht))
            return kortst(cijfers, macht);
        for (const int stap : {1, -1})
            if (const auto ander = buur(cijfers, macht, stap))
                if (leestTerug(ander->first, ander->second))
                    return kortst(ander->first, ander->second);
    }
}

} // namespace

std::optional<double> leesGetal(std::string_view tekst, const Getalnotatie &notatie)
{
    auto tekens = decodeer(tekst);
    if (!tekens)
        return std::nullopt;
    std::size_t begin = 0, eind = tekens->size();
    while (begin < eind && isBlank((*tekens)[begin]))
        ++begin;
    while (eind > begin && isBlank((*tekens)[eind - 1]))
        --eind;
    if (begin == eind)
        return std::nullopt;
    const auto ascii = naarAscii(tekens->substr(begin, eind - begin), notatie);
    if (!ascii)
        return std::nullopt;
    const auto getal = ontleed(*ascii);
    if (!getal)
        return std::nullopt;

    // Digits and an exponent only: strtod reads these alike in every locale.
    const std::string plat =
        (getal->negatief ? "-" : "") + getal->cijfers + "e" + std::to_string(getal->macht);
    const double waarde = std::strtod(plat.c_str(), nullptr);
    if (!std::isfinite(waarde) || (waarde == 0 && getal->nietNul))
        return std::nullopt;
    return waarde;
}

std::string alsUtf8(char32_t c)
{
    std::string uit;
    if (c < 0x80) {
        uit += char(c);
    } else if (c < 0x800) {
        uit += char(0xc0 | (c >> 6));
        uit += char(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        uit += char(0xe0 | (c >> 12));
        uit += char(0x80 | ((c >> 6) & 0x3f));
        uit += char(0x80 | (c & 0x3f));
    } else {
        uit += char(0xf0 | (c >> 18));
        uit += char(0x80 | ((c >> 12) & 0x3f));
        uit += char(0x80 | ((c >> 6) & 0x3f));
        uit += char(0x80 | (c & 0x3f));
    }
    return uit;
}

std::string schrijfGetal(double getal, const Getalnotatie &notatie, bool volledig)
{
    const Kortst kortst = kortsteCijfers(std::fabs(getal));
    const std::string &cijfers = kortst.cijfers;
    const int decpt = kortst.decpt;
    const int aantal = int(cijfers.size());

    // Whichever form is shorter, counted as the toolkit counts: the exponent
    // form adds its symbol, sign and two digits; a point at the end of either
    // form is left out.
    int bias = 4;
    if (aantal <= decpt && aantal > 1)
        ++bias;
    else if (aantal == 1 && decpt <= 0)
        --bias;
    const bool decimaal = volledig          ? true
                          : decpt <= 0      ? 1 - decpt <= bias
                          : decpt <= aantal ? 0 <= bias
                                            : decpt <= aantal + bias;

    const auto cijfer = [&notatie](char c) {
        return alsUtf8(notatie.nul == 0x3007 && c != '0' ? 0x3020 + (c - '0')
                                                         : notatie.nul + char32_t(c - '0'));
    };
    const auto inCijfers = [&cijfer](const std::string &ascii) {
        std::string uit;
        for (const char c : ascii)
            uit += cijfer(c);
        return uit;
    };

    std::string uit = getal < 0 && getal != 0 ? notatie.min : "";
    if (cijfers == "0") {
        uit += cijfer('0');
    } else if (decimaal) {
        std::string volledig = cijfers;
        int punt = decpt;
        for (; punt < 0; ++punt)
            volledig.insert(0, "0");
        if (int(volledig.size()) < punt)
            volledig.append(std::size_t(punt) - volledig.size(), '0');
        const std::string voor = volledig.substr(0, std::size_t(punt));
        uit += voor.empty() ? cijfer('0') : inCijfers(voor);
        if (punt < int(volledig.size()))
            uit += notatie.decimaal + inCijfers(volledig.substr(std::size_t(punt)));
    } else {
        uit += cijfer(cijfers[0]);
        if (aantal > 1)
            uit += notatie.decimaal + inCijfers(cijfers.substr(1));
        const int macht = decpt - 1;
        uit += notatie.exponent + (macht < 0 ? notatie.min : notatie.plus);
        const std::string machtCijfers = std::to_string(std::abs(macht));
        uit += inCijfers(machtCijfers.size() < 2 ? "0" + machtCijfers : machtCijfers);
    }
    return uit;
}

} // namespace regels
