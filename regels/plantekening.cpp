#include "plantekening.h"

#include "bochtmaten.h"
#include "etiketten.h"
#include "getallen.h"
#include "naden.h"

#include <algorithm>
#include <cmath>
#include <vector>

using versleping::Opbouw;
using versleping::Stuk;

namespace regels {

namespace {

// Room around the run, in millimetres on paper: the available height's
// dimension and the joints' heights on the left, the offset's height and
// the upper joints' on the right, the shift below.
constexpr double links = 18;
constexpr double rechts = 22;
constexpr double boven = 8;
constexpr double onder = 12;
constexpr double letter = 2.6; // the height of the figures
const std::string rood = "#b00000";
// A passage above the available height: beyond the run, faint, its label
// still 4.5:1 against the paper.
const std::string vaag = "#767676";

// Paper coordinates for the run's millimetres, the lower run on the left.
struct Schaal
{
    double s;
    double x0;
    double y0;
    Punt op(Punt p) const { return {x0 + p.x * s, y0 - p.y * s}; }
};

// A text of the drawing, measured in its face.
Tekst tekst(const Tekening &t, Punt p, const std::string &inhoud, Tekst::Anker anker,
            bool staand = false)
{
    Tekst uit;
    uit.inhoud = inhoud;
    uit.plaats = p;
    uit.anker = anker;
    uit.staand = staand;
    uit.grootte = letter;
    uit.maat = t.maat;
    return uit;
}

// The figures' ascent and descent on paper.
double stijging(const Tekening &t)
{
    return t.maat->stijging * letter;
}

double daling(const Tekening &t)
{
    return t.maat->daling * letter;
}

// How far below a line a figure's baseline goes for its box to stand
// across the line's middle.
double naarMidden(const Tekening &t)
{
    return (stijging(t) - daling(t)) / 2;
}

// What is drawn, and how it is read.
struct Run
{
    const Plan &plan;
    const Getallen &getallen;
    Opbouw opbouw;             // the build-up drawn: the offset alone where there is none
    std::vector<Stuk> stukken; // its pieces
    double top;                // the height drawn, from the floor
    std::optional<versleping::Doorvoer> blokkeert; // the floor that stops the run
};

enum class Soort { Gewoon, Blokkeert, Erboven };

Soort soortVan(const Run &run, const versleping::Doorvoer &d)
{
    if (run.blokkeert && d.van >= run.blokkeert->van && d.tot <= run.blokkeert->tot)
        return Soort::Blokkeert;
    if (run.plan.hoogte && d.van >= *run.plan.hoogte)
        return Soort::Erboven;
    return Soort::Gewoon;
}

const std::string &kleurVan(Soort soort)
{
    static const std::string zwart = "#000";
    return soort == Soort::Blokkeert ? rood : soort == Soort::Erboven ? vaag : zwart;
}

// A dimension line between two points on paper, and where its text may
// go: along it on either side, else beside its end; set by the caller.
std::vector<Etiket> maat(Tekening &t, Punt a, Punt b, const std::string &inhoud)
{
    t.lijnen.push_back({a, b, 0.2});
    const bool staand = std::fabs(a.x - b.x) < 1e-9;
    const Punt dwars = staand ? Punt{1.2, 0} : Punt{0, 1.2};
    for (const Punt &p : {a, b})
        t.lijnen.push_back({{p.x - dwars.x, p.y - dwars.y}, {p.x + dwars.x, p.y + dwars.y}, 0.2});
    const Punt midden{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const Etiket eind{
        tekst(t, {std::max(a.x, b.x) + 1.5, std::max(a.y, b.y) + letter}, inhoud, Tekst::Begin), 1};
    std::vector<Etiket> plaatsen;
    if (staand)
        plaatsen = {
            {tekst(t, {midden.x - 1, midden.y}, inhoud, Tekst::Midden, true)},
            {tekst(t, {midden.x + 1 + stijging(t), midden.y}, inhoud, Tekst::Midden, true)}};
    else // moved along it, off the pipe that may stand under it
        plaatsen = {
            {tekst(t, {midden.x, midden.y - 1}, inhoud, Tekst::Midden), 1, 40},
            {tekst(t, {midden.x, midden.y + 1 + stijging(t)}, inhoud, Tekst::Midden), 1, 40}};
    const bool past = std::hypot(a.x - b.x, a.y - b.y) > eind.tekst.lengte() + 1;
    plaatsen.insert(past ? plaatsen.end() : plaatsen.begin(), eind);
    return plaatsen;
}

// A passage across the whole width, hatched; its label goes beside the
// pipe, once the pipe is drawn.
void doorvoer(Tekening &t, const Schaal &schaal, const versleping::Doorvoer &d, double top,
              Soort soort)
{
    const double laag = schaal.op({0, std::max(d.van, 0.0)}).y;
    const double hoog = schaal.op({0, std::min(d.tot, top)}).y;
    const double van = links - 6;
    const double tot = t.breedte - 2;
    const std::string &kleur = kleurVan(soort);
    const double dik = soort == Soort::Blokkeert ? 0.6 : 0.3;
    const std::string arcering = soort == Soort::Blokkeert ? rood
                                 : soort == Soort::Erboven ? "#c8c8c8"
                                                           : "#555";
    t.onder.push_back({{van, laag}, {tot, laag}, dik, kleur});
    t.onder.push_back({{van, hoog}, {tot, hoog}, dik, kleur});
    // Lines at 45 degrees, each cut to the band.
    for (double x = van - (laag - hoog); x < tot; x += 2) {
        const Punt a{std::max(x, van), laag - (std::max(x, van) - x)};
        const double eindX = std::min(x + (laag - hoog), tot);
        const Punt b{eindX, laag - (eindX - x)};
        if (b.x > a.x)
            t.onder.push_back({a, b, 0.15, arcering});
    }
}

// Only what lies within the run is drawn.
bool binnen(const versleping::Doorvoer &d, double top)
{
    return d.van < top && d.tot > 0;
}

std::string doorvoerNaam(const versleping::Doorvoer &d, const Getallen &getallen)
{
    return doorvoerTekst({d}, getallen) + " mm";
}

// Its label above the band, else in it or under it, beside the pipe; the
// figures alone where the words do not fit.
void doorvoerLabel(const Tekening &tekening, Etiketten &etiketten, const Schaal &schaal,
                   const versleping::Doorvoer &d, double top, Soort soort, const Getallen &getallen)
{
    const bool blokkeert = soort == Soort::Blokkeert;
    const double laag = schaal.op({0, std::max(d.van, 0.0)}).y;
    const double hoog = schaal.op({0, std::min(d.tot, top)}).y;
    const std::string getal = doorvoerNaam(d, getallen);
    std::vector<Etiket> plaatsen;
    for (const std::string &inhoud : {(blokkeert ? "blokkeert: " : "doorvoer ") + getal,
                                      blokkeert ? getal + " blokkeert" : getal, getal})
        for (const double y :
             {hoog - 0.23 - daling(tekening), (laag + hoog) / 2 + naarMidden(tekening),
              laag + 0.6 + stijging(tekening)})
            for (const bool vanLinks : {true, false}) {
                Tekst t = tekst(tekening, {vanLinks ? links - 11 : schaal.op({0, 0}).x, y}, inhoud,
                                Tekst::Begin);
                t.kleur = kleurVan(soort);
                plaatsen.push_back({t, 1});
            }
    etiketten.zet(plaatsen);
}

const char *kleurVan(const Stuk &stuk, std::size_t i)
{
    if (stuk.rol == Stuk::Bocht)
        return "#7a7a7a";
    return i % 2 ? "#c4c4c4" : "#e2e2e2";
}

// Every piece and its joint across the pipe; the heights are written
// after, once every piece stands.
std::vector<Etiket> buis(Tekening &t, const Schaal &schaal, const Run &run, double dikte)
{
    std::vector<Etiket> naden;
    for (std::size_t i = 0; i < run.stukken.size(); ++i) {
        const Stuk &stuk = run.stukken[i];
        Pad pad{{}, dikte, kleurVan(stuk, i)};
        for (const Punt &p : stuk.lijn)
            pad.punten.push_back(schaal.op(p));
        t.paden.push_back(pad);
        const Punt eind = pad.punten.back();
        const Punt voor = pad.punten[pad.punten.size() - 2];
        const double lengte = std::hypot(eind.x - voor.x, eind.y - voor.y);
        const Punt dwars{(voor.y - eind.y) / lengte * (dikte / 2 + 0.8),
                         (eind.x - voor.x) / lengte * (dikte / 2 + 0.8)};
        t.lijnen.push_back(
            {{eind.x - dwars.x, eind.y - dwars.y}, {eind.x + dwars.x, eind.y + dwars.y}, 0.35});
        const bool rechtsErvan = stuk.lijn.back().x > 0 && stuk.lijn.front().x > 0;
        const double naast = dikte / 2 + 1.5;
        naden.push_back({tekst(t, {eind.x + (rechtsErvan ? naast : -naast), eind.y + naarMidden(t)},
                               run.getallen.schrijfVolledig(stuk.naad),
                               rechtsErvan ? Tekst::Begin : Tekst::Eind),
                         rechtsErvan ? 1 : -1, dikte + 4});
    }
    return naden;
}

std::optional<Run> runVan(const Plan &plan, const Getallen &getallen)
{
    const auto bocht = versleping::zoekBochtmaat(plan.vraag.diameter, plan.keuze.hoek);
    if (!bocht)
        return std::nullopt;
    const bool geen = plan.opbouw && !plan.opbouw->gevonden();
    // Without a build-up, the offset on the floor: where it stands, the
    // passage that blocks shows why.
    Opbouw opbouw = geen ? Opbouw{} : plan.opbouw.value_or(Opbouw{});
    Run run{plan, getallen, opbouw, versleping::stukken(opbouw, plan.keuze, *bocht), 0, {}};
    run.top = std::max(plan.hoogte.value_or(0), run.stukken.back().naad);
    // Passages just above the run shown above it, within half its height
    // again, so that the run keeps its scale.
    if (plan.hoogte)
        for (const versleping::Doorvoer &d : plan.opbouwkeuze.doorvoeren)
            if (d.van >= *plan.hoogte && d.van < *plan.hoogte * 1.5)
                run.top = std::max(run.top, std::min(d.tot + 50, *plan.hoogte * 1.5));
    if (geen)
        run.blokkeert = plan.opbouw->geblokt;
    return run;
}

std::string naamVan(const Run &run)
{
    const Plan &plan = run.plan;
    const std::string hoek = versleping::tekst(plan.keuze.hoek) + "\u00b0";
    std::string naam = "Opbouw getekend: versleping " +
                       versleping::tekst(plan.keuze.verschuiving.horizontaal) + " mm onder " + hoek;
    if (!plan.hoogte)
        return naam + ", zonder beschikbare hoogte.";
    if (plan.opbouw && !plan.opbouw->gevonden()) {
        naam += " op de vloer, zonder opbouw";
        if (run.blokkeert)
            naam += "; de doorvoer " + doorvoerNaam(*run.blokkeert, run.getallen) + " blokkeert";
        return naam + ".";
    }
    naam += ", " + versleping::tekst(run.opbouw.secties()) +
            (run.opbouw.secties() == 1 ? " rechte sectie" : " rechte secties") + ", " +
            run.getallen.schrijfVolledig(run.opbouw.over) + " mm over in " +
            run.getallen.schrijfVolledig(*plan.hoogte) + " mm";
    for (const versleping::Doorvoer &d : plan.opbouwkeuze.doorvoeren)
        naam += "; doorvoer " + doorvoerNaam(d, run.getallen) +
                (soortVan(run, d) == Soort::Erboven ? " boven de beschikbare hoogte" : " vrij");
    return naam + ".";
}

// The dimensions first, then what is left over, the passages, and last the
// joints, the lesser ones left out where they would run into another.
void schrijf(Tekening &t, const Schaal &schaal, const Run &run, double dikte,
             const std::vector<Etiket> &naden)
{
    const Plan &plan = run.plan;
    const double shift = plan.keuze.verschuiving.horizontaal;
    const double voet = run.opbouw.voet();
    const double verticaal = plan.keuze.verschuiving.verticaal;
    Etiketten etiketten(t);
    const double rand = schaal.op({shift, 0}).x + dikte / 2 + 12;
    std::vector<std::vector<Etiket>> maten = {
        maat(t, {rand, schaal.op({0, voet}).y}, {rand, schaal.op({0, voet + verticaal}).y},
             "hoogte " + versleping::tekst(verticaal) + " mm")};
    const double onderVoet = schaal.op({0, voet}).y + 4;
    maten.push_back(maat(t, {schaal.op({0, 0}).x, onderVoet}, {schaal.op({shift, 0}).x, onderVoet},
                         "versleping " + versleping::tekst(shift) + " mm"));
    if (plan.hoogte)
        maten.push_back(maat(t, {4, schaal.op({0, 0}).y}, {4, schaal.op({0, *plan.hoogte}).y},
                             "beschikbaar " + run.getallen.schrijfVolledig(*plan.hoogte) + " mm"));
    for (const auto &plaatsen : maten)
        etiketten.zet(plaatsen, letter);
    if (plan.hoogte && run.opbouw.over > 0 && !run.blokkeert) {
        const Punt vast = schaal.op({shift, *plan.hoogte});
        etiketten.zet(
            {{tekst(t, {vast.x - dikte / 2 - 1.5, vast.y - 0.23 - daling(t)},
                    run.getallen.schrijfVolledig(run.opbouw.over) + " mm over", Tekst::Eind),
              -1}},
            letter);
    }
    const auto &doorvoeren = plan.opbouwkeuze.doorvoeren;
    for (std::size_t i = 0; i < doorvoeren.size(); ++i)
        if (plan.hoogte && binnen(doorvoeren[i], run.top))
            doorvoerLabel(t, etiketten, schaal, doorvoeren[i], run.top,
                          soortVan(run, doorvoeren[i]), run.getallen);
    for (const Etiket &naad : naden)
        etiketten.zet({naad}, letter * 0.6);
}

} // namespace

Tekening tekenRun(const Plan &plan, const Getallen &getallen, double breedte, double hoogte,
                  std::shared_ptr<const Lettermaat> maat)
{
    Tekening niets;
    niets.naam = nietsGetekend;
    // No build-up while a field keeps it from being planned.
    const auto run = plan.opbouwFout.empty() ? runVan(plan, getallen) : std::nullopt;
    if (!run)
        return niets;
    const double shift = plan.keuze.verschuiving.horizontaal;
    const double d = plan.vraag.diameter;
    const double s =
        std::min((hoogte - boven - onder) / run->top, (breedte - links - rechts) / (shift + d));
    if (!(s > 0) || !std::isfinite(s))
        return niets;
    // The top of the run at the top of the drawing, level with the text
    // beside it; what the width leaves over stays empty below.
    const Schaal schaal{s, links + d / 2 * s, boven + run->top * s};
    const double dikte = std::max(d * s, 0.8);
    Tekening t;
    t.breedte = breedte;
    t.hoogte = hoogte;
    t.maat = maat ? std::move(maat) : dejaVuSans();
    t.naam = naamVan(*run);

    t.onder.push_back({schaal.op({-d, 0}), schaal.op({shift + d, 0}), 0.5});
    const auto &doorvoeren = plan.opbouwkeuze.doorvoeren;
    for (std::size_t i = 0; i < doorvoeren.size(); ++i)
        if (plan.hoogte && binnen(doorvoeren[i], run->top))
            doorvoer(t, schaal, doorvoeren[i], run->top, soortVan(*run, doorvoeren[i]));
    const auto naden = buis(t, schaal, *run, dikte);
    if (plan.hoogte) {
        const Punt vast = schaal.op({shift, *plan.hoogte});
        t.lijnen.push_back({{vast.x - dikte * 2, vast.y}, {vast.x + dikte * 2, vast.y}, 0.5});
    }
    schrijf(t, schaal, *run, dikte, naden);
    return t;
}

std::string planTekening(const Plan &plan, const Getallen &getallen, double breedte, double hoogte,
                         std::shared_ptr<const Lettermaat> maat)
{
    const Tekening t = tekenRun(plan, getallen, breedte, hoogte, std::move(maat));
    return t.leeg() ? std::string() : alsSvg(t);
}

} // namespace regels
