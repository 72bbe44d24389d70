// How long the section search takes, beside the plain lower calculation of
// all 14,641 combinations one by one, as a user pressing Bereken for each
// would have it computed; then the search at every angle beside the search
// at one; last, the fill of the rest of an available height, short beside
// very long. Medians of many runs; not a test.
#include "allehoeken.h"
#include "bereken.h"
#include "opbouw.h"
#include "rechtvulling.h"
#include "secties.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace versleping;
using Klok = std::chrono::steady_clock;

namespace {

volatile double opzij; // keeps the work from being optimised away

template <typename Werk> double mediaanMicroseconden(Werk werk, int keer)
{
    std::vector<double> tijden;
    for (int i = 0; i < keer; ++i) {
        const auto begin = Klok::now();
        werk();
        tijden.push_back(std::chrono::duration<double, std::micro>(Klok::now() - begin).count());
    }
    std::sort(tijden.begin(), tijden.end());
    return tijden[tijden.size() / 2];
}

void zoek()
{
    opzij = double(zoekSecties(45, Bochtmaat{146, 96}, 1500).size());
}

void zoekBijAlleHoeken()
{
    const std::vector<Hoekbocht> hoeken{{15, {121, 71}}, {30, {121, 71}}, {45, {146, 96}}};
    opzij = double(zoekSecties(hoeken, 1500).size());
}

void zoekMetGrenzen()
{
    Zoekgrenzen grenzen;
    grenzen.hoogste = 1795;
    grenzen.minstens = true;
    opzij = double(zoekSecties(45, Bochtmaat{146, 96}, 1500, grenzen).size());
}

// The straight sections for the rest of an available height, for each of
// the rows a choice shows: a rest of 1.5 m, and one of 100 m.
void vulRest(double rest)
{
    double samen = 0;
    for (int rij = 0; rij < 10; ++rij)
        samen += vulRecht(rest + rij).over;
    opzij = samen;
}

// Every row of the table at every angle (200, 1500), in 20 m with four
// passages: the build-up of the whole run, and beside it the fill of the
// rest as it is.
const std::vector<Sectiekeuze> &alleRijen()
{
    static const std::vector<Sectiekeuze> rijen =
        zoekSecties({{15, {121, 71}}, {30, {121, 71}}, {45, {146, 96}}}, 1500);
    return rijen;
}

double plan(const Sectiekeuze &rij, double hoogte, const std::vector<Doorvoer> &doorvoeren)
{
    return bouwOp(verspringing(rij), hoogte, 50, doorvoeren).over;
}

// Each run half a millimetre off the last, as each key typed gives a new
// height or passages: what is kept from one row to the next is worked out
// anew in every run, as it is for every key.
void bouwAllesOp(double hoogte, const std::vector<Doorvoer> &doorvoeren)
{
    static int keer = 0;
    hoogte -= 0.5 * (keer++ % 2);
    double samen = 0;
    for (const Sectiekeuze &rij : alleRijen())
        samen += plan(rij, hoogte, doorvoeren);
    opzij = samen;
}

// Passages of 250 mm: spread over the height, or packed 800 mm apart in
// its top 5 m.
std::vector<Doorvoer> doorvoerenIn(double hoogte, int aantal, bool bovenin)
{
    std::vector<Doorvoer> uit;
    for (int i = 0; i < aantal; ++i) {
        const double van = bovenin ? hoogte - 5000 + 800 * i : hoogte * (i + 0.5) / aantal;
        uit.push_back({van, van + 250});
    }
    return uit;
}

// The whole table's build-ups at each height, with 0, 3 and 6 passages.
void bouwTabellenOp()
{
    struct Soort
    {
        const char *naam;
        int aantal;
        bool bovenin;
    };
    const Soort soorten[] = {{"none", 0, false},
                             {"3 spread", 3, false},
                             {"3 at the top", 3, true},
                             {"6 spread", 6, false},
                             {"6 at the top", 6, true}};
    std::printf("\n%zu rows at every angle (200, 1500), the build-up of the whole run, "
                "medians in us\n%-8s",
                alleRijen().size(), "height");
    for (const Soort &s : soorten)
        std::printf(" %13s", s.naam);
    std::printf("\n");
    for (const double hoogte : {6000.0, 20000.0, 60000.0, 150000.0}) {
        std::printf("%5.0f m ", hoogte / 1000);
        for (const Soort &s : soorten) {
            const auto doorvoeren = doorvoerenIn(hoogte, s.aantal, s.bovenin);
            std::printf(" %13.1f",
                        mediaanMicroseconden([&] { bouwAllesOp(hoogte, doorvoeren); }, 21));
            std::fflush(stdout);
        }
        std::printf("\n");
    }
    std::printf("(aim: at most 2000 us for the whole table at 150 m with 6 passages)\n");
}

void vulAllesRecht()
{
    double samen = 0;
    for (const Sectiekeuze &rij : alleRijen())
        samen += vulRecht(20000 - rij.verschuiving.verticaal).over;
    opzij = samen;
}

void elkeCombinatieApart()
{
    Werkwaarden w;
    w.Hoek2 = 45;
    w.Diameter2 = 200;
    for (int a = 0; a <= 10; ++a)
        for (int b = 0; b <= 10; ++b)
            for (int c = 0; c <= 10; ++c)
                for (int d = 0; d <= 10; ++d) {
                    w.Aantal1000 = a;
                    w.Aantal500 = b;
                    w.Aantal330 = c;
                    w.Aantal200 = d;
                    Bereken2(w);
                }
    opzij = double(w.VerHor.size());
}

} // namespace

