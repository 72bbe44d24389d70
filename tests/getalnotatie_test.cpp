// The plain number format on its own: writing numbers as the desktop
// writes them, and digits of another script.
#include "getalnotatie.h"
#include "talen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using regels::Getalnotatie;

TEST(SchrijfGetal, KortsteCijfersInDeNotatie)
{
    struct Geval
    {
        const char *taal;
        double getal;
        const char *tekst;
    };
    // The exponent form is expected only where it is strictly shorter. 0.001 ties with 1E-03 at
    // five characters and stays plain, 0.0001 is one longer than 1E-04 and gives way; 1.5e6 ties
    // at seven and stays plain.
    const Geval gevallen[] = {
        {"nl_NL", 1500.5, "1500,5"},
        {"en_US", 1500.5, "1500.5"},
        {"nl_NL", 1234567, "1234567"}, // never grouped
        {"fr_FR", 1234567.25, "1234567,25"},
        {"en_US", 0, "0"},
        {"en_US", -0.0, "0"},
        {"en_US", -12, "-12"},
        {"en_US", 0.1, "0.1"},
        {"en_US", 0.001, "0.001"},
        {"en_US", 0.0001, "1E-04"}, // the exponent form is shorter
        {"nl_NL", 1e6, "1E+06"},
        {"nl_NL", 1.5e6, "1500000"},
        {"en_US", 123456789, "123456789"},
        {"en_US", 1e21, "1E+21"},
        {"en_US", 1.25e-7, "1.25E-07"},
        {"en_US", 1e100, "1E+100"},
        {"C", 1e6, "1e+06"},
        {"en_US", 9007199254740992.0, "9007199254740992"},
        {"en_US", 0.30000000000000004, "0.30000000000000004"},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(regels::schrijfGetal(g.getal, *notatieVoor(g.taal)), g.tekst)
            << g.taal << " " << g.getal;
}

TEST(LeesGetal, CijfersVanHetEigenSchrift)
{
    Getalnotatie arabisch;
    // Only the zero is set: the other digits count on from it, so U+0661 reads as 1 and U+0665 as
    // 5.
    arabisch.nul = U'\u0660';
    arabisch.decimaal = "\u066b";
    arabisch.groep = "\u066c";
    EXPECT_EQ(regels::leesGetal("\u0661\u0662", arabisch), 12);
    EXPECT_EQ(regels::leesGetal("\u0661\u066c\u0662\u0660\u0660\u066b\u0665", arabisch), 1200.5);
    EXPECT_EQ(regels::leesGetal("12", arabisch), 12); // ASCII digits always count
    EXPECT_EQ(regels::schrijfGetal(1200.5, arabisch), "\u0661\u0662\u0660\u0660\u066b\u0665");
    // The same two digits are refused under a notation whose zero is not theirs.
    EXPECT_FALSE(regels::leesGetal("\u0661\u0662", *notatieVoor("nl_NL")));
}

TEST(LeesGetal, GeenGeldigeUtf8)
{
    const auto nl = *notatieVoor("nl_NL");
    // In turn: a byte that never occurs in UTF-8, a lead byte with nothing after it, one followed
    // by a plain "(", an encoded surrogate, and an overlong form of the digit 1, which a lax
    // decoder would accept.
    for (const char *tekst : {"1\xff", "\xc3", "1\xc3\x28", "\xed\xa0\x80", "\xc0\xb1"})
        EXPECT_FALSE(regels::leesGetal(tekst, nl)) << tekst;
}

TEST(LeesGetal, SchrijvenEnTerugLezenGeeftHetzelfdeGetal)
{
    const double getallen[] = {
        0.1,           1.0 / 3, 1500.5,   1e-5,
        123456789.125, 1e300,   4.9e-324, std::numeric_limits<double>::max()};
    for (const char *taal : testtalen) {
        const auto notatie = *notatieVoor(taal);
        for (const double getal : getallen)
            for (const double metTeken : {getal, -getal}) {
                const std::string tekst = regels::schrijfGetal(metTeken, notatie);
                // An exact comparison, without tolerance: the text must carry enough digits to
                // give back the very same double, from the smallest above zero to the largest. A
                // refused reading fails here as well.
                EXPECT_EQ(regels::leesGetal(tekst, notatie), metTeken) << taal << " " << tekst;
            }
    }
}
