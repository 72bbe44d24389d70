/*
 * Carries a job between the user's number format and one neutral text form, and checks a job for
 * values that cannot stand. alsNeutraal turns typed fields into neutral ones, dropping choices
 * that are not in the lists and cutting long texts; alsGetypt turns the numbers back for display.
 * maakNeutraal respells a job whose numbers are neutral already, while werkFout returns a message
 * for the first fault it meets. The conversions hand back a text that does not read as a number as
 * it stands, so half-typed input survives them.
 */
#include "werk.h"

#include "getalnotatie.h"
#include "keuzelijsten.h"
#include "zoekgeheugen.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace regels {

bool Werk::operator==(const Werk &b) const
{
    // Fields are compared as text, so two spellings of one number count as different jobs. Bring
    // both sides to neutral form first. A field not named here has no say in whether two jobs are
    // equal.
    return hoek == b.hoek && diameter == b.diameter && versleping == b.versleping &&
           hoek2 == b.hoek2 && diameter2 == b.diameter2 && n1000 == b.n1000 && n500 == b.n500 &&
           n330 == b.n330 && n200 == b.n200 && hoogte == b.hoogte && alle == b.alle &&
           minstens == b.minstens && maxover == b.maxover && doorvoeren == b.doorvoeren &&
           rij == b.rij && referentie == b.referentie && notitie == b.notitie;
}

namespace {

const Getalnotatie neutraleNotatie;

// Moves i past the digits it stands on and tells whether there was at least one; without any, i
// stays where it was.
bool cijfers(const std::string &t, std::size_t &i)
{
    const std::size_t begin = i;
    // The cast is needed because isdigit is undefined for negative char values, which bytes beyond
    // ASCII can be.
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
        ++i;
    return i > begin;
}

// [-+]?(digits[.digits?]|.digits)(e[-+]?digits)?: what the page's link
// writes, and nothing a user's format could mean otherwise (no groups).
bool neutraleVorm(const std::string &t)
{
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        ++i;
    const bool voor = cijfers(t, i);
    bool na = false;
    if (i < t.size() && t[i] == '.') {
        ++i;
        na = cijfers(t, i);
    }
    // One side of the point may be empty but not both: "5." and ".5" pass, "." and a lone sign do
    // not.
    if (!voor && !na)
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '-' || t[i] == '+'))
            ++i;
        if (!cijfers(t, i))
            return false;
    }
    // The whole text must be used up, so "367 mm" or a trailing blank is refused.
    return i == t.size();
}

std::string neutraal(double getal)
{
    return neutraleTekst(getal);
}

std::string zonderRand(const std::string &t)
{
    const auto begin = t.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return {};
    return t.substr(begin, t.find_last_not_of(" \t") - begin + 1);
}

std::vector<std::string> splits(const std::string &t, char scheiding)
{
    // Starts with one piece, so n separators give n + 1 pieces, empty ones included; an empty text
    // gives one empty piece.
    std::vector<std::string> uit(1);
    for (char teken : t) {
        if (teken == scheiding)
            uit.emplace_back();
        else
            uit.back() += teken;
    }
    return uit;
}

// "van-tot" with a hyphen or an en dash, blanks allowed around it; the
// first sign after the first character, so that nothing before it is lost.
bool splitsPaar(const std::string &paar, std::string &van, std::string &tot)
{
    static const std::string enDash = "\u2013";
    // Starting at 1 leaves a leading minus to the first number: "-5-10" gives "-5" and "10".
    for (std::size_t i = 1; i < paar.size(); ++i) {
        std::size_t lengte = 0;
        if (paar[i] == '-')
            lengte = 1;
        else if (paar.compare(i, enDash.size(), enDash) == 0)
            lengte = enDash.size();
        if (lengte == 0)
            continue;
        van = zonderRand(paar.substr(0, i));
        tot = zonderRand(paar.substr(i + lengte));
        // The first dash found decides; "2400-" ends here with an empty second half and is
        // refused.
        return !van.empty() && !tot.empty();
    }
    return false;
}

bool inLijst(const std::string &waarde, const std::vector<std::string> &lijst)
{
    // Empty means nothing chosen and passes; a caller that needs a real choice must test for empty
    // itself.
    return waarde.empty() || std::find(lijst.begin(), lijst.end(), waarde) != lijst.end();
}

