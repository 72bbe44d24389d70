/*
 * Turns the lines of the shared tables into cases and plays a calculation case through the rules.
 * A line is split into fields and stored with its line number; speel then sets up fresh working
 * values, brings them into the case's state, runs the rule its kind asks for and flattens the
 * outcome into a list of texts. That list must equal the expected fields one for one, so the
 * marker words and their order in the helpers below are the format of the tables: changing either
 * means changing the tables too.
 */
#include "gevallen.h"

#include "bestellen.h"
#include "getalnotatie.h"
#include "opbouwregels.h"
#include "plan.h"
#include "rekenen.h"
#include "sectiekeuze.h"
#include "zoeksecties.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

using versleping::Werkwaarden;

namespace {

// A JSON string literal, quotes included.
std::string jsonTekst(const std::string &veld)
{
    std::string uit;
    // Starts after the opening quote and stops before the closing one; the caller has checked that
    // the field begins with a quote.
    for (std::size_t i = 1; i + 1 < veld.size(); ++i) {
        if (veld[i] != '\\') {
            uit += veld[i];
            continue;
        }
        const char c = veld[++i];
        switch (c) {
        case 'n':
            uit += '\n';
            break;
        case 't':
            uit += '\t';
            break;
        case 'u': {
            unsigned code = std::stoul(veld.substr(i + 1, 4), nullptr, 16);
            // Leaves i on the last of the four hex digits, so that the loop's own step moves past
            // it.
            i += 4;
            if (code >= 0xd800 && code < 0xdc00 && veld.compare(i + 1, 2, "\\u") == 0) {
                const unsigned laag = std::stoul(veld.substr(i + 3, 4), nullptr, 16);
                code = 0x10000 + ((code - 0xd800) << 10) + (laag - 0xdc00);
                i += 6;
            }
            uit += regels::alsUtf8(code);
            break;
        }
        default:
            uit += c; // \" \\ \/
        }
    }
    return uit;
}

std::string zonderRand(const std::string &tekst)
{
    const auto begin = tekst.find_first_not_of(' ');
    // Nothing but spaces: without this, substr would be given npos as its start and throw.
    if (begin == std::string::npos)
        return {};
    return tekst.substr(begin, tekst.find_last_not_of(' ') - begin + 1);
}

// The fields of a line: split at "|" outside quotes, JSON strings decoded.
std::vector<std::string> velden(const std::string &regel)
{
    std::vector<std::string> uit;
    std::string veld;
    bool inTekst = false;
    const auto sluit = [&] {
        const std::string schoon = zonderRand(veld);
        // The quotes are still in the field here, which is how a JSON string is told from bare
        // text. Trimming comes before decoding, so spaces inside the quotes survive.
        uit.push_back(!schoon.empty() && schoon[0] == '"' ? jsonTekst(schoon) : schoon);
        veld.clear();
    };
    for (std::size_t i = 0; i < regel.size(); ++i) {
        const char c = regel[i];
        // An escape is copied whole and undecoded, so that \" does not end the string and a "|"
        // after it still belongs to the field. Decoding is left to jsonTekst.
        if (inTekst && c == '\\') {
            veld += c;
            veld += regel[++i];
            continue;
        }
        if (c == '"')
            inTekst = !inTekst;
        if (c == '|' && !inTekst)
            sluit();
        else
            veld += c;
    }
    // The last field has no "|" after it. A line therefore gives at least one field, and one that
    // ends in "|" gives an empty last field.
    sluit();
    return uit;
}

// The lines that hold a case, with their line numbers.
std::vector<std::pair<int, std::vector<std::string>>> tabelregels(const std::string &pad)
{
    std::ifstream bestand(pad);
    if (!bestand)
        throw std::runtime_error("cannot read " + pad);
    std::vector<std::pair<int, std::vector<std::string>>> uit;
    std::string regel;
    // Blank lines and # lines are skipped but still counted, so the number is the one an editor
    // shows.
    for (int nummer = 1; std::getline(bestand, regel); ++nummer)
        if (!zonderRand(regel).empty() && zonderRand(regel)[0] != '#')
            uit.emplace_back(nummer, velden(regel));
    return uit;
}

// The state is a row of key=value parts with spaces between them. "gekozen=30 bochten=121/71
// n200=2" picks 30 through the rules, sets A to 121 and B to 71, and Aantal200 to 2. The parts are
// applied from left to right.
void zetToestand(Werkwaarden &w, const std::string &toestand, const regels::Getallen &getallen)
{
    std::istringstream delen(toestand);
    std::string deel;
    while (delen >> deel) {
        const auto is = deel.find('=');
        if (is == std::string::npos)
            continue; // "-": a fresh window
        const std::string sleutel = deel.substr(0, is), waarde = deel.substr(is + 1);
        if (sleutel == "gekozen") {
            regels::kiesHoek(w, waarde, getallen);
        } else if (sleutel == "bochten") {
            const auto streep = waarde.find('/');
            w.A = std::stod(waarde.substr(0, streep));
            w.B = std::stod(waarde.substr(streep + 1));
        } else if (sleutel == "n200") {
            w.Aantal200 = std::stod(waarde);
        } else {
            // Stops on a misspelt key, as the case would otherwise be played from another state
            // than the one written down.
            throw std::runtime_error("unknown state " + sleutel);
        }
    }
}

std::vector<std::string> melding(const regels::Melding &m, const std::string &veld)
{
    return {"melding", m.titel, m.tekst, veld};
}

std::vector<std::string> naAfloop(const regels::Afloop &afloop, const Werkwaarden &w, bool boven,
                                  const regels::Getallen &getallen)
{
    switch (afloop.soort) {
    case regels::Afloop::Geweigerd:
        return melding(afloop.melding, afloop.veld);
    case regels::Afloop::GeenRij:
        return {"geen rij"};
    case regels::Afloop::Berekend:
        break;
    }
    if (boven) {
        const auto u = regels::uitkomstBoven(w, getallen);
        // The explanation adds two cells only when there is one; a case without it expects just
        // the four results after "uitkomst".
        if (u.uitleg.empty())
            return {"uitkomst", u.lengte, u.hoogte, u.a, u.b};
        return {"uitkomst", u.lengte, u.hoogte, u.a, u.b, "uitleg", u.uitleg};
    }
    const auto u = regels::uitkomstOnder(w);
    return {"uitkomst", u.verHor, u.verVerticaal};
}

std::string metSpaties(const std::vector<std::string> &cellen)
{
    std::string uit;
    for (const auto &cel : cellen)
        uit += (uit.empty() ? "" : " ") + cel;
    return uit;
}

std::vector<std::string> naZoeken(const regels::Zoekafloop &zoek)
{
    if (zoek.melding)
        return melding(*zoek.melding, zoek.veld);
    std::vector<std::string> uit{"opties", zoek.gewenst};
    for (const auto &optie : zoek.opties) {
        const auto cellen = regels::rij(optie);
        // Each option becomes a single cell, its columns joined by spaces, so the number of cells
        // after the wanted shift is the number of options.
        uit.push_back(metSpaties({cellen.begin(), cellen.end()}));
    }
    return uit;
}

// The table once the texts of the choices are typed key by key, the height
// first, then the leftover allowed, then the passages: each key makes the
// table anew from the texts alone.
regels::Keuzetabel getypt(const regels::Zoekvraag &vraag, const regels::Zoekkeuze &doel,
                          const regels::Getallen &getallen)
{
    regels::Zoekkeuze keuze{doel.alleHoeken, "", doel.minstens, "", ""};
    // The table with all three texts still empty, which is also the result when there is nothing
    // to type.
    regels::Keuzetabel tabel = regels::kiesSecties(vraag, keuze, getallen);
    for (auto veld : {&regels::Zoekkeuze::hoogte, &regels::Zoekkeuze::maxOver,
                      &regels::Zoekkeuze::doorvoeren}) {
        const std::string &tekst = doel.*veld;
        for (std::size_t n = 1; n <= tekst.size(); ++n) {
            // In UTF-8 a byte of the form 10xxxxxx continues a character. If the byte after the
            // prefix is one, the prefix would end halfway through; for a digit of two bytes n = 1
            // is skipped and n = 2 typed.
            if (n < tekst.size() && (tekst[n] & 0xC0) == 0x80)
                continue; // within a character
            keuze.*veld = tekst.substr(0, n);
            tabel = regels::kiesSecties(vraag, keuze, getallen);
        }
    }
    return tabel;
}

// A row's build-up: the lines beside the two fields, under the table and in
// the build-up's list, then the parts and the plan.
std::vector<std::string> naOpbouw(const regels::Keuzetabel &tabel, const regels::Plan &plan,
                                  const regels::Getallen &getallen)
{
    // The five texts after "velden" are put in even when empty, so each keeps its place. The lists
    // that follow vary in length, and the words "bestellen" and "plan" mark where they end.
    std::vector<std::string> uit{"opbouw",
                                 "velden",
                                 tabel.maxOverMelding,
                                 tabel.doorvoerMelding,
                                 regels::rechtRegel(plan),
                                 regels::overRegel(plan, getallen),
                                 regels::opbouwMelding(plan, getallen)};
    for (const auto &regel : regels::opbouwRegels(plan, getallen))
        uit.push_back(regel);
    uit.push_back("bestellen");
    for (const auto &regel : regels::bestellijst(plan, getallen))
        uit.push_back(regel);
    uit.push_back("plan");
    // Not to be copied while a field typed does not read, nor where no
    // build-up can be mounted.
    uit.push_back(regels::planVolledig(tabel) && regels::planMonteerbaar(plan)
                      ? regels::bestelplan(plan, getallen)
                      : "");
    return uit;
}

// The choice in the dialog after Zoek secties: the table, or its rows' parts
// and plan.
std::vector<std::string> naKiezen(const regels::Zoekafloop &zoek, const Rekengeval &geval,
                                  const regels::Getallen &getallen)
{
    // A refused search never gets to a table, so its message is the whole outcome, whatever the
    // choices in the case.
    if (zoek.melding)
        return melding(*zoek.melding, zoek.veld);
    const auto &in = geval.invoer;
    const bool opbouw = geval.soort == "opbouw";
    // Only "ja" counts as yes. The last two texts exist for "opbouw" alone; for "bestel" in[6] is
    // the row number and must not be typed as a choice.
    const regels::Keuzetabel tabel = getypt(
        zoek.vraag, {in[3] == "ja", in[4], in[5] == "ja", opbouw ? in[6] : "", opbouw ? in[7] : ""},
        getallen);
    if (geval.soort == "kies") {
        // With at most one of the two filled, joining them gives that one or nothing; the space is
        // added only between two real texts.
        const std::string onder = tabel.geenOptie.empty() || tabel.hoekenMelding.empty()
                                      ? tabel.geenOptie + tabel.hoekenMelding
                                      : tabel.geenOptie + " " + tabel.hoekenMelding;
        std::vector<std::string> uit{"tabel", tabel.hoogteOngeldig ? "ongeldig" : "geldig", onder};
        for (const auto &rij : tabel.rijen)
            uit.push_back(metSpaties(rij));
        return uit;
    }
    const std::string rij = in[opbouw ? 8 : 6];
    // The tables count rows from 1 and planVoor from 0: "3" asks for index 2. A row without a plan
    // comes out as a "no row" text.
    const auto plan = regels::planVoor(zoek.vraag, tabel, std::stoi(rij) - 1);
    if (!plan)
        return {"no row " + rij};
    if (opbouw)
        return naOpbouw(tabel, *plan, getallen);
    std::vector<std::string> uit{"bestellen"};
    if (plan->opbouw)
        uit.insert(uit.end(), {"recht", regels::rechtRegel(*plan), "over",
                               regels::overRegel(*plan, getallen)});
    for (const auto &regel : regels::bestellijst(*plan, getallen))
        uit.push_back(regel);
    uit.push_back("plan");
    uit.push_back(regels::bestelplan(*plan, getallen));
    return uit;
}

// Used to see whether a refusal left the working values alone: one that is missing from this list
// could change unnoticed. 0 and -0 count as equal here, unlike in zelfdeLezing.
bool gelijk(const Werkwaarden &a, const Werkwaarden &b)
{
    return a.A == b.A && a.B == b.B && a.Hoek == b.Hoek && a.Diameter == b.Diameter &&
           a.HorVersleping == b.HorVersleping && a.Lengte == b.Lengte && a.Hoogte == b.Hoogte &&
           a.Hoek2 == b.Hoek2 && a.Diameter2 == b.Diameter2 && a.Aantal1000 == b.Aantal1000 &&
           a.Aantal500 == b.Aantal500 && a.Aantal330 == b.Aantal330 && a.Aantal200 == b.Aantal200 &&
           a.VerHor == b.VerHor && a.VerVerticaal == b.VerVerticaal;
}

std::string samen(const std::vector<std::string> &delen)
{
    std::string uit;
    for (const auto &deel : delen)
        uit += (uit.empty() ? "" : " | ") + deel;
    return uit;
}

} // namespace

