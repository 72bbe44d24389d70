#include "opbouw.h"

#include "getallen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

// A run's straight sections add whole millimetres (their lengths less 53),
// so every joint stands at a whole height t above the bottom, plus the
// offset's height once the offset is under it. For each t the search keeps
// the fewest straight sections that reach it with every joint clear: below
// the offset, and with the offset somewhere under it. The fewest is all it
// needs: fewer sections spread every joint above less and leave more room
// for their speling, so a way through t with more is never the best. The
// work is two passes over the heights, whatever the passages.
//
// The end with the fewest sections within the allowance, or else the least
// leftover, is then read off; a pass back from it keeps the heights from
// which it can still be reached with one section more each time, and the
// way forward takes the offset as low as it goes and, at each step, the
// longest section that still gets there.
namespace versleping {

namespace {

using Aantal = std::uint16_t;
constexpr Aantal geen = 0x7fff; // not reachable with every joint clear

constexpr std::size_t soorten = sectielengtes.size();

constexpr long stap(std::size_t soort)
{
    return long(sectielengtes[soort] - insteek);
}

constexpr long langste = stap(0);

// What no limit holds back: above any height plus any speling.
constexpr long ruim = 1L << 24;

// From height van on, something standing at t with k sections under it
// stays clear of every passage while t + 3k is at most grens.
struct Grens
{
    long van;
    long grens;
};

// The heights no joint may take: each passage widened by the margin.
class Verboden
{
  public:
    explicit Verboden(const std::vector<Doorvoer> &doorvoeren)
    {
        for (const Doorvoer &d : doorvoeren)
            m_zones.emplace_back(d.van - doorvoerMarge, d.tot + doorvoerMarge);
    }

    // For something that spans from t + onder to t + 3k + boven, the limits
    // on t + 3k, from height 0 up: a zone holds it back until its foot is
    // at the zone's top, and then its top may come no higher than the
    // zone's foot. A face at exactly the margin is clear. Each bound is
    // found by the very sum it stands for, so no rounding can move it.
    std::vector<Grens> grenzen(double onder, double boven) const
    {
        struct Zone
        {
            long tot; // holds back below this t
            long s;   // the highest t + 3k under it
        };
        std::vector<Zone> zones;
        for (const auto &[laag, hoog] : m_zones) {
            long tot = long(std::clamp(std::ceil(hoog - onder), -1.0, double(ruim)));
            while (tot > -1 && double(tot - 1) + onder >= hoog)
                --tot;
            while (tot < ruim && double(tot) + onder < hoog)
                ++tot;
            long s = long(std::clamp(std::floor(laag - boven), -double(ruim), double(ruim)));
            while (s < ruim && double(s + 1) + boven <= laag)
                ++s;
            while (s > -ruim && double(s) + boven > laag)
                --s;
            if (tot > 0)
                zones.push_back({tot, s});
        }
        std::sort(zones.begin(), zones.end(),
                  [](const Zone &a, const Zone &b) { return a.tot < b.tot; });
        std::vector<Grens> uit;
        long van = 0;
        for (std::size_t i = 0; i <= zones.size(); ++i) {
            long grens = ruim;
            for (std::size_t j = i; j < zones.size(); ++j)
                grens = std::min(grens, zones[j].s);
            uit.push_back({van, grens});
            if (i < zones.size())
                van = zones[i].tot;
        }
        return uit;
    }

