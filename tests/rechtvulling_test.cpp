// The straight sections that fill the rest of a height, held to a count of
// every combination: the best fill of each exact length, worked out from
// the shorter ones up, and a plain search of all combinations.
#include "rechtvulling.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

using namespace versleping;

namespace {

using Aantallen = std::array<long long, 4>; // 1000, 500, 330, 200
constexpr std::array<long long, 4> nuttig{947, 447, 277, 147};

long long secties(const Aantallen &a)
{
    return a[0] + a[1] + a[2] + a[3];
}

// Fewer sections, then more of the longer ones.
bool beter(const Aantallen &a, const Aantallen &b)
{
    if (secties(a) != secties(b))
        return secties(a) < secties(b);
    return a > b;
}

Aantallen van(const Rechtvulling &v)
{
    return {v.n1000, v.n500, v.n330, v.n200};
}

// The best way to make each exact length up to tot, or none.
struct Exact
{
    std::vector<bool> kan;
    std::vector<Aantallen> beste;
    explicit Exact(long long tot) : kan(std::size_t(tot) + 1), beste(std::size_t(tot) + 1)
    {
        kan[0] = true;
        for (long long t = 1; t <= tot; ++t)
            for (int i = 0; i < 4; ++i) {
                if (t < nuttig[i] || !kan[std::size_t(t - nuttig[i])])
                    continue;
                Aantallen a = beste[std::size_t(t - nuttig[i])];
                ++a[std::size_t(i)];
                if (!kan[std::size_t(t)] || beter(a, beste[std::size_t(t)])) {
                    beste[std::size_t(t)] = a;
                    kan[std::size_t(t)] = true;
                }
            }
    }
    // The fill of a rest: the longest exact length that fits.
    std::pair<long long, Aantallen> vul(double rest) const
    {
        for (long long t = (long long)std::floor(rest); t >= 0; --t)
            if (kan[std::size_t(t)])
                return {t, beste[std::size_t(t)]};
        return {0, {}};
    }
};

void verwacht(const Rechtvulling &v, double rest, long long lengte, const Aantallen &aantallen)
{
    EXPECT_EQ(van(v), aantallen) << rest;
    EXPECT_EQ(v.lengte, double(lengte)) << rest;
    EXPECT_EQ(v.over, rest - double(lengte)) << rest;
    EXPECT_GE(v.over, 0) << rest;
}

} // namespace

// Every rest in whole millimetres well past the point where the best fill
// repeats with one more 1000 mm section (6645 mm), against the best of
// every exact length; and that repetition itself beyond it.
TEST(Rechtvulling, ElkeGeheleRestZoalsDeTelling)
{
    const Exact exact(20000);
    for (long long rest = 0; rest <= 20000; ++rest) {
        const auto [lengte, aantallen] = exact.vul(double(rest));
        verwacht(vulRecht(double(rest)), double(rest), lengte, aantallen);
        if (rest >= 6646 + 947) {
            Aantallen min947 = exact.vul(double(rest - 947)).second;
            ++min947[0];
            ASSERT_EQ(aantallen, min947) << rest;
        }
    }
}

// Random rests, whole and not, against a plain search of every combination.
TEST(Rechtvulling, WillekeurigeRestenZoalsAlleCombinaties)
{
    std::mt19937 toeval(1500);
    std::uniform_real_distribution<double> rest(0, 6000);
    for (int i = 0; i < 60; ++i) {
        const double r = i % 2 ? rest(toeval) : std::floor(rest(toeval));
        long long besteLengte = -1;
        Aantallen beste{};
        for (long long a = 0; a * 947 <= r; ++a)
            for (long long b = 0; a * 947 + b * 447 <= r; ++b)
                for (long long c = 0; a * 947 + b * 447 + c * 277 <= r; ++c)
                    for (long long d = 0; a * 947 + b * 447 + c * 277 + d * 147 <= r; ++d) {
                        const long long lengte = a * 947 + b * 447 + c * 277 + d * 147;
                        const Aantallen n{a, b, c, d};
                        if (lengte > besteLengte || (lengte == besteLengte && beter(n, beste))) {
                            besteLengte = lengte;
                            beste = n;
                        }
                    }
        verwacht(vulRecht(r), r, besteLengte, beste);
    }
}

TEST(Rechtvulling, Randgevallen)
{
    struct Geval
    {
        double rest;
        Aantallen aantallen;
        double over;
    };
    const Geval gevallen[] = {
        {0, {0, 0, 0, 0}, 0},
        {146, {0, 0, 0, 0}, 146},
        {146.5, {0, 0, 0, 0}, 146.5},
        {147, {0, 0, 0, 1}, 0},
        {277, {0, 0, 1, 0}, 0},
        {447, {0, 1, 0, 0}, 0},
        {946, {0, 2, 0, 0}, 52},
        {947, {1, 0, 0, 0}, 0},
        {948, {1, 0, 0, 0}, 1},
        {-5, {0, 0, 0, 0}, 0},
        {100000, {102, 7, 1, 0}, 0},
        {1e12, {1055966206, 2, 2, 10}, 0},
        // Too large to count in whole sections: none, and all of it left over.
        {1e16, {0, 0, 0, 0}, 1e16},
    };
    for (const Geval &g : gevallen) {
        const Rechtvulling v = vulRecht(g.rest);
        EXPECT_EQ(van(v), g.aantallen) << g.rest;
        EXPECT_EQ(v.over, g.over) << g.rest;
    }
}
