/*
 * Places texts on a drawing by trial: zet goes through the candidate places, zetOp moves each one
 * sideways in steps, and vrij judges every position against the paper, the texts, the paths and
 * the thicker lines. The first free position is added to the drawing and so becomes an obstacle
 * for the next text, which makes the order of calls matter.
 */
#include "etiketten.h"

#include <algorithm>
#include <cmath>

namespace regels {

namespace {

constexpr double stap = 0.5;

double afstand(Punt p, Punt a, Punt b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengte = dx * dx + dy * dy;
    // lengte is the squared length, so t is the fraction along the segment nearest to p, held
    // between its ends. A segment of no length gives 0, which avoids dividing by zero.
    const double t =
        lengte > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengte, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

double afstand(Punt p, const Vak &vak)
{
    const double dx = std::max({vak.links - p.x, 0.0, p.x - vak.rechts()});
    const double dy = std::max({vak.boven - p.y, 0.0, p.y - vak.onder()});
    return std::hypot(dx, dy);
}

// Whether two segments cross or touch.
bool snijden(Punt a, Punt b, Punt c, Punt d)
{
    const auto kant = [](Punt p, Punt q, Punt r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    // Each pair of ends must lie on opposite sides of the other segment; a 0 fits either side, so
    // touching counts.
    const double k1 = kant(a, b, c), k2 = kant(a, b, d), k3 = kant(c, d, a), k4 = kant(c, d, b);
    return ((k1 <= 0 && k2 >= 0) || (k1 >= 0 && k2 <= 0)) &&
           ((k3 <= 0 && k4 >= 0) || (k3 >= 0 && k4 <= 0));
}

// Whether a line's bounding box keeps at least marge from the box: then so
// does the line, and its distance need not be measured.
bool verVan(Punt a, Punt b, const Vak &vak, double marge)
{
    return std::min(a.x, b.x) >= vak.rechts() + marge || std::max(a.x, b.x) <= vak.links - marge ||
           std::min(a.y, b.y) >= vak.onder() + marge || std::max(a.y, b.y) <= vak.boven - marge;
}

} // namespace

double afstand(Punt a, Punt b, const Vak &vak)
{
    const Punt hoeken[] = {{vak.links, vak.boven},
                           {vak.rechts(), vak.boven},
                           {vak.rechts(), vak.onder()},
                           {vak.links, vak.onder()}};
    // A segment wholly inside the box crosses no edge, so the loop below would miss it.
    if (afstand(a, vak) == 0 || afstand(b, vak) == 0)
        return 0;
    double kleinst = std::min(afstand(a, vak), afstand(b, vak));
    for (int i = 0; i < 4; ++i) {
        if (snijden(a, b, hoeken[i], hoeken[(i + 1) % 4]))
            return 0;
        kleinst = std::min(kleinst, afstand(hoeken[i], a, b));
    }
    return kleinst;
}

Etiketten::Etiketten(Tekening &tekening) : m_tekening(tekening)
{
}

bool Etiketten::opHetPapier(const Vak &vak) const
{
    return vak.links >= 0 && vak.boven >= 0 && vak.rechts() <= m_tekening.breedte &&
           vak.onder() <= m_tekening.hoogte;
}

bool Etiketten::vrij(const Vak &vak) const
{
    if (!opHetPapier(vak))
        return false;
    const auto &teksten = m_tekening.teksten;
    // Only texts added since the last call are measured. Fewer texts than boxes starts the
    // measuring afresh, but a text changed in place would keep its old box.
    if (m_vakken.size() > teksten.size())
        m_vakken.clear();
    for (std::size_t i = m_vakken.size(); i < teksten.size(); ++i)
        m_vakken.push_back(teksten[i].vak());
    for (const Vak &ander : m_vakken)
        if (vak.raakt(ander))
            return false;
    for (const Pad &pad : m_tekening.paden) {
        // A path 2 thick needs 1 + 0.3 = 1.3 from its centre line; exactly that much is still
        // free.
        const double marge = pad.dikte / 2 + etiketRuimte;
        for (std::size_t i = 1; i < pad.punten.size(); ++i)
            if (!verVan(pad.punten[i - 1], pad.punten[i], vak, marge) &&
                afstand(pad.punten[i - 1], pad.punten[i], vak) < marge)
                return false;
    }
    // The joints' marks, the run's fixed end, the floor and the passages'
    // edges; not the hatching nor the thin dimension lines.
    for (const auto *lijnen : {&m_tekening.onder, &m_tekening.lijnen})
        for (const Lijn &lijn : *lijnen)
            if (lijn.dikte >= 0.3 && !verVan(lijn.a, lijn.b, vak, lijn.dikte / 2) &&
                afstand(lijn.a, lijn.b, vak) < lijn.dikte / 2)
                return false;
    return true;
}

// Where it stands, else moved off the pipe a step at a time, as far as the
// paper goes.
bool Etiketten::zetOp(Etiket etiket, double dy)
{
    etiket.tekst.plaats.y += dy;
    for (double weg = 0; weg <= etiket.verst; weg += stap) {
        const Vak vak = etiket.tekst.vak();
        if (vrij(vak)) {
            m_tekening.teksten.push_back(etiket.tekst);
            return true;
        }
        // With the default verst it is the paper's edge that ends the search.
        if (etiket.weg == 0 || !opHetPapier(vak))
            return false;
        etiket.tekst.plaats.x += etiket.weg * stap;
    }
    return false;
}

bool Etiketten::zet(const std::vector<Etiket> &plaatsen, double schuif)
{
    // With schuif 1 each place is tried at 0, 0.5, -0.5, 1 and -1, positive being down, with all
    // sideways steps before the next shift. The small margin keeps rounding in schuif from losing
    // the last one.
    for (const Etiket &plaats : plaatsen)
        for (double dy = 0; dy <= schuif + 1e-9; dy += stap) {
            if (zetOp(plaats, dy) || (dy > 0 && zetOp(plaats, -dy)))
                return true;
        }
    return false;
}

} // namespace regels