std::string gevallenPad(const char *naam)
{
    // The directory is a macro that has to be defined as a string literal when this is compiled.
    return std::string(VERSLEPING_GEVALLEN) + "/" + naam;
}

bool zelfdeLezing(const std::optional<double> &gelezen, const std::optional<double> &verwacht)
{
    // Comparing has_value first means that an empty gelezen implies an empty verwacht, so neither
    // is dereferenced when both are refused. The sign bit is compared separately because -0 == 0
    // holds.
    return gelezen.has_value() == verwacht.has_value() &&
           (!gelezen ||
            (*gelezen == *verwacht && std::signbit(*gelezen) == std::signbit(*verwacht)));
}

std::string lezing(const std::optional<double> &getal)
{
    // to_string keeps six decimals, so two readings that differ only beyond those look the same in
    // a message.
    return getal ? std::to_string(*getal) + (std::signbit(*getal) ? " (negative)" : "") : "refused";
}

std::vector<Getalgeval> leesGetalgevallen(const std::string &pad)
{
    std::vector<Getalgeval> uit;
    for (const auto &[nummer, v] : tabelregels(pad)) {
        if (v.size() != 3)
            throw std::runtime_error(pad + ":" + std::to_string(nummer) + ": three fields");
        Getalgeval geval{nummer, v[0], v[1], std::nullopt};
        // "weigert" leaves the expected value empty, which stands for a refusal.
        if (v[2] != "weigert") {
            double getal = 0;
            // from_chars ignores the locale, so the expected number has a decimal point whatever
            // language the case is in. It also has to use up the whole field: "12x" stops at the x
            // and is reported.
            const auto [eind, fout] =
                std::from_chars(v[2].data(), v[2].data() + v[2].size(), getal);
            if (fout != std::errc() || eind != v[2].data() + v[2].size())
                throw std::runtime_error(pad + ":" + std::to_string(nummer) + ": " + v[2]);
            geval.verwacht = getal;
        }
        uit.push_back(geval);
    }
    return uit;
}

