// The rules as every front end follows them, read with the plain number
// reader: the shared tables, and what the lists offer.
#include "getallen.h"
#include "gevallen.h"
#include "keuzelijsten.h"
#include "plan.h"
#include "rekenen.h"
#include "sectiekeuze.h"
#include "talen.h"
#include "zoeksecties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Gives a number reader with the symbols of the regional format named by taal. A name that
// notatieVoor does not know throws, so a mistyped language in a case file fails the test that
// reads it instead of being read with the default symbols.
regels::NotatieGetallen getallenVoor(const std::string &taal)
{
    const auto notatie = notatieVoor(taal);
    if (!notatie)
        throw std::runtime_error("no symbols for " + taal);
    return regels::NotatieGetallen(*notatie);
}

std::string toon(const std::optional<double> &getal)
{
    return getal ? std::to_string(*getal) + (std::signbit(*getal) ? " (negative)" : "") : "refused";
}

} // namespace

TEST(Getallentabel, DePlatteLezerLeestElkeRegelAlsVerwacht)
{
    const std::string pad = gevallenPad("getallen.txt");
    // Each row is checked with EXPECT and not ASSERT, so one wrong row does not hide the rows
    // after it. The message starts with the path and the row's own line, which points straight at
    // the row to look at.
    for (const Getalgeval &geval : leesGetalgevallen(pad)) {
        const auto gelezen = getallenVoor(geval.taal).lees(geval.tekst);
        EXPECT_TRUE(zelfdeLezing(gelezen, geval.verwacht))
            << pad << ":" << geval.regel << ": " << geval.taal << " \"" << geval.tekst << "\" read "
            << lezing(gelezen) << ", expected " << lezing(geval.verwacht);
    }
}

TEST(Rekentabel, ElkGevalKomtUitZoalsVerwacht)
{
    const std::string pad = gevallenPad("rekenen.txt");
    // speel plays a whole case and answers with text: empty when the case came out as written,
    // otherwise what differed. Comparing with "" makes that text part of the failure message.
    for (const Rekengeval &geval : leesRekengevallen(pad))
        EXPECT_EQ(speel(geval, getallenVoor(geval.taal)), "") << pad << ":" << geval.regel;
}

TEST(Keuzelijsten, DiametersPerGekozenHoek)
{
    // diametersVoor answers with a pointer, null when the text is not one of the angles in the
    // list, so it is checked before it is read through.
    ASSERT_TRUE(regels::diametersVoor("15"));
    EXPECT_EQ(*regels::diametersVoor("15"),
              (std::vector<std::string>{"125", "150", "175", "200", "250"}));
    const std::vector<std::string> alle{"125", "150", "175", "200", "250",
                                        "300", "350", "400", "450"};
    EXPECT_EQ(*regels::diametersVoor("30"), alle);
    EXPECT_EQ(*regels::diametersVoor("45"), alle);
    // Only the list's own texts refill it: typing leaves the list as it is.
    for (const char *getypt : {"", "20", " 45", "45 ", "45,0", "045"})
        EXPECT_EQ(regels::diametersVoor(getypt), nullptr) << getypt;
}

TEST(Keuzelijsten, HoekenEnAantallen)
{
    EXPECT_EQ(regels::hoeken(), (std::vector<std::string>{"15", "30", "45"}));
    // The size is asserted first because front() and back() on an empty list are undefined.
    ASSERT_EQ(regels::aantallen().size(), 11u);
    EXPECT_EQ(regels::aantallen().front(), "0");
    EXPECT_EQ(regels::aantallen().back(), "10");
}