std::string lijstFout(const std::string &hoek, const std::string &diameter)
{
    if (!inLijst(hoek, hoeken()))
        return "de hoek " + hoek + "\u00b0 staat niet in de lijst (15, 30 of 45).";
    if (diameter.empty())
        return {};
    // The pointer is null when there is no list for this angle, so it is tested before it is used.
    const auto *diameters = diametersVoor(hoek);
    if (!diameters || !inLijst(diameter, *diameters))
        return "diameter " + diameter + " mm is er niet" +
               (hoek.empty() ? std::string(" zonder hoek.") : " bij " + hoek + "\u00b0.");
    return {};
}

// Valid UTF-8, and no control characters but the line ends a note has.
bool leesbareTekst(const std::string &t, bool regels)
{
    for (std::size_t i = 0; i < t.size();) {
        const auto c = static_cast<unsigned char>(t[i]);
        // The high bits of the first byte tell how many bytes follow: 0xe2, which opens an en
        // dash, shifted right by 4 is 14, so 2. The 9 marks a byte that cannot open a character.
        std::size_t extra = c < 0x80         ? 0
                            : (c >> 5) == 6  ? 1
                            : (c >> 4) == 14 ? 2
                            : (c >> 3) == 30 ? 3
                                             : 9;
        if (extra == 9 ||
            (c < 0x80 && (c < 0x20 || c == 0x7f) && !(regels && (c == '\n' || c == '\r'))))
            return false;
        if (extra > 0 && (c == 0xc0 || c == 0xc1 || c > 0xf4))
            return false;
        // The last byte of the character must lie within the text before the loop below reads it.
        // A text of 2 bytes with 0xe2 at index 1 fails, as 1 + 2 is beyond its end.
        if (i + extra >= t.size())
            return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(t[i + k]) >> 6) != 2)
                return false;
        // No overlong forms, no surrogates, nothing beyond U+10FFFF.
        const auto tweede = static_cast<unsigned char>(extra > 0 ? t[i + 1] : 0);
        if ((c == 0xe0 && tweede < 0xa0) || (c == 0xed && tweede > 0x9f) ||
            (c == 0xf0 && tweede < 0x90) || (c == 0xf4 && tweede > 0x8f))
            return false;
        i += extra + 1;
    }
    return true;
}

std::string tekstFout(const std::string &naam, const std::string &waarde, std::size_t langste,
                      bool regels = false)
{
    if (!leesbareTekst(waarde, regels))
        return naam + " bevat tekens die geen tekst zijn.";
    // Counts the bytes that open a character, so that "Ø130" is 4 characters though it takes 5
    // bytes.
    const auto tekens = std::count_if(waarde.begin(), waarde.end(), [](char c) {
        return (static_cast<unsigned char>(c) >> 6) != 2;
    });
    if (std::size_t(tekens) > langste)
        return naam + " is langer dan " + std::to_string(langste) + " tekens.";
    // neutraalGetal gives nothing both for text that is no number and for a number it cannot read.
    // The test of the form separates them: only the second is a fault here.
    if (auto getal = neutraalGetal(waarde); neutraleVorm(waarde) && !getal)
        return naam + " is geen getal dat het programma kan lezen.";
    return {};
}

} // namespace

std::string neutraleTekst(double getal)
{
    // 17 significant digits and a sign, a point and room to either side.
    constexpr std::size_t langsteVolledig = 24;
    const std::string volledig = schrijfGetal(getal, neutraleNotatie, true);
    return volledig.size() <= langsteVolledig ? volledig : schrijfGetal(getal, neutraleNotatie);
}

std::optional<double> neutraalGetal(const std::string &tekst)
{
    // The form is tested before leesGetal sees the text; it asks for at least one digit, so empty
    // text gives no number.
    if (!neutraleVorm(tekst))
        return std::nullopt;
    return leesGetal(tekst, neutraleNotatie);
}

// Strict counterpart of doorvoerenNaarNeutraal: one pair that does not read refuses the whole
// text. Each hyphen splits, so a negative number makes three parts and is refused, as are blanks,
// an empty text and a trailing ";".
std::optional<std::string> neutraleDoorvoeren(const std::string &tekst)
{
    std::string uit;
    for (const std::string &paar : splits(tekst, ';')) {
        const auto delen = splits(paar, '-');
        if (delen.size() != 2 || !neutraalGetal(delen[0]) || !neutraalGetal(delen[1]))
            return std::nullopt;
        uit += (uit.empty() ? "" : ";") + neutraal(*neutraalGetal(delen[0])) + "-" +
               neutraal(*neutraalGetal(delen[1]));
    }
    return uit;
}