  private:
    std::vector<std::pair<double, double>> m_zones;
};

// The passages as the run meets them: those that start below the
// available height, lowest first, merged where their margins touch or
// overlap, as one floor from the lowest's foot to the highest's top.
std::vector<Doorvoer> vloeren(std::vector<Doorvoer> doorvoeren, double beschikbaar)
{
    doorvoeren.erase(std::remove_if(doorvoeren.begin(), doorvoeren.end(),
                                    [&](const Doorvoer &d) { return !(d.van < beschikbaar); }),
                     doorvoeren.end());
    std::sort(doorvoeren.begin(), doorvoeren.end(),
              [](const Doorvoer &a, const Doorvoer &b) { return a.van < b.van; });
    std::vector<Doorvoer> uit;
    for (const Doorvoer &d : doorvoeren)
        if (!uit.empty() && d.van - doorvoerMarge <= uit.back().tot + doorvoerMarge)
            uit.back().tot = std::max(uit.back().tot, d.tot);
        else
            uit.push_back(d);
    return uit;
}

// The passages of doorvoeren that make up this floor.
std::vector<Doorvoer> binnenVloer(const std::vector<Doorvoer> &doorvoeren, const Doorvoer &vloer)
{
    std::vector<Doorvoer> uit;
    for (const Doorvoer &d : doorvoeren)
        if (d.van >= vloer.van && d.tot <= vloer.tot)
            uit.push_back(d);
    return uit;
}

// Whether the run must pass this floor: its margin ends at or below the
// available height. Else the available height lies within its margins.
bool onderTop(const Doorvoer &vloer, double beschikbaar)
{
    return vloer.tot + doorvoerMarge <= beschikbaar;
}

// The limit at t.
long grensBij(const std::vector<Grens> &grenzen, long t)
{
    long g = grenzen.front().grens;
    for (const Grens &grens : grenzen)
        if (grens.van <= t)
            g = grens.grens;
    return g;
}

// The helpers of the passes over every millimetre are kept inline even in
// a build for size, the web page's, which would otherwise call them there.
#define VERSLEPING_INLINE [[gnu::always_inline]] inline

// Whether k sections under t keep within the limit g. Heights, limits and
// their sums all lie well within an int, which the compiler handles many at
// a time.
VERSLEPING_INLINE bool binnen(long t, Aantal k, long g)
{
    return std::int32_t(t) + 3 * std::int32_t(k) <= std::int32_t(g);
}

VERSLEPING_INLINE Aantal minst(Aantal a, Aantal b)
{
    return b < a ? b : a;
}

constexpr long stap0 = stap(0), stap1 = stap(1), stap2 = stap(2), stap3 = stap(3);
static_assert(soorten == 4);

// The fewest at t less a section, plus one.
inline Aantal eenMeer(const Aantal *f, long t)
{
    Aantal m = geen;
    for (std::size_t s = 0; s < soorten; ++s)
        if (t >= stap(s))
            m = minst(m, f[t - stap(s)]);
    return minst(Aantal(m + 1), geen);
}

// The same past the longest section, where every section fits under t.
VERSLEPING_INLINE Aantal eenMeerHoog(const Aantal *f, long t)
{
    const Aantal m = minst(minst(f[t - stap0], f[t - stap1]), minst(f[t - stap2], f[t - stap3]));
    return minst(Aantal(m + 1), geen);
}

// For the heights of each stretch between two limits' changes, from van to
// tot: werk(begin, eind, limits there).
template <std::size_t N, typename Werk>
void perStuk(const std::vector<Grens> (&grenzen)[N], long van, long tot, Werk werk)
{
    std::vector<long> randen{van, tot + 1};
    for (const auto &lijst : grenzen)
        for (const Grens &g : lijst)
            if (g.van > van && g.van <= tot)
                randen.push_back(g.van);
    std::sort(randen.begin(), randen.end());
    randen.erase(std::unique(randen.begin(), randen.end()), randen.end());
    for (std::size_t i = 0; i + 1 < randen.size(); ++i) {
        long g[N];
        for (std::size_t j = 0; j < N; ++j)
            g[j] = grensBij(grenzen[j], randen[i]);
        werk(randen[i], randen[i + 1] - 1, g);
    }
}

// The most sections that can stand under t: all of the shortest.
constexpr long meesteOnder(long t)
{
    return t / stap(soorten - 1) + 1;
}

// The last height up to which no count that can stand there comes near the
// limit g: the heights below need no test.
long zonderToets(long tot, long g)
{
    return g - 3 * meesteOnder(tot);
}

// The fewest sections to t below the offset, from van to tot, under the
// limit g. The loops past the longest section read only heights a section
// below, so the compiler does many heights at a time.
void stapelOnder(Aantal *f, long van, long tot, long g)
{
    for (long t = van; t <= tot && t < langste; ++t) {
        const Aantal k = eenMeer(f, t);
        f[t] = binnen(t, k, g) ? k : geen;
    }
    van = std::max(van, langste);
    const long vrij = std::min(tot, zonderToets(tot, g));
    for (long t = van; t <= vrij; ++t)
        f[t] = eenMeerHoog(f, t);
    for (long t = std::max(van, vrij + 1); t <= tot; ++t) {
        const Aantal k = eenMeerHoog(f, t);
        f[t] = binnen(t, k, g) ? k : geen;
    }
}

// The same with the offset under t: standing on the sections below at t
// under the limit voet, or one section more, a joint at t under the limit
// naad.
void stapelBoven(Aantal *f, const Aantal *onder, long van, long tot, long voet, long naad)
{
    for (long t = van; t <= tot && t < langste; ++t) {
        const Aantal k = minst(binnen(t, onder[t], voet) ? onder[t] : geen, eenMeer(f, t));
        f[t] = binnen(t, k, naad) ? k : geen;
    }
    van = std::max(van, langste);
    const long vrij = std::min(tot, zonderToets(tot, std::min(voet, naad)));
    for (long t = van; t <= vrij; ++t)
        f[t] = minst(onder[t], eenMeerHoog(f, t));
    for (long t = std::max(van, vrij + 1); t <= tot; ++t) {
        const Aantal staan = binnen(t, onder[t], voet) ? onder[t] : geen;
        const Aantal k = minst(staan, eenMeerHoog(f, t));
        f[t] = binnen(t, k, naad) ? k : geen;
    }
}

// Below the offset: the same for every row of a table, so kept for the
// next search with the same height and passages, and worked out only as
// far as a search asks. A joint at t with k sections under it spreads to
// t + 3k; the bottom is the run's fixed end, no joint.
class Onder
{
  public:
    Onder(double beschikbaar, const std::vector<Doorvoer> &doorvoeren)
        : m_beschikbaar(beschikbaar),
          m_doorvoeren(doorvoeren), m_grenzen{Verboden(doorvoeren).grenzen(0, 0)},
          m_top(long(std::floor(beschikbaar))), m_f{0}
    {
    }

