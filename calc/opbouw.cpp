#include "opbouw.h"

#include "secties.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>

namespace versleping {

namespace {

// What the sections of one straight run add to the height.
double runLengte(const std::vector<int> &run)
{
    double som = 0;
    for (const int l : run)
        som += l - insteek;
    return som;
}

// How much higher each straight section under a joint puts it if the
// sections sit 50 mm deep rather than 53.
constexpr double speling = insteek - 50;

double nuttig(std::size_t soort)
{
    return sectielengtes[soort] - insteek;
}

using Aantallen = std::array<int, 4>;

// The heights no joint may take: each passage widened by the margin.
struct Verboden
{
    std::vector<std::pair<double, double>> zones;

    explicit Verboden(const std::vector<Doorvoer> &doorvoeren)
    {
        for (const Doorvoer &d : doorvoeren)
            zones.emplace_back(d.van - doorvoerMarge, d.tot + doorvoerMarge);
    }

    // Whether anything spanning [laag, hoog] stays clear of every zone; a
    // face at exactly the margin is clear.
    bool vrij(double laag, double hoog) const
    {
        return std::all_of(zones.begin(), zones.end(),
                           [&](const auto &z) { return hoog <= z.first || laag >= z.second; });
    }

    // Whether the offset has a stretch clear of every passage as high as
    // itself anywhere between the bottom and the top: without one no
    // build-up is worth looking for.
    bool ruimteVoor(double verticaal, double beschikbaar) const
    {
        auto grenzen = zones;
        std::sort(grenzen.begin(), grenzen.end());
        double vanaf = 0;
        for (const auto &[laag, hoog] : grenzen) {
            if (std::min(laag, beschikbaar) - vanaf >= verticaal)
                return true;
            vanaf = std::max(vanaf, hoog);
        }
        return beschikbaar - vanaf >= verticaal;
    }

    // A joint at this height under the 53 mm rule, with this many straight
    // sections under it.
    bool naadVrij(double hoogte, int eronder) const
    {
        return vrij(hoogte, hoogte + speling * eronder);
    }

    // Which whole heights a build-up can reach with every joint clear, worked
    // out once before the search so that it never tries in vain: for each
    // height the fewest straight sections that stack from the bottom to it
    // (fewer sections spread their joints less, so the fewest is the way if
    // any is), the same above the offset set on every foot it fits on, and
    // where a run may end (its end is no joint). Without passages every
    // height can be reached and nothing is worked out.
    void telOp(double beschikbaar, double verticaal)
    {
        m_onder.clear();
        m_eind.clear();
        if (zones.empty() || !(beschikbaar >= 0))
            return;
        const std::size_t aantal = std::size_t(beschikbaar) + 1;
        const std::vector<double> ruimte = ruimteTot(aantal);
        const auto stapel = [&](std::vector<int> &fewest, std::vector<char> *einden) {
            for (std::size_t h = 0; h < aantal; ++h) {
                if (fewest[h] == geen)
                    continue;
                const int k = fewest[h] + 1;
                for (std::size_t soort = 0; soort < sectielengtes.size(); ++soort) {
                    const std::size_t hoger = h + std::size_t(nuttig(soort));
                    if (hoger >= aantal)
                        continue;
                    if (einden)
                        (*einden)[hoger] = 1;
                    if (k < fewest[hoger] && speling * k <= ruimte[hoger])
                        fewest[hoger] = k;
                }
            }
        };
        m_onder.assign(aantal, geen);
        m_onder[0] = 0;
        stapel(m_onder, nullptr);
        std::vector<int> boven(aantal, geen);
        m_eind.assign(aantal, 0);
        const auto v = std::size_t(verticaal);
        for (std::size_t voet = 0; voet + v < aantal; ++voet)
            if (m_onder[voet] != geen && verticaal + speling * m_onder[voet] <= ruimte[voet]) {
                boven[voet + v] = std::min(boven[voet + v], m_onder[voet]);
                m_eind[voet + v] = 1;
            }
        stapel(boven, &m_eind);
    }

    // Whether the sections under an offset can end at this foot with every
    // joint clear, as far as telOp worked it out.
    bool voetBereikbaar(double voet) const
    {
        if (m_onder.empty())
            return true;
        const auto h = std::size_t(voet);
        return h < m_onder.size() && m_onder[h] != geen;
    }

