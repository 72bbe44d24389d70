// The build-up of a run between two fixed points: the rules in their order,
// held to a plain search that tries every order of sections.
#include "opbouw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <sstream>
#include <thread>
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
        uit << "geblokt";
        if (o.geblokt)
            uit << " " << o.geblokt->van << "-" << o.geblokt->tot << (o.teDik ? " te dik" : "");
        return uit.str();
    case Opbouw::Dichtst:
        uit << "dichtst ";
        break;
    case Opbouw::Binnen:
        break;
    }
    uit << rij(o.onder) << " | " << rij(o.boven) << " | " << o.over;
    if (o.topIn)
        uit << " | top in " << o.topIn->van << "-" << o.topIn->tot;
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

// Each passage's zone, 50 mm either side, those that touch or overlap as
// one: [from, to).
std::vector<std::pair<double, double>> zones(std::vector<Doorvoer> doorvoeren)
{
    std::sort(doorvoeren.begin(), doorvoeren.end(),
              [](const Doorvoer &a, const Doorvoer &b) { return a.van < b.van; });
    std::vector<std::pair<double, double>> uit;
    for (const Doorvoer &d : doorvoeren)
        if (!uit.empty() && d.van - 50 <= uit.back().second)
            uit.back().second = std::max(uit.back().second, d.tot + 50);
        else
            uit.emplace_back(d.van - 50, d.tot + 50);
    return uit;
}

// Which rules of the run's top the plain search keeps, to tell where each
// decided.
struct Regels
{
    bool erlangs = true; // above every zone that ends at or below the height
    bool topNaad = true; // the top held as a joint within the allowance too
};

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
// at every place. What fills the rest meets the top, which is held to the
// passages as a joint, except in the zone the height lies in; and the top
// stands above every zone that ends at or below the height. Which of the
// last two rules had to choose: the offset's height, and the order of the
// sections.
struct Beslist
{
    bool voet = false;
    bool volgorde = false;
};

