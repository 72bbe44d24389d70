// The build-up of a run between two fixed points: the rules in their order,
// held to a plain search that tries every order of sections.
#include "opbouw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <sstream>
#include <tuple>

using versleping::bouwOp;
using versleping::Doorvoer;
using versleping::Opbouw;

namespace {

std::string rij(const std::vector<int> &lengtes)
{
    std::string uit;
    for (const int l : lengtes)
        uit += (uit.empty() ? "" : " ") + std::to_string(l);
    return uit;
}

// "onder | boven | over", or how it fails.
std::string beschrijf(const Opbouw &o)
{
    std::ostringstream uit;
    switch (o.soort) {
    case Opbouw::TeKlein:
        return "te klein";
    case Opbouw::Geblokt:
        uit << "geblokt " << (o.geblokt ? long(*o.geblokt) : -1L);
        return uit.str();
    case Opbouw::Dichtst:
        uit << "dichtst ";
        break;
    case Opbouw::Binnen:
        break;
    }
    uit << rij(o.onder) << " | " << rij(o.boven) << " | " << o.over;
    return uit.str();
}

// --- the plain search ---

constexpr int lengtes[] = {1000, 500, 330, 200};

struct Kandidaat
{
    std::vector<int> onder, boven;
    double over;
    double voet;
};

bool vrij(const std::vector<Doorvoer> &doorvoeren, double laag, double hoog)
{
    for (const Doorvoer &d : doorvoeren)
        if (hoog > d.van - 50 && laag < d.tot + 50)
            return false;
    return true;
}

// Every joint of this stack clear, the offset too; the run's ends are no joints.
bool houdtVrij(const std::vector<int> &onder, const std::vector<int> &boven, double verticaal,
               const std::vector<Doorvoer> &doorvoeren)
{
    double hoogte = 0;
    int eronder = 0;
    for (const int l : onder) {
        hoogte += l - 53;
        ++eronder;
        if (!vrij(doorvoeren, hoogte, hoogte + 3 * eronder))
            return false;
    }
    if (!vrij(doorvoeren, hoogte, hoogte + verticaal + 3 * eronder))
        return false;
    hoogte += verticaal;
    for (std::size_t i = 0; i + 1 < boven.size(); ++i) {
        hoogte += boven[i] - 53;
        ++eronder;
        if (!vrij(doorvoeren, hoogte, hoogte + 3 * eronder))
            return false;
    }
    return true;
}

std::vector<int> samen(const Kandidaat &k)
{
    auto alle = k.onder;
    alle.insert(alle.end(), k.boven.begin(), k.boven.end());
    return alle;
}

// Every order of every number of sections that fits, split at every place.
Opbouw zoekAlles(double verticaal, double beschikbaar, double maxOver,
                 const std::vector<Doorvoer> &doorvoeren)
{
    const double rest = beschikbaar - verticaal;
    Opbouw uit;
    if (rest < 0) {
        uit.soort = Opbouw::TeKlein;
        return uit;
    }
    std::vector<Kandidaat> goed;
    for (int n = 0; 150 * n <= rest; ++n) {
        std::vector<int> reeks(std::size_t(n), 0);
        for (long code = 0; code < (1L << (2 * n)); ++code) {
            double som = 0;
            for (int i = 0; i < n; ++i) {
                reeks[std::size_t(i)] = lengtes[(code >> (2 * i)) & 3];
                som += reeks[std::size_t(i)] - 53;
            }
            const double over = rest - som;
            if (over < 3 * n)
                continue;
            for (int k = 0; k <= n; ++k) {
                Kandidaat c{
                    {reeks.begin(), reeks.begin() + k}, {reeks.begin() + k, reeks.end()}, over, 0};
                for (const int l : c.onder)
                    c.voet += l - 53;
                if (houdtVrij(c.onder, c.boven, verticaal, doorvoeren))
                    goed.push_back(c);
            }
        }
    }
    const auto lang = [](const Kandidaat &a, const Kandidaat &b) {
        const auto x = samen(a), y = samen(b);
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                            [](int l, int r) { return l > r; });
    };
    const auto aantal = [](const Kandidaat &k) { return k.onder.size() + k.boven.size(); };
    const bool binnen = std::any_of(goed.begin(), goed.end(),
                                    [&](const Kandidaat &k) { return k.over <= maxOver; });
    if (goed.empty()) {
        uit.soort = Opbouw::Geblokt;
        return uit;
    }
    std::vector<Kandidaat> keus;
    for (const Kandidaat &k : goed)
        if (!binnen || k.over <= maxOver)
            keus.push_back(k);
    const auto beste =
        std::min_element(keus.begin(), keus.end(), [&](const auto &a, const auto &b) {
            const auto sa = binnen ? std::tuple(double(aantal(a)), a.over, a.voet)
                                   : std::tuple(a.over, double(aantal(a)), a.voet);
            const auto sb = binnen ? std::tuple(double(aantal(b)), b.over, b.voet)
                                   : std::tuple(b.over, double(aantal(b)), b.voet);
            if (sa != sb)
                return sa < sb;
            return lang(a, b);
        });
    uit.soort = binnen ? Opbouw::Binnen : Opbouw::Dichtst;
    uit.onder = beste->onder;
    uit.boven = beste->boven;
    uit.over = beste->over;
    return uit;
}

} // namespace