    // Whether a run can end at this height, its joints clear on the way.
    bool eindBereikbaar(double eind) const
    {
        if (m_eind.empty())
            return true;
        const auto h = std::size_t(eind);
        return h < m_eind.size() && m_eind[h];
    }

    bool ergensEenEind() const
    {
        return m_eind.empty() || std::find(m_eind.begin(), m_eind.end(), 1) != m_eind.end();
    }

    // A search may first go without telOp, within a number of steps: where
    // joints are hard to keep clear it runs out, and starts again with it.
    void begroot(long stappen)
    {
        m_budget = stappen;
        m_stappen = 0;
    }
    bool stap() const { return m_budget < 0 || ++m_stappen <= m_budget; }
    bool op() const { return m_budget >= 0 && m_stappen > m_budget; }

  private:
    // For each whole height, how far a joint there may spread upwards
    // before it meets a passage's margin (below 0: not at all): the lowest
    // start among the passages not yet wholly below it.
    std::vector<double> ruimteTot(std::size_t aantal) const
    {
        auto opTop = zones;
        std::sort(opTop.begin(), opTop.end(),
                  [](const auto &a, const auto &b) { return a.second < b.second; });
        std::vector<double> laagsteVanaf(opTop.size() + 1, std::numeric_limits<double>::infinity());
        for (std::size_t i = opTop.size(); i-- > 0;)
            laagsteVanaf[i] = std::min(laagsteVanaf[i + 1], opTop[i].first);
        std::vector<double> ruimte(aantal);
        for (std::size_t h = 0, i = 0; h < aantal; ++h) {
            while (i < opTop.size() && opTop[i].second <= double(h))
                ++i;
            ruimte[h] = laagsteVanaf[i] - double(h);
        }
        return ruimte;
    }

    static constexpr int geen = std::numeric_limits<int>::max();
    std::vector<int> m_onder; // the fewest sections to each height below the offset
    std::vector<char> m_eind; // where a run can end
    long m_budget = -1;
    mutable long m_stappen = 0;
};

// The sections of one straight run in the order that puts the longer ones
// lowest while every joint in it stays clear, or nothing. The run starts at
// begin with eronder straight sections already under it; laatsteIsEinde: its
// last top is the run's fixed end, not a joint.
class Volgorde
{
  public:
    Volgorde(const Verboden &verboden, double begin, int eronder, bool laatsteIsEinde)
        : m_verboden(verboden), m_begin(begin), m_eronder(eronder), m_einde(laatsteIsEinde)
    {
    }

    std::optional<std::vector<int>> zoek(Aantallen aantallen)
    {
        m_totaal = aantallen[0] + aantallen[1] + aantallen[2] + aantallen[3];
        m_mislukt.clear();
        std::vector<int> rij;
        if (!plaats(aantallen, m_begin, rij))
            return std::nullopt;
        return rij;
    }

  private:
    static long long sleutel(const Aantallen &a)
    {
        long long s = 0;
        for (const int n : a)
            s = s * 100003 + n;
        return s;
    }

    bool plaats(Aantallen &rest, double hoogte, std::vector<int> &rij)
    {
        if (int(rij.size()) == m_totaal)
            return true;
        if (!m_verboden.stap())
            return false;
        if (m_mislukt.count(sleutel(rest)))
            return false;
        for (std::size_t soort = 0; soort < sectielengtes.size(); ++soort) {
            if (rest[soort] == 0)
                continue;
            const double top = hoogte + nuttig(soort);
            const int onder = m_eronder + int(rij.size()) + 1;
            const bool laatste = int(rij.size()) + 1 == m_totaal;
            if (!(laatste && m_einde) && !m_verboden.naadVrij(top, onder))
                continue;
            --rest[soort];
            rij.push_back(sectielengtes[soort]);
            if (plaats(rest, top, rij))
                return true;
            rij.pop_back();
            ++rest[soort];
        }
        m_mislukt.insert(sleutel(rest));
        return false;
    }