std::vector<Rekengeval> leesRekengevallen(const std::string &pad)
{
    std::vector<Rekengeval> uit;
    for (const auto &[nummer, v] : tabelregels(pad)) {
        // at() throws when a line has fewer than three fields.
        Rekengeval geval{nummer, v.at(0), v.at(1), v.at(2), {}, {}};
        std::size_t i = 3;
        // The arrow is a field of its own. In "boven | nl_NL | - | 30 | 250 | 100 | => | geen rij"
        // the inputs are fields 3 to 5, the arrow is field 6 and the expected outcome starts at 7.
        for (; i < v.size() && v[i] != "=>"; ++i)
            geval.invoer.push_back(v[i]);
        if (i == v.size())
            throw std::runtime_error(pad + ":" + std::to_string(nummer) + ": no =>");
        geval.verwacht.assign(v.begin() + long(i) + 1, v.end());
        uit.push_back(geval);
    }
    return uit;
}

// The case's language is not looked at here: the caller has to pass numbers that belong to
// geval.taal.
std::string speel(const Rekengeval &geval, const regels::Getallen &getallen)
{
    Werkwaarden w;
    zetToestand(w, geval.toestand, getallen);
    // Copied after the state is set, so that only what the calculation itself changes counts as a
    // change.
    const Werkwaarden voor = w;
    const auto &in = geval.invoer;
    std::vector<std::string> uitkomst;
    // The number of inputs is checked along with the kind, as the branches index them without a
    // further check.
    if (geval.soort == "boven" && in.size() == 3) {
        // naAfloop takes w by reference and reads it only once rekenBoven has finished, so it sees
        // the new values.
        uitkomst =
            naAfloop(regels::rekenBoven(w, {in[0], in[1], in[2]}, getallen), w, true, getallen);
    } else if (geval.soort == "onder" && in.size() == 6) {
        uitkomst =
            naAfloop(regels::rekenOnder(w, {in[0], in[1], in[2], in[3], in[4], in[5]}, getallen), w,
                     false, getallen);
    } else if (geval.soort == "zoek" && in.size() == 3) {
        uitkomst = naZoeken(regels::zoekSecties(w, {in[0], in[1], in[2]}, getallen));
    } else if ((geval.soort == "kies" && in.size() == 6) ||
               (geval.soort == "bestel" && in.size() == 7) ||
               (geval.soort == "opbouw" && in.size() == 9)) {
        // All three kinds start with the search on the first three inputs; the choices and the row
        // come after it.
        uitkomst =
            naKiezen(regels::zoekSecties(w, {in[0], in[1], in[2]}, getallen), geval, getallen);
    } else {
        return "not a case: " + geval.soort + " with " + std::to_string(in.size()) + " inputs";
    }
    const bool weigering = uitkomst[0] == "melding" || uitkomst[0] == "geen rij";
    // Checked before the comparison, so a refusal with exactly the expected message still fails if
    // it touched a working value.
    if (weigering && (geval.soort == "boven" || geval.soort == "onder") && !gelijk(voor, w))
        return "a refusal changed the working values";
    return uitkomst == geval.verwacht ? std::string() : samen(uitkomst);
}