    bool geldtVoor(double beschikbaar, const std::vector<Doorvoer> &doorvoeren) const
    {
        return beschikbaar == m_beschikbaar &&
               std::equal(doorvoeren.begin(), doorvoeren.end(), m_doorvoeren.begin(),
                          m_doorvoeren.end(), [](const Doorvoer &a, const Doorvoer &b) {
                              return a.van == b.van && a.tot == b.tot;
                          });
    }

    // The fewest sections to every height, worked out up to t at least.
    const std::vector<Aantal> &tot(long t)
    {
        const long klaar = long(m_f.size()) - 1;
        if (t <= klaar)
            return m_f;
        const long verder = std::min(m_top, std::max(t, 2 * klaar + langste));
        m_f.resize(std::size_t(verder) + 1, geen);
        perStuk(m_grenzen, klaar + 1, verder, [&](long van, long tot, const long *g) {
            stapelOnder(m_f.data(), van, tot, g[0]);
        });
        return m_f;
    }

  private:
    double m_beschikbaar;
    std::vector<Doorvoer> m_doorvoeren;
    std::vector<Grens> m_grenzen[1];
    long m_top;
    std::vector<Aantal> m_f;
};

// The search's arrays, kept from one search to the next: a table plans a
// build-up for each of its rows in turn, and fresh memory of this size
// costs more than the search itself. A few sets of passages are kept
// below the offset, for those a blocked run is tried without.
class Werkruimte
{
  public:
    Onder &onder(double beschikbaar, const std::vector<Doorvoer> &doorvoeren)
    {
        auto bekend = std::find_if(m_onder.begin(), m_onder.end(), [&](const auto &o) {
            return o->geldtVoor(beschikbaar, doorvoeren);
        });
        if (bekend == m_onder.end()) {
            if (m_onder.size() == bewaard)
                m_onder.pop_back();
            m_onder.insert(m_onder.begin(), std::make_unique<Onder>(beschikbaar, doorvoeren));
        } else {
            std::rotate(m_onder.begin(), bekend, bekend + 1);
        }
        return *m_onder.front();
    }

    std::vector<Aantal> boven;
    std::vector<char> merkOnder, merkBoven;

  private:
    static constexpr std::size_t bewaard = 16;
    std::vector<std::unique_ptr<Onder>> m_onder;
};

thread_local bool begonnen = false;

Werkruimte &werkruimte()
{
    thread_local Werkruimte ruimte;
    begonnen = true;
    return ruimte;
}

class Zoeker
{
  public:
    Zoeker(Verspringing versprong, double beschikbaar, double maxOver,
           const std::vector<Doorvoer> &doorvoeren)
        : m_v(versprong), m_rest(beschikbaar - versprong.verticaal), m_maxOver(maxOver),
          m_top(hoogstePast(0)), m_onderVoor(werkruimte().onder(beschikbaar, doorvoeren))
    {
        const Verboden verboden(doorvoeren);
        // The offset stands from t to t + 3k plus its height and rek; a
        // joint above it from t plus its height to that.
        m_grenzen[0] = verboden.grenzen(0, m_v.verticaal + m_v.rek);
        m_grenzen[1] = verboden.grenzen(m_v.verticaal, m_v.verticaal + m_v.rek);
        for (const Doorvoer &vloer : vloeren(doorvoeren, beschikbaar))
            if (onderTop(vloer, beschikbaar))
                m_laagsteEind = std::max(m_laagsteEind, eindBoven(vloer.tot + doorvoerMarge));
            else
                m_topVloer = vloer;
    }

