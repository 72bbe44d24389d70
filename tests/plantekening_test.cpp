// The run drawn to scale for the printed plan: what it says on it, and that
// its slope is the bends' own angle.
#include "etiketten.h"
#include "getallen.h"
#include "plan.h"
#include "plantekening.h"
#include "sectiekeuze.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <regex>
#include <sstream>

namespace {

const regels::NotatieGetallen getallen{regels::Getalnotatie{}};

std::string tekening(const regels::Zoekvraag &vraag, const regels::Zoekkeuze &keuze, int rij = 0)
{
    const auto tabel = regels::kiesSecties(vraag, keuze, getallen);
    const auto plan = regels::planVoor(vraag, tabel, rij);
    return plan ? regels::planTekening(*plan, getallen, 80, 230) : "no row";
}

// The subpaths ("M x y L x y ...") of every path whose attributes after
// its d match, each as its numbers: x, y, x, y ...
std::vector<std::vector<double>> subpaden(const std::string &svg, const std::string &stijl)
{
    std::vector<std::vector<double>> uit;
    const std::regex pad("<path d=\"([^\"]*)\" " + stijl + "/>");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pad); it != std::sregex_iterator();
         ++it) {
        std::istringstream d(std::regex_replace((*it)[1].str(), std::regex("L"), " "));
        for (std::string woord; d >> woord;) {
            if (woord == "M")
                uit.emplace_back();
            else if (woord[0] == 'M')
                uit.push_back({std::stod(woord.substr(1))});
            else
                uit.back().push_back(std::stod(woord));
        }
    }
    return uit;
}

// Every pipe piece's centre line, from the foot of the run up.
std::vector<std::vector<double>> paden(const std::string &svg)
{
    auto uit = subpaden(svg, "fill=\"none\" stroke=\"[^\"]*\" stroke-width=\"[0-9.]+\" "
                             "stroke-linejoin=\"round\"");
    std::stable_sort(uit.begin(), uit.end(),
                     [](const auto &a, const auto &b) { return a[1] > b[1]; });
    return uit;
}

} // namespace

TEST(Plantekening, ZegtWatHetPlanZegt)
{
    // 400 mm at 45°, Ø150, in 2400 mm with a floor at 1500-1700: the build-up
    // goes 330, 330, 200, 500, 330, 330 over the offset, 39 mm over.
    const std::string svg = tekening({45, 150, 400}, {false, "2400", false, "", "1500-1700"});
    for (const char *tekst : {">249<", ">445<", ">659<", ">936<", ">1213<", ">1360<", ">1807<",
                              ">2084<", ">2361<", ">doorvoer 1500-1700 mm<", ">hoogte 659 mm<",
                              ">versleping 367 mm<", ">beschikbaar 2400 mm<", ">39 mm over<"})
        EXPECT_NE(svg.find(tekst), std::string::npos) << tekst;
    EXPECT_EQ(paden(svg).size(), 9u); // every piece
}

TEST(Plantekening, OpSchaalEnOnderDeWareHoek)
{
    // The first row at each angle for 1000 mm at Ø200, the offset alone:
    // its first section between the bends is a 1000, 947 mm along the slope.
    struct Geval
    {
        double hoek;
        double verticaal;
    };
    for (const Geval g : {Geval{15, 4086}, Geval{30, 2049}, Geval{45, 1329}}) {
        const auto stukken = paden(tekening({g.hoek, 200, 1000}, {}));
        ASSERT_GE(stukken.size(), 3u) << g.hoek;
        const auto &tussen = stukken[1];
        const double dx = tussen[2] - tussen[0];
        const double dy = tussen[1] - tussen[3];
        EXPECT_NEAR(std::atan2(dx, dy) * 180 / M_PI, g.hoek, 0.01) << g.hoek;
        // Lengths along the slope and upright at one scale.
        const double hoog = stukken.front()[1] - stukken.back()[stukken.back().size() - 1];
        EXPECT_NEAR(std::hypot(dx, dy) / hoog, 947 / g.verticaal, 1e-3) << g.hoek;
    }
}

