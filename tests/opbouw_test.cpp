// The build-up of a run between two fixed points: the rules in their order,
// held to a plain search that tries every order of sections.
#include "opbouw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <tuple>

using versleping::bouwOp;
using versleping::Doorvoer;
using versleping::Opbouw;
using versleping::Verspringing;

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

// Every joint of this stack clear at either depth, the offset too: each
// section under a height may put it 3 mm higher, those between the bends
// by rek together. The bottom is no joint, nor the top where einde.
bool houdtVrij(const std::vector<int> &onder, const std::vector<int> &boven, Verspringing v,
               const std::vector<Doorvoer> &doorvoeren, bool einde)
{
    double hoogte = 0;
    int eronder = 0;
    for (const int l : onder) {
        hoogte += l - 53;
        ++eronder;
        if (!vrij(doorvoeren, hoogte, hoogte + 3 * eronder))
            return false;
    }
    if (!vrij(doorvoeren, hoogte, hoogte + v.verticaal + 3 * eronder + v.rek))
        return false;
    hoogte += v.verticaal;
    for (std::size_t i = 0; i < boven.size(); ++i) {
        hoogte += boven[i] - 53;
        ++eronder;
        if ((i + 1 < boven.size() || !einde) &&
            !vrij(doorvoeren, hoogte, hoogte + 3 * eronder + v.rek))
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

// Every order of every number of sections that fits at both depths, split
// at every place. Within maxOver the top is the run's fixed end; beyond it
// what fills the rest meets the top, which is then held to the passages.
// Which of the last two rules had to choose: the offset's height, and the
// order of the sections.
struct Beslist
{
    bool voet = false;
    bool volgorde = false;
};

Opbouw zoekAlles(Verspringing v, double beschikbaar, double maxOver,
                 const std::vector<Doorvoer> &doorvoeren, Beslist *beslist = nullptr)
{
    const double rest = beschikbaar - v.verticaal;
    Opbouw uit;
    if (rest < v.rek) {
        uit.soort = Opbouw::TeKlein;
        return uit;
    }
    std::vector<Kandidaat> binnen, buiten;
    for (int n = 0; 150 * n <= rest; ++n) {
        std::vector<int> reeks(std::size_t(n), 0);
        for (long code = 0; code < (1L << (2 * n)); ++code) {
            double som = 0;
            for (int i = 0; i < n; ++i) {
                reeks[std::size_t(i)] = lengtes[(code >> (2 * i)) & 3];
                som += reeks[std::size_t(i)] - 53;
            }
            const double over = rest - som;
            if (over < 3 * n + v.rek)
                continue;
            for (int k = 0; k <= n; ++k) {
                Kandidaat c{
                    {reeks.begin(), reeks.begin() + k}, {reeks.begin() + k, reeks.end()}, over, 0};
                for (const int l : c.onder)
                    c.voet += l - 53;
                if (over <= maxOver && houdtVrij(c.onder, c.boven, v, doorvoeren, true))
                    binnen.push_back(c);
                if (houdtVrij(c.onder, c.boven, v, doorvoeren, false))
                    buiten.push_back(c);
            }
        }
    }
    const auto lang = [](const Kandidaat &a, const Kandidaat &b) {
        const auto x = samen(a), y = samen(b);
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                            [](int l, int r) { return l > r; });
    };
    const auto aantal = [](const Kandidaat &k) { return double(k.onder.size() + k.boven.size()); };
    const bool isBinnen = !binnen.empty();
    const auto &keus = isBinnen ? binnen : buiten;
    if (keus.empty()) {
        uit.soort = Opbouw::Geblokt;
        return uit;
    }
    const auto sleutel = [&](const Kandidaat &k) {
        return isBinnen ? std::tuple(aantal(k), k.over, k.voet)
                        : std::tuple(k.over, aantal(k), k.voet);
    };
    const auto beste =
        std::min_element(keus.begin(), keus.end(), [&](const auto &a, const auto &b) {
            if (sleutel(a) != sleutel(b))
                return sleutel(a) < sleutel(b);
            return lang(a, b);
        });
    if (beslist) {
        const auto zelfde = [&](const Kandidaat &k) {
            return std::get<0>(sleutel(k)) == std::get<0>(sleutel(*beste)) &&
                   std::get<1>(sleutel(k)) == std::get<1>(sleutel(*beste));
        };
        for (const Kandidaat &k : keus)
            if (zelfde(k) && k.voet != beste->voet)
                beslist->voet = true;
            else if (zelfde(k) && samen(k) != samen(*beste))
                beslist->volgorde = true;
    }
    uit.soort = isBinnen ? Opbouw::Binnen : Opbouw::Dichtst;
    uit.onder = beste->onder;
    uit.boven = beste->boven;
    uit.over = beste->over;
    return uit;
}

} // namespace

