// The allowed leftover and the passages of Zoek secties as typed: read in
// the user's format, and a Dutch line for what does not count.
#include "doorvoeren.h"
#include "sectiekeuze.h"
#include "talen.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string gelezen(const regels::Doorvoeren &d)
{
    if (!d.fout.empty())
        return "fout: " + d.fout;
    std::ostringstream uit;
    for (const auto &p : d.lijst)
        uit << p.van << "-" << p.tot << ";";
    return uit.str();
}

} // namespace

TEST(Doorvoeren, AlsGetypt)
{
    struct Geval
    {
        const char *taal;
        const char *tekst;
        const char *verwacht;
    };
    const Geval gevallen[] = {
        {"nl_NL", "", ""},
        {"nl_NL", "2400-2650; 5100-5400", "2400-2650;5100-5400;"},
        {"nl_NL", "5100 - 5400;2400\u20132650;", "2400-2650;5100-5400;"},
        {"nl_NL", "2.400,5-2.650", "2400.5-2650;"},
        {"en_US", "2,400.5-2,650", "2400.5-2650;"},
        {"nl_NL", "2400",
         "fout: Doorvoer \"2400\": typ twee hoogten als van-tot, bijvoorbeeld 2400-2650; "
         "5100-5400."},
        {"nl_NL", "2400-hoog",
         "fout: Doorvoer \"2400-hoog\": typ twee hoogten als van-tot, bijvoorbeeld 2400-2650; "
         "5100-5400."},
        {"nl_NL", "-100-200",
         "fout: Doorvoer \"-100-200\": typ twee hoogten als van-tot, bijvoorbeeld 2400-2650; "
         "5100-5400."},
        {"nl_NL", "\u2212100-200",
         "fout: Doorvoer \"\u2212100-200\" ligt onder de voet van de run."},
        {"nl_NL", "2650-2400",
         "fout: Doorvoer \"2650-2400\": de eerste hoogte moet lager zijn dan de tweede."},
        {"nl_NL", "2400-2400",
         "fout: Doorvoer \"2400-2400\": de eerste hoogte moet lager zijn dan de tweede."},
        // Above any height: every floor of a house typed once, heights
        // tried against them.
        {"nl_NL", "5900-6100", "5900-6100;"},
        {"nl_NL", "149000-150000", "149000-150000;"},
        {"nl_NL", "149000-150001",
         "fout: Doorvoer \"149000-150001\": typ hoogten tot hoogstens 150000 mm."},
        {"nl_NL", "1e300-2e300",
         "fout: Doorvoer \"1e300-2e300\": typ hoogten tot hoogstens 150000 mm."},
        {"nl_NL", "2400-2650; 2600-2700",
         "fout: Twee doorvoeren overlappen elkaar: 2400-2650 en 2600-2700."},
        {"nl_NL", "100000-100400; 100300-100500",
         "fout: Twee doorvoeren overlappen elkaar: 100000-100400 en 100300-100500."},
        {"nl_NL", "1-2;3-4;5-6;7-8;9-10;11-12;13-14", "fout: Typ hoogstens 6 doorvoeren."},
        // Six is the most, and still allowed.
        {"nl_NL", "1000-1100; 1500-1600; 2000-2100; 2500-2600; 3000-3100; 3500-3600",
         "1000-1100;1500-1600;2000-2100;2500-2600;3000-3100;3500-3600;"},
        // Passages that touch do not overlap: a floor on a beam, say.
        {"nl_NL", "2400-2650; 2650-2700", "2400-2650;2650-2700;"},
        // The other decimal sign, in either height of a pair.
        {"nl_NL", "2400.5-2650",
         "fout: Doorvoer \"2400.5-2650\": typ de hoogten met een komma: 2400,5-2650."},
        {"nl_NL", "2400-2650.5",
         "fout: Doorvoer \"2400-2650.5\": typ de hoogten met een komma: 2400-2650,5."},
        {"en_US", "2400-2650,5",
         "fout: Doorvoer \"2400-2650,5\": typ de hoogten met een punt: 2400-2650.5."},
    };
    for (const Geval &g : gevallen) {
        const regels::NotatieGetallen getallen(*notatieVoor(g.taal));
        EXPECT_EQ(gelezen(regels::leesDoorvoeren(g.tekst, getallen)), g.verwacht)
            << g.taal << " " << g.tekst;
    }
}

TEST(Doorvoeren, MaximaalOver)
{
    const regels::NotatieGetallen nl(*notatieVoor("nl_NL"));
    const regels::NotatieGetallen en(*notatieVoor("en_US"));
    const std::string fout = "Maximaal over: typ een getal van 0 of meer, zonder mm.";
    struct Geval
    {
        const regels::Getallen &getallen;
        const char *tekst;
        double waarde;
        std::string fout;
    };
    const Geval gevallen[] = {
        {nl, "", 50, ""},
        {nl, "0", 0, ""},
        {nl, "12,5", 12.5, ""},
        {nl, "-1", 50, fout},
        {nl, "20 mm", 50, fout},
        {nl, "veel", 50, fout},
        {nl, "inf", 50, fout},
        {nl, "150000", 150000, ""},
        {nl, "150001", 50, "Maximaal over: typ een getal van hoogstens 150000, zonder mm."},
        {nl, "1e300", 50, "Maximaal over: typ een getal van hoogstens 150000, zonder mm."},
        {nl, "12.5", 50, "Maximaal over: typ het getal met een komma: 12,5."},
        {en, "12,5", 50, "Maximaal over: typ het getal met een punt: 12.5."},
        // Read as a thousand in either: no other sign to name.
        {nl, "1.000", 1000, ""},
        {en, "1,000", 1000, ""},
    };
    for (const Geval &g : gevallen) {
        const auto gelezen = regels::leesMaxOver(g.tekst, g.getallen);
        EXPECT_EQ(gelezen.waarde, g.waarde) << g.tekst;
        EXPECT_EQ(gelezen.fout, g.fout) << g.tekst;
    }
}

// A slip of the keyboard in either field: its line, and nothing read
// before it kept in force behind it.
TEST(Doorvoeren, NietsBlijftAchterEenFout)
{
    const regels::NotatieGetallen getallen(*notatieVoor("nl_NL"));
    const auto half = regels::leesOpbouwkeuze("12", "900-1150; 1", getallen);
    EXPECT_FALSE(half.doorvoerFout.empty());
    EXPECT_TRUE(half.keuze.doorvoeren.empty());
    EXPECT_EQ(half.keuze.maxOver, 12);
    const auto verkeerd = regels::leesOpbouwkeuze("1x", "900-1150", getallen);
    EXPECT_FALSE(verkeerd.maxOverFout.empty());
    EXPECT_EQ(verkeerd.keuze.doorvoeren.size(), 1u);
}

// The height typed with the other decimal sign: its line says which to use,
// and no build-up is planned meanwhile.
TEST(Doorvoeren, HoogteMetHetAndereTeken)
{
    const regels::NotatieGetallen nl(*notatieVoor("nl_NL"));
    const regels::Keuzetabel tabel =
        regels::kiesSecties({45, 150, 400}, {false, "2400.5", false, "", ""}, nl);
    EXPECT_EQ(tabel.hoogteMelding, "Geen geldige hoogte: typ de hoogte met een komma: 2400,5.");
    EXPECT_EQ(tabel.opbouwFout, "Geen opbouw: verbeter eerst de beschikbare hoogte.");
    EXPECT_FALSE(tabel.hoogte);
    EXPECT_FALSE(tabel.opties.empty());
}