int main()
{
    constexpr int keer = 201;
    const double zoeken = mediaanMicroseconden(zoek, keer);
    const double apart = mediaanMicroseconden(elkeCombinatieApart, keer);
    std::printf("section search, 14,641 combinations; medians of %d runs\n\n", keer);
    std::printf("%-32s %10.1f us\n", "Zoek secties (45, 200, 1500)", zoeken);
    std::printf("%-32s %10.1f us\n", "lower Bereken, each in turn", apart);
    std::printf("%-32s %10.2fx   (target: well under 1000 us)\n", "ratio", zoeken / apart);

    const double alle = mediaanMicroseconden(zoekBijAlleHoeken, keer);
    const double grenzen = mediaanMicroseconden(zoekMetGrenzen, keer);
    std::printf("\n%-32s %10.1f us\n", "at 15, 30 and 45 (200, 1500)", alle);
    std::printf("%-32s %10.1f us\n", "at 45, height and at least", grenzen);
    std::printf("%-32s %10.2fx   (aim: within 3x of one angle, well under 1000 us)\n",
                "every angle / one angle", alle / zoeken);

    const double kort = mediaanMicroseconden([] { vulRest(1500); }, keer);
    const double lang = mediaanMicroseconden([] { vulRest(100000); }, keer);
    std::printf("\n%-32s %10.1f us\n", "rest filled, 10 rows of 1.5 m", kort);
    std::printf("%-32s %10.1f us\n", "rest filled, 10 rows of 100 m", lang);
    std::printf("%-32s %10.2fx   (aim: well under 1000 us either way)\n", "100 m / 1.5 m",
                lang / kort);

    const std::vector<Doorvoer> vier{{2400, 2650}, {5100, 5400}, {9000, 9300}, {14000, 14250}};
    const double opbouw = mediaanMicroseconden([&] { bouwAllesOp(20000, vier); }, keer);
    const double vulling = mediaanMicroseconden(vulAllesRecht, keer);
    std::printf("\n%zu rows at every angle (200, 1500), 20 m, four passages:\n",
                alleRijen().size());
    std::printf("%-32s %10.1f us   (aim: under 2000 us)\n", "build-up of the whole run", opbouw);
    std::printf("%-32s %10.1f us\n", "rest filled as it was before", vulling);
    std::printf("%-32s %10.2fx\n", "build-up / fill", opbouw / vulling);

    bouwTabellenOp();
    return 0;
}