    const Verboden &m_verboden;
    double m_begin;
    int m_eronder;
    bool m_einde;
    int m_totaal = 0;
    std::set<long long> m_mislukt;
};

// What the straight sections of a build-up add to the height.
double rechtLengte(const Opbouw &o)
{
    return runLengte(o.onder) + runLengte(o.boven);
}

double lengteVan(const Aantallen &a)
{
    double som = 0;
    for (std::size_t s = 0; s < a.size(); ++s)
        som += a[s] * nuttig(s);
    return som;
}

// Bottom up, the first place where one has the longer section.
bool langerOnder(const Opbouw &a, const Opbouw &b)
{
    std::vector<int> x = a.onder, y = b.onder;
    x.insert(x.end(), a.boven.begin(), a.boven.end());
    y.insert(y.end(), b.boven.begin(), b.boven.end());
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                        [](int l, int r) { return l > r; });
}

// The best way to stack these sections around the offset: the offset as
// low as it goes, then the longer sections lower down; nothing when no way
// keeps every passage clear.
std::optional<Opbouw> schik(const Aantallen &aantallen, double verticaal, const Verboden &verboden)
{
    std::optional<Opbouw> beste;
    Aantallen onder{};
    for (onder[0] = 0; onder[0] <= aantallen[0]; ++onder[0])
        for (onder[1] = 0; onder[1] <= aantallen[1]; ++onder[1])
            for (onder[2] = 0; onder[2] <= aantallen[2]; ++onder[2])
                for (onder[3] = 0; onder[3] <= aantallen[3]; ++onder[3]) {
                    const double voet = lengteVan(onder);
                    if (beste && voet > beste->voet())
                        continue;
                    const int nOnder = onder[0] + onder[1] + onder[2] + onder[3];
                    if (!verboden.voetBereikbaar(voet) ||
                        !verboden.vrij(voet, voet + verticaal + speling * nOnder))
                        continue;
                    auto rijOnder = Volgorde(verboden, 0, 0, false).zoek(onder);
                    if (!rijOnder)
                        continue;
                    Aantallen boven;
                    for (std::size_t s = 0; s < boven.size(); ++s)
                        boven[s] = aantallen[s] - onder[s];
                    auto rijBoven = Volgorde(verboden, voet + verticaal, nOnder, true).zoek(boven);
                    if (!rijBoven)
                        continue;
                    Opbouw kandidaat;
                    kandidaat.onder = std::move(*rijOnder);
                    kandidaat.boven = std::move(*rijBoven);
                    if (!beste || voet < beste->voet() || langerOnder(kandidaat, *beste))
                        beste = std::move(kandidaat);
                }
    return beste;
}

// Every way to make n sections whose length lies in [laagste, hoogste],
// the longest first.
std::vector<Aantallen> combinaties(int n, double laagste, double hoogste)
{
    // length = 147 n + 800 a + 300 b + 130 c, with d = n - a - b - c
    std::vector<Aantallen> uit;
    const double basis = n * nuttig(3);
    const double stap[3] = {nuttig(0) - nuttig(3), nuttig(1) - nuttig(3), nuttig(2) - nuttig(3)};
    for (int a = 0; a <= n; ++a)
        for (int b = 0; a + b <= n; ++b) {
            const double vast = basis + a * stap[0] + b * stap[1];
            const int cLaag = std::max(0, int(std::ceil((laagste - vast) / stap[2])));
            const int cHoog = std::min(n - a - b, int(std::floor((hoogste - vast) / stap[2])));
            for (int c = cLaag; c <= cHoog; ++c)
                uit.push_back({a, b, c, n - a - b - c});
        }
    std::sort(uit.begin(), uit.end(),
              [](const Aantallen &x, const Aantallen &y) { return lengteVan(x) > lengteVan(y); });
    return uit;
}

// Of the ways to make n sections with a length in [laagste, hoogste], those
// of the greatest length that can be stacked, stacked the best way.
std::optional<Opbouw> besteVan(int n, double laagste, double hoogste, double verticaal,
                               const Verboden &verboden)
{
    std::optional<Opbouw> beste;
    double lengte = -1;
    for (const Aantallen &a : combinaties(n, laagste, hoogste)) {
        if (beste && lengteVan(a) < lengte)
            break;
        if (!verboden.eindBereikbaar(verticaal + lengteVan(a)))
            continue;
        auto opbouw = schik(a, verticaal, verboden);
        if (verboden.op())
            return std::nullopt;
        if (!opbouw)
            continue;
        if (!beste || opbouw->voet() < beste->voet() ||
            (opbouw->voet() == beste->voet() && langerOnder(*opbouw, *beste))) {
            beste = std::move(opbouw);
            lengte = lengteVan(a);
        }
    }
    return beste;
}

std::optional<Opbouw> zoekMet(double verticaal, double rest, double maxOver,
                              const Verboden &verboden)
{
    // Within maxOver: every straight section needs 3 mm of it.
    for (int n = 0; speling * n <= maxOver && nuttig(3) * n + speling * n <= rest; ++n) {
        auto opbouw = besteVan(n, rest - maxOver, rest - speling * n, verticaal, verboden);
        if (verboden.op())
            return std::nullopt;
        if (opbouw) {
            opbouw->over = rest - rechtLengte(*opbouw);
            opbouw->soort = Opbouw::Binnen;
            return opbouw;
        }
    }
    // Else the least leftover that fits either way, with the fewest sections.
    std::optional<Opbouw> beste;
    for (int n = 0; nuttig(3) * n + speling * n <= rest; ++n) {
        const double best = beste ? beste->over : std::numeric_limits<double>::infinity();
        if (speling * n >= best)
            break;
        if (rest - nuttig(0) * n >= best)
            continue;
        const double laagste = std::max(0.0, best == std::numeric_limits<double>::infinity()
                                                 ? 0.0
                                                 : std::nextafter(rest - best, rest));
        auto opbouw = besteVan(n, laagste, rest - speling * n, verticaal, verboden);
        if (verboden.op())
            return std::nullopt;
        if (opbouw) {
            opbouw->over = rest - rechtLengte(*opbouw);
            if (opbouw->over < best) {
                opbouw->soort = Opbouw::Dichtst;
                beste = std::move(opbouw);
            }
        }
    }
    return beste;
}

// Steps of the plain search, for each millimetre of the rest, before it
// starts again knowing which heights can be reached: more than a search
// takes where the passages leave room, far fewer than trying every build-up
// in vain.
constexpr double stappenPerMm = 2;

std::optional<Opbouw> zoek(double verticaal, double rest, double maxOver, Verboden verboden)
{
    if (!verboden.ruimteVoor(verticaal, rest + verticaal))
        return std::nullopt;
    verboden.begroot(20000 + long(stappenPerMm * rest));
    auto opbouw = zoekMet(verticaal, rest, maxOver, verboden);
    if (!verboden.op())
        return opbouw;
    // Where no run can end with its joints clear, no build-up is worth
    // looking for; otherwise only those whose end can be reached.
    verboden.begroot(-1);
    verboden.telOp(rest + verticaal, verticaal);
    if (!verboden.ergensEenEind())
        return std::nullopt;
    return zoekMet(verticaal, rest, maxOver, verboden);
}

} // namespace

