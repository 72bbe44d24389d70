// Which standard sections give a wanted shift: the options offered, checked
// against a separate brute-force count of all 14,641 combinations.
#include "bereken.h"
#include "getallen.h"
#include "secties.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using namespace versleping;

namespace {

// An expected option, with its fields in the order in which the table below writes them: the four
// counts, then the shift, the height and how far the shift is from the one wanted.
struct Optie
{
    int n1000, n500, n330, n200;
    double versleping, hoogte, afwijking;
};

// One search with the options it must give, in order. In every list below each next option uses
// more sections than the one before and comes strictly closer. The name becomes part of the test's
// name, so it must be unique and consist of letters and digits.
struct Zoektocht
{
    const char *naam;
    double hoek;
    Bochtmaat bocht;
    double gewenst;
    std::vector<Optie> opties;
};

class SectiesZoeken : public ::testing::TestWithParam<Zoektocht>
{
};

TEST_P(SectiesZoeken, BiedtDeOptiesDieDichterbijKomen)
{
    const Zoektocht &z = GetParam();
    const auto gevonden = zoekSecties(z.hoek, z.bocht, z.gewenst);
    // The loop indexes both lists with the same i, so their sizes must agree before it starts.
    ASSERT_EQ(gevonden.size(), z.opties.size());
    for (size_t i = 0; i < gevonden.size(); ++i) {
        SCOPED_TRACE(i);
        const Sectiekeuze &k = gevonden[i];
        const Optie &o = z.opties[i];
        EXPECT_EQ(k.n1000, o.n1000);
        EXPECT_EQ(k.n500, o.n500);
        EXPECT_EQ(k.n330, o.n330);
        EXPECT_EQ(k.n200, o.n200);
        // Exact comparison of doubles works here: shift and height are whole millimetres, and the
        // deviation is a plain difference such as 1510 - 1500.5 = 9.5.
        EXPECT_EQ(k.verschuiving.horizontaal, o.versleping);
        EXPECT_EQ(k.verschuiving.verticaal, o.hoogte);
        EXPECT_EQ(k.afwijking, o.afwijking);
    }
}

// The two bend dimensions count once each in the length, and a section loses 53 mm. For two
// sections of 1000 at 45°: 146 + 96 + 2 * 947 = 2136, times sin 45 gives 1510. The height is 2136
// * cos 45 plus twice 146, which gives 1802.
const Bochtmaat smal15{121, 71}, smal45{146, 96}, breed30{146, 96}, d450{196, 146};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tabel, SectiesZoeken, ::testing::Values(
    Zoektocht{"Voorbeeld45", 45, smal45, 1500, {{2, 0, 0, 0, 1510, 1802, 10}, {0, 2, 3, 1, 1495, 1787, -5},
                                                {0, 1, 2, 6, 1503, 1795, 3}, {0, 0, 2, 9, 1498, 1790, -2}}},
    Zoektocht{"Hoek15", 15, smal15, 1000, {{4, 0, 0, 0, 1030, 4086, 30}, {3, 2, 0, 0, 1016, 4035, 16},
                                           {3, 0, 3, 0, 1000, 3974, 0}}},
    Zoektocht{"Hoek30", 30, breed30, 2500, {{5, 0, 0, 0, 2488, 4602, -12}, {4, 0, 3, 1, 2504, 4629, 4},
                                            {3, 3, 1, 2, 2497, 4618, -3}, {1, 6, 3, 2, 2498, 4619, -2},
                                            {2, 2, 5, 4, 2501, 4625, 1}, {3, 1, 0, 10, 2500, 4622, 0}}},
    Zoektocht{"Diameter450", 45, d450, 3000, {{4, 0, 0, 1, 3024, 3416, 24}, {3, 2, 0, 1, 2987, 3379, -13},
                                              {2, 2, 4, 0, 2997, 3389, -3}, {1, 5, 1, 3, 3000, 3392, 0}}},
    Zoektocht{"MetEenBreuk", 45, smal45, 1500.5, {{2, 0, 0, 0, 1510, 1802, 9.5}, {0, 2, 3, 1, 1495, 1787, -5.5},
                                                  {0, 1, 2, 6, 1503, 1795, 2.5}}},
    Zoektocht{"AlleenDeBochten", 45, smal45, 150, {{0, 0, 0, 0, 171, 463, 21}}},
    Zoektocht{"TeKort", 45, smal45, 100, {}},
    Zoektocht{"TienVanElk", 45, smal45, 13040, {{10, 10, 10, 10, 13026, 13318, -14}}},
    Zoektocht{"VoorbijTienVanElk", 45, smal45, 20000, {}},
    // With two sections, 2x330 gives 563 (-14) and 500+200 gives 591 (+14):
    // the one with the longer section wins.
    Zoektocht{"Gelijkspel", 45, smal45, 577, {{0, 1, 0, 1, 591, 883, 14}, {0, 0, 1, 2, 575, 867, -2}}}),
    [](const auto &info) { return std::string(info.param.naam); });
// clang-format on

TEST(SectiesZoeken, ElkeOptieIsWatDeOndersteBerekeningGeeft)
{
    // Feeds each option found back into the lower calculation, so that the search and the
    // calculator cannot drift apart. The three questions differ in angle, diameter and shift.
    for (const auto &[hoek, diameter, gewenst] :
         {std::tuple{45.0, 200.0, 1500.0}, {30.0, 350.0, 2500.0}, {15.0, 125.0, 1000.0}}) {
        // Read without a check, so a question added here must use a diameter and angle that have
        // bend dimensions.
        const Bochtmaat bocht = *zoekBochtmaat(diameter, hoek);
        for (const Sectiekeuze &k : zoekSecties(hoek, bocht, gewenst)) {
            // Fresh working values for each option, so no result of the previous one can be left
            // in them.
            Werkwaarden w;
            w.Hoek2 = hoek;
            w.Diameter2 = diameter;
            w.Aantal1000 = k.n1000;
            w.Aantal500 = k.n500;
            w.Aantal330 = k.n330;
            w.Aantal200 = k.n200;
            ASSERT_EQ(Bereken2(w), Fout::Geen);
            // The calculator leaves its results as text, so the numbers of the search go through
            // tekst before they are compared.
            EXPECT_EQ(w.VerHor, tekst(k.verschuiving.horizontaal));
            EXPECT_EQ(w.VerVerticaal, tekst(k.verschuiving.verticaal));
        }
    }
}

TEST(SectiesZoeken, BereikLooptVanDeBochtenAlleenTotTienVanElk)
{
    const Bereik bereik = verschuivingsbereik(45, smal45);
    // The bends alone give 242 * sin 45 = 171; ten of each give (242 + 10 * 1818) * sin 45 =
    // 13026. A wanted shift just outside this range can still get an option: the table above has
    // 150 answered with 171, and 13040 with 13026, while 100 and 20000 get none.
    EXPECT_EQ(bereik.kleinste, 171);
    EXPECT_EQ(bereik.grootste, 13026);
}

} // namespace
