// The least shift named beside an "e": held to the upper calculator itself at
// every bend of the table, so that it can never name a shift that still
// shows "e", nor pass over a smaller one that does not.
#include "bereken.h"
#include "kleinsteversleping.h"

#include <gtest/gtest.h>

#include <string>

using namespace versleping;

namespace {

std::string lengteBij(double hoek, Bochtmaat bocht, double versleping)
{
    Werkwaarden w;
    w.Hoek = hoek;
    w.A = bocht.A;
    w.B = bocht.B;
    w.HorVersleping = versleping;
    EXPECT_EQ(Bereken(w), Fout::Geen);
    return w.Lengte;
}

struct Bocht
{
    double hoek;
    Bochtmaat maat;
    double kleinste;
};

class KleinsteVersleping : public ::testing::TestWithParam<Bocht>
{
};

TEST_P(KleinsteVersleping, GeeftDeEersteGeheleVerslepingZonderE)
{
    const Bocht b = GetParam();
    const double kleinste = kleinsteVersleping(b.hoek, b.maat);
    EXPECT_EQ(kleinste, b.kleinste);
    EXPECT_NE(lengteBij(b.hoek, b.maat, kleinste), "e");
    EXPECT_EQ(lengteBij(b.hoek, b.maat, kleinste - 1), "e");
}

// Every row of the bend table at each angle it has.
INSTANTIATE_TEST_SUITE_P(ElkeBocht, KleinsteVersleping,
                         ::testing::Values(Bocht{15, {121, 71}, 50}, Bocht{30, {121, 71}, 96},
                                           Bocht{45, {146, 96}, 171}, Bocht{30, {146, 96}, 121},
                                           Bocht{45, {162, 112}, 194}, Bocht{45, {196, 146}, 242}));

} // namespace