double Opbouw::voet() const
{
    return runLengte(onder);
}

Opbouw bouwOp(double verticaal, double beschikbaar, double maxOver,
              const std::vector<Doorvoer> &doorvoeren)
{
    const double rest = beschikbaar - verticaal;
    Opbouw geen;
    if (!(rest >= 0)) {
        geen.soort = Opbouw::TeKlein;
        return geen;
    }
    if (auto opbouw = zoek(verticaal, rest, maxOver, Verboden(doorvoeren)))
        return *opbouw;
    // Name a passage that cannot be kept clear: one that alone blocks every
    // build-up, else one without which a build-up is found.
    geen.soort = Opbouw::Geblokt;
    for (std::size_t i = 0; i < doorvoeren.size() && !geen.geblokt; ++i)
        if (!zoek(verticaal, rest, maxOver, Verboden({doorvoeren[i]})))
            geen.geblokt = i;
    for (std::size_t i = 0; i < doorvoeren.size() && !geen.geblokt; ++i) {
        auto zonder = doorvoeren;
        zonder.erase(zonder.begin() + std::ptrdiff_t(i));
        if (zoek(verticaal, rest, maxOver, Verboden(zonder)))
            geen.geblokt = i;
    }
    if (!geen.geblokt && !doorvoeren.empty())
        geen.geblokt = 0;
    return geen;
}

} // namespace versleping
