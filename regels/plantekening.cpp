#include "plantekening.h"

#include "bochtmaten.h"
#include "getallen.h"
#include "naden.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

using versleping::Punt;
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

std::string mm(double waarde)
{
    char tekst[32];
    std::snprintf(tekst, sizeof tekst, "%.2f", waarde);
    return tekst;
}

std::string xml(const std::string &tekst)
{
    std::string uit;
    for (const char c : tekst) {
        if (c == '&')
            uit += "&amp;";
        else if (c == '<')
            uit += "&lt;";
        else if (c == '>')
            uit += "&gt;";
        else
            uit += c;
    }
    return uit;
}

// Paper coordinates for the run's millimetres, the lower run on the left.
struct Schaal
{
    double s;
    double x0;
    double y0;
    Punt op(Punt p) const { return {x0 + p.x * s, y0 - p.y * s}; }
};

class Svg
{
  public:
    void lijn(Punt a, Punt b, double dikte, const char *kleur = "#000", const char *extra = "")
    {
        m_tekst += "<line x1=\"" + mm(a.x) + "\" y1=\"" + mm(a.y) + "\" x2=\"" + mm(b.x) +
                   "\" y2=\"" + mm(b.y) + "\" stroke=\"" + kleur + "\" stroke-width=\"" +
                   mm(dikte) + "\"" + extra + "/>\n";
    }
    void pad(const std::vector<Punt> &punten, double dikte, const char *kleur)
    {
        std::string d;
        for (const Punt &p : punten)
            d += (d.empty() ? "M" : " L") + mm(p.x) + " " + mm(p.y);
        m_tekst += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + kleur + "\" stroke-width=\"" +
                   mm(dikte) + "\" stroke-linejoin=\"round\"/>\n";
    }
    void tekst(Punt p, const std::string &inhoud, const char *anker, double draai = 0)
    {
        m_tekst +=
            "<text x=\"" + mm(p.x) + "\" y=\"" + mm(p.y) + "\" font-size=\"" + mm(letter) +
            "\" font-family=\"sans-serif\" text-anchor=\"" + anker + "\"" +
            (draai != 0 ? " transform=\"rotate(" + mm(draai) + " " + mm(p.x) + " " + mm(p.y) + ")\""
                        : std::string()) +
            ">" + xml(inhoud) + "</text>\n";
    }
    std::string klaar(double breedte, double hoogte) const
    {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" "
               "width=\"" +
               mm(breedte) + "mm\" height=\"" + mm(hoogte) + "mm\" viewBox=\"0 0 " + mm(breedte) +
               " " + mm(hoogte) + "\">\n" + m_tekst + "</svg>\n";
    }

  private:
    std::string m_tekst;
};

// A dimension line between two points on paper with its text along it.
void maat(Svg &svg, Punt a, Punt b, const std::string &tekst)
{
    svg.lijn(a, b, 0.2);
    const bool staand = std::fabs(a.x - b.x) < 1e-9;
    const Punt dwars = staand ? Punt{1.2, 0} : Punt{0, 1.2};
    for (const Punt &p : {a, b})
        svg.lijn({p.x - dwars.x, p.y - dwars.y}, {p.x + dwars.x, p.y + dwars.y}, 0.2);
    const Punt midden{(a.x + b.x) / 2, (a.y + b.y) / 2};
    // Written along the line where it has room, else beside its end.
    const bool past = std::hypot(a.x - b.x, a.y - b.y) > tekst.size() * letter * 0.55;
    if (!past)
        svg.tekst({std::max(a.x, b.x) + 1.5, std::max(a.y, b.y) + letter}, tekst, "start");
    else if (staand)
        svg.tekst({midden.x - 1, midden.y}, tekst, "middle", -90);
    else
        svg.tekst({midden.x, midden.y - 1}, tekst, "middle");
}

// A passage across the whole width, hatched, its heights written by it.
void doorvoer(Svg &svg, const Schaal &schaal, const versleping::Doorvoer &d, double top,
              double breedte, const Getallen &getallen)
{
    // Only what lies within the run is drawn.
    if (!(d.van < top && d.tot > 0))
        return;
    const double laag = schaal.op({0, std::max(d.van, 0.0)}).y;
    const double hoog = schaal.op({0, std::min(d.tot, top)}).y;
    const double van = links - 6;
    const double tot = breedte - 2;
    svg.lijn({van, laag}, {tot, laag}, 0.3);
    svg.lijn({van, hoog}, {tot, hoog}, 0.3);
    // Lines at 45 degrees, each cut to the band.
    for (double x = van - (laag - hoog); x < tot; x += 2) {
        const Punt a{std::max(x, van), laag - (std::max(x, van) - x)};
        const double eindX = std::min(x + (laag - hoog), tot);
        const Punt b{eindX, laag - (eindX - x)};
        if (b.x > a.x)
            svg.lijn(a, b, 0.15, "#555");
    }
    svg.tekst({van, hoog - 0.8},
              "doorvoer " + getallen.schrijf(d.van) + "-" + getallen.schrijf(d.tot) + " mm",
              "start");
}