// Where no build-up keeps the floors free, the offset stands alone on the
// floor, against the passage that blocks, marked so.
TEST(Plantekening, ZonderHoogteDeVerslepingAlleenEnGeblokkeerdTegenDeDoorvoer)
{
    const std::string alleen = tekening({45, 150, 400}, {});
    EXPECT_EQ(paden(alleen).size(), 3u);
    EXPECT_EQ(alleen.find("beschikbaar"), std::string::npos);
    const std::string geblokt =
        tekening({45, 150, 400}, {false, "2400", false, "", "600-700; 1300-1400; 1900-2000"});
    EXPECT_EQ(paden(geblokt).size(), 3u);
    EXPECT_TRUE(
        std::regex_search(geblokt, std::regex("fill=\"#b00000\"[^>]*>blokkeert: 600-700 mm<")));
    // Every text on a white box of its own, just before it.
    const auto tel = [&geblokt](const std::regex &wat) {
        return std::distance(std::sregex_iterator(geblokt.begin(), geblokt.end(), wat),
                             std::sregex_iterator());
    };
    EXPECT_EQ(tel(std::regex("<rect [^>]*fill=\"#fff\"/>\n<text ")), tel(std::regex("<text ")));
    EXPECT_NE(geblokt.find(">doorvoer 1300-1400 mm<"), std::string::npos);
    EXPECT_EQ(geblokt.find(" mm over<"), std::string::npos);
}

// A passage far above the run, as a page once had in force for a moment:
// nothing of it is drawn, and the drawing is done at once.
TEST(Plantekening, EenDoorvoerBovenDeRunTekentNiets)
{
    const regels::Zoekvraag vraag{45, 150, 400};
    auto tabel = regels::kiesSecties(vraag, {false, "2400", false, "", ""}, getallen);
    auto plan = regels::planVoor(vraag, tabel, 0);
    ASSERT_TRUE(plan);
    plan->opbouwkeuze.doorvoeren = {{1e300, 2e300}, {2300, 1e300}};
    const std::string svg = regels::planTekening(*plan, getallen, 80, 230);
    EXPECT_EQ(svg.find("doorvoer 1"), std::string::npos);
    // The band is drawn; its label, thousands of digits long, has no room.
    EXPECT_NE(svg.find("stroke=\"#555\""), std::string::npos);
}

// Every line, path and text of the drawing stands within the paper it is
// given, the width as much as the height: a narrow page scales to its width.
TEST(Plantekening, BinnenHetPapier)
{
    // Each x a text is written at, and each of every line and path.
    const auto xen = [](const std::string &svg) {
        std::vector<double> uit;
        const std::regex getal(" x=\"(-?[0-9.]+)\"");
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), getal);
             it != std::sregex_iterator(); ++it)
            uit.push_back(std::stod((*it)[1]));
        for (const auto &pad : subpaden(svg, "[^/]*"))
            for (std::size_t i = 0; i < pad.size(); i += 2)
                uit.push_back(pad[i]);
        return uit;
    };
    const std::string svg = tekening({45, 150, 400}, {false, "2400", false, "", ""});
    const auto breed = xen(svg);
    for (const double x : breed) {
        EXPECT_GE(x, 0);
        EXPECT_LE(x, 80);
    }
    EXPECT_GT(breed.size(), 40u);
    // The same at a width narrower than the run's height would ask for.
    const auto tabel =
        regels::kiesSecties({45, 150, 400}, {false, "2400", false, "", ""}, getallen);
    const auto plan = regels::planVoor({45, 150, 400}, tabel, 0);
    for (const double x : xen(regels::planTekening(*plan, getallen, 40, 230))) {
        EXPECT_GE(x, 0);
        EXPECT_LE(x, 40);
    }
}

