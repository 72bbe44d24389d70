// What Zoek secties remembers: the row taken over as the short text kept
// with the page's inputs and carried in a link, and when it still counts.
#include "getalnotatie.h"
#include "zoekgeheugen.h"

#include <gtest/gtest.h>

namespace {

regels::Overgenomen voorbeeld()
{
    regels::Overgenomen o{};
    o.vraag = {45, 150, 700.5};
    o.keuze.hoek = 30;
    o.keuze.n1000 = 1;
    o.keuze.n330 = 10;
    return o;
}

const regels::NotatieGetallen nederlands(regels::Getalnotatie{",", ".", "-", "+", "e"});

} // namespace

TEST(Zoekgeheugen, DeTekstIsInElkeNotatieDezelfdeEnLeestTerug)
{
    const std::string tekst = regels::alsTekst(voorbeeld());
    EXPECT_EQ(tekst, "30_1_0_10_0_45_150_700.5");
    const auto terug = regels::overgenomenUit(tekst);
    ASSERT_TRUE(terug);
    EXPECT_EQ(regels::alsTekst(*terug), tekst);
}

TEST(Zoekgeheugen, EenTekstDieGeenRijIsGeeftNiets)
{
    for (const char *tekst :
         {"", "30_1_0_10_0_45_150", "30_1_0_10_0_45_150_700_1", "30_1_0_11_0_45_150_700",
          "30_1_0_-1_0_45_150_700", "30_1_0_1.5_0_45_150_700", "30_1_0_1_0_45_150_700,5",
          "30_1_0_1_0_45_150_1,000", "30_1_0_1_0_45_150_700_", "30_1_0_1_0_45_150_inf",
          "30 1 0 1 0 45 150 700", "30_1_0_1_0_45_150_ 700",
          // every count is held to 0 to 10 whole, the 200s too
          "30_1_0_1_11_45_150_700", "30_1_0_1_-1_45_150_700", "30_1_0_1_0.5_45_150_700",
          "30_11_0_1_0_45_150_700", "30_1_11_1_0_45_150_700"})
        EXPECT_FALSE(regels::overgenomenUit(tekst)) << tekst;
}

// The row opens again only while it answers the question it was taken for
// and the lower calculator still holds what it was given.
TEST(Zoekgeheugen, OpentOpDeRijZolangDieNogKlopt)
{
    regels::Zoekgeheugen geheugen;
    const regels::Zoekvraag vraag{45, 150, 700.5};
    const regels::InvoerOnder onder{"30", "150", "1", "0", "10", "0"};
    EXPECT_FALSE(regels::openOp(geheugen, vraag, onder, nederlands));
    geheugen.overgenomen = voorbeeld();
    const auto rij = regels::openOp(geheugen, vraag, onder, nederlands);
    ASSERT_TRUE(rij);
    EXPECT_EQ(rij->n330, 10);
    struct Geval
    {
        const char *naam;
        regels::Zoekvraag vraag;
        regels::InvoerOnder onder;
    };
    const Geval anders[] = {
        {"andere hoek", {30, 150, 700.5}, onder},
        {"andere diameter", {45, 175, 700.5}, onder},
        {"andere versleping", {45, 150, 700}, onder},
        {"onder andere hoek", vraag, {"45", "150", "1", "0", "10", "0"}},
        {"onder andere diameter", vraag, {"30", "175", "1", "0", "10", "0"}},
        {"onder ander aantal", vraag, {"30", "150", "1", "1", "10", "0"}},
        // Each count is compared, each its own.
        {"onder ander aantal 1000", vraag, {"30", "150", "2", "0", "10", "0"}},
        {"onder ander aantal 330", vraag, {"30", "150", "1", "0", "9", "0"}},
        {"onder ander aantal 200", vraag, {"30", "150", "1", "0", "10", "1"}},
        {"onder 200 leeg", vraag, {"30", "150", "1", "0", "10", ""}},
    };
    for (const Geval &geval : anders)
        EXPECT_FALSE(regels::openOp(geheugen, geval.vraag, geval.onder, nederlands)) << geval.naam;
}
