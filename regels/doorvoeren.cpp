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
    for (auto plek = paar.find(enDash); plek != std::string::npos; plek = paar.find(enDash))
        paar.replace(plek, enDash.size(), "-");
    if (std::count(paar.begin(), paar.end(), '-') != 1)
        return std::nullopt;
    const auto streep = paar.find('-');
    return std::pair{zonderRand(paar.substr(0, streep)), zonderRand(paar.substr(streep + 1))};
}

// Whether a passage lies (partly) outside the run's height, when one is given.
bool buiten(const versleping::Doorvoer &d, const std::optional<double> &hoogte)
{
    return d.van < 0 || (hoogte && d.tot > *hoogte);
}

Doorvoeren fout(const std::string &regel)
{
    return {{}, regel};
}

// A pair that reads only with the other decimal sign, as a pair copied
// from another program: the line names the user's sign and shows the pair
// written with it.
std::string anderTeken(const std::string &paar, const Getallen &getallen)
{
    const std::string half = getallen.schrijf(0.5);
    const char eigen = half.size() == 3 ? half[1] : '\0';
    const char ander = eigen == ',' ? '.' : eigen == '.' ? ',' : '\0';
    if (!ander || paar.find(ander) == std::string::npos)
        return {};
    std::string omgezet = paar;
    std::replace(omgezet.begin(), omgezet.end(), ander, eigen);
    const auto stukken = vanTot(omgezet);
    const auto van = stukken ? getallen.lees(stukken->first) : std::nullopt;
    const auto tot = stukken ? getallen.lees(stukken->second) : std::nullopt;
    if (!van || !tot)
        return {};
    return "Doorvoer \"" + paar + "\": typ de hoogten met een " +
           (eigen == ',' ? "komma" : "punt") + ": " + getallen.schrijf(*van) + "-" +
           getallen.schrijf(*tot) + ".";
}

} // namespace

MaxOver leesMaxOver(const std::string &tekst, const Getallen &getallen)
{
    if (zonderRand(tekst).empty())
        return {};
    const auto waarde = getallen.lees(tekst);
    if (!waarde || !(*waarde >= 0))
        return {standaardMaxOver, "Maximaal over: typ een getal van 0 of meer, zonder mm."};
    return {*waarde, {}};
}

Doorvoeren leesDoorvoeren(const std::string &tekst, const std::optional<double> &hoogte,
                          const Getallen &getallen)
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
        if (!(*van < *tot))
            return fout("Doorvoer \"" + paar +
                        "\": de eerste hoogte moet lager zijn dan de "
                        "tweede.");
        if (buiten({*van, *tot}, hoogte))
            return fout("Doorvoer \"" + paar + "\" ligt buiten de beschikbare hoogte.");
        uit.lijst.push_back({*van, *tot});
    }
    if (uit.lijst.size() > meesteDoorvoeren)
        return fout("Typ hoogstens " + std::to_string(meesteDoorvoeren) + " doorvoeren.");
    std::sort(uit.lijst.begin(), uit.lijst.end(),
              [](const auto &a, const auto &b) { return a.van < b.van; });
    for (std::size_t i = 1; i < uit.lijst.size(); ++i)
        if (uit.lijst[i].van < uit.lijst[i - 1].tot)
            return fout(
                "Twee doorvoeren overlappen elkaar: " + getallen.schrijf(uit.lijst[i - 1].van) +
                "-" + getallen.schrijf(uit.lijst[i - 1].tot) + " en " +
                getallen.schrijf(uit.lijst[i].van) + "-" + getallen.schrijf(uit.lijst[i].tot) +
                ".");
    return uit;
}

Opbouwlezing leesOpbouwkeuze(const std::string &maxOver, const std::string &doorvoeren,
                             const std::optional<double> &hoogte, const Opbouwkeuze &vorige,
                             const Getallen &getallen)
{
    Opbouwlezing uit{vorige, {}, {}};
    const MaxOver over = leesMaxOver(maxOver, getallen);
    uit.maxOverFout = over.fout;
    if (over.fout.empty())
        uit.keuze.maxOver = over.waarde;
    Doorvoeren gelezen = leesDoorvoeren(doorvoeren, hoogte, getallen);
    uit.doorvoerFout = gelezen.fout;
    if (gelezen.fout.empty())
        uit.keuze.doorvoeren = std::move(gelezen.lijst);
    // Passages read before a height was typed may lie above it: then none
    // stay in force, rather than ones the line beside the field calls wrong.
    if (std::any_of(uit.keuze.doorvoeren.begin(), uit.keuze.doorvoeren.end(),
                    [&](const versleping::Doorvoer &d) { return buiten(d, hoogte); }))
        uit.keuze.doorvoeren.clear();
    return uit;
}

std::string doorvoerTekst(const std::vector<versleping::Doorvoer> &doorvoeren,
                          const Getallen &getallen)
{
    std::string uit;
    for (const versleping::Doorvoer &d : doorvoeren)
        uit += (uit.empty() ? "" : "; ") + getallen.schrijf(d.van) + "-" + getallen.schrijf(d.tot);
    return uit;
}

} // namespace regels
