// The module's face to the page: plain C functions (called through cwrap, so
// the page needs no eval) that take the texts of the controls as UTF-8 and
// give the rules' outcome back as JSON. The working values live here, one
// set for the page, as the window keeps one set for itself. The page starts
// on a build with the calculators' functions alone (see CMakeLists.txt) and
// hands these values on to the whole one (vs_waarden, vs_zet_waarden).
#include "bestellen.h"
#include "doorvoeren.h"
#include "json.h"
#include "keuzelijsten.h"
#include "koppeling.h"
#include "lettermaat.h"
#include "opbouwregels.h"
#include "overdracht.h"
#include "plan.h"
#include "plantekening.h"
#include "rekenen.h"
#include "sectiekeuze.h"
#include "uitleg.h"
#include "werk.h"
#include "werkbestand.h"
#include "zoekgeheugen.h"
#include "zoeksecties.h"

#include <memory>
#include <string>

using regels::Afloop;

namespace {

versleping::Werkwaarden waarden;
std::unique_ptr<regels::Getallen> getallen =
    std::make_unique<regels::NotatieGetallen>(regels::Getalnotatie{});
regels::Zoekvraag vraag;                      // of the last Zoek secties
regels::Keuzetabel tabel;                     // its choice as last shown
std::optional<versleping::Sectiekeuze> keuze; // the row the user last chose in it
regels::Zoekgeheugen geheugen;                // the row taken over, kept with the inputs
std::string antwoord;                         // what the last call gave, until the next
// The face the browser writes a drawing's texts in, once it has measured it.
std::shared_ptr<const regels::Lettermaat> letters;

const char *geef(std::string tekst)
{
    antwoord = std::move(tekst);
    return antwoord.c_str();
}

std::string melding(const regels::Melding &m, const std::string &veld = {})
{
    return json::object({{"titel", json::tekst(m.titel)},
                         {"tekst", json::tekst(m.tekst)},
                         {"veld", json::tekst(veld)}});
}

std::string soort(Afloop::Soort s)
{
    switch (s) {
    case Afloop::Berekend:
        return json::tekst("berekend");
    case Afloop::GeenRij:
        return json::tekst("geenrij");
    case Afloop::Geweigerd:
        break;
    }
    return json::tekst("geweigerd");
}

std::string boven(const Afloop &afloop)
{
    const auto u = regels::uitkomstBoven(waarden, *getallen);
    return json::object({{"soort", soort(afloop.soort)},
                         {"melding", melding(afloop.melding, afloop.veld)},
                         {"uitkomst", json::object({{"txtLengte", json::tekst(u.lengte)},
                                                    {"txtHoogte", json::tekst(u.hoogte)},
                                                    {"txtA", json::tekst(u.a)},
                                                    {"txtB", json::tekst(u.b)}})},
                         {"uitleg", json::tekst(u.uitleg)}});
}

std::string onder(const Afloop &afloop)
{
    const auto u = regels::uitkomstOnder(waarden);
    return json::object(
        {{"soort", soort(afloop.soort)},
         {"melding", melding(afloop.melding, afloop.veld)},
         {"uitkomst", json::object({{"txtVerHor", json::tekst(u.verHor)},
                                    {"txtVerVerticaal", json::tekst(u.verVerticaal)}})}});
}

std::string rijen(const std::vector<std::vector<std::string>> &cellen)
{
    std::string uit = "[";
    for (const auto &rij : cellen)
        uit += (uit.size() > 1 ? "," : "") + json::lijst(rij);
    return uit + "]";
}

const versleping::Sectiekeuze *optie(int keuze)
{
    if (keuze < 0 || keuze >= int(tabel.opties.size()))
        return nullptr;
    return &tabel.opties[std::size_t(keuze)];
}

std::string invoerOnder(const regels::InvoerOnder &invoer)
{
    return json::lijst({invoer.hoek, invoer.diameter, invoer.aantal1000, invoer.aantal500,
                        invoer.aantal330, invoer.aantal200});
}

// The page's fields of a job, as typed, in the order of its link, each
// after a unit separator: no field holds one (the page makes sure).
constexpr char veldscheiding = '\x1f';

regels::Werk werkUit(const char *velden)
{
    std::vector<std::string> v(1);
    for (const char *c = velden; *c; ++c) {
        if (*c == veldscheiding)
            v.emplace_back();
        else
            v.back() += *c;
    }
    v.resize(17);
    regels::Werk w;
    std::string *naar[] = {&w.hoek,       &w.diameter, &w.versleping, &w.hoek2,      &w.diameter2,
                           &w.n1000,      &w.n500,     &w.n330,       &w.n200,       &w.hoogte,
                           nullptr,       nullptr,     &w.maxover,    &w.doorvoeren, &w.rij,
                           &w.referentie, &w.notitie};
    for (std::size_t i = 0; i < v.size(); ++i)
        if (naar[i])
            *naar[i] = v[i];
    w.alle = v[10] == "ja";
    w.minstens = v[11] == "ja";
    return regels::alsNeutraal(w, *getallen);
}

// A job's fields as the page fills them, in the user's format.
std::string velden(const regels::Werk &neutraal)
{
    const regels::Werk w = regels::alsGetypt(neutraal, *getallen);
    const auto vink = [](bool aan) { return json::tekst(aan ? "ja" : ""); };
    return json::object({{"hoek", json::tekst(w.hoek)},
                         {"diameter", json::tekst(w.diameter)},
                         {"versleping", json::tekst(w.versleping)},
                         {"hoek2", json::tekst(w.hoek2)},
                         {"diameter2", json::tekst(w.diameter2)},
                         {"n1000", json::tekst(w.n1000)},
                         {"n500", json::tekst(w.n500)},
                         {"n330", json::tekst(w.n330)},
                         {"n200", json::tekst(w.n200)},
                         {"hoogte", json::tekst(w.hoogte)},
                         {"alle", vink(w.alle)},
                         {"minstens", vink(w.minstens)},
                         {"maxover", json::tekst(w.maxover)},
                         {"doorvoeren", json::tekst(w.doorvoeren)},
                         {"rij", json::tekst(w.rij)},
                         {"referentie", json::tekst(w.referentie)},
                         {"notitie", json::tekst(w.notitie)}});
}

std::string werkAfloop(const regels::Werkafloop &afloop, bool weggelaten = false)
{
    return json::object({{"titel", json::tekst(regels::werkTitel)},
                         {"fout", json::tekst(afloop.melding)},
                         {"velden", afloop.werk ? velden(*afloop.werk) : "null"},
                         {"weggelaten", weggelaten ? "true" : "false"}});
}

} // namespace

