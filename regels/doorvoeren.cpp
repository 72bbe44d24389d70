/*
 * Reads the two typed fields that shape the build-up into numbers, and turns what does not read
 * into one Dutch line for beside the field. leesOpbouwkeuze calls both readers and neither stops
 * the other, so both fields can show an error at once. Passages are cut at each semicolon, split
 * at the dash into two heights, checked, then sorted and tested for overlap. The first error found
 * ends the reading of its field.
 */
#include "doorvoeren.h"

#include <algorithm>

namespace regels {

namespace {

std::string zonderRand(const std::string &tekst)
{
    const auto begin = tekst.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return {};
    return tekst.substr(begin, tekst.find_last_not_of(" \t") - begin + 1);
}

std::vector<std::string> delen(const std::string &tekst, char scheiding)
{
    std::vector<std::string> uit;
    std::string::size_type begin = 0;
    // Gives one piece more than there are separators, empty ones included: "a;" gives "a" and "".
    // For the last piece eind is npos, and substr stops at the end of the text.
    for (;;) {
        const auto eind = tekst.find(scheiding, begin);
        uit.push_back(zonderRand(tekst.substr(begin, eind - begin)));
        if (eind == std::string::npos)
            return uit;
        begin = eind + 1;
    }
}

// The two heights of "van-tot": split at its one dash (a hyphen or an en
// dash), as heights above the bottom are never negative.
std::optional<std::pair<std::string, std::string>> vanTot(std::string paar)
{
    const std::string enDash = "\u2013";
    // Each en dash becomes a hyphen first, so that the count below covers both kinds. A minus
    // typed as a hyphen counts too: "-100-200" has two and is refused.
    for (auto plek = paar.find(enDash); plek != std::string::npos; plek = paar.find(enDash))
        paar.replace(plek, enDash.size(), "-");
    if (std::count(paar.begin(), paar.end(), '-') != 1)
        return std::nullopt;
    const auto streep = paar.find('-');
    return std::pair{zonderRand(paar.substr(0, streep)), zonderRand(paar.substr(streep + 1))};
}

Doorvoeren fout(const std::string &regel)
{
    // The list stays empty, so pairs read before the faulty one do not count either.
    return {{}, regel};
}

// The user's decimal sign and the other one; nothing where the format's
// sign is neither a comma nor a point.
std::optional<std::pair<char, char>> decimaaltekens(const Getallen &getallen)
{
    // Writing 0.5 shows the sign in use: "0,5" gives the comma. A text that is not three bytes
    // long leaves the sign unknown, and then no hint is given.
    const std::string half = getallen.schrijf(0.5);
    const char eigen = half.size() == 3 ? half[1] : '\0';
    if (eigen != ',' && eigen != '.')
        return std::nullopt;
    return std::pair{eigen, eigen == ',' ? '.' : ','};
}

std::string tekenNaam(char teken)
{
    return teken == ',' ? "komma" : "punt";
}

// A pair that reads only with the other decimal sign, as a pair copied
// from another program: the line names the user's sign and shows the pair
// written with it.
std::string anderTeken(const std::string &paar, const Getallen &getallen)
{
    const auto tekens = decimaaltekens(getallen);
    if (!tekens || paar.find(tekens->second) == std::string::npos)
        return {};
    std::string omgezet = paar;
    // Replaces every one of them: for a user of the comma "2400.5-2650.5" becomes "2400,5-2650,5".
    // The result must still read as two heights, or there is no hint.
    std::replace(omgezet.begin(), omgezet.end(), tekens->second, tekens->first);
    const auto stukken = vanTot(omgezet);
    const auto van = stukken ? getallen.lees(stukken->first) : std::nullopt;
    const auto tot = stukken ? getallen.lees(stukken->second) : std::nullopt;
    if (!van || !tot)
        return {};
    return "Doorvoer \"" + paar + "\": typ de hoogten met een " + tekenNaam(tekens->first) + ": " +
           getallen.schrijfVolledig(*van) + "-" + getallen.schrijfVolledig(*tot) + ".";
}

} // namespace

std::string anderDecimaalteken(const std::string &tekst, const Getallen &getallen)
{
    const auto tekens = decimaaltekens(getallen);
    // A text that already reads gets no hint, even with the other sign in it, as that sign may be
    // grouping digits.
    if (!tekens || tekst.find(tekens->second) == std::string::npos || getallen.lees(tekst))
        return {};
    std::string omgezet = zonderRand(tekst);
    std::replace(omgezet.begin(), omgezet.end(), tekens->second, tekens->first);
    const auto getal = getallen.lees(omgezet);
    if (!getal)
        return {};
    return "met een " + tekenNaam(tekens->first) + ": " + getallen.schrijfVolledig(*getal);
}

MaxOver leesMaxOver(const std::string &tekst, const Getallen &getallen)
{
    if (zonderRand(tekst).empty())
        return {};
    const std::string teken = anderDecimaalteken(tekst, getallen);
    if (!teken.empty())
        return {standaardMaxOver, "Maximaal over: typ het getal " + teken + "."};
    const auto waarde = getallen.lees(tekst);
    if (!waarde || !(*waarde >= 0))
        return {standaardMaxOver, "Maximaal over: typ een getal van 0 of meer, zonder mm."};
    // More than the tallest run leaves nothing more to allow.
    if (*waarde > versleping::grootsteBeschikbaar)
        return {standaardMaxOver, "Maximaal over: typ een getal van hoogstens " +
                                      getallen.schrijfVolledig(versleping::grootsteBeschikbaar) +
                                      ", zonder mm."};
    return {*waarde, {}};
}

Doorvoeren leesDoorvoeren(const std::string &tekst, const Getallen &getallen)
{
    Doorvoeren uit;
    if (zonderRand(tekst).empty())
        return uit;
    for (const std::string &paar : delen(tekst, ';')) {
        if (paar.empty())
            continue;
        const auto stukken = vanTot(paar);
        const auto van = stukken ? getallen.lees(stukken->first) : std::nullopt;
        const auto tot = stukken ? getallen.lees(stukken->second) : std::nullopt;
        if ((!van || !tot) && !anderTeken(paar, getallen).empty())
            return fout(anderTeken(paar, getallen));
        if (!van || !tot)
            return fout("Doorvoer \"" + paar + "\": typ twee hoogten als van-tot, bijvoorbeeld " +
                        doorvoerVoorbeeld + ".");
        // Equal heights are refused too. With this order settled, only the lower height need be
        // held against 0 and only the upper one against the maximum.
        if (!(*van < *tot))
            return fout("Doorvoer \"" + paar +
                        "\": de eerste hoogte moet lager zijn dan de "
                        "tweede.");
        // Only a minus sign gets a height below the bottom past the dash.
        if (*van < 0)
            return fout("Doorvoer \"" + paar + "\" ligt onder de voet van de run.");
        if (*tot > versleping::grootsteBeschikbaar)
            return fout("Doorvoer \"" + paar + "\": typ hoogten tot hoogstens " +
                        getallen.schrijfVolledig(versleping::grootsteBeschikbaar) + " mm.");
        uit.lijst.push_back({*van, *tot});
    }
    // Counted after the loop, so empty pieces do not count and a fault in a pair is reported
    // before their number.
    if (uit.lijst.size() > meesteDoorvoeren)
        return fout("Typ hoogstens " + std::to_string(meesteDoorvoeren) + " doorvoeren.");
    std::sort(uit.lijst.begin(), uit.lijst.end(),
              [](const auto &a, const auto &b) { return a.van < b.van; });
    // As the list is sorted and each passage ends above its start, comparing neighbours covers all
    // pairs. Touching is allowed: 2400-2650 and 2650-2900 pass, 2400-2650 and 2600-2900 do not.
    for (std::size_t i = 1; i < uit.lijst.size(); ++i)
        if (uit.lijst[i].van < uit.lijst[i - 1].tot)
            return fout("Twee doorvoeren overlappen elkaar: " +
                        doorvoerTekst({uit.lijst[i - 1]}, getallen) + " en " +
                        doorvoerTekst({uit.lijst[i]}, getallen) + ".");
    return uit;
}

Opbouwlezing leesOpbouwkeuze(const std::string &maxOver, const std::string &doorvoeren,
                             const Getallen &getallen)
{
    Opbouwlezing uit;
    const MaxOver over = leesMaxOver(maxOver, getallen);
    // After an error this is the default, not what was typed, so a caller must look at maxOverFout
    // before using it.
    uit.keuze.maxOver = over.waarde;
    uit.maxOverFout = over.fout;
    Doorvoeren gelezen = leesDoorvoeren(doorvoeren, getallen);
    uit.keuze.doorvoeren = std::move(gelezen.lijst);
    uit.doorvoerFout = gelezen.fout;
    return uit;
}

std::string doorvoerTekst(const std::vector<versleping::Doorvoer> &doorvoeren,
                          const Getallen &getallen)
{
    std::string uit;
    // The separator goes in only once uit holds something, so an empty list gives an empty text.
    for (const versleping::Doorvoer &d : doorvoeren)
        uit += (uit.empty() ? "" : "; ") + getallen.schrijfVolledig(d.van) + "-" +
               getallen.schrijfVolledig(d.tot);
    return uit;
}

} // namespace regels
