/*
 * Turns a job into a link's query string and back. On the way out, the filled fields are encoded
 * onto the address, stripped of its old query and fragment; on the way in, the query is split,
 * decoded and looked up by name. One list of name and value pairs gives both the order of writing
 * and the names that mark a link as holding a job. Reading stops at the first problem with a
 * message, and hands over the job only after the last check.
 */
#include "koppeling.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace regels {

namespace {

const std::string notatieNaam = "notatie";
const std::string neutraleNotatie = "neutraal";
const std::string aangevinkt = "ja";

// The fields in the order the page writes them.
std::vector<std::pair<const char *, std::string>> velden(const Werk &w)
{
    // A field added here must also be read in uitKoppeling, which fetches its fields by name. An
    // unticked box gives an empty text, so the link leaves it out.
    return {{"hoek", w.hoek},
            {"diameter", w.diameter},
            {"versleping", w.versleping},
            {"hoek2", w.hoek2},
            {"diameter2", w.diameter2},
            {"n1000", w.n1000},
            {"n500", w.n500},
            {"n330", w.n330},
            {"n200", w.n200},
            {"hoogte", w.hoogte},
            {"alle", w.alle ? aangevinkt : std::string()},
            {"minstens", w.minstens ? aangevinkt : std::string()},
            {"maxover", w.maxover},
            {"doorvoeren", w.doorvoeren},
            {"rij", w.rij},
            {"referentie", w.referentie},
            {"notitie", w.notitie}};
}

// application/x-www-form-urlencoded, as a browser's URLSearchParams writes.
std::string codeer(const std::string &tekst)
{
    std::string uit;
    for (const char teken : tekst) {
        // isalnum needs a non-negative value, which a plain char may not be for a UTF-8 byte; "é"
        // becomes "%C3%A9".
        const auto c = static_cast<unsigned char>(teken);
        if (std::isalnum(c) || teken == '*' || teken == '-' || teken == '.' || teken == '_') {
            uit += teken;
        } else if (teken == ' ') {
            uit += '+';
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uit += hex;
        }
    }
    return uit;
}

int hexwaarde(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// As a browser reads a query: "+" a blank, "%xx" a byte, a "%" without two
// hex digits as it stands.
std::string decodeer(const std::string &tekst)
{
    std::string uit;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        if (tekst[i] == '+') {
            uit += ' ';
        } else if (tekst[i] == '%' && i + 2 < tekst.size() && hexwaarde(tekst[i + 1]) >= 0 &&
                   hexwaarde(tekst[i + 2]) >= 0) {
            uit += char(hexwaarde(tekst[i + 1]) * 16 + hexwaarde(tekst[i + 2]));
            i += 2;
        } else {
            uit += tekst[i];
        }
    }
    return uit;
}

std::string zonderVraag(const std::string &adres)
{
    return adres.substr(0, adres.find_first_of("?#"));
}

using Query = std::vector<std::pair<std::string, std::string>>;

Query leesQuery(const std::string &koppeling)
{
    Query uit;
    const std::size_t vraag = koppeling.find('?');
    if (vraag == std::string::npos)
        return uit;
    const std::size_t hekje = koppeling.find('#', vraag);
    const std::string query = koppeling.substr(
        vraag + 1, hekje == std::string::npos ? std::string::npos : hekje - vraag - 1);
    // The loop also runs with begin at the very end, as after "a=1&", where the part is empty and
    // skipped; begin then becomes size + 1 and ends it.
    for (std::size_t begin = 0; begin <= query.size();) {
        std::size_t eind = query.find('&', begin);
        if (eind == std::string::npos)
            eind = query.size();
        const std::string deel = query.substr(begin, eind - begin);
        if (!deel.empty()) {
            // Only the first "=" splits, so "a=b=c" gives "a" the value "b=c"; a part without one
            // is a name with an empty value.
            const std::size_t is = deel.find('=');
            uit.emplace_back(decodeer(deel.substr(0, is)), is == std::string::npos
                                                               ? std::string()
                                                               : decodeer(deel.substr(is + 1)));
        }
        begin = eind + 1;
    }
    return uit;
}

// The first value under a name, as a browser's get() gives it.
std::optional<std::string> eerste(const Query &query, const std::string &naam)
{
    for (const auto &[sleutel, waarde] : query)
        if (sleutel == naam)
            return waarde;
    return std::nullopt;
}

Koppelingafloop fout(std::string melding)
{
    Koppelingafloop uit;
    uit.melding = std::move(melding);
    return uit;
}

} // namespace