// The joints' heights beside the pipe, each where it does not run into the
// one written before it on that side.
class Naadteksten
{
  public:
    void schrijf(Svg &svg, Punt naad, double half, bool rechtsErvan, const std::string &tekst)
    {
        std::optional<double> &vorige = rechtsErvan ? m_rechts : m_links;
        if (vorige && std::fabs(*vorige - naad.y) < letter * 1.1)
            return;
        vorige = naad.y;
        svg.tekst({naad.x + (rechtsErvan ? half + 1.5 : -half - 1.5), naad.y + letter * 0.35},
                  tekst, rechtsErvan ? "start" : "end");
    }

  private:
    std::optional<double> m_links;
    std::optional<double> m_rechts;
};

const char *kleurVan(const Stuk &stuk, std::size_t i)
{
    if (stuk.rol == Stuk::Bocht)
        return "#7a7a7a";
    return i % 2 ? "#c4c4c4" : "#e2e2e2";
}

} // namespace

std::string planTekening(const Plan &plan, const Getallen &getallen, double breedte, double hoogte)
{
    const auto bocht = versleping::zoekBochtmaat(plan.vraag.diameter, plan.keuze.hoek);
    if (!bocht || (plan.opbouw && !plan.opbouw->gevonden()))
        return {};
    const versleping::Opbouw opbouw = plan.opbouw.value_or(versleping::Opbouw{});
    const auto stukken = versleping::stukken(opbouw, plan.keuze, *bocht);
    const double top = plan.hoogte ? *plan.hoogte : stukken.back().naad;
    const double shift = plan.keuze.verschuiving.horizontaal;
    const double d = plan.vraag.diameter;
    const double s =
        std::min((hoogte - boven - onder) / top, (breedte - links - rechts) / (shift + d));
    if (!(s > 0) || !std::isfinite(s))
        return {};
    // The top of the run at the top of the drawing, level with the text
    // beside it; what the width leaves over stays empty below.
    const Schaal schaal{s, links + d / 2 * s, boven + top * s};
    const double dikte = std::max(d * s, 0.8);
    Svg svg;

    svg.lijn(schaal.op({-d, 0}), schaal.op({shift + d, 0}), 0.5);
    for (const versleping::Doorvoer &dv : plan.opbouwkeuze.doorvoeren)
        if (plan.hoogte)
            doorvoer(svg, schaal, dv, top, breedte, getallen);
    Naadteksten naden;
    for (std::size_t i = 0; i < stukken.size(); ++i) {
        const Stuk &stuk = stukken[i];
        std::vector<Punt> lijn;
        for (const Punt &p : stuk.lijn)
            lijn.push_back(schaal.op(p));
        svg.pad(lijn, dikte, kleurVan(stuk, i));
        // A joint across the pipe at its top, its height beside it.
        const Punt eind = lijn.back();
        const Punt voor = lijn[lijn.size() - 2];
        const double lengte = std::hypot(eind.x - voor.x, eind.y - voor.y);
        const Punt dwars{(voor.y - eind.y) / lengte * (dikte / 2 + 0.8),
                         (eind.x - voor.x) / lengte * (dikte / 2 + 0.8)};
        svg.lijn({eind.x - dwars.x, eind.y - dwars.y}, {eind.x + dwars.x, eind.y + dwars.y}, 0.35);
        const bool rechtsErvan = stuk.lijn.back().x > 0 && stuk.lijn.front().x > 0;
        naden.schrijf(svg, eind, dikte / 2, rechtsErvan, getallen.schrijf(stuk.naad));
    }

    const double voet = opbouw.voet();
    const double verticaal = plan.keuze.verschuiving.verticaal;
    const double rand = schaal.op({shift, 0}).x + dikte / 2 + 12;
    maat(svg, {rand, schaal.op({0, voet}).y}, {rand, schaal.op({0, voet + verticaal}).y},
         "hoogte " + versleping::tekst(verticaal) + " mm");
    const double onderVoet = schaal.op({0, voet}).y + 4;
    maat(svg, {schaal.op({0, 0}).x, onderVoet}, {schaal.op({shift, 0}).x, onderVoet},
         "versleping " + versleping::tekst(shift) + " mm");
    if (plan.hoogte) {
        maat(svg, {4, schaal.op({0, 0}).y}, {4, schaal.op({0, top}).y},
             "beschikbaar " + getallen.schrijf(top) + " mm");
        const Punt vast = schaal.op({shift, top});
        svg.lijn({vast.x - dikte * 2, vast.y}, {vast.x + dikte * 2, vast.y}, 0.5);
        if (opbouw.over > 0)
            svg.tekst({vast.x - dikte / 2 - 1.5, vast.y - 0.8},
                      getallen.schrijf(opbouw.over) + " mm over", "end");
    }
    return svg.klaar(breedte, hoogte);
}

} // namespace regels