// The offset's height is measured from its foot, where the sections under
// it end: a floor at 700-900 puts it on 330, 330 and 500, at 1001 mm.
TEST(Plantekening, DeHoogteVanDeVerslepingVanafHaarVoet)
{
    const std::string svg = tekening({45, 150, 400}, {false, "2400", false, "", "700-900"});
    // Upright dimension lines: x, lower y, upper y.
    struct Maat
    {
        double x, laag, hoog;
    };
    std::vector<Maat> maten;
    for (const auto &lijn : subpaden(svg, "fill=\"none\" stroke=\"#000\" stroke-width=\"0.20\"")) {
        ASSERT_EQ(lijn.size(), 4u);
        const double x1 = lijn[0], y1 = lijn[1], x2 = lijn[2], y2 = lijn[3];
        if (x1 == x2 && std::fabs(y1 - y2) > 5)
            maten.push_back({x1, std::max(y1, y2), std::min(y1, y2)});
    }
    ASSERT_EQ(maten.size(), 2u); // beschikbaar at the left, hoogte at the right
    const Maat &beschikbaar = maten[0].x < maten[1].x ? maten[0] : maten[1];
    const Maat &hoogte = maten[0].x < maten[1].x ? maten[1] : maten[0];
    const double schaal = (beschikbaar.laag - beschikbaar.hoog) / 2400;
    EXPECT_NEAR((beschikbaar.laag - hoogte.laag) / schaal, 1001, 2);
    EXPECT_NEAR((hoogte.laag - hoogte.hoog) / schaal, 659, 2);
}

// A face of one advance for every letter.
std::shared_ptr<const regels::Lettermaat> letters(double breedte, double stijging, double daling)
{
    auto maat = std::make_shared<regels::Lettermaat>();
    maat->breedte.fill(breedte);
    maat->anders = breedte;
    maat->stijging = stijging;
    maat->daling = daling;
    return maat;
}

