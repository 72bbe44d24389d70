// The section search with limits and at several angles, held to a plain
// reference: every combination worked out by the lower calculator, the
// limits applied first, then the rule of what is worth offering.
#include "allehoeken.h"
#include "bereken.h"
#include "bochtmaten.h"
#include "getallen.h"
#include "secties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace versleping;

namespace {

struct Combinatie
{
    int n[4];
    double horizontaal, verticaal;
};

// Every combination, as the lower calculator shows it, the longer sections
// counted down from the most.
std::vector<Combinatie> alleCombinaties(double hoek, double diameter)
{
    std::vector<Combinatie> uit;
    for (int a = 10; a >= 0; --a)
        for (int b = 10; b >= 0; --b)
            for (int c = 10; c >= 0; --c)
                for (int d = 10; d >= 0; --d) {
                    Werkwaarden w;
                    w.Hoek2 = hoek;
                    w.Diameter2 = diameter;
                    w.Aantal1000 = a;
                    w.Aantal500 = b;
                    w.Aantal330 = c;
                    w.Aantal200 = d;
                    if (Bereken2(w) == Fout::Geen)
                        uit.push_back(
                            {{a, b, c, d}, std::stod(w.VerHor), std::stod(w.VerVerticaal)});
                }
    return uit;
}

const std::vector<Combinatie> &combinaties(double hoek, double diameter)
{
    static std::map<std::pair<double, double>, std::vector<Combinatie>> bewaard;
    auto &c = bewaard[{hoek, diameter}];
    if (c.empty())
        c = alleCombinaties(hoek, diameter);
    return c;
}

std::string beschrijf(const std::vector<Sectiekeuze> &opties)
{
    std::string uit;
    for (const auto &k : opties)
        uit += std::to_string(int(k.hoek)) + ":" + std::to_string(k.n1000) +
               std::to_string(k.n500) + std::to_string(k.n330) + std::to_string(k.n200) + "(" +
               tekst(k.verschuiving.horizontaal) + "/" + tekst(k.verschuiving.verticaal) + ") ";
    return uit;
}

// The rule written out plainly, on the combinations that meet the limits.
std::vector<Sectiekeuze> verwacht(double hoek, double diameter, double gewenst,
                                  const Zoekgrenzen &grenzen)
{
    std::vector<const Combinatie *> beste(41, nullptr);
    for (const Combinatie &c : combinaties(hoek, diameter)) {
        if (grenzen.hoogste && c.verticaal > *grenzen.hoogste)
            continue;
        if (grenzen.minstens && c.horizontaal < gewenst)
            continue;
        const Combinatie *&b = beste[c.n[0] + c.n[1] + c.n[2] + c.n[3]];
        if (!b || std::fabs(c.horizontaal - gewenst) < std::fabs(b->horizontaal - gewenst))
            b = &c;
    }
    std::vector<Sectiekeuze> uit;
    double dichtst = std::numeric_limits<double>::infinity();
    for (const Combinatie *b : beste) {
        if (!b)
            continue;
        const double afwijking = b->horizontaal - gewenst;
        if (std::fabs(afwijking) >= dichtst)
            continue;
        dichtst = std::fabs(afwijking);
        if (dichtst <= 50)
            uit.push_back({b->n[0],
                           b->n[1],
                           b->n[2],
                           b->n[3],
                           {b->horizontaal, b->verticaal},
                           afwijking,
                           hoek});
    }
    return uit;
}

TEST(SectiesMetGrenzen, KomenOvereenMetDeBerekeningVanElkeCombinatie)
{
    std::mt19937 toeval(18);
    const double hoeken[] = {15, 30, 45};
    const double diameters[] = {125, 250, 350, 450};
    for (int i = 0; i < 300; ++i) {
        const double hoek = hoeken[toeval() % 3];
        const double diameter = hoek == 15 ? 200 : diameters[toeval() % 4];
        const Bochtmaat bocht = *zoekBochtmaat(diameter, hoek);
        // Shifts across the whole range, some with a fraction, and heights
        // from one that nothing fits to one that everything fits.
        const double gewenst = double(toeval() % 13000) + (toeval() % 2 ? 0.5 : 0);
        Zoekgrenzen grenzen;
        grenzen.minstens = toeval() % 2;
        if (toeval() % 4)
            grenzen.hoogste = double(toeval() % 14000) + (toeval() % 2 ? 0.5 : 0);
        const auto gevonden = zoekSecties(hoek, bocht, gewenst, grenzen);
        const auto bedoeld = verwacht(hoek, diameter, gewenst, grenzen);
        ASSERT_EQ(beschrijf(gevonden), beschrijf(bedoeld))
            << hoek << " " << diameter << " " << gewenst << " hoogste "
            << (grenzen.hoogste ? *grenzen.hoogste : -1) << " minstens " << grenzen.minstens;
        for (std::size_t j = 0; j < gevonden.size(); ++j)
            EXPECT_EQ(gevonden[j].afwijking, bedoeld[j].afwijking);
    }
}

// At the edges of the limits: a height equal to an option's fits, one just
// under does not; a shift of exactly the one wanted is at least it.
TEST(SectiesMetGrenzen, DeGrenzenZelfTellenMee)
{
    const Bochtmaat smal45{146, 96};
    Zoekgrenzen grenzen;
    grenzen.hoogste = 463;
    EXPECT_EQ(beschrijf(zoekSecties(45, smal45, 171, grenzen)), "45:0000(171/463) ");
    grenzen.hoogste = std::nextafter(463.0, 0.0);
    EXPECT_EQ(beschrijf(zoekSecties(45, smal45, 171, grenzen)), "");
    grenzen = {};
    grenzen.minstens = true;
    EXPECT_EQ(beschrijf(zoekSecties(45, smal45, 171, grenzen)), "45:0000(171/463) ");
    EXPECT_EQ(beschrijf(zoekSecties(45, smal45, std::nextafter(171.0, 200.0), grenzen)), "");
}

TEST(SectiesBijAlleHoeken, ElkeHoekMetZijnEigenBochtenInVolgorde)
{
    const std::vector<Hoekbocht> hoeken{{15, {121, 71}}, {30, {121, 71}}, {45, {146, 96}}};
    const auto alle = zoekSecties(hoeken, 1000);
    std::vector<Sectiekeuze> los;
    for (const Hoekbocht &h : hoeken)
        for (const Sectiekeuze &k : zoekSecties(h.hoek, h.bocht, 1000))
            los.push_back(k);
    ASSERT_EQ(alle.size(), los.size());
    for (std::size_t i = 1; i < alle.size(); ++i) {
        const Sectiekeuze &a = alle[i - 1], &b = alle[i];
        const auto sleutel = [](const Sectiekeuze &k) {
            return std::tuple(k.secties(), std::fabs(k.afwijking), k.hoek);
        };
        EXPECT_LT(sleutel(a), sleutel(b)) << i;
    }
    // Each angle's own options, none lost and none made up.
    for (const Sectiekeuze &k : los)
        EXPECT_NE(beschrijf(alle).find(beschrijf({k})), std::string::npos) << beschrijf({k});
}

// Equally many sections and equally far off, one over and one short: the
// smaller angle first.
TEST(SectiesBijAlleHoeken, BijGelijkeAfwijkingEerstDeKleinsteHoek)
{
    const std::vector<Hoekbocht> hoeken{{15, {121, 71}}, {30, {121, 71}}, {45, {146, 96}}};
    EXPECT_EQ(beschrijf(zoekSecties(hoeken, 262)),
              "45:0001(275/567) 30:0010(234/648) 15:1000(295/1342) 15:0200(281/1291) "
              "30:0002(243/663) 15:0030(265/1230) ");
    EXPECT_EQ(beschrijf(zoekSecties(hoeken, 285)),
              "15:1000(295/1342) 45:0001(275/567) 30:0100(319/795) 15:0200(281/1291) "
              "30:0011(308/775) ");
    // Whatever the order the angles come in.
    const std::vector<Hoekbocht> omgekeerd{{45, {146, 96}}, {30, {121, 71}}};
    EXPECT_EQ(beschrijf(zoekSecties(omgekeerd, 297)).substr(0, 34),
              "30:0100(319/795) 45:0001(275/567) ");
}

} // namespace