    // Whether any build-up passes every passage, at the least leftover.
    bool bestaatGeheel()
    {
        if (!bestaat())
            return false;
        m_onderVoor.tot(m_top);
        vulBoven();
        return dichtstEind().has_value();
    }

    // Whether the offset can stand anywhere, clear, on sections that fit:
    // without that no build-up passes, and the search need not be made.
    bool bestaat()
    {
        for (long t = 0; t <= m_top; ++t) {
            const Aantal k = m_onderVoor.tot(t)[std::size_t(t)];
            if (k != geen && past(t, k) && voet(t) != geen)
                return true;
        }
        return false;
    }

    std::optional<Opbouw> zoek()
    {
        if (!bestaat())
            return std::nullopt;
        m_onderVoor.tot(m_top);
        vulBoven();
        if (auto eind = binnenEind())
            return terug(*eind, Opbouw::Binnen);
        if (auto eind = dichtstEind())
            return terug(*eind, Opbouw::Dichtst);
        return std::nullopt;
    }

  private:
    struct Eind
    {
        long t;
        Aantal n;
    };

    // Whether an end at t with k sections leaves room for their speling and
    // the offset's: the run fits at both depths.
    bool past(long t, long k) const { return m_rest - double(t) >= speling * k + m_v.rek; }

    // The highest end of k sections that fits.
    long hoogstePast(long k) const
    {
        long t = long(std::floor(std::clamp(m_rest - speling * k - m_v.rek, -1.0, double(ruim))));
        while (past(t + 1, k))
            ++t;
        while (t >= 0 && !past(t, k))
            --t;
        return t;
    }

    bool binnenMax(long t) const { return m_rest - double(t) <= m_maxOver; }

    // The lowest end whose top, under the 53 mm rule, is at or above h.
    long eindBoven(double h) const
    {
        const double v = m_v.verticaal;
        long t = long(std::clamp(std::ceil(h - v), 0.0, double(ruim)));
        while (t > 0 && double(t - 1) + v >= h)
            --t;
        while (t < ruim && double(t) + v < h)
            ++t;
        return t;
    }

    // The fewest sections to an end at t, its top held as a joint: clear of
    // every passage, or within the floor the available height lies in, the
    // one it cannot leave; and above every floor it must pass.
    Aantal eind(long t) const
    {
        if (t < m_laagsteEind)
            return geen;
        if (m_topVloer)
            return minst(voet(t), eenMeer(m_boven.data(), t));
        return m_boven[std::size_t(t)];
    }

    // The sections under the offset where it can stand on them at t: the
    // whole of it clear, with its own rek and their speling.
    Aantal voet(long t) const
    {
        const Aantal k = m_onder[std::size_t(t)];
        return binnen(t, k, grensBij(m_grenzen[0], t)) ? k : geen;
    }

    // With the offset under it: a joint at t stands at t plus the offset's
    // height, and spreads 3 mm for each straight section under it and the
    // offset's own rek. The offset may stand at t itself.
    void vulBoven()
    {
        // Every height is written before it is read.
        m_boven.resize(std::size_t(m_top) + 1);
        perStuk(m_grenzen, 0, m_top, [&](long van, long tot, const long *g) {
            stapelBoven(m_boven.data(), m_onder.data(), van, tot, g[0], g[1]);
        });
    }

    std::optional<Eind> binnenEind() const;
    std::optional<Eind> dichtstEind() const;
    Opbouw terug(Eind eind, Opbouw::Soort soort) const;