bool isWebadres(const std::string &adres)
{
    for (const std::string begin : {"https://", "http://"})
        if (adres.size() > begin.size() && adres.compare(0, begin.size(), begin) == 0)
            return adres.find_first_of(" \t\r\n") == std::string::npos;
    return false;
}

std::string alsKoppeling(const Werk &werk, const std::string &adres)
{
    std::string query;
    auto voegToe = [&query](const std::string &naam, const std::string &waarde) {
        query += (query.empty() ? "?" : "&") + codeer(naam) + "=" + codeer(waarde);
    };
    // Empty fields are left out, as a missing one reads back as empty.
    for (const auto &[naam, waarde] : velden(werk)) {
        if (waarde.empty())
            continue;
        voegToe(naam, waarde);
        // The marker tells uitKoppeling that points and commas in the passages are in the neutral
        // form, not as typed.
        if (std::string(naam) == "doorvoeren" && neutraleDoorvoeren(waarde))
            voegToe(notatieNaam, neutraleNotatie);
    }
    return zonderVraag(adres) + query;
}

Koppelingafloop uitKoppeling(const std::string &koppeling)
{
    const Query query = leesQuery(koppeling);
    Werk w;
    bool iets = false;
    const Werk leeg;
    for (auto &[naam, veld] : velden(leeg)) {
        (void)veld;
        // A name with an empty value counts too, but "notatie" alone does not, being outside the
        // list.
        if (eerste(query, naam))
            iets = true;
    }
    if (!iets)
        return fout("Deze koppeling bevat geen werk van Versleping.");
    auto veld = [&query](const char *naam) { return eerste(query, naam).value_or(""); };
    w.hoek = veld("hoek");
    w.diameter = veld("diameter");
    w.versleping = veld("versleping");
    w.hoek2 = veld("hoek2");
    w.diameter2 = veld("diameter2");
    w.n1000 = veld("n1000");
    w.n500 = veld("n500");
    w.n330 = veld("n330");
    w.n200 = veld("n200");
    w.hoogte = veld("hoogte");
    w.maxover = veld("maxover");
    w.rij = veld("rij");
    w.referentie = veld("referentie");
    w.notitie = veld("notitie");
    // A missing or empty value unticks the box; any other than "ja" refuses the whole link.
    for (auto [naam, vink] : {std::pair{"alle", &w.alle}, {"minstens", &w.minstens}}) {
        const std::string waarde = veld(naam);
        if (!waarde.empty() && waarde != aangevinkt)
            return fout("In de koppeling: \u201c" + std::string(naam) +
                        "\u201d heeft een verkeerde waarde.");
        *vink = waarde == aangevinkt;
    }
    Koppelingafloop uit;
    const std::string doorvoeren = veld("doorvoeren");
    // With the marker, the text must pass as neutral. Without it, a point or comma could be either
    // separator, so the passages are dropped and flagged while the rest of the job can still open.
    if (veld(notatieNaam.c_str()) == neutraleNotatie) {
        if (!doorvoeren.empty() && !neutraleDoorvoeren(doorvoeren))
            return fout("In de koppeling: de doorvoeren zijn beschadigd.");
        w.doorvoeren = doorvoeren;
    } else if (doorvoeren.find_first_of(".,") != std::string::npos) {
        uit.doorvoerenWeggelaten = true;
    } else {
        w.doorvoeren = doorvoeren;
    }
    // This goes first, so that werkFout judges the job as it will be handed over.
    maakNeutraal(w);
    if (auto reden = werkFout(w); !reden.empty()) {
        // Swaps the first eleven characters whatever they are, so werkFout's texts must begin with
        // "In het werk".
        reden.replace(0, std::string("In het werk").size(), "In de koppeling");
        return fout(reden);
    }
    uit.werk = w;
    return uit;
}

} // namespace regels