// On paper and on a screen's size alike, for real jobs up to 150 m with six
// floors, in faces as narrow as Liberation Sans and broader and taller than
// DejaVu Sans: no text covers another or the pipe in the face it is written
// in, each stands on the paper, and every passage in the run and every
// dimension keeps its label.
TEST(Plantekening, TekstenVrijVanElkaarEnVanDeBuis)
{
    struct Geval
    {
        double hoek, diameter, gewenst;
        const char *hoogte, *doorvoeren;
        double breedte, papierhoogte;
        std::vector<const char *> labels;
    };
    const std::vector<Geval> gevallen = {
        {45, 150, 400, "2400", "1500-1700", 74, 225, {"1500-1700 mm", "39 mm over"}},
        {45, 250, 700, "1800", "900-1100", 74, 225, {"900-1100 mm"}},
        {30, 200, 1000, "6000", "2400-2650; 5100-5400", 74, 225, {"2400-2650 mm", "5100-5400 mm"}},
        {15, 130, 250, "3000", "", 74, 225, {}},
        {45, 450, 1500, "9000", "3000-3300; 6000-6400", 74, 110, {"3000-3300 mm", "6000-6400 mm"}},
        {45,
         200,
         1500,
         "150000",
         "20000-20300; 45000-45300; 75000-75300; 100000-100300; 125000-125300; 140000-140300",
         74,
         225,
         {"75000-75300 mm", "140000-140300 mm"}},
        {45, 150, 400, "2400", "1500-1700", 60, 90, {"1500-1700 mm"}},   // a phone's width
        {45, 150, 400, "2400", "1500-1700", 160, 120, {"1500-1700 mm"}}, // a wide dialog
        // A steep run in a short place, its passage's label close to the pipe.
        {15, 130, 150, "2400", "1500-1700", 74, 96.2, {"1500-1700 mm"}},
        // What is left over has room only below where it would stand.
        {15, 130, 150, "1500", "", 74, 225, {"47 mm over"}},
        {15, 130, 150, "1500", "", 60, 90, {"47 mm over"}},
    };
    for (const Geval &g : gevallen) {
        const regels::Zoekvraag vraag{g.hoek, g.diameter, g.gewenst};
        const auto tabel =
            regels::kiesSecties(vraag, {false, g.hoogte, false, "", g.doorvoeren}, getallen);
        const auto plan = regels::planVoor(vraag, tabel, 0);
        ASSERT_TRUE(plan) << g.hoogte;
        for (const auto &[naam, face] :
             std::vector<std::pair<std::string, std::shared_ptr<const regels::Lettermaat>>>{
                 {"DejaVu Sans", nullptr},
                 {"narrow", letters(0.556, 0.905, 0.212)},
                 {"broad", letters(0.75, 1.1, 0.35)}}) {
            const regels::Tekening t =
                regels::tekenRun(*plan, getallen, g.breedte, g.papierhoogte, face);
            const std::string wat = std::string(g.hoogte) + " " + g.doorvoeren + " in " + naam;
            ASSERT_FALSE(t.leeg()) << wat;
            // Each box as the face writes it, whatever the text says it was measured in.
            const auto vakVan = [&face = face](regels::Tekst tekst) {
                tekst.maat = face;
                return tekst.vak();
            };
            std::vector<std::string> gezien;
            for (std::size_t i = 0; i < t.teksten.size(); ++i) {
                const regels::Vak vak = vakVan(t.teksten[i]);
                gezien.push_back(t.teksten[i].inhoud);
                EXPECT_TRUE(vak.links >= 0 && vak.boven >= 0 && vak.rechts() <= g.breedte &&
                            vak.onder() <= g.papierhoogte)
                    << wat << ": " << t.teksten[i].inhoud;
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(vak.raakt(vakVan(t.teksten[j])))
                        << wat << ": " << t.teksten[i].inhoud << " over " << t.teksten[j].inhoud;
                for (const regels::Pad &pad : t.paden)
                    for (std::size_t p = 1; p < pad.punten.size(); ++p)
                        EXPECT_GE(regels::afstand(pad.punten[p - 1], pad.punten[p], vak),
                                  pad.dikte / 2 + regels::etiketRuimte - 1e-9)
                            << wat << ": " << t.teksten[i].inhoud;
            }
            const auto heeft = [&](const std::string &deel) {
                return std::any_of(gezien.begin(), gezien.end(),
                                   [&](const std::string &s) { return s.find(deel) != s.npos; });
            };
            for (const char *label : g.labels)
                EXPECT_TRUE(heeft(label)) << wat << ": " << label;
            for (const char *maat : {"hoogte ", "versleping ", "beschikbaar "})
                EXPECT_TRUE(heeft(maat)) << wat << ": " << maat;
        }
    }
}

