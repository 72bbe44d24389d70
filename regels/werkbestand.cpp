/*
 * Turns a job into JSON text and JSON text back into a job. Writing goes through veld and
 * doorvoeren, which put a number where a text reads as one and the text itself where it does not.
 * Reading checks size, syntax, kind and version in that order, and only then takes the fields
 * through a Lezer, which keeps the message for the first wrong one. The result still passes
 * maakNeutraal and werkFout before it is handed out.
 */
#include "werkbestand.h"

#include "getalnotatie.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace regels {

namespace {

using Json = nlohmann::ordered_json;

// Written by alsBestand and demanded by uitBestand: with another text here, files already saved
// are refused.
const std::string soort = "versleping-werk";

// A whole number as one ("2400", not "2400.0"), within the range a double
// holds exactly.
Json getal(double waarde)
{
    // NaN fails the first test and infinity the second, so neither reaches the cast, which would
    // be undefined for them. The bound, 2^53, also keeps the cast well inside int64.
    if (waarde == std::floor(waarde) && std::fabs(waarde) <= 9007199254740992.0)
        return Json(static_cast<std::int64_t>(waarde));
    return Json(waarde);
}

// A typed field: a number where it reads, else the text as typed.
Json veld(const std::string &tekst)
{
    if (const auto waarde = neutraalGetal(tekst))
        return getal(*waarde);
    return Json(tekst);
}

// "2400.5-2650;5100-5400" becomes [[2400.5, 2650], [5100, 5400]].
Json doorvoeren(const std::string &tekst)
{
    // A list that does not read in full goes out as one string, half-typed passages included. The
    // unchecked dereferences in the loop rely on this test.
    if (tekst.empty() || !neutraleDoorvoeren(tekst))
        return Json(tekst);
    Json paren = Json::array();
    std::size_t begin = 0;
    for (;;) {
        const std::size_t eind = tekst.find(';', begin);
        // For the last passage eind is npos; the length is then still larger than what is left, so
        // substr takes the rest.
        const std::string paar = tekst.substr(begin, eind - begin);
        // Searching from 1 keeps a leading minus sign with the first number: "-5-20" would split
        // into -5 and 20.
        const std::size_t streep = paar.find('-', 1);
        paren.push_back(Json::array({getal(*neutraalGetal(paar.substr(0, streep))),
                                     getal(*neutraalGetal(paar.substr(streep + 1)))}));
        if (eind == std::string::npos)
            return paren;
        begin = eind + 1;
    }
}

std::string neutraal(double waarde)
{
    return neutraleTekst(waarde);
}

// Reads one parsed job field by field. A field that is absent or null gives an empty value without
// complaint; a wrong type gives the same empty value but sets fout, so the caller can read
// everything and test fout once.
struct Lezer
{
    // A reference, so the parsed JSON must outlive the reader.
    const Json &werk;
    std::string fout;

    const Json *zoek(const char *naam) const
    {
        const auto plaats = werk.find(naam);
        return plaats == werk.end() || plaats->is_null() ? nullptr : &*plaats;
    }

    void verkeerd(const char *naam)
    {
        if (fout.empty())
            fout = std::string("In het werk: \u201c") + naam + "\u201d heeft een verkeerde waarde.";
    }

    // A list's value: a whole number, as the list shows it.
    std::string keuze(const char *naam)
    {
        const Json *j = zoek(naam);
        if (!j)
            return {};
        // A quoted "45" is refused here, though getypt would accept it; 45.0 parses as a float and
        // takes the next branch.
        if (j->is_number_integer())
            return std::to_string(j->get<std::int64_t>());
        if (j->is_number_float() && std::isfinite(j->get<double>()))
            return neutraal(j->get<double>());
        verkeerd(naam);
        return {};
    }

    // A typed field: a number, or the text as typed.
    std::string getypt(const char *naam)
    {
        const Json *j = zoek(naam);
        if (!j)
            return {};
        if (j->is_string())
            return j->get<std::string>();
        if (j->is_number_integer())
            return neutraal(double(j->get<std::int64_t>()));
        if (j->is_number()) {
            if (const double d = j->get<double>(); std::isfinite(d))
                return neutraal(d);
        }
        // Reached by other types, and by a number that is not finite.
        verkeerd(naam);
        return {};
    }

    std::string tekst(const char *naam)
    {
        const Json *j = zoek(naam);
        if (j && j->is_string())
            return j->get<std::string>();
        if (j)
            verkeerd(naam);
        return {};
    }

    bool vink(const char *naam)
    {
        const Json *j = zoek(naam);
        if (j && j->is_boolean())
            return j->get<bool>();
        if (j)
            verkeerd(naam);
        return false;
    }

    // An empty result marks a wrong pair; it cannot be mistaken for a good one, which holds at
    // least the dash.
    std::string paar(const Json &p)
    {
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
            return {};
        const double van = p[0].get<double>();
        const double tot = p[1].get<double>();
        if (!std::isfinite(van) || !std::isfinite(tot))
            return {};
        return neutraal(van) + "-" + neutraal(tot);
    }