    Verspringing m_v;
    double m_rest;
    double m_maxOver;
    long m_top;                         // the highest end any build-up may have
    long m_laagsteEind = 0;             // and the lowest: above every floor to pass
    std::optional<Doorvoer> m_topVloer; // the floor the available height lies in
    Onder &m_onderVoor;
    const std::vector<Aantal> &m_onder = m_onderVoor.tot(0);
    std::vector<Grens> m_grenzen[2]; // the offset's foot, and a joint above it
    std::vector<Aantal> &m_boven = werkruimte().boven;
};

// The fewest sections whose end lies within the allowance and holds their
// speling, and of those the highest end.
std::optional<Zoeker::Eind> Zoeker::binnenEind() const
{
    std::optional<Eind> beste;
    for (long t = m_top; t >= m_laagsteEind && binnenMax(t); --t) {
        const Aantal n = eind(t);
        if (n != geen && past(t, n) && (!beste || n < beste->n))
            beste = Eind{t, n};
    }
    return beste;
}

// The highest end that holds its speling.
std::optional<Zoeker::Eind> Zoeker::dichtstEind() const
{
    for (long t = m_top; t >= m_laagsteEind; --t) {
        const Aantal n = eind(t);
        if (n != geen && past(t, n))
            return Eind{t, n};
    }
    return std::nullopt;
}

// Marks every height of f from which a height marked lies one section
// higher with one section more, down from those in laag, marked already:
// the ways to them, each with the fewest sections. Gives every height it
// marked, theirs too.
std::vector<long> markeerTerug(const std::vector<Aantal> &f, std::vector<char> &merk,
                               std::vector<long> laag)
{
    std::vector<long> alle = laag, volgende;
    while (!laag.empty()) {
        volgende.clear();
        for (const long t : laag)
            for (std::size_t s = 0; s < soorten; ++s) {
                const long p = t - stap(s);
                if (p >= 0 && !merk[std::size_t(p)] && f[std::size_t(p)] != geen &&
                    f[std::size_t(p)] + 1 == f[std::size_t(t)]) {
                    merk[std::size_t(p)] = 1;
                    volgende.push_back(p);
                }
            }
        alle.insert(alle.end(), volgende.begin(), volgende.end());
        laag.swap(volgende);
    }
    return alle;
}

// From t, the longest section at each step to a marked height with one
// section more, until the end.
std::vector<int> vooruit(const std::vector<Aantal> &f, const std::vector<char> &merk, long t,
                         long eind, Aantal n)
{
    std::vector<int> uit;
    // Where no step goes on, the marks slipped: it stops rather than hold
    // the program.
    for (bool verder = true; t != eind && verder;) {
        verder = false;
        for (std::size_t s = 0; s < soorten && !verder; ++s) {
            const long h = t + stap(s);
            const bool laatste = h == eind && f[std::size_t(t)] + 1 == n;
            verder = laatste || (h < eind && merk[std::size_t(h)] &&
                                 f[std::size_t(h)] == f[std::size_t(t)] + 1);
            if (verder) {
                t = h;
                uit.push_back(sectielengtes[s]);
            }
        }
    }
    return uit;
}

Opbouw Zoeker::terug(Eind eind, Opbouw::Soort soort) const
{
    // Above the offset: the heights from which the end is reached, the
    // last step onto it too where it is no joint.
    std::vector<char> &boven = werkruimte().merkBoven;
    if (boven.size() <= std::size_t(eind.t))
        boven.resize(std::size_t(eind.t) + 1, 0);
    std::vector<long> laatste;
    const auto merk = [&](long t) {
        if (!boven[std::size_t(t)]) {
            boven[std::size_t(t)] = 1;
            laatste.push_back(t);
        }
    };
    if (m_boven[std::size_t(eind.t)] == eind.n)
        merk(eind.t);
    else
        for (std::size_t s = 0; s < soorten; ++s) {
            const long p = eind.t - stap(s);
            if (p >= 0 && m_boven[std::size_t(p)] + 1 == eind.n)
                merk(p);
        }
    // The offset as low as it goes: a foot the way above starts from with
    // as many sections as stand under it, or the end itself.
    long laagste = eind.t;
    const std::vector<long> overBoven = markeerTerug(m_boven, boven, laatste);
    for (const long t : overBoven)
        if (voet(t) == m_boven[std::size_t(t)])
            laagste = std::min(laagste, t);
    std::vector<char> &onder = werkruimte().merkOnder;
    if (onder.size() <= std::size_t(laagste))
        onder.resize(std::size_t(laagste) + 1, 0);
    onder[std::size_t(laagste)] = 1;
    const std::vector<long> overOnder = markeerTerug(m_onder, onder, {laagste});

    Opbouw uit;
    uit.soort = soort;
    uit.onder = vooruit(m_onder, onder, 0, laagste, m_onder[std::size_t(laagste)]);
    uit.boven = vooruit(m_boven, boven, laagste, eind.t, eind.n);
    uit.over = m_rest - double(eind.t);
    // The top from its 53 mm place to its 50 mm place.
    const double top = double(eind.t) + m_v.verticaal;
    if (m_topVloer && top + speling * eind.n + m_v.rek > m_topVloer->van - doorvoerMarge)
        uit.topIn = m_topVloer;
    // The marks are kept clear between searches, so that none clears the
    // whole run.
    for (const long t : overBoven)
        boven[std::size_t(t)] = 0;
    for (const long t : overOnder)
        onder[std::size_t(t)] = 0;
    return uit;
}

std::optional<Opbouw> zoek(Verspringing versprong, double beschikbaar, double maxOver,
                           const std::vector<Doorvoer> &doorvoeren)
{
    return Zoeker(versprong, beschikbaar, maxOver, doorvoeren).zoek();
}

bool bestaat(Verspringing versprong, double beschikbaar, const std::vector<Doorvoer> &doorvoeren)
{
    return Zoeker(versprong, beschikbaar, 0, doorvoeren).bestaatGeheel();
}

// Where no build-up passes: the floor that stops the run. One that no
// section can span, else one that alone leaves none, else one without
// which there is one.
void noemBlokkade(Opbouw &geen, Verspringing versprong, double beschikbaar,
                  const std::vector<Doorvoer> &doorvoeren)
{
    const std::vector<Doorvoer> alle = vloeren(doorvoeren, beschikbaar);
    for (const Doorvoer &vloer : alle)
        if (onderTop(vloer, beschikbaar) &&
            vloer.tot + doorvoerMarge - std::max(vloer.van - doorvoerMarge, 0.0) >
                double(langste)) {
            geen.geblokt = vloer;
            geen.teDik = true;
            return;
        }
    for (const Doorvoer &vloer : alle)
        if (!bestaat(versprong, beschikbaar, binnenVloer(doorvoeren, vloer))) {
            geen.geblokt = vloer;
            return;
        }
    for (const Doorvoer &vloer : alle) {
        std::vector<Doorvoer> zonder;
        for (const Doorvoer &d : doorvoeren)
            if (!(d.van >= vloer.van && d.tot <= vloer.tot))
                zonder.push_back(d);
        if (bestaat(versprong, beschikbaar, zonder)) {
            geen.geblokt = vloer;
            return;
        }
    }
    if (!alle.empty())
        geen.geblokt = alle.front();
}

// Where what is left is more than allowed because the sections that could
// bring it within need more speling than that: how many they are.
std::optional<int> spelingTekort(Verspringing versprong, double rest, double maxOver)
{
    const int nodig = int(std::max(0.0, std::ceil((rest - maxOver) / double(langste))));
    if (speling * nodig + versprong.rek > maxOver)
        return nodig;
    return std::nullopt;
}

} // namespace

Verspringing verspringing(const Sectiekeuze &keuze)
{
    return {keuze.verschuiving.verticaal,
            speling * keuze.secties() * std::cos(naarRadialen(keuze.hoek))};
}

double Opbouw::voet() const
{
    double som = 0;
    for (const int l : onder)
        som += l - insteek;
    return som;
}

Opbouw bouwOp(Verspringing versprong, double beschikbaar, double maxOver,
              const std::vector<Doorvoer> &doorvoeren)
{
    const double rest = beschikbaar - versprong.verticaal;
    Opbouw geen;
    if (!(rest >= versprong.rek)) {
        geen.soort = Opbouw::TeKlein;
        return geen;
    }
    geen.soort = Opbouw::Geblokt;
    const auto eindig = [](const Doorvoer &d) { return std::isfinite(d.van + d.tot); };
    if (!(beschikbaar <= grootsteBeschikbaar) ||
        !std::all_of(doorvoeren.begin(), doorvoeren.end(), eindig))
        return geen;
    // A passage from the available height up lies beyond the run.
    std::vector<Doorvoer> eronder;
    for (const Doorvoer &d : doorvoeren)
        if (d.van < beschikbaar)
            eronder.push_back(d);
    if (auto opbouw = zoek(versprong, beschikbaar, maxOver, eronder)) {
        if (opbouw->soort == Opbouw::Dichtst)
            opbouw->spelingTekort = spelingTekort(versprong, rest, maxOver);
        return *opbouw;
    }
    noemBlokkade(geen, versprong, beschikbaar, eronder);
    return geen;
}

bool opbouwBegonnen()
{
    return begonnen;
}

} // namespace versleping
