#include "etiketten.h"

#include <algorithm>
#include <cmath>

namespace regels {

namespace {

constexpr double stap = 0.5;
constexpr double bandhoogte = 2; // mm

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

std::pair<std::size_t, std::size_t> Etiketten::rijenVan(double boven, double onder) const
{
    const auto rij = [this](double y) {
        const double r = std::floor(y / bandhoogte);
        return std::size_t(std::clamp(r, 0.0, double(m_stukken.size() - 1)));
    };
    return {rij(boven), rij(onder)};
}

// The bands made once the lines are all drawn (the dimensions' come as
// their labels are set), the texts added as they are set.
void Etiketten::bijwerken() const
{
    const Tekening &t = m_tekening;
    const std::size_t lijnen = t.paden.size() + t.onder.size() + t.lijnen.size();
    if (lijnen != m_lijnenGezien || m_stukken.empty()) {
        m_lijnenGezien = lijnen;
        const std::size_t rijen = std::size_t(std::max(t.hoogte, 0.0) / bandhoogte) + 1;
        m_stukken.assign(rijen, {});
        const auto stuk = [this](Punt a, Punt b, double marge) {
            const auto [van, tot] =
                rijenVan(std::min(a.y, b.y) - marge, std::max(a.y, b.y) + marge);
            for (std::size_t r = van; r <= tot; ++r)
                m_stukken[r].push_back({a, b, marge});
        };
        for (const Pad &pad : t.paden)
            for (std::size_t i = 1; i < pad.punten.size(); ++i)
                stuk(pad.punten[i - 1], pad.punten[i], pad.dikte / 2 + etiketRuimte);
        // The joints' marks, the run's fixed end, the floor and the
        // passages' edges; not the hatching nor the thin dimension lines.
        for (const auto *lijst : {&t.onder, &t.lijnen})
            for (const Lijn &lijn : *lijst)
                if (lijn.dikte >= 0.3)
                    stuk(lijn.a, lijn.b, lijn.dikte / 2);
        m_teksten.assign(rijen, {});
        m_tekstenGezien = 0;
    }
    if (m_tekstenGezien > t.teksten.size()) {
        m_teksten.assign(m_stukken.size(), {});
        m_tekstenGezien = 0;
    }
    for (; m_tekstenGezien < t.teksten.size(); ++m_tekstenGezien) {
        const Vak vak = t.teksten[m_tekstenGezien].vak();
        const auto [van, tot] = rijenVan(vak.boven, vak.onder());
        for (std::size_t r = van; r <= tot; ++r)
            m_teksten[r].push_back(vak);
    }
}

bool Etiketten::vrij(const Vak &vak) const
{
    if (!opHetPapier(vak))
        return false;
    bijwerken();
    // Each text and line is in every band it reaches into, a line with the
    // room a text keeps from it.
    const auto [van, tot] = rijenVan(vak.boven, vak.onder());
    for (std::size_t r = van; r <= tot; ++r)
        for (const Vak &ander : m_teksten[r])
            if (vak.raakt(ander))
                return false;
    for (std::size_t r = van; r <= tot; ++r)
        for (const Stuk &s : m_stukken[r])
            if (!verVan(s.a, s.b, vak, s.marge) && afstand(s.a, s.b, vak) < s.marge)
                return false;
    return true;
}

// Where it stands, else moved off the pipe a step at a time, as far as the
// paper goes.
bool Etiketten::zetOp(Etiket etiket, double dy)
{
    etiket.tekst.plaats.y += dy;
    const double lang = etiket.tekst.lengte();
    for (double weg = 0; weg <= etiket.verst; weg += stap) {
        const Vak vak = etiket.tekst.vak(lang);
        if (vrij(vak)) {
            m_tekening.teksten.push_back(etiket.tekst);
            return true;
        }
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