TEST(Opbouw, DeRegelsInHunVolgorde)
{
    struct Geval
    {
        const char *naam;
        double verticaal, beschikbaar, maxOver;
        std::vector<Doorvoer> doorvoeren;
        const char *verwacht;
    };
    const Geval gevallen[] = {
        {"past precies", 463, 463, 50, {}, " |  | 0"},
        {"te klein", 463, 462, 50, {}, "te klein"},
        {"een van 1000 boven", 463, 463 + 947 + 3, 50, {}, " | 1000 | 3"},
        // 3 mm a section: 947 + 447 leaves 6, enough for two.
        {"twee, de langste onder", 463, 463 + 947 + 447 + 6, 50, {}, " | 1000 500 | 6"},
        // One short: three sections, the fewest that leave room for theirs.
        {"een te weinig speling", 463, 463 + 947 + 447 + 5, 50, {}, " | 1000 330 200 | 28"},
        {"maximaal 0 over", 463, 463, 0, {}, " |  | 0"},
        {"maximaal 0, terugval", 463, 463 + 947 + 3, 0, {}, "dichtst  | 1000 | 3"},
        // A passage over the top of the offset: the offset goes up a section.
        {"doorvoer boven de versleping", 463, 463 + 947 + 10, 50, {{480, 600}}, "1000 |  | 10"},
        {"de versleping kan er niet langs", 463, 600, 200, {{100, 200}}, "geblokt 0"},
        // No stretch between the passages holds the offset, named at once:
        // without the second there would be one.
        {"geen ruimte tussen de doorvoeren",
         5916,
         20000,
         50,
         {{2400, 2650}, {5100, 5400}, {9000, 9300}, {14000, 14250}},
         "geblokt 1"},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(beschrijf(bouwOp(g.verticaal, g.beschikbaar, g.maxOver, g.doorvoeren)),
                  g.verwacht)
            << g.naam;
}

// Long runs are answered at once, with the fewest sections.
TEST(Opbouw, HonderdMeter)
{
    const auto begin = std::chrono::steady_clock::now();
    const Opbouw o = bouwOp(1329, 100000, 50, {{20000, 20300}, {50000, 50250}});
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    EXPECT_EQ(o.soort, Opbouw::Dichtst);
    EXPECT_GE(o.over, 3 * o.secties());
    EXPECT_LT(ms, 2000) << "a time limit only against a search that grows without bound";
}

// Random heights and passages small enough to search every order.
TEST(Opbouw, ZoalsAllesProberen)
{
    std::mt19937 toeval(20261213);
    const double maxima[] = {0, 3, 10, 50, 120, 400};
    for (int geval = 0; geval < 600; ++geval) {
        const double verticaal = std::uniform_int_distribution<int>(0, 800)(toeval);
        const double beschikbaar =
            verticaal + std::uniform_int_distribution<int>(-20, 1200)(toeval);
        const double maxOver = maxima[std::uniform_int_distribution<int>(0, 5)(toeval)];
        std::vector<Doorvoer> doorvoeren;
        const int aantal = std::uniform_int_distribution<int>(0, 2)(toeval);
        double van = 0;
        for (int i = 0; i < aantal; ++i) {
            van += std::uniform_int_distribution<int>(50, 700)(toeval);
            const double tot = van + std::uniform_int_distribution<int>(20, 300)(toeval);
            doorvoeren.push_back({van, tot});
            van = tot;
        }
        const Opbouw gevonden = bouwOp(verticaal, beschikbaar, maxOver, doorvoeren);
        const Opbouw alles = zoekAlles(verticaal, beschikbaar, maxOver, doorvoeren);
        std::ostringstream wat;
        wat << "V " << verticaal << ", H " << beschikbaar << ", max " << maxOver;
        for (const Doorvoer &d : doorvoeren)
            wat << ", " << d.van << "-" << d.tot;
        if (alles.soort == Opbouw::Geblokt)
            EXPECT_EQ(gevonden.soort, Opbouw::Geblokt) << wat.str();
        else
            EXPECT_EQ(beschrijf(gevonden), beschrijf(alles)) << wat.str();
    }
}

// Found by fuzzing, each once taking minutes: passages that leave the offset
// room somewhere but no way to reach it, or no way past them above it. The
// answer comes at once: blocked, or the least that can stand.
TEST(Opbouw, GeenWegLangsDeDoorvoeren)
{
    // A floor from 7 to 6000 mm: nothing can stand under the offset.
    const Opbouw onder = bouwOp(1030, 60000, 0, {{7, 6000}});
    EXPECT_EQ(onder.soort, Opbouw::Geblokt);
    // A floor from 600 to 2007 mm over a low offset: no joint can pass it,
    // so one 1000 on top, whose end is no joint, and the rest left over.
    const Opbouw boven = bouwOp(463, 6000, 50, {{600, 2007}});
    EXPECT_EQ(boven.soort, Opbouw::Dichtst);
    EXPECT_EQ(boven.boven, std::vector<int>{1000});
    EXPECT_EQ(boven.over, 6000 - 463 - 947);
}