std::string naarNeutraal(const std::string &getypt, const Getallen &getallen)
{
    const auto getal = getallen.lees(getypt);
    return getal ? neutraal(*getal) : getypt;
}

std::string uitNeutraal(const std::string &tekst, const Getallen &getallen)
{
    const auto getal = neutraalGetal(tekst);
    return getal ? getallen.schrijfVolledig(*getal) : tekst;
}

// All or nothing: a single pair that does not read returns the whole text as typed, never a part
// of the passages. Blanks and en dashes disappear on the way, since the result is joined with ";"
// and "-" alone.
std::string doorvoerenNaarNeutraal(const std::string &getypt, const Getallen &getallen)
{
    std::string uit;
    for (const std::string &paar : splits(getypt, ';')) {
        // Empty pieces are skipped, so a trailing ";" while typing does not spoil the pairs before
        // it.
        if (zonderRand(paar).empty())
            continue;
        std::string van, tot;
        if (!splitsPaar(zonderRand(paar), van, tot))
            return getypt;
        const auto a = getallen.lees(van);
        const auto b = getallen.lees(tot);
        if (!a || !b)
            return getypt;
        uit += (uit.empty() ? "" : ";") + neutraal(*a) + "-" + neutraal(*b);
    }
    // Nothing but separators and blanks leaves no pairs; the typed text then stays.
    return uit.empty() ? getypt : uit;
}

std::string doorvoerenUitNeutraal(const std::string &tekst, const Getallen &getallen)
{
    if (tekst.empty() || !neutraleDoorvoeren(tekst))
        return tekst;
    std::string uit;
    // The check above has shown that each pair has two parts that read as numbers, so delen[1] and
    // both dereferences hold.
    for (const std::string &paar : splits(tekst, ';')) {
        const auto delen = splits(paar, '-');
        uit += (uit.empty() ? "" : "; ") + getallen.schrijfVolledig(*neutraalGetal(delen[0])) +
               "-" + getallen.schrijfVolledig(*neutraalGetal(delen[1]));
    }
    return uit;
}

namespace {

std::string gekozen(const std::string &tekst, const std::vector<std::string> *lijst)
{
    // A null list, a text not in the list and an empty text all come out as empty.
    return lijst && !tekst.empty() && inLijst(tekst, *lijst) ? tekst : std::string();
}

// At most this many characters, control characters as blanks (a note keeps
// its line ends), and valid UTF-8 kept whole.
std::string schoon(const std::string &tekst, std::size_t langste, bool regels = false)
{
    std::string uit;
    std::size_t tekens = 0;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const auto c = static_cast<unsigned char>(tekst[i]);
        const bool begin = (c >> 6) != 2;
        // Counting at the first byte of a character and stopping before it is added means that the
        // cut never splits a character.
        if (begin && ++tekens > langste)
            break;
        const bool regeleinde = regels && c == '\n';
        // Only "\n" is spared in a note: a "\r" becomes a blank, so "a\r\nb" turns into "a \nb".
        uit += ((c < 0x20 && !regeleinde) || c == 0x7f) ? ' ' : tekst[i];
    }
    // Invalid UTF-8 in the part kept empties the whole text rather than only the bad bytes.
    return leesbareTekst(uit, regels) ? uit : std::string();
}

} // namespace