// The SVG strokes every line and piece of the drawing once, in its own
// colour and thickness, the lines in the order they are painted, however
// few elements it takes: here a run of 150 m with two floors.
TEST(Plantekening, DeSvgTrektElkeLijnEnElkStuk)
{
    const regels::Zoekvraag vraag{45, 200, 1500};
    const auto tabel = regels::kiesSecties(
        vraag, {false, "150000", false, "", "20000-20300; 75000-75300"}, getallen);
    const auto plan = regels::planVoor(vraag, tabel, 0);
    ASSERT_TRUE(plan);
    const regels::Tekening t = regels::tekenRun(*plan, getallen, 74, 225);
    const auto mm = [](double waarde) {
        char tekst[32];
        std::snprintf(tekst, sizeof tekst, "%.2f", waarde);
        return std::string(tekst);
    };
    std::vector<std::string> lijnen, stukken;
    for (const auto *lijst : {&t.onder, &t.lijnen})
        for (const regels::Lijn &l : *lijst)
            lijnen.push_back(l.kleur + " " + mm(l.dikte) + ":" + mm(l.a.x) + " " + mm(l.a.y) + " " +
                             mm(l.b.x) + " " + mm(l.b.y));
    for (const regels::Pad &p : t.paden) {
        std::string stuk = p.kleur + " " + mm(p.dikte) + ":";
        for (const auto &punt : p.punten)
            stuk += mm(punt.x) + " " + mm(punt.y) + " ";
        stukken.push_back(stuk);
    }
    ASSERT_GT(lijnen.size(), 200u);
    ASSERT_GT(stukken.size(), 100u);

    const std::string svg = regels::alsSvg(t);
    std::vector<std::string> gezienLijnen, gezienStukken;
    const std::regex pad("<path d=\"([^\"]*)\" fill=\"none\" stroke=\"([^\"]*)\" "
                         "stroke-width=\"([0-9.]+)\"( stroke-linejoin=\"round\")?/>");
    int elementen = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pad); it != std::sregex_iterator();
         ++it, ++elementen) {
        const std::string stijl = (*it)[2].str() + " " + (*it)[3].str() + ":";
        const bool stuk = (*it)[4].matched;
        for (const auto &sub : subpaden(it->str(), ".*")) {
            std::string tekst = stijl;
            for (std::size_t i = 0; i < sub.size(); ++i)
                tekst += mm(sub[i]) + (stuk || i + 1 < sub.size() ? " " : "");
            (stuk ? gezienStukken : gezienLijnen).push_back(tekst);
        }
    }
    EXPECT_EQ(gezienLijnen, lijnen);
    std::sort(stukken.begin(), stukken.end());
    std::sort(gezienStukken.begin(), gezienStukken.end());
    EXPECT_EQ(gezienStukken, stukken);
    EXPECT_LT(elementen, 30);
}

// Every label the run asks for, at every size from a phone's width to a
// wide dialog's: the leftover's, next to the top, and the dimensions',
// each moved where it has room rather than left out.
TEST(Plantekening, ElkLabelOpElkeMaat)
{
    const regels::Zoekvraag vraag{15, 130, 150};
    const auto tabel = regels::kiesSecties(vraag, {false, "1500", false, "", ""}, getallen);
    const auto plan = regels::planVoor(vraag, tabel, 0);
    ASSERT_TRUE(plan);
    int getekend = 0;
    for (double breedte = 48; breedte <= 200; breedte += 4)
        for (double hoogte = 60; hoogte <= 240; hoogte += 5, ++getekend) {
            const regels::Tekening t = regels::tekenRun(*plan, getallen, breedte, hoogte);
            for (const char *label :
                 {"47 mm over", "hoogte 859 mm", "versleping 165 mm", "beschikbaar 1500 mm"})
                EXPECT_TRUE(std::any_of(t.teksten.begin(), t.teksten.end(),
                                        [&](const regels::Tekst &s) { return s.inhoud == label; }))
                    << breedte << " x " << hoogte << ": " << label << " in " << [&] {
                           std::string a;
                           for (const auto &s : t.teksten)
                               a += s.inhoud + "|";
                           return a;
                       }();
        }
    EXPECT_EQ(getekend, 39 * 37);
}

