// The allowed leftover and the passages of Zoek secties as typed: read in
// the user's format, and a Dutch line for what does not count.
#include "doorvoeren.h"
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
        std::optional<double> hoogte;
        const char *verwacht;
    };
    const Geval gevallen[] = {
        {"nl_NL", "", 6000, ""},
        {"nl_NL", "2400-2650; 5100-5400", 6000, "2400-2650;5100-5400;"},
        {"nl_NL", "5100 - 5400;2400\u20132650;", 6000, "2400-2650;5100-5400;"},
        {"nl_NL", "2.400,5-2.650", std::nullopt, "2400.5-2650;"},
        {"en_US", "2,400.5-2,650", std::nullopt, "2400.5-2650;"},
        {"nl_NL", "2400", 6000,
         "fout: Doorvoer \"2400\": typ twee hoogten als van-tot, bijvoorbeeld 2400-2650; "
         "5100-5400."},
        {"nl_NL", "2400-hoog", 6000,
         "fout: Doorvoer \"2400-hoog\": typ twee hoogten als van-tot, bijvoorbeeld 2400-2650; "
         "5100-5400."},
        {"nl_NL", "-100-200", 6000,
         "fout: Doorvoer \"-100-200\": typ twee hoogten als van-tot, bijvoorbeeld 2400-2650; "
         "5100-5400."},
        {"nl_NL", "2650-2400", 6000,
         "fout: Doorvoer \"2650-2400\": de eerste hoogte moet lager zijn dan de tweede."},
        {"nl_NL", "2400-2400", 6000,
         "fout: Doorvoer \"2400-2400\": de eerste hoogte moet lager zijn dan de tweede."},
        {"nl_NL", "5900-6100", 6000,
         "fout: Doorvoer \"5900-6100\" ligt buiten de beschikbare hoogte."},
        {"nl_NL", "5900-6000", 6000, "5900-6000;"},
        {"nl_NL", "2400-2650; 2600-2700", 6000,
         "fout: Twee doorvoeren overlappen elkaar: 2400-2650 en 2600-2700."},
        {"nl_NL", "1-2;3-4;5-6;7-8;9-10;11-12;13-14", 6000, "fout: Typ hoogstens 6 doorvoeren."},
        // Six is the most, and still allowed.
        {"nl_NL", "1000-1100; 1500-1600; 2000-2100; 2500-2600; 3000-3100; 3500-3600", 6000,
         "1000-1100;1500-1600;2000-2100;2500-2600;3000-3100;3500-3600;"},
        // Passages that touch do not overlap: a floor on a beam, say.
        {"nl_NL", "2400-2650; 2650-2700", 6000, "2400-2650;2650-2700;"},
        {"nl_NL", "1e300-2e300", std::nullopt, "1e+300-2e+300;"},
    };
    for (const Geval &g : gevallen) {
        const regels::NotatieGetallen getallen(*notatieVoor(g.taal));
        EXPECT_EQ(gelezen(regels::leesDoorvoeren(g.tekst, g.hoogte, getallen)), g.verwacht)
            << g.taal << " " << g.tekst;
    }
}

TEST(Doorvoeren, MaximaalOver)
{
    const regels::NotatieGetallen nl(*notatieVoor("nl_NL"));
    const std::string fout = "Maximaal over: typ een getal van 0 of meer, zonder mm.";
    struct Geval
    {
        const char *tekst;
        double waarde;
        std::string fout;
    };
    const Geval gevallen[] = {
        {"", 50, ""},        {"0", 0, ""},       {"12,5", 12.5, ""}, {"-1", 50, fout},
        {"20 mm", 50, fout}, {"veel", 50, fout}, {"inf", 50, fout},
    };
    for (const Geval &g : gevallen) {
        const auto gelezen = regels::leesMaxOver(g.tekst, nl);
        EXPECT_EQ(gelezen.waarde, g.waarde) << g.tekst;
        EXPECT_EQ(gelezen.fout, g.fout) << g.tekst;
    }
}

// Passages typed before the height, which then lies under them: none stay in
// force, not even the ones that read before.
TEST(Doorvoeren, VoorDeHoogteGetyptEnDaarbuiten)
{
    const regels::NotatieGetallen getallen{regels::Getalnotatie{}};
    const auto zonder = regels::leesOpbouwkeuze("", "1e300-2e300", std::nullopt, {}, getallen);
    ASSERT_EQ(zonder.keuze.doorvoeren.size(), 1u);
    const auto met = regels::leesOpbouwkeuze("", "1e300-2e300", 2400.0, zonder.keuze, getallen);
    EXPECT_FALSE(met.doorvoerFout.empty());
    EXPECT_TRUE(met.keuze.doorvoeren.empty());
    // One that still lies within the height stays while the text is mended.
    const auto goed = regels::leesOpbouwkeuze("", "900-1150", 2400.0, {}, getallen);
    const auto half = regels::leesOpbouwkeuze("", "900-1150; 1", 2400.0, goed.keuze, getallen);
    EXPECT_FALSE(half.doorvoerFout.empty());
    ASSERT_EQ(half.keuze.doorvoeren.size(), 1u);
    EXPECT_EQ(half.keuze.doorvoeren[0].tot, 1150);
}