extern "C" {

// The user's number format, by its symbols; a fresh page's working values.
void vs_begin(const char *decimaal, const char *groep, const char *min, const char *plus,
              const char *exponent, int nul, int groepEerste, int groepHoger, int groepLaatste)
{
    getallen = std::make_unique<regels::NotatieGetallen>(
        regels::Getalnotatie{decimaal, groep, min, plus, exponent, char32_t(nul), groepEerste,
                             groepHoger, groepLaatste});
    waarden = {};
    vraag = {};
    tabel = {};
    geheugen = {};
}

// The lines the page shows of itself: beside results that no longer match
// their inputs, for passages it left out of a link, and the message when
// Zoek secties cannot load the whole module.
const char *vs_teksten()
{
    return geef(
        json::object({{"nietBijgewerkt", json::tekst(regels::nietBijgewerkt)},
                      {"doorvoerenWeggelaten", json::tekst(regels::doorvoerenUitLinkWeggelaten)},
                      {"nietGeladen", melding(regels::zoekSectiesNietGeladen())}}));
}

// What the lists offer: {"hoeken": [...], "aantallen": [...]}.
const char *vs_lijsten()
{
    return geef(json::object({{"hoeken", json::lijst(regels::hoeken())},
                              {"aantallen", json::lijst(regels::aantallen())}}));
}

// The diameters for an angle picked, or null: then the list stays as it is.
const char *vs_diameters(const char *hoek)
{
    const auto *diameters = regels::diametersVoor(hoek);
    return geef(diameters ? json::lijst(*diameters) : "null");
}

void vs_kies_hoek(const char *hoek)
{
    regels::kiesHoek(waarden, hoek, *getallen);
}

void vs_kies_hoek2(const char *hoek)
{
    regels::kiesHoek2(waarden, hoek, *getallen);
}

const char *vs_bereken(const char *hoek, const char *diameter, const char *afstand)
{
    return geef(boven(regels::rekenBoven(waarden, {hoek, diameter, afstand}, *getallen)));
}

const char *vs_bereken2(const char *hoek, const char *diameter, const char *n1000, const char *n500,
                        const char *n330, const char *n200)
{
    return geef(
        onder(regels::rekenOnder(waarden, {hoek, diameter, n1000, n500, n330, n200}, *getallen)));
}

// Zoek secties: the upper calculation's outcome, then either a message or
// the choice (its title, line, column titles and rows). The lower
// calculator's texts tell whether the row taken over last still holds: the
// dialog then opens on it.
const char *vs_zoek_secties(const char *hoek, const char *diameter, const char *afstand,
                            const char *hoek2, const char *diameter2, const char *n1000,
                            const char *n500, const char *n330, const char *n200)
{
    const regels::Zoekafloop zoek =
        regels::zoekSecties(waarden, {hoek, diameter, afstand}, *getallen);
    vraag = zoek.vraag;
    tabel = {};
    tabel.opties = zoek.opties;
    keuze = regels::openOp(geheugen, vraag, {hoek2, diameter2, n1000, n500, n330, n200}, *getallen);
    std::vector<std::vector<std::string>> cellen;
    for (const auto &o : zoek.opties) {
        const auto rij = regels::rij(o);
        cellen.emplace_back(rij.begin(), rij.end());
    }
    const auto &titels = regels::kolomtitels();
    return geef(json::object(
        {{"boven", boven(zoek.boven)},
         {"melding", zoek.melding ? melding(*zoek.melding, zoek.veld) : "null"},
         {"titel", json::tekst(regels::titelSecties)},
         {"gewenst", json::tekst(zoek.gewenst)},
         {"kolomUitleg", json::tekst(regels::kolomUitleg)},
         {"meetwijze", json::tekst(regels::meetwijze)},
         {"kolommen", json::lijst(std::vector<std::string>(titels.begin(), titels.end()))},
         {"rijen", rijen(cellen)}}));
}

// The choice of the last Zoek secties for the dialog's controls: its column
// titles and rows, each row in words, the row to select (-1 for none), the
// lines beside the height, the leftover allowed and the passages ("" while
// they read; while one does not, there is no build-up), whether a plan may leave the
// dialog, and the line when nothing is left ("" while there are rows). gekozen is the row of the
// table before that the user chose since, or -1: the row the user last chose is selected again
// whenever it is there.
const char *vs_kies_secties(int alleHoeken, const char *hoogte, int minstens, const char *maxOver,
                            const char *doorvoeren, int gekozen)
{
    if (const versleping::Sectiekeuze *nieuw = optie(gekozen))
        keuze = *nieuw;
    tabel = regels::kiesSecties(
        vraag, {alleHoeken != 0, hoogte, minstens != 0, maxOver, doorvoeren, "", ""}, *getallen);
    return geef(json::object({{"kolommen", json::lijst(tabel.kolommen)},
                              {"rij", std::to_string(regels::rijNaWijziging(tabel, keuze, vraag))},
                              {"rijen", rijen(tabel.rijen)},
                              {"metOver", tabel.hoogte ? "true" : "false"},
                              {"namen", json::lijst(tabel.namen)},
                              {"hoogteOngeldig", json::tekst(tabel.hoogteMelding)},
                              {"maxOverOngeldig", json::tekst(tabel.maxOverMelding)},
                              {"doorvoerenOngeldig", json::tekst(tabel.doorvoerMelding)},
                              {"volledig", regels::planVolledig(tabel) ? "true" : "false"},
                              {"geenOptie", json::tekst(tabel.geenOptie)},
                              {"hoekenMelding", json::tekst(tabel.hoekenMelding)}}));
}

// What to order for a row of the choice (counted from 0): the printed
// plan's title, its file name and the dimensions beside its sketch, the straight sections
// and the leftover ("" without a height), the line where the build-up's rules gave way,
// the build-up piece by piece, the parts, the plan to copy and
// the lines that tell whether it was copied; null when there is no such row.
// The drawing and the dimensions only with tekening: they are for paper,
// and tens of thousands of characters a long run, at every key.
const char *vs_bestellen(int keuze, int tekening)
{
    const auto plan = regels::planVoor(vraag, tabel, keuze);
    if (!plan)
        return geef("null");
    const auto opbouw = regels::opbouwRegels(*plan, *getallen);
    // A long build-up goes under the drawing on paper, which then takes less height.
    const bool lang = opbouw.size() > 24;
    return geef(json::object(
        {{"titel", json::tekst(regels::planTitel)},
         {"bestandsnaam", json::tekst(regels::planBestandsnaam(*plan))},
         {"maten", tekening ? json::lijst(regels::schetsmaten(*plan, *getallen)) : "null"},
         {"recht", json::tekst(regels::rechtRegel(*plan))},
         {"over", json::tekst(regels::overRegel(*plan, *getallen))},
         {"opbouwMelding", json::tekst(regels::opbouwMelding(*plan, *getallen))},
         {"opbouw", json::lijst(opbouw)},
         {"opbouwKop", json::tekst(regels::opbouwKop)},
         {"lang", lang ? "true" : "false"},
         {"tekening", tekening ? json::tekst(regels::planTekening(*plan, *getallen, 74,
                                                                  lang ? 110 : 225, letters))
                               : "null"},
         {"monteerbaar", regels::planMonteerbaar(*plan) ? "true" : "false"},
         {"lijst", json::lijst(regels::bestellijst(*plan, *getallen))},
         {"plan", json::tekst(regels::bestelplan(*plan, *getallen))},
         {"gekopieerd", json::tekst(regels::gekopieerd)},
         {"nietGekopieerd", json::tekst(regels::nietGekopieerd)}}));
}

// The browser's measure of the face it writes a drawing's texts in, as
// regels::leesLettermaat reads it: 1 where it was taken; 0, and the
// drawing measured as before, where it is not one.
int vs_lettermaat(const char *maat)
{
    const auto gelezen = regels::leesLettermaat(maat);
    if (gelezen)
        letters = std::make_shared<const regels::Lettermaat>(*gelezen);
    return gelezen ? 1 : 0;
}

// The run of a row (counted from 0) drawn breedte by hoogte millimetres, as
// on paper, for the dialog: its SVG ("" with nothing to draw) and what it
// shows in words; null when there is no such row.
const char *vs_tekening(int keuze, double breedte, double hoogte)
{
    const auto plan = regels::planVoor(vraag, tabel, keuze);
    if (!plan)
        return geef("null");
    const regels::Tekening tekening = regels::tekenRun(*plan, *getallen, breedte, hoogte, letters);
    return geef(json::object(
        {{"svg", json::tekst(tekening.leeg() ? std::string() : regels::alsSvg(tekening))},
         {"naam", json::tekst(tekening.naam)}}));
}

// Overnemen: the lower calculator's texts for a row of the choice (counted
// from 0), as [angle, diameter, 1000, 500, 330, 200]; null when there is no
// such row. The row is remembered as the one taken over.
const char *vs_overname(int keuze)
{
    const versleping::Sectiekeuze *gekozen = optie(keuze);
    if (!gekozen)
        return geef("null");
    geheugen.overgenomen = regels::Overgenomen{vraag, *gekozen};
    return geef(invoerOnder(regels::overname(vraag, *gekozen, *getallen)));
}

// The row taken over as a short text to keep and to send in a link ("" for
// none), and such a text put back; one that is not a row leaves none.
const char *vs_geheugen()
{
    return geef(geheugen.overgenomen ? regels::alsTekst(*geheugen.overgenomen) : "");
}

void vs_zet_geheugen(const char *tekst)
{
    geheugen.overgenomen = regels::overgenomenUit(tekst);
}

// The working values as a text for the whole module, and such a text put
// back there (0 when it is not one: the values then stay as they are).
const char *vs_waarden()
{
    return geef(overdracht::alsTekst(waarden));
}

int vs_zet_waarden(const char *tekst)
{
    const auto gelezen = overdracht::uitTekst(tekst);
    if (gelezen)
        waarden = *gelezen;
    return gelezen ? 1 : 0;
}

// Printen: null when there is something to print, otherwise the message.
const char *vs_printen(const char *lengte, const char *hoogte, const char *verHor,
                       const char *verVerticaal)
{
    const auto m = regels::magPrinten(lengte, hoogte, verHor, verVerticaal);
    return geef(m ? melding(*m) : "null");
}

// A link the page was opened with: {titel, fout, velden, weggelaten}, the
// fields in the user's format and null with the reason in fout where the
// link is damaged; weggelaten where an older link's passages were left out.
const char *vs_koppeling_lees(const char *adres)
{
    const regels::Koppelingafloop afloop = regels::uitKoppeling(adres);
    return geef(werkAfloop(afloop, afloop.doorvoerenWeggelaten));
}

// The page's fields (see werkUit) as the page's link on adres, as the
// desktop writes it.
const char *vs_koppeling(const char *velden, const char *adres)
{
    return geef(regels::alsKoppeling(werkUit(velden), adres));
}

// The page's fields (see werkUit) as a .versleping file.
const char *vs_werk_bestand(const char *velden)
{
    return geef(regels::alsBestand(werkUit(velden)));
}

// A file's text read as a job, as vs_koppeling_lees answers.
const char *vs_werk_lees(const char *tekst)
{
    return geef(werkAfloop(regels::uitBestand(tekst)));
}

// A file of this many bytes refused before it is read, as vs_werk_lees
// refuses; null for one that may be read.
const char *vs_werk_grootte(double bytes)
{
    const std::string fout = regels::bestandsgrootteFout(bytes < 0 ? 0 : std::size_t(bytes));
    return geef(fout.empty() ? "null" : werkAfloop({std::nullopt, fout}));
}

// A number as the user would type it, in the format given to vs_begin.
const char *vs_schrijf(double getal)
{
    return geef(getallen->schrijf(getal));
}

// A typed number as the page reads it: its value as JSON, or null.
const char *vs_lees(const char *tekst)
{
    const auto getal = getallen->lees(tekst);
    return geef(getal ? json::getal(*getal) : "null");
}

} // extern "C"
