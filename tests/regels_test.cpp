// The rules as every front end follows them, read with the plain number
// reader: the shared tables, and what the lists offer.
#include "gevallen.h"
#include "keuzelijsten.h"
#include "rekenen.h"
#include "talen.h"
#include "zoeksecties.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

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
    for (const Rekengeval &geval : leesRekengevallen(pad))
        EXPECT_EQ(speel(geval, getallenVoor(geval.taal)), "") << pad << ":" << geval.regel;
}

TEST(Keuzelijsten, DiametersPerGekozenHoek)
{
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
    const Geval gevallen[] = {
        {"", "", "", "", false},       {"465", "792", "", "", true},  {"", "", "171", "463", true},
        {"e", "e", "", "", true},      {"465", "", "171", "", false}, {"", "792", "", "463", false},
        {"465", "", "", "463", false},
    };
    for (const Geval &g : gevallen) {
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
    regels::kiesHoek(w, "45", nl);
    const auto zoek = regels::zoekSecties(w, {"45", "199,5", "1500"}, nl);
    ASSERT_FALSE(zoek.melding) << zoek.melding->tekst;
    ASSERT_FALSE(zoek.opties.empty());
    const regels::InvoerOnder invoer = regels::overname(zoek.vraag, zoek.opties.back(), nl);
    EXPECT_EQ(invoer.hoek, "45");
    EXPECT_EQ(invoer.diameter, "199,5");
    const auto cellen = regels::rij(zoek.opties.back());
    EXPECT_EQ((std::vector<std::string>{invoer.aantal1000, invoer.aantal500, invoer.aantal330,
                                        invoer.aantal200}),
              std::vector<std::string>(cellen.begin(), cellen.begin() + 4));

    // Taken over, the lower calculator gives the shift and height offered.
    ASSERT_EQ(regels::rekenOnder(w, invoer, nl).soort, regels::Afloop::Berekend);
    EXPECT_EQ(w.VerHor, cellen[5]);
    EXPECT_EQ(w.VerVerticaal, cellen[7]);
}
