/*
 * Checks the random helpers that share one engine-wide generator. A test calls InitRandomSeed
 * first and then predicts the draws, either with a separate generator of the same seed or by
 * seeding again. Because the state is shared, the number and order of draws matter as much as
 * their values: an extra draw in a helper changes what later calls return.
 */
#include "helpers/utils/RandomUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/Errors.h"
#include "platform/engine/Random.h"

namespace helpers::Utils {
namespace GAME_FILE_LOCAL {

// Seeds the shared generator again after a test, so the next one does not start from a state that
// depends on which tests ran before.
class EngineDraws : public testing::Test {
protected:
    void TearDown() override { InitRandomSeed(0); }
};

TEST_F(EngineDraws, WeightedPickRefusesBadArraysWithItsMessages) {
    struct Case {
        std::vector<int32_t> singletons;
        std::vector<float> probabilities;
        const char* message;
    };
    // Lengths are compared in both directions before anything else is reported. Two empty lists
    // have matching lengths and therefore reach their own message.
    const Case cases[] = {
        {{1, 2}, {0.5f}, "Dimension mismatches"},
        {{1}, {0.6f, 0.6f}, "Dimension mismatches"},
        {{1, 2}, {0.5f, 0.5001f}, "Total of probabilities is bigger than 1"},
        {{1, 2, 3}, {0.4f, 0.4f, 0.3f}, "Total of probabilities is bigger than 1"},
        {{}, {}, "probabilities is empty"},
    };
    for (const Case& c : cases) {
        try {
            (void)Random(c.singletons, c.probabilities);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const core::ArgumentError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST_F(EngineDraws, WeightedPickTakesTheFirstRunningSumThatReachesTheDraw) {
    // The last table adds up to 1.00009 and is accepted, while 1.0001 is refused above, so the
    // limit of 1 has a small tolerance for rounding.
    const std::vector<int32_t> singletons{10, 20, 30};
    const std::vector<std::vector<float>> tables{{0.2f, 0.3f, 0.5f}, {0.5f, 0.5f, 0.0f}, {0.0f, 0.0f, 1.0f},
                                                 {0.1f, 0.1f, 0.1f}, {0.5f, 0.50009f, 0.0f}};
    for (const auto& probabilities : tables) {
        for (int32_t seed = 1; seed <= 40; ++seed) {
            // Has to repeat the helper's draws in the same order: one Value, then a Range only if
            // no sum reached it.
            platform::engine::Random mirror(seed);
            const float drawn = mirror.Value();
            int32_t expected = 0;
            float sum = 0.0f;
            bool found = false;
            for (size_t i = 0; i < probabilities.size() && !found; ++i) {
                sum += probabilities[i];
                // With 0.2, 0.3, 0.5 and a draw of 0.35, the sum 0.2 is too small and 0.5 reaches
                // it, which picks 20. The 0.1, 0.1, 0.1 table stops near 0.3, so a draw of 0.8
                // takes the fallback below.
                if (sum >= drawn) {
                    expected = singletons[i];
                    found = true;
                }
            }
            // Past every running sum: a second, uniform draw over the positions.
            if (!found) expected = singletons[static_cast<size_t>(mirror.Range(0, 3))];
            InitRandomSeed(seed);
            EXPECT_EQ(Random(singletons, probabilities), expected) << "seed " << seed;
        }
    }
}

TEST_F(EngineDraws, RandomHitEdgeRates) {
    int hitsAtZero = 0;
    for (int32_t seed = 0; seed < 2000; ++seed) {
        InitRandomSeed(seed);
        EXPECT_TRUE(RandomHit(1.0f));
        // Seeding again before each call gives the three rates the same draw, so only the rate
        // differs.
        InitRandomSeed(seed);
        hitsAtZero += RandomHit(0.0f) ? 1 : 0;
        InitRandomSeed(seed);
        EXPECT_FALSE(RandomHit(-0.5f));
    }
    EXPECT_LE(hitsAtZero, 1);  // only a draw of exactly 0 hits
}

TEST_F(EngineDraws, RangesKeepTheirEnds) {
    InitRandomSeed(7);
    for (int i = 0; i < 5000; ++i) {
        // The integer range leaves out its upper end, while the real range below may return it.
        const int32_t whole = RandomRange(-3, 4);
        EXPECT_GE(whole, -3);
        EXPECT_LT(whole, 4);
        const float real = RandomRange(2.0f, 2.5f);
        EXPECT_GE(real, 2.0f);
        EXPECT_LE(real, 2.5f);
    }
    // Equal or reversed integer ends answer the first argument.
    EXPECT_EQ(RandomRange(5, 5), 5);
    EXPECT_EQ(RandomRange(9, 2), 9);
    EXPECT_EQ(RandomRange(1.5f, 1.5f), 1.5f);
}

TEST_F(EngineDraws, SeedingGivesTheSameDrawsAgain) {
    InitRandomSeed(99);
    const int32_t first = RandomRange(0, 1'000'000);
    const float second = RandomRange(0.0f, 1.0f);
    InitRandomSeed(99);
    EXPECT_EQ(RandomRange(0, 1'000'000), first);
    EXPECT_EQ(RandomRange(0.0f, 1.0f), second);
}

TEST_F(EngineDraws, AFixedSeedGivesAFixedShuffleOnEveryMachine) {
    std::vector<int> list(10);
    std::iota(list.begin(), list.end(), 0);
    InitRandomSeed(12345);
    Shuffle(list);
    // Pins both the generator and the way Shuffle uses it. Changing either, even to an equally
    // fair shuffle, breaks this list and the shuffles that a stored seed would reproduce.
    EXPECT_EQ(list, (std::vector<int>{2, 5, 4, 7, 6, 3, 8, 0, 9, 1}));
}

TEST_F(EngineDraws, ShuffleIsAPermutationAndLeavesTinyListsAlone) {
    InitRandomSeed(3);
    std::vector<int> list(100);
    std::iota(list.begin(), list.end(), 0);
    Shuffle(list);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 100; ++i) EXPECT_EQ(sorted[i], i);

    std::vector<int> empty;
    Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{42};
    // A copy of the generator, not a reference, so it keeps the state from before the shuffle. If
    // Shuffle drew even once, the next values of the two would no longer come from the same state.
    platform::engine::Random before = platform::engine::EngineRandom();
    Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});
    EXPECT_EQ(platform::engine::EngineRandom().NextUInt(), before.NextUInt());  // no draw was made
}

}  // namespace
}  // namespace helpers::Utils