TEST(Printen, AlleenMetDeUitkomstenVanEenRekenaarInBeeld)
{
    struct Geval
    {
        const char *lengte, *hoogte, *verHor, *verVerticaal;
        bool mag;
    };
    // Printing needs both results of one calculator. Two halves do not add up to a pair: "465"
    // above with "463" below is refused, although two boxes are filled. What the boxes say does
    // not count, only that they hold text, hence the row with "e" and "e".
    const Geval gevallen[] = {
        {"", "", "", "", false},       {"465", "792", "", "", true},  {"", "", "171", "463", true},
        {"e", "e", "", "", true},      {"465", "", "171", "", false}, {"", "792", "", "463", false},
        {"465", "", "", "463", false},
    };
    for (const Geval &g : gevallen) {
        // magPrinten returns a message only when it refuses, so an empty optional means that
        // printing may go ahead.
        const auto melding = regels::magPrinten(g.lengte, g.hoogte, g.verHor, g.verVerticaal);
        EXPECT_EQ(!melding, g.mag)
            << g.lengte << "/" << g.hoogte << "/" << g.verHor << "/" << g.verVerticaal;
        if (melding)
            EXPECT_EQ(*melding, (regels::Melding{"Voer waarden in", "Let Op!"}));
    }
}

TEST(Zoeksecties, OvernemenVultDeOndersteRekenaarInDeNotatieVanDeGebruiker)
{
    const auto nl = getallenVoor("nl_NL");
    versleping::Werkwaarden w;
    // The angle goes into the working values before the search, and the same w is used again for
    // the lower calculation further down.
    regels::kiesHoek(w, "45", nl);
    const auto zoek = regels::zoekSecties(w, {"45", "199,5", "1500"}, nl);
    ASSERT_FALSE(zoek.melding) << zoek.melding->tekst;
    ASSERT_FALSE(zoek.opties.empty());
    // The question goes along with the chosen row because the row carries the counts while the
    // diameter is the one asked for. It has to come back as "199,5", with the user's decimal
    // comma, and not as "199.5".
    const regels::InvoerOnder invoer = regels::overname(zoek.vraag, zoek.opties.back(), nl);
    EXPECT_EQ(invoer.hoek, "45");
    EXPECT_EQ(invoer.diameter, "199,5");
    // Here the cells of a row start with the four counts, from 1000 down to 200. Cell 5 holds the
    // shift and cell 7 the height, already as text, so they can be compared directly with what the
    // calculator writes.
    const auto cellen = regels::rij(zoek.opties.back());
    EXPECT_EQ((std::vector<std::string>{invoer.aantal1000, invoer.aantal500, invoer.aantal330,
                                        invoer.aantal200}),
              std::vector<std::string>(cellen.begin(), cellen.begin() + 4));

    // Taken over, the lower calculator gives the shift and height offered.
    ASSERT_EQ(regels::rekenOnder(w, invoer, nl).soort, regels::Afloop::Berekend);
    EXPECT_EQ(w.VerHor, cellen[5]);
    EXPECT_EQ(w.VerVerticaal, cellen[7]);
}

namespace {

// Compares just the angle and the four counts, which together identify a row across two tables.
// The shift, height and deviation follow from these and are left out.
bool zelfdeCombinatie(const versleping::Sectiekeuze &a, const versleping::Sectiekeuze &b)
{
    return a.hoek == b.hoek && a.n1000 == b.n1000 && a.n500 == b.n500 && a.n330 == b.n330 &&
           a.n200 == b.n200;
}

// The choice after Zoek secties at 45° for Ø200 and 700 mm, where every
// angle puts a 30° row first.
struct Keuzevoorbeeld : ::testing::Test
{
    regels::NotatieGetallen nl = getallenVoor("nl_NL");
    regels::Zoekvraag vraag{45, 200, 700};
    // Builds a fresh table for the same question on each call, so two tables differ only by the
    // choices passed in. The height stays empty unless a test gives one.
    regels::Keuzetabel tabel(bool alleHoeken, const std::string &hoogte = {})
    {
        return regels::kiesSecties(vraag, {alleHoeken, hoogte, false}, nl);
    }
};

} // namespace

TEST_F(Keuzevoorbeeld, ElkeGekozenRijBlijftGekozenAlsAlleHoekenAangaat)
{
    const auto een = tabel(false);
    const auto alle = tabel(true);
    // Without extra rows the two tables could be equal, and finding each row back would prove
    // nothing.
    ASSERT_GT(alle.opties.size(), een.opties.size());
    for (const auto &optie : een.opties) {
        const int rij = regels::rijNaWijziging(alle, optie, vraag);
        // A missing row is reported as -1, which would turn into a huge index once cast to size_t,
        // so the test stops here first.
        ASSERT_GE(rij, 0);
        EXPECT_TRUE(zelfdeCombinatie(alle.opties[std::size_t(rij)], optie)) << rij;
    }
}