// A browser's measure of its face is taken only whole and as numbers a face
// can have; anything else leaves the drawing measured as before.
TEST(Lettermaat, AlleenEenHeleMaatTelt)
{
    const auto maat = [](const std::string &ascii, const std::string &rest) {
        std::string tekst;
        for (int i = 0; i < 95; ++i)
            tekst += (i ? " " : "") + ascii;
        return tekst + " " + rest;
    };
    const auto gelezen = regels::leesLettermaat(maat("0.5", "0.8 0.9 0.2"));
    ASSERT_TRUE(gelezen);
    EXPECT_DOUBLE_EQ(gelezen->breedteVan("10 mm"), 2.5);
    EXPECT_DOUBLE_EQ(gelezen->breedteVan("\u00d8150"), 0.8 + 1.5);
    EXPECT_DOUBLE_EQ(gelezen->hoogte(), 1.1);
    for (const std::string &fout :
         {std::string(), maat("0.5", "0.8 0.9"), maat("0.5", "0.8 0.9 0.2 0.1"),
          maat("0,5", "0.8 0.9 0.2"), maat("0.5", "0.8 nan 0.2"), maat("0.5", "0.8 inf 0.2"),
          maat("0.5", "0.8 0.9 -0.2"), maat("0.5", "0.8 12 0.2"), maat("0", "0.8 0.9 0.2"),
          maat("0.5", "0.8 0 0"), maat("0.5", "0.8 0.9 0.2 x")})
        EXPECT_FALSE(regels::leesLettermaat(fout)) << fout.substr(fout.size() - 20);
}

// Whether a box is free, held against every text, piece and line of the
// drawing: what the placing of labels looks up by bands of height.
bool vrijBijAlles(const regels::Tekening &t, const regels::Vak &vak)
{
    if (vak.links < 0 || vak.boven < 0 || vak.rechts() > t.breedte || vak.onder() > t.hoogte)
        return false;
    for (const regels::Tekst &ander : t.teksten)
        if (vak.raakt(ander.vak()))
            return false;
    for (const regels::Pad &pad : t.paden)
        for (std::size_t i = 1; i < pad.punten.size(); ++i)
            if (regels::afstand(pad.punten[i - 1], pad.punten[i], vak) <
                pad.dikte / 2 + regels::etiketRuimte)
                return false;
    for (const auto *lijnen : {&t.onder, &t.lijnen})
        for (const regels::Lijn &lijn : *lijnen)
            if (lijn.dikte >= 0.3 && regels::afstand(lijn.a, lijn.b, vak) < lijn.dikte / 2)
                return false;
    return true;
}

// The bands give the same answer as holding a box against everything, for
// boxes of every size anywhere on and off a run of 150 m, a short one and
// one whose texts are still being set.
TEST(Etiketten, ZoalsAllesLangsGaan)
{
    std::mt19937 toeval(20270105);
    for (const auto &[hoogte, doorvoeren] : std::vector<std::pair<const char *, const char *>>{
             {"150000", "2400-2650; 5100-5400; 30000-30300; 60000-60300; 90000-90300"},
             {"2400", "1500-1700"}}) {
        const regels::Zoekvraag vraag{45, 150, 400};
        const auto tabel =
            regels::kiesSecties(vraag, {false, hoogte, false, "", doorvoeren}, getallen);
        const auto plan = regels::planVoor(vraag, tabel, 0);
        ASSERT_TRUE(plan);
        regels::Tekening t = regels::tekenRun(*plan, getallen, 74, 225);
        const std::vector<regels::Tekst> teksten = t.teksten;
        for (const std::size_t gezet : {teksten.size(), teksten.size() / 2}) {
            t.teksten.assign(teksten.begin(), teksten.begin() + gezet);
            regels::Etiketten etiketten(t);
            std::uniform_real_distribution<double> x(-5, t.breedte + 5), y(-5, t.hoogte + 5),
                breed(0.5, 40), hoog(0.5, 4);
            int vrij = 0, bezet = 0;
            for (int i = 0; i < 20000; ++i) {
                const regels::Vak vak{x(toeval), y(toeval), breed(toeval), hoog(toeval)};
                const bool verwacht = vrijBijAlles(t, vak);
                ASSERT_EQ(etiketten.vrij(vak), verwacht)
                    << hoogte << ": " << vak.links << " " << vak.boven << " " << vak.breedte
                    << " x " << vak.hoogte;
                (verwacht ? vrij : bezet)++;
            }
            EXPECT_GT(vrij, 1000);
            EXPECT_GT(bezet, 1000);
        }
    }
}