    std::string doorvoeren()
    {
        const Json *j = zoek("doorvoeren");
        // A string is the form alsBestand uses when the list does not read, so it is taken as it
        // stands.
        if (!j || j->is_string())
            return j ? j->get<std::string>() : std::string();
        std::string uit;
        if (j->is_array())
            for (const Json &p : *j) {
                const std::string een = paar(p);
                // One wrong pair drops the whole list, not just that passage.
                if (een.empty()) {
                    verkeerd("doorvoeren");
                    return {};
                }
                uit += (uit.empty() ? "" : ";") + een;
            }
        else
            verkeerd("doorvoeren");
        return uit;
    }
};

Werkafloop fout(std::string melding)
{
    return {std::nullopt, std::move(melding)};
}

} // namespace

std::string bestandsgrootteFout(std::size_t bytes)
{
    if (bytes <= grootsteWerkbestand)
        return {};
    // Rounded up, so that one byte over the limit shows as 257 kB and not as the 256 kB that is
    // allowed.
    return "Dit bestand is te groot voor een werk van Versleping (" +
           std::to_string((bytes + 1023) / 1024) + " kB); een werk is hoogstens " +
           std::to_string(grootsteWerkbestand / 1024) + " kB.";
}

std::string alsBestand(const Werk &w)
{
    Json j = Json::object();
    j["soort"] = soort;
    j["versie"] = werkVersie;
    j["referentie"] = w.referentie;
    j["notitie"] = w.notitie;
    const std::pair<const char *, const std::string *> keuzes[] = {
        {"hoek", &w.hoek},           {"diameter", &w.diameter}, {"hoek2", &w.hoek2},
        {"diameter2", &w.diameter2}, {"n1000", &w.n1000},       {"n500", &w.n500},
        {"n330", &w.n330},           {"n200", &w.n200}};
    // Nothing picked is written as null, which keuze reads back as empty; a string there it would
    // refuse.
    for (const auto &[naam, waarde] : keuzes)
        j[naam] = waarde->empty() ? Json(nullptr) : veld(*waarde);
    j["versleping"] = veld(w.versleping);
    j["hoogte"] = veld(w.hoogte);
    j["alle"] = w.alle;
    j["minstens"] = w.minstens;
    j["maxover"] = veld(w.maxover);
    j["doorvoeren"] = doorvoeren(w.doorvoeren);
    j["rij"] = w.rij;
    // With the replace handler, invalid UTF-8 becomes the replacement character; the default
    // handler would throw.
    return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

Werkafloop uitBestand(const std::string &inhoud)
{
    if (const auto groot = bestandsgrootteFout(inhoud.size()); !groot.empty())
        return fout(groot);
    if (inhoud.find_first_not_of(" \t\r\n") == std::string::npos)
        return fout("Het bestand is leeg: er staat geen werk in.");
    // The last argument turns exceptions off: a syntax error gives a discarded value, tested next.
    const Json j = Json::parse(inhoud, nullptr, false);
    if (j.is_discarded())
        return fout("Het bestand is geen werk van Versleping: het is onvolledig of geen JSON.");
    // For JSON that is no object, s is only a placeholder; the next test asks is_object first, so
    // it is not dereferenced.
    const auto s = j.is_object() ? j.find("soort") : j.end();
    if (!j.is_object() || s == j.end() || *s != soort)
        return fout("Het bestand is geen werk van Versleping, maar een ander soort JSON.");
    const auto versie = j.find("versie");
    // A version written as 1.0 is refused too, since it parses as a float.
    if (versie == j.end() || !versie->is_number_integer() || versie->get<std::int64_t>() < 1)
        return fout(
            "Het bestand is geen werk van Versleping: de versie van het formaat ontbreekt.");
    // Tested before the fields, so that a newer format gets this message and not a complaint about
    // some field.
    if (versie->get<std::int64_t>() > werkVersie)
        return fout("Dit werk is gemaakt met een nieuwere Versleping (formaat " +
                    std::to_string(versie->get<std::int64_t>()) +
                    "). Werk het programma bij om het te openen.");
    Lezer lees{j, {}};
    Werk w;
    w.hoek = lees.keuze("hoek");
    w.diameter = lees.keuze("diameter");
    w.versleping = lees.getypt("versleping");
    w.hoek2 = lees.keuze("hoek2");
    w.diameter2 = lees.keuze("diameter2");
    w.n1000 = lees.keuze("n1000");
    w.n500 = lees.keuze("n500");
    w.n330 = lees.keuze("n330");
    w.n200 = lees.keuze("n200");
    w.hoogte = lees.getypt("hoogte");
    w.alle = lees.vink("alle");
    w.minstens = lees.vink("minstens");
    w.maxover = lees.getypt("maxover");
    w.doorvoeren = lees.doorvoeren();
    w.rij = lees.tekst("rij");
    w.referentie = lees.tekst("referentie");
    w.notitie = lees.tekst("notitie");
    // A wrong field is merely empty in w by now; going on would open the job with that value
    // silently lost.
    if (!lees.fout.empty())
        return fout(lees.fout);
    // Comes before werkFout, so that the check judges the texts as the job will hold them.
    maakNeutraal(w);
    if (auto reden = werkFout(w); !reden.empty())
        return fout(reden);
    return {w, {}};
}

} // namespace regels