Opbouw zoekAlles(Verspringing v, double beschikbaar, double maxOver,
                 std::vector<Doorvoer> doorvoeren, Beslist *beslist = nullptr, Regels regels = {})
{
    const double rest = beschikbaar - v.verticaal;
    Opbouw uit;
    if (rest < v.rek) {
        uit.soort = Opbouw::TeKlein;
        return uit;
    }
    // A passage from the height up lies beyond the run.
    doorvoeren.erase(std::remove_if(doorvoeren.begin(), doorvoeren.end(),
                                    [&](const Doorvoer &d) { return d.van >= beschikbaar; }),
                     doorvoeren.end());
    // The zone the height lies in, which the top cannot leave, and the
    // highest top of the zones below it.
    bool erin = false;
    double onderTop = -1e9;
    for (const auto &[van, tot] : zones(doorvoeren))
        if (tot <= beschikbaar)
            onderTop = std::max(onderTop, tot);
        else
            erin = true;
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
            if (regels.erlangs && som + v.verticaal < onderTop)
                continue;
            for (int k = 0; k <= n; ++k) {
                Kandidaat c{
                    {reeks.begin(), reeks.begin() + k}, {reeks.begin() + k, reeks.end()}, over, 0};
                for (const int l : c.onder)
                    c.voet += l - 53;
                if (over <= maxOver &&
                    houdtVrij(c.onder, c.boven, v, doorvoeren, erin || !regels.topNaad))
                    binnen.push_back(c);
                if (houdtVrij(c.onder, c.boven, v, doorvoeren, erin))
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
    // Where the top stands in the zone the height lies in.
    const double top = beschikbaar - beste->over;
    const double n = double(beste->onder.size() + beste->boven.size());
    for (const auto &[van, tot] : zones(doorvoeren))
        if (tot > beschikbaar && top + 3 * n + v.rek > van)
            uit.topIn = Doorvoer{van + 50, tot - 50};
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
        {"de versleping kan er niet langs", {463}, 600, 200, {{100, 200}}, "geblokt 100-200"},
        // No stretch between the passages holds the offset, named at once:
        // without the second there would be one.
        {"geen ruimte tussen de doorvoeren",
         {5916},
         20000,
         50,
         {{2400, 2650}, {5100, 5400}, {9000, 9300}, {14000, 14250}},
         "geblokt 5100-5400"},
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
        // meets 1609, and a 1000 on it 2553, the margin over 2503.
        {"precies tegen de marge",
         {659},
         3000,
         0,
         {{950, 951}, {1659, 2503}},
         "dichtst  | 1000 1000 330 200 | 23"},
        // With the offset's own rek that joint no longer clears it, and
        // nothing else passes the floor.
        {"precies tegen de marge, met rek",
         {659, rek45},
         3000,
         0,
         {{950, 951}, {1659, 2503}},
         "geblokt 1659-2503"},
        // The run's top must pass every floor below the height: a floor
        // with its margins wider than a 1000 spans (947 mm) stops it,
        // where the run once ended under it with the rest left over.
        {"te dik om te overbruggen", {659}, 6000, 0, {{3000, 4500}}, "geblokt 3000-4500 te dik"},
        // Two whose margins touch are one floor: 334-1364 together.
        {"twee die elkaar raken",
         {188, 2.598},
         5384,
         42,
         {{384, 773}, {763, 1314}},
         "geblokt 384-1314 te dik"},
        // 948 mm with its margins is more than a 1000 spans; 947 is not,
        // though no joint stands where it could.
        {"net te dik", {463}, 6000, 50, {{1000, 1848}}, "geblokt 1000-1848 te dik"},
        {"net niet te dik", {463}, 6000, 50, {{1000, 1847}}, "geblokt 1000-1847"},
        // Margins that only touch make one floor too.
        {"twee marges die raken",
         {188, 2.598},
         5384,
         42,
         {{384, 773}, {873, 1314}},
         "geblokt 384-1314 te dik"},
        // Only the part above the bottom counts: 0-890 with its margin
        // ends at 940, under the first 1000's joint at 947; here the
        // offset is what it stops.
        {"dik, maar vanaf de bodem", {463}, 463 + 947 + 10, 50, {{0, 890}}, "1000 |  | 10"},
        {"vanaf de bodem, geblokt", {1500}, 1700, 50, {{0, 890}}, "geblokt 0-890"},
        // Where two each block alone, the lower is named.
        {"twee die elk blokkeren",
         {1106},
         1733,
         120,
         {{500, 600}, {1150, 1700}},
         "geblokt 500-600"},
        // Its top is the joint with what fills the rest: not 1000 330 1000
        // with the top at 2787, in the margin under 2521.
        {"de top boven de doorvoer",
         {616, 4.2},
         2854,
         77,
         {{2521, 2747}},
         " | 1000 200 200 1000 | 50"},
        // Unless the height lies in the margins: there the top cannot
        // leave them.
        {"de hoogte in de doorvoer",
         {407, 4.243},
         2328,
         74,
         {{2164, 2508}},
         " | 1000 1000 | 27 | top in 2164-2508"},
        // A passage from the height up lies beyond the run: its margin
        // below it holds nothing back.
        {"boven de hoogte", {757}, 1851, 50, {{1855, 1860}}, "dichtst  | 500 500 200 | 53"},
        {"vanaf de hoogte", {463}, 480, 50, {{480, 600}}, " |  | 17"},
        // Three block together; the last alone is what stops the run.
        {"drie samen",
         {1106},
         1733,
         120,
         {{119, 179}, {301, 436}, {891, 1122}},
         "geblokt 891-1122"},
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

// Random heights and passages small enough to search every order: now and
// then a thick one, two that touch, or one the height lies in.
TEST(Opbouw, ZoalsAllesProberen)
{
    std::mt19937 toeval(20261213);
    const auto getal = [&](int van, int tot) {
        return std::uniform_int_distribution<int>(van, tot)(toeval);
    };
    const double maxima[] = {0, 3, 10, 50, 120, 400};
    int soorten[4] = {};
    int voet = 0, volgorde = 0, erlangs = 0, topNaad = 0, topIn = 0;
    for (int geval = 0; geval < 1800; ++geval) {
        const double verticaal = getal(0, 800);
        const double beschikbaar = verticaal + getal(-20, 1200);
        const double maxOver = maxima[getal(0, 5)];
        // 0 to 3 sections between bends of 15, 30 or 45 degrees.
        const int tussen = getal(0, 3);
        const double hoek = 15 * getal(1, 3);
        const Verspringing v{verticaal, 3 * tussen * std::cos(hoek * M_PI / 180)};
        // A passage typed to the half millimetre now and then.
        const double half = getal(0, 3) == 0 ? 0.5 : 0;
        std::vector<Doorvoer> doorvoeren;
        const int aantal = getal(0, 2);
        double van = 0;
        for (int i = 0; i < aantal; ++i) {
            van += getal(0, 3) == 0 && i > 0 ? 0 : getal(50, 700);
            const double tot = van + getal(20, getal(0, 3) == 0 ? 1000 : 300);
            doorvoeren.push_back({van + half, tot});
            van = tot;
        }
        // One the height lies in, or one just under the top.
        if (getal(0, 3) == 0) {
            const double dik = getal(20, 400);
            const double onder =
                getal(0, 1) ? beschikbaar - getal(-40, 300) : beschikbaar - dik - getal(50, 250);
            if (doorvoeren.empty() || onder > doorvoeren.back().tot)
                doorvoeren.push_back({onder, onder + dik});
        }
        const Opbouw gevonden = bouwOp(v, beschikbaar, maxOver, doorvoeren);
        Beslist beslist;
        const Opbouw alles = zoekAlles(v, beschikbaar, maxOver, doorvoeren, &beslist);
        voet += beslist.voet;
        volgorde += beslist.volgorde;
        const std::string zonderErlangs =
            beschrijf(zoekAlles(v, beschikbaar, maxOver, doorvoeren, nullptr, {false, true}));
        erlangs += beschrijf(alles) != zonderErlangs;
        // Where the top passes every floor below the height, it is clear of
        // them as a joint: the joint rule decides on its own only without.
        topNaad += zonderErlangs != beschrijf(zoekAlles(v, beschikbaar, maxOver, doorvoeren,
                                                        nullptr, {false, false}));
        topIn += bool(alles.topIn);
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
    // of as many sections leaving as much, where the top must pass a floor
    // or be held as a joint, and where it stands in the floor the height
    // lies in.
    EXPECT_GE(voet, 20);
    EXPECT_GE(volgorde, 20);
    EXPECT_GE(erlangs, 20);
    EXPECT_GE(topNaad, 20);
    EXPECT_GE(topIn, 20);
}

// Speling is the reason nothing is within the allowance only where it is
// more than that: two sections' 6 mm is not more than 6, so the line says
// how close the nearest comes and with how many sections.
TEST(Opbouw, SpelingAlleenDeRedenAlsHetMeerIs)
{
    struct Geval
    {
        Verspringing v;
        double maxOver;
        std::optional<int> tekort;
    };
    for (const Geval &g : {Geval{{458}, 6, std::nullopt}, Geval{{458}, 5, 2},
                           Geval{{458, 0.5}, 6, 2}, Geval{{458}, 12, std::nullopt}}) {
        const Opbouw o = bouwOp(g.v, 1564, g.maxOver, {});
        EXPECT_EQ(o.spelingTekort, g.tekort) << g.maxOver << " " << g.v.rek;
        if (g.maxOver == 6 && g.v.rek == 0)
            EXPECT_EQ(beschrijf(o), "dichtst  | 1000 200 | 12");
    }
}

// What the planner keeps from one search to the next serves the same height
// and passages alone: searches after one another in one thread, as a
// table's rows and a user's typing make them, each give what a fresh
// planner in a thread of its own gives.
TEST(Opbouw, WatHijBewaartDientAlleenDezelfdeVraag)
{
    const auto vers = [](Verspringing v, double beschikbaar, double maxOver,
                         const std::vector<Doorvoer> &doorvoeren) {
        std::string uit;
        std::thread([&] { uit = beschrijf(bouwOp(v, beschikbaar, maxOver, doorvoeren)); }).join();
        return uit;
    };
    // The same feet, another top: 500 500 330 1000 keeps 1279-1937 clear,
    // where 500 500 1000 330 would put a joint at 1841.
    bouwOp({1172}, 4659, 10, {{84, 395}, {1279, 1618}});
    const std::vector<Doorvoer> hoger{{84, 395}, {1279, 1937}};
    const std::string daarna = beschrijf(bouwOp({1069}, 4659, 0, hoger));
    EXPECT_EQ(daarna.substr(0, daarna.find(" |")), "dichtst 500 500 330 1000");
    EXPECT_EQ(daarna, vers({1069}, 4659, 0, hoger));

    // Related searches in a row: a foot, a top, the height, the allowance
    // or the offset changed a little from the search before.
    std::mt19937 toeval(20261215);
    const auto getal = [&](int van, int tot) {
        return std::uniform_int_distribution<int>(van, tot)(toeval);
    };
    Verspringing v{1000};
    double beschikbaar = 4659, maxOver = 10;
    std::vector<Doorvoer> doorvoeren{{84, 395}, {1279, 1618}};
    std::set<std::string> uitkomsten;
    for (int zoektocht = 0; zoektocht < 300; ++zoektocht) {
        Doorvoer &d = doorvoeren[std::size_t(getal(0, 1))];
        switch (getal(0, 4)) {
        case 0:
            d.tot = std::max(d.van + 20, d.tot + getal(-300, 300));
            break;
        case 1:
            d.van = std::min(d.tot - 20, d.van + getal(-100, 100));
            break;
        case 2:
            beschikbaar = getal(0, 1) ? getal(3000, 12000)
                                      : std::max(3000, int(beschikbaar) + getal(-200, 200));
            break;
        case 3:
            maxOver = getal(0, 3) * 10;
            break;
        default:
            v.verticaal = getal(400, 1400);
        }
        if (doorvoeren[0].tot + 100 >= doorvoeren[1].van)
            doorvoeren = {{84, 395}, {1279, 1618}};
        const std::string hier = beschrijf(bouwOp(v, beschikbaar, maxOver, doorvoeren));
        const std::string fris = vers(v, beschikbaar, maxOver, doorvoeren);
        uitkomsten.insert(hier);
        EXPECT_EQ(hier, fris) << "V " << v.verticaal << ", H " << beschikbaar << ", max " << maxOver
                              << ", " << doorvoeren[0].van << "-" << doorvoeren[0].tot << ", "
                              << doorvoeren[1].van << "-" << doorvoeren[1].tot;
    }
    EXPECT_GT(uitkomsten.size(), 30u);
}

// Found by fuzzing, each once taking minutes: passages that leave the offset
// room somewhere but no way to reach it, or no way past them above it. The
// answer comes at once: blocked, or the least that can stand.
TEST(Opbouw, GeenWegLangsDeDoorvoeren)
{
    // A floor from 7 to 6000 mm: nothing can stand under the offset.
    const Opbouw onder = bouwOp({1030}, 60000, 0, {{7, 6000}});
    EXPECT_EQ(onder.soort, Opbouw::Geblokt);
    // A floor from 600 to 2007 mm over a low offset: no joint can pass it,
    // and the run must.
    const Opbouw boven = bouwOp({463}, 6000, 50, {{600, 2007}});
    EXPECT_EQ(beschrijf(boven), "geblokt 600-2007 te dik");
}