// What one section between bends of 45 degrees adds at 50 mm depth.
const double rek45 = 3 * std::cos(M_PI / 4);

TEST(Opbouw, DeRegelsInHunVolgorde)
{
    struct Geval
    {
        const char *naam;
        Verspringing v;
        double beschikbaar, maxOver;
        std::vector<Doorvoer> doorvoeren;
        const char *verwacht;
    };
    const Geval gevallen[] = {
        {"past precies", {463}, 463, 50, {}, " |  | 0"},
        {"te klein", {463}, 462, 50, {}, "te klein"},
        {"een van 1000 boven", {463}, 463 + 947 + 3, 50, {}, " | 1000 | 3"},
        // 3 mm a section: 947 + 447 leaves 6, enough for two.
        {"twee, de langste onder", {463}, 463 + 947 + 447 + 6, 50, {}, " | 1000 500 | 6"},
        // One short: three sections, the fewest that leave room for theirs.
        {"een te weinig speling", {463}, 463 + 947 + 447 + 5, 50, {}, " | 1000 330 200 | 28"},
        {"maximaal 0 over", {463}, 463, 0, {}, " |  | 0"},
        {"maximaal 0, terugval", {463}, 463 + 947 + 3, 0, {}, "dichtst  | 1000 | 3"},
        // A passage over the top of the offset: the offset goes up a section.
        {"doorvoer boven de versleping", {463}, 463 + 947 + 10, 50, {{480, 600}}, "1000 |  | 10"},
        {"de versleping kan er niet langs", {463}, 600, 200, {{100, 200}}, "geblokt 0"},
        // No stretch between the passages holds the offset, named at once:
        // without the second there would be one.
        {"geen ruimte tussen de doorvoeren",
         {5916},
         20000,
         50,
         {{2400, 2650}, {5100, 5400}, {9000, 9300}, {14000, 14250}},
         "geblokt 1"},
        // The section between the bends sits 50 mm deep too: 3 mm along
        // the slope, 2.1 mm higher at 45 degrees, leaves a 1000 too little.
        {"de sectie tussen de bochten telt mee",
         {463, rek45},
         463 + 947 + 3,
         50,
         {},
         "dichtst  | 500 500 | 56"},
        // So the offset stands 2.1 mm taller: on the bottom it would meet
        // the margin under 515, so it goes up a section.
        {"de versleping zelf op 50 mm",
         {463, rek45},
         463 + 947 + 10,
         50,
         {{515, 600}},
         "1000 |  | 10"},
        // And every joint above it stands 2.1 mm higher: a 1000 on the
        // offset would reach 1415.1, past the margin at 1415.
        {"een naad boven de versleping op 50 mm",
         {463, rek45},
         1867,
         50,
         {{1465, 1500}},
         " | 500 1000 | 10"},
        {"dezelfde zonder sectie ertussen", {463}, 1867, 50, {{1465, 1500}}, " | 1000 500 | 10"},
        // The sections under the offset spread the joints above it too:
        // 200 under it and 200 + 500 above would put a joint at 953, which
        // at 50 mm depth reaches into the margin under 1008.
        {"de secties onder tellen boven mee",
         {659, rek45},
         1500,
         0,
         {{1008, 1258}},
         "dichtst  | 330 500 | 117"},
        // A joint whose spread ends exactly at a margin is clear: 1606 + 3
        // meets 1609. Beyond the allowance the top is held to the passages
        // too, so no 1000 ends in the floor from 2950.
        {"precies tegen de marge",
         {659},
         6000,
         0,
         {{950, 951}, {1659, 2503}, {3000, 4500}},
         "dichtst  | 1000 1000 200 200 | 3153"},
        // Seven 200s would put the top's spread at 1807, past the margin at
        // 1805: a count that high must be held to it too.
        {"zeven van 200 tegen de marge",
         {757},
         1851,
         50,
         {{1855, 1860}},
         "dichtst  | 500 330 200 200 | 76"},
        // With the offset's own rek that joint no longer clears it.
        {"precies tegen de marge, met rek",
         {659, rek45},
         6000,
         0,
         {{950, 951}, {1659, 2503}, {3000, 4500}},
         "dichtst  | 500 500 | 4447"},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(beschrijf(bouwOp(g.v, g.beschikbaar, g.maxOver, g.doorvoeren)), g.verwacht)
            << g.naam;
}

// The tallest run with six floors: nothing can be within 50 mm, since the
// 157 sections it takes at the least ask 471 mm of speling. The least that
// is left holds every section's, the offset's too. Slow planning shows as
// the test's time-out.
TEST(Opbouw, HonderdVijftigMeter)
{
    const std::vector<Doorvoer> vloeren{{20000, 20300},   {40000, 40250},   {75000, 75500},
                                        {100000, 100300}, {120000, 120250}, {140000, 140250}};
    const Opbouw o = bouwOp({1329, rek45}, 150000, 50, vloeren);
    EXPECT_EQ(o.soort, Opbouw::Dichtst);
    EXPECT_EQ(o.spelingTekort, 157);
    EXPECT_GE(o.over, 3 * o.secties() + rek45);
    EXPECT_LT(o.over, 3 * o.secties() + rek45 + 50);
}

// Random heights and passages small enough to search every order.
TEST(Opbouw, ZoalsAllesProberen)
{
    std::mt19937 toeval(20261213);
    const double maxima[] = {0, 3, 10, 50, 120, 400};
    int soorten[4] = {};
    int voet = 0, volgorde = 0;
    for (int geval = 0; geval < 1500; ++geval) {
        const double verticaal = std::uniform_int_distribution<int>(0, 800)(toeval);
        const double beschikbaar =
            verticaal + std::uniform_int_distribution<int>(-20, 1200)(toeval);
        const double maxOver = maxima[std::uniform_int_distribution<int>(0, 5)(toeval)];
        // 0 to 3 sections between bends of 15, 30 or 45 degrees.
        const int tussen = std::uniform_int_distribution<int>(0, 3)(toeval);
        const double hoek = 15 * std::uniform_int_distribution<int>(1, 3)(toeval);
        const Verspringing v{verticaal, 3 * tussen * std::cos(hoek * M_PI / 180)};
        // A passage typed to the half millimetre now and then.
        const double half = std::uniform_int_distribution<int>(0, 3)(toeval) == 0 ? 0.5 : 0;
        std::vector<Doorvoer> doorvoeren;
        const int aantal = std::uniform_int_distribution<int>(0, 2)(toeval);
        double van = 0;
        for (int i = 0; i < aantal; ++i) {
            van += std::uniform_int_distribution<int>(50, 700)(toeval);
            const double tot = van + std::uniform_int_distribution<int>(20, 300)(toeval);
            doorvoeren.push_back({van + half, tot});
            van = tot;
        }
        const Opbouw gevonden = bouwOp(v, beschikbaar, maxOver, doorvoeren);
        Beslist beslist;
        const Opbouw alles = zoekAlles(v, beschikbaar, maxOver, doorvoeren, &beslist);
        voet += beslist.voet;
        volgorde += beslist.volgorde;
        std::ostringstream wat;
        wat << "V " << verticaal << " + " << v.rek << ", H " << beschikbaar << ", max " << maxOver;
        for (const Doorvoer &d : doorvoeren)
            wat << ", " << d.van << "-" << d.tot;
        if (alles.soort == Opbouw::Geblokt)
            EXPECT_EQ(gevonden.soort, Opbouw::Geblokt) << wat.str();
        else
            EXPECT_EQ(beschrijf(gevonden), beschrijf(alles)) << wat.str();
        ++soorten[alles.soort];
    }
    // The cases reach every outcome, each often enough to tell.
    for (const int aantal : soorten)
        EXPECT_GE(aantal, 20);
    // And where the offset's height or the order decides between build-ups
    // of as many sections leaving as much.
    EXPECT_GE(voet, 20);
    EXPECT_GE(volgorde, 20);
}

// Found by fuzzing, each once taking minutes: passages that leave the offset
// room somewhere but no way to reach it, or no way past them above it. The
// answer comes at once: blocked, or the least that can stand.
TEST(Opbouw, GeenWegLangsDeDoorvoeren)
{
    // A floor from 7 to 6000 mm: nothing can stand under the offset.
    const Opbouw onder = bouwOp({1030}, 60000, 0, {{7, 6000}});
    EXPECT_EQ(onder.soort, Opbouw::Geblokt);
    // A floor from 600 to 2007 mm over a low offset: no joint can pass it.
    // Beyond the allowance the top is a joint too, where whatever fills the
    // rest meets it: a 1000 on top would end at 1410 mm, in the floor, so
    // nothing stands on the offset and the rest is left over.
    const Opbouw boven = bouwOp({463}, 6000, 50, {{600, 2007}});
    EXPECT_EQ(boven.soort, Opbouw::Dichtst);
    EXPECT_EQ(beschrijf(boven), "dichtst  |  | 5537");
}
