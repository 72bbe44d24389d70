/*
 * Checks the arithmetic behind the window without opening one: the lookup of bend allowances, the
 * rounding and printing of numbers, and the two calculators. The calculator tests fill a
 * Werkwaarden, pass it on and read the results back from that same object. The upper calculation,
 * Bereken, takes A and B as BochtMaten left them, so the lookup has to run first. The lower one,
 * Bereken2, does its own lookup and falls back on the A and B already present. Parameterized
 * suites run one body for each row of the table below them; plain tests cover refusals and what
 * must stay unchanged after them.
 */
#include "bereken.h"
#include "bochtmaten.h"
#include "getallen.h"
#include "secties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

using namespace versleping;

namespace {

// --- the bend allowance table ---

struct Rij
{
    double diameter;
    double hoek;
    // Empty means that no row of the table may match this diameter and angle.
    std::optional<Bochtmaat> verwacht;
};

class BochtMatenTabel : public ::testing::TestWithParam<Rij>
{
};

TEST_P(BochtMatenTabel, GeeftDeRijOfNiets)
{
    const Rij rij = GetParam();
    const auto gevonden = zoekBochtmaat(rij.diameter, rij.hoek);
    // Has to be an ASSERT: when the two disagree the test stops here, before rij.verwacht is
    // dereferenced while empty.
    ASSERT_EQ(gevonden.has_value(), rij.verwacht.has_value());
    if (gevonden) {
        EXPECT_EQ(gevonden->A, rij.verwacht->A);
        EXPECT_EQ(gevonden->B, rij.verwacht->B);
        // Holds for each pair in use: 121 - 71, 146 - 96, 162 - 112 and 196 - 146.
        EXPECT_EQ(gevonden->A - gevonden->B, 50);
    }
}

// The values sit on both sides of each limit. At 15 degrees 299.9 still matches and 300 does not;
// at 45 degrees 300 moves from 146/96 to 162/112. 450 is a row for exactly that diameter, since
// 449.9 and 450.1 both give 162/112. The angle must match exactly too: 45.0001 finds nothing.
INSTANTIATE_TEST_SUITE_P(
    AlleRijenEnGrenzen, BochtMatenTabel,
    ::testing::Values(Rij{125, 15, Bochtmaat{121, 71}}, Rij{250, 15, Bochtmaat{121, 71}},
                      Rij{200, 30, Bochtmaat{121, 71}}, Rij{200, 45, Bochtmaat{146, 96}},
                      Rij{299.9, 15, Bochtmaat{121, 71}}, Rij{299.9, 45, Bochtmaat{146, 96}},
                      Rij{300, 15, std::nullopt}, Rij{300, 30, Bochtmaat{146, 96}},
                      Rij{300, 45, Bochtmaat{162, 112}}, Rij{400, 45, Bochtmaat{162, 112}},
                      Rij{450, 30, Bochtmaat{146, 96}}, Rij{450, 45, Bochtmaat{196, 146}},
                      Rij{450, 15, std::nullopt}, Rij{449.9, 45, Bochtmaat{162, 112}},
                      Rij{450.1, 45, Bochtmaat{162, 112}}, Rij{200, 20, std::nullopt},
                      Rij{450, 20, std::nullopt}, Rij{200, 45.0001, std::nullopt}));

TEST(BochtMaten, LaatAEnBStaanAlsGeenRijPast)
{
    Werkwaarden w;
    w.A = 146;
    w.B = 96;
    // A failed lookup reports false and writes nothing, which is what lets Bereken2 go on with
    // earlier bends.
    EXPECT_FALSE(BochtMaten(300, 15, w));
    EXPECT_EQ(w.A, 146);
    EXPECT_EQ(w.B, 96);
    EXPECT_TRUE(BochtMaten(450, 45, w));
    EXPECT_EQ(w.A, 196);
    EXPECT_EQ(w.B, 146);
}

// --- helpers ---

TEST(Getallen, AfrondenNaarHetEvenGetalBijEenGelijkeStand)
{
    EXPECT_EQ(nearest(2.5), 2);
    EXPECT_EQ(nearest(3.5), 4);
    EXPECT_EQ(nearest(-2.5), -2);
    EXPECT_EQ(nearest(-3.5), -4);
    EXPECT_EQ(nearest(2.4999999), 2);
    EXPECT_EQ(nearest(2.5000001), 3);
    EXPECT_EQ(nearest(-0.2), 0);
}

TEST(Getallen, TekstVanEenGeheelGetal)
{
    EXPECT_EQ(tekst(0), "0");
    // Negative zero must not print a minus sign; a small negative such as -0.2 can round to it.
    EXPECT_EQ(tekst(-0.0), "0");
    EXPECT_EQ(tekst(10), "10");
    EXPECT_EQ(tekst(-465), "-465");
    EXPECT_EQ(tekst(1234567), "1234567");
    EXPECT_EQ(tekst(grootsteExact), "9007199254740992");
}

TEST(Getallen, ToonbaarTotEnMetDeGrensVanExacteGeheleGetallen)
{
    EXPECT_TRUE(toonbaar(grootsteExact));
    EXPECT_TRUE(toonbaar(-grootsteExact));
    // The next double above 2^53 is 2^53 + 2, so this is the smallest value that must be refused.
    EXPECT_FALSE(toonbaar(std::nextafter(grootsteExact, HUGE_VAL)));
    EXPECT_FALSE(toonbaar(-std::nextafter(grootsteExact, HUGE_VAL)));
    EXPECT_FALSE(toonbaar(HUGE_VAL));
    EXPECT_FALSE(toonbaar(std::nan("")));
}

TEST(Getallen, EenVerschuivingVanPreciesDeGrensWordtNogGetoond)
{
    // Bends of 2^52 each and a straight rise: the shift and the height are
    // exactly 2^53, the largest shown; a step further they are refused.
    const double helft = grootsteExact / 2;
    // The 1 and 0 act as sine and cosine: the shift is 1 * (A + B), the height A + A + 0 * (A +
    // B), and both come to 2^53.
    const auto precies = verschuivingUitSecties({helft, helft}, 1, 0, {});
    ASSERT_TRUE(precies);
    EXPECT_EQ(tekst(precies->horizontaal), "9007199254740992");
    EXPECT_EQ(tekst(precies->verticaal), "9007199254740992");
    // The step is 2 because 2^53 + 1 is no double: with helft + 1 the sum would round back to 2^53
    // and be accepted.
    EXPECT_FALSE(verschuivingUitSecties({helft, helft + 2}, 1, 0, {}));
}

// --- the upper calculator ---

struct Boven
{
    double hoek;
    double diameter;
    double horVersleping;
    const char *a;
    const char *b;
    const char *lengte;
    const char *hoogte;
};

class BovensteBerekening : public ::testing::TestWithParam<Boven>
{
};

TEST_P(BovensteBerekening, GeeftLengteEnHoogte)
{
    const Boven geval = GetParam();
    Werkwaarden w;
    w.Hoek = geval.hoek;
    w.HorVersleping = geval.horVersleping;
    // Fills A and B, which Bereken needs; the diameter plays no further part in the calculation.
    ASSERT_TRUE(BochtMaten(geval.diameter, geval.hoek, w));
    ASSERT_EQ(Bereken(w), Fout::Geen);
    EXPECT_EQ(tekst(*w.A), geval.a);
    EXPECT_EQ(tekst(*w.B), geval.b);
    EXPECT_EQ(w.Lengte, geval.lengte);
    EXPECT_EQ(w.Hoogte, geval.hoogte);
}

// First row: 500 / sin 45 = 707.1, rounded 707, less 146 + 96 gives a length of 465; 500 / tan 45
// = 500 plus twice 146 gives a height of 792.
INSTANTIATE_TEST_SUITE_P(
    Voorbeelden, BovensteBerekening,
    ::testing::Values(Boven{45, 200, 500, "146", "96", "465", "792"},
                      Boven{30, 150, 400, "121", "71", "608", "935"},
                      Boven{45, 350, 600, "162", "112", "575", "924"},
                      // Negative straight length: both boxes say "e".
                      Boven{15, 125, 10, "121", "71", "e", "e"},
                      Boven{45, 200, 0, "146", "96", "e", "e"},
                      // 171 / sin 45 rounds to 242 = A + B exactly: a length of 0.
                      Boven{45, 200, 171, "146", "96", "0", "463"},
                      // A fraction is accepted; the quotients are rounded first.
                      Boven{45, 200, 500.4, "146", "96", "466", "792"},
                      // These two differ by one with pi at full precision.
                      Boven{15, 200, 5432, "121", "71", "20796", "20515"},
                      Boven{45, 200, 40391, "146", "96", "56880", "40683"}));

TEST(BovensteBerekening, WeigertZonderGekozenHoek)
{
    Werkwaarden w;
    w.A = 146;
    w.B = 96;
    w.HorVersleping = 500;
    EXPECT_EQ(Bereken(w), Fout::GeenHoek);
    EXPECT_EQ(w.Lengte, "");
}

TEST(BovensteBerekening, WeigertEenTeGroteAfstandEnLaatAllesStaan)
{
    // 1e16 lies just above the limit of 2^53, about 9.007e15. The negative distance must also be
    // refused as too large, not answered with "e" like a small one.
    for (const double afstand : {1e16, 1e300, -1e300}) {
        Werkwaarden w;
        w.Hoek = 45;
        w.A = 146;
        w.B = 96;
        w.Lengte = "465";
        w.Hoogte = "792";
        w.HorVersleping = afstand;
        EXPECT_EQ(Bereken(w), Fout::TeGroot) << afstand;
        EXPECT_EQ(w.Lengte, "465");
        EXPECT_EQ(w.Hoogte, "792");
    }
}

// --- the lower calculator ---

struct Onder
{
    double hoek2;
    double diameter2;
    // Counts are doubles because fractions and negative numbers are accepted as input.
    double aantal1000, aantal500, aantal330, aantal200;
    const char *verHor;
    const char *verVerticaal;
};

class OndersteBerekening : public ::testing::TestWithParam<Onder>
{
};

TEST_P(OndersteBerekening, GeeftDeVerslepingVanDeSecties)
{
    const Onder geval = GetParam();
    Werkwaarden w;
    w.Hoek2 = geval.hoek2;
    w.Diameter2 = geval.diameter2;
    w.Aantal1000 = geval.aantal1000;
    w.Aantal500 = geval.aantal500;
    w.Aantal330 = geval.aantal330;
    w.Aantal200 = geval.aantal200;
    // A and B are not set beforehand: Bereken2 has to find them from Hoek2 and Diameter2.
    ASSERT_EQ(Bereken2(w), Fout::Geen);
    EXPECT_EQ(w.VerHor, geval.verHor);
    EXPECT_EQ(w.VerVerticaal, geval.verVerticaal);
}

// T is A + B plus, for each section, its length less 53; the shift is sin * T and the height A + A
// + cos * T, rounded at the end. Last row: 242 + 9470 + 4470 + 2770 + 1470 = 18422, and half of
// that is 9211.
INSTANTIATE_TEST_SUITE_P(Voorbeelden, OndersteBerekening,
                         ::testing::Values(
                             // T = 146 + 96 = 242
                             Onder{45, 200, 0, 0, 0, 0, "171", "463"},
                             // T = 277 + 147 + 121 + 71 = 616
                             Onder{15, 125, 0, 0, 1, 1, "159", "837"},
                             // Negative counts add nothing, just like 0.
                             Onder{15, 125, -3, -1, 1, 1, "159", "837"},
                             // 1.5 sections of 500 add 1.5 * 500 - 1.5 * 53 = 670.5: T = 912.5
                             Onder{45, 200, 0, 1.5, 0, 0, "645", "937"},
                             // 450 at 45 degrees has its own bends: T = 196 + 146 + 947 = 1289
                             Onder{45, 450, 1, 0, 0, 0, "911", "1303"},
                             Onder{30, 400, 10, 10, 10, 10, "9211", "16246"}));

TEST(OndersteBerekening, GebruiktDeBochtenVanDeVorigeBerekeningAlsGeenRijPast)
{
    Werkwaarden w;
    w.A = 146; // left by an earlier 45 degree calculation
    w.B = 96;
    w.Hoek2 = 15;
    w.Diameter2 = 300; // 300 at 15 degrees is not in the range
    ASSERT_EQ(Bereken2(w), Fout::Geen);
    // T = 242: sin 15 * 242 = 62.6, 146 + 146 + cos 15 * 242 = 525.8
    EXPECT_EQ(w.VerHor, "63");
    EXPECT_EQ(w.VerVerticaal, "526");
    EXPECT_EQ(w.A, 146);
    EXPECT_EQ(w.B, 96);
}

TEST(OndersteBerekening, OverschrijftDeGedeeldeBochtmatenBijEenPassendeRij)
{
    Werkwaarden w;
    w.A = 146;
    w.B = 96;
    w.Hoek2 = 30;
    w.Diameter2 = 125;
    ASSERT_EQ(Bereken2(w), Fout::Geen);
    // The lower calculation replaces the pair that the upper one reads as well, so the order of
    // calculations matters to whoever uses A and B next.
    EXPECT_EQ(w.A, 121);
    EXPECT_EQ(w.B, 71);
}

TEST(OndersteBerekening, RondtEenGelijkeStandAfNaarHetEvenGetal)
{
    // A typed angle of 0 matches no row and makes the height A + A + T exactly:
    // half a 330 section gives T = 121 + 71 + 138.5, so 572.5, which rounds to 572.
    Werkwaarden w;
    // Set by hand, because without a matching row an empty A and B would end in GeenBochtMaten.
    w.A = 121;
    w.B = 71;
    w.Hoek2 = 0;
    w.Diameter2 = 200;
    w.Aantal330 = 0.5;
    ASSERT_EQ(Bereken2(w), Fout::Geen);
    EXPECT_EQ(w.VerVerticaal, "572");
    EXPECT_EQ(w.VerHor, "0");
}

TEST(OndersteBerekening, WeigertZonderBochtmaten)
{
    // The first calculation since start matches no row: nothing to build on.
    Werkwaarden w;
    w.Hoek2 = 20;
    w.Diameter2 = 200;
    EXPECT_EQ(Bereken2(w), Fout::GeenBochtMaten);
    EXPECT_FALSE(w.A.has_value());
    EXPECT_EQ(w.VerHor, "");
    EXPECT_EQ(w.VerVerticaal, "");
}

TEST(OndersteBerekening, WeigertTeGroteAantallenEnLaatAllesStaan)
{
    const double oneindig = std::numeric_limits<double>::infinity();
    // 1e13 sections make T about 9.47e15, above 2^53, though T times sin 45 is only about 6.7e15:
    // checking the two results alone would let it through. With the largest double or infinity,
    // count * 1000 - count * 53 becomes infinity minus infinity, a NaN, which has to be refused as
    // well.
    for (const double aantal : {1e13, 1e300, std::numeric_limits<double>::max(), oneindig}) {
        Werkwaarden w;
        w.A = 121;
        w.B = 71;
        w.VerHor = "171";
        w.VerVerticaal = "463";
        w.Hoek2 = 45;
        w.Diameter2 = 450; // would set A 196 and B 146 if the calculation went through
        w.Aantal1000 = aantal;
        EXPECT_EQ(Bereken2(w), Fout::TeGroot) << aantal;
        // The new bends may be stored only once the whole calculation has succeeded; otherwise a
        // refusal would still change the next one.
        EXPECT_EQ(w.A, 121);
        EXPECT_EQ(w.B, 71);
        EXPECT_EQ(w.VerHor, "171");
        EXPECT_EQ(w.VerVerticaal, "463");
    }
}

} // namespace