Werk alsNeutraal(const Werk &g, const Getallen &getallen)
{
    Werk w;
    w.hoek = gekozen(g.hoek, &hoeken());
    // Looked up by the angle just kept, not the one given, so a diameter cannot outlive an angle
    // that was dropped. The lower calculator works the same way.
    w.diameter = gekozen(g.diameter, diametersVoor(w.hoek));
    w.hoek2 = gekozen(g.hoek2, &hoeken());
    w.diameter2 = gekozen(g.diameter2, diametersVoor(w.hoek2));
    // Without its angle the lower calculator holds nothing of the job: the
    // page's count lists start on 0 where the window's start empty, and
    // either way the job is the same.
    if (!w.hoek2.empty()) {
        w.n1000 = gekozen(g.n1000, &aantallen());
        w.n500 = gekozen(g.n500, &aantallen());
        w.n330 = gekozen(g.n330, &aantallen());
        w.n200 = gekozen(g.n200, &aantallen());
    }
    // Converted first and cut afterwards, so langsteVeld limits the neutral text, not the typed
    // one.
    w.versleping = schoon(naarNeutraal(g.versleping, getallen), langsteVeld);
    w.hoogte = schoon(naarNeutraal(g.hoogte, getallen), langsteVeld);
    w.maxover = schoon(naarNeutraal(g.maxover, getallen), langsteVeld);
    w.doorvoeren = schoon(doorvoerenNaarNeutraal(g.doorvoeren, getallen), langsteVeld);
    w.alle = g.alle;
    w.minstens = g.minstens;
    w.rij = overgenomenUit(g.rij) ? g.rij : std::string();
    w.referentie = schoon(g.referentie, langsteReferentie);
    w.notitie = schoon(g.notitie, langsteNotitie, true);
    return w;
}

Werk alsGetypt(const Werk &n, const Getallen &getallen)
{
    // The copy carries over choices, counts and texts unchanged; only the fields with numbers are
    // rewritten below.
    Werk w = n;
    w.versleping = uitNeutraal(n.versleping, getallen);
    w.hoogte = uitNeutraal(n.hoogte, getallen);
    w.maxover = uitNeutraal(n.maxover, getallen);
    w.doorvoeren = doorvoerenUitNeutraal(n.doorvoeren, getallen);
    return w;
}

// For a job whose numbers are neutral but may be spelled differently: texts that read as the same
// value get the same spelling, so that operator== finds them equal. What does not read stays as it
// is.
void maakNeutraal(Werk &w)
{
    for (std::string *veld : {&w.versleping, &w.hoogte, &w.maxover})
        if (const auto getal = neutraalGetal(*veld))
            *veld = neutraal(*getal);
    if (auto doorvoeren = neutraleDoorvoeren(w.doorvoeren); doorvoeren && !w.doorvoeren.empty())
        w.doorvoeren = *doorvoeren;
}

// Stops at the first fault and returns an empty text when there is none. It changes nothing, and a
// field with text that is no number passes if it is readable and short enough.
std::string werkFout(const Werk &w)
{
    if (auto fout = lijstFout(w.hoek, w.diameter); !fout.empty())
        return "In het werk: " + fout;
    if (auto fout = lijstFout(w.hoek2, w.diameter2); !fout.empty())
        return "In het werk: voor de secties " + fout;
    // The counts are checked even without a second angle, where alsNeutraal would simply leave
    // them out.
    for (const auto &[lengte, aantal] :
         {std::pair{"1000", &w.n1000}, {"500", &w.n500}, {"330", &w.n330}, {"200", &w.n200}})
        if (!inLijst(*aantal, aantallen()))
            return "In het werk: het aantal secties van " + std::string(lengte) + " mm (" +
                   *aantal + ") ligt niet tussen 0 en 10.";
    const std::pair<const char *, const std::string *> velden[] = {
        {"de versleping", &w.versleping},
        {"de beschikbare hoogte", &w.hoogte},
        {"Maximaal over", &w.maxover},
        {"de doorvoeren", &w.doorvoeren}};
    for (const auto &[naam, waarde] : velden)
        if (auto fout = tekstFout(naam, *waarde, langsteVeld); !fout.empty())
            return "In het werk: " + fout;
    if (!w.rij.empty() && !overgenomenUit(w.rij))
        return "In het werk: de overgenomen rij is onleesbaar.";
    if (auto fout = tekstFout("de referentie", w.referentie, langsteReferentie); !fout.empty())
        return "In het werk: " + fout;
    if (auto fout = tekstFout("de notitie", w.notitie, langsteNotitie, true); !fout.empty())
        return "In het werk: " + fout;
    return {};
}

std::string werkNaam(const Werk &werk)
{
    std::string naam;
    // Line ends and tabs become blanks so that the name stays on one line; a reference of blanks
    // alone gives an empty name.
    for (char teken : werk.referentie)
        naam += (teken == '\n' || teken == '\r' || teken == '\t') ? ' ' : teken;
    return zonderRand(naam);
}

} // namespace regels
