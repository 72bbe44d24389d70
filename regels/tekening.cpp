#include "tekening.h"

#include <algorithm>
#include <cstdio>

namespace regels {

namespace {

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

std::string punt(const Punt &p)
{
    return mm(p.x) + " " + mm(p.y);
}

std::string padElement(const std::string &d, const std::string &kleur, double dikte,
                       const char *extra)
{
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + kleur + "\" stroke-width=\"" +
           mm(dikte) + "\"" + extra + "/>\n";
}

// Lines of one colour and thickness in a row as one path of as many
// subpaths: the same strokes in the same order, and a run of 150 m, with
// hundreds of joints and hatch lines, a few elements for a page to parse,
// lay out and paint rather than hundreds.
std::string lijnen(const std::vector<Lijn> &alle)
{
    std::string uit;
    for (std::size_t i = 0; i < alle.size();) {
        const Lijn &eerste = alle[i];
        std::string d;
        for (; i < alle.size() && alle[i].kleur == eerste.kleur && alle[i].dikte == eerste.dikte;
             ++i)
            d += (d.empty() ? "M" : " M") + punt(alle[i].a) + " L" + punt(alle[i].b);
        uit += padElement(d, eerste.kleur, eerste.dikte, "");
    }
    return uit;
}

// The pipe's pieces, one path a colour: they lie end to end, none over
// another, so the order they are painted in makes no difference.
std::string paden(const std::vector<Pad> &alle)
{
    std::vector<std::pair<const Pad *, std::string>> perKleur;
    for (const Pad &p : alle) {
        auto zelfde = std::find_if(perKleur.begin(), perKleur.end(), [&p](const auto &k) {
            return k.first->kleur == p.kleur && k.first->dikte == p.dikte;
        });
        if (zelfde == perKleur.end())
            zelfde = perKleur.insert(perKleur.end(), {&p, std::string()});
        std::string &d = zelfde->second;
        for (std::size_t i = 0; i < p.punten.size(); ++i)
            d += (i == 0 ? (d.empty() ? "M" : " M") : " L") + punt(p.punten[i]);
    }
    std::string uit;
    for (const auto &[eerste, d] : perKleur)
        uit += padElement(d, eerste->kleur, eerste->dikte, " stroke-linejoin=\"round\"");
    return uit;
}

std::string tekst(const Tekst &t)
{
    static const char *const ankers[] = {"start", "middle", "end"};
    const std::string x = mm(t.plaats.x);
    const std::string y = mm(t.plaats.y);
    return "<text x=\"" + x + "\" y=\"" + y + "\" font-size=\"" + mm(t.grootte) +
           "\" font-family=\"sans-serif\" text-anchor=\"" + ankers[t.anker] + "\"" +
           (t.vet ? " font-weight=\"bold\"" : "") +
           (t.kleur != "#000" ? " fill=\"" + t.kleur + "\"" : std::string()) +
           (t.staand ? " transform=\"rotate(-90 " + x + " " + y + ")\"" : std::string()) + ">" +
           xml(t.inhoud) + "</text>\n";
}

} // namespace

bool Vak::raakt(const Vak &ander) const
{
    return links < ander.rechts() && ander.links < rechts() && boven < ander.onder() &&
           ander.boven < onder();
}

Vak Tekst::vak() const
{
    return vak(lengte());
}

Vak Tekst::vak(double lang) const
{
    const Lettermaat &m = letters();
    const double hoog = m.hoogte() * grootte;
    const double stijging = m.stijging * grootte;
    const double begin = anker == Begin ? 0 : anker == Midden ? -lang / 2 : -lang;
    if (!staand)
        return {plaats.x + begin, plaats.y - stijging, lang, hoog};
    // Turned a quarter to the left about its anchor: along the text is up.
    return {plaats.x - stijging, plaats.y - begin - lang, hoog, lang};
}

std::string alsSvg(const Tekening &t)
{
    std::string uit = "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" "
                      "baseProfile=\"tiny\" width=\"" +
                      mm(t.breedte) + "mm\" height=\"" + mm(t.hoogte) + "mm\" viewBox=\"0 0 " +
                      mm(t.breedte) + " " + mm(t.hoogte) + "\">\n";
    uit += lijnen(t.onder) + paden(t.paden) + lijnen(t.lijnen);
    // Each text on the white of its box, so that hatching or a thin line
    // under it does not blur a letter: a red label stands on red hatching.
    // A box rather than an edge to the letters, which a PDF would carry as
    // a second copy of the text.
    for (const Tekst &s : t.teksten) {
        const Vak vak = s.vak();
        uit += "<rect x=\"" + mm(vak.links) + "\" y=\"" + mm(vak.boven) + "\" width=\"" +
               mm(vak.breedte) + "\" height=\"" + mm(vak.hoogte) + "\" fill=\"#fff\"/>\n" +
               tekst(s);
    }
    return uit + "</svg>\n";
}

} // namespace regels