TEST_F(Keuzevoorbeeld, ZonderDeGekozenRijDeEersteVanDeGekozenHoek)
{
    const auto alle = tabel(true);
    const auto een = tabel(false);
    // A row of another angle, gone once Alle hoeken is off.
    const auto ander = std::find_if(alle.opties.begin(), alle.opties.end(),
                                    [](const auto &o) { return o.hoek != 45; });
    ASSERT_NE(ander, alle.opties.end());
    // The chosen row cannot be in the table for 45° alone. The choice falls back to the first row
    // at the angle asked, which in that table is row 0.
    EXPECT_EQ(regels::rijNaWijziging(een, *ander, vraag), 0);

    // Nothing chosen before, every angle: the first row at 45°, not the first row.
    const int eerste = regels::rijNaWijziging(alle, std::nullopt, vraag);
    ASSERT_GE(eerste, 0);
    EXPECT_EQ(alle.opties[std::size_t(eerste)].hoek, 45);
    // Makes sure the table opens with another angle; otherwise row 0 would be right by accident.
    // The loop then shows that no row before the one found is at 45°.
    EXPECT_NE(alle.opties.front().hoek, 45);
    for (int i = 0; i < eerste; ++i)
        EXPECT_NE(alle.opties[std::size_t(i)].hoek, 45) << i;
}

TEST(RijNaWijziging, ZonderRijVanDeGekozenHoekDeEersteEnZonderRijenGeen)
{
    // Builds a row with just the angle and the number of 1000 mm sections, the two values that
    // tell the rows in this test apart.
    const auto optie = [](double hoek, int n1000) {
        return versleping::Sectiekeuze{n1000, 0, 0, 0, {0, 0}, 0, hoek};
    };
    regels::Keuzetabel tabel;
    tabel.opties = {optie(30, 1), optie(15, 1), optie(30, 2)};
    const regels::Zoekvraag vraag{45, 200, 1000};
    // No row matches and none is at 45°, so the first row is the last resort.
    EXPECT_EQ(regels::rijNaWijziging(tabel, optie(45, 1), vraag), 0);
    // The counts must match as well as the angle: row 0 is also at 30° but has one section, so the
    // answer is row 2.
    EXPECT_EQ(regels::rijNaWijziging(tabel, optie(30, 2), vraag), 2);
    // A row at the old angle is no substitute. Row 1 is at 15° with one section instead of two,
    // and the question asks 45°, so the answer is 0 and not 1.
    EXPECT_EQ(regels::rijNaWijziging(tabel, optie(15, 2), vraag), 0);
    EXPECT_EQ(regels::rijNaWijziging(tabel, std::nullopt, {15, 200, 1000}), 1);
    // An empty table has no row to select, which is reported as -1.
    EXPECT_EQ(regels::rijNaWijziging(regels::Keuzetabel{}, optie(30, 1), vraag), -1);
    // The row chosen is the first of the new table, before a row of the angle asked.
    tabel.opties = {optie(30, 1), optie(45, 1)};
    EXPECT_EQ(regels::rijNaWijziging(tabel, optie(30, 1), vraag), 0);
}

// The sketch's dimensions are those of the row's own bends, not of the angle
// picked in the window.
TEST_F(Keuzevoorbeeld, DeMatenVanDeSchetsZijnDieVanDeHoekVanDeRij)
{
    const regels::Zoekvraag smal{45, 150, 700};
    const auto alle = regels::kiesSecties(smal, {true, "", false}, nl);
    ASSERT_FALSE(alle.opties.empty());
    // The question asks 45° while row 0 is at 30°. The sketch below can only show whose bends are
    // used as long as these two differ.
    ASSERT_EQ(alle.opties.front().hoek, 30);
    const auto plan = regels::planVoor(smal, alle, 0);
    ASSERT_TRUE(plan);
    const auto maten = regels::schetsmaten(*plan, nl);
    // Both entries are read by index, so there must be at least two of them.
    ASSERT_GE(maten.size(), 2u);
    EXPECT_EQ(maten[0], "A: 121 mm");
    EXPECT_EQ(maten[1], "B: 71 mm");
}
