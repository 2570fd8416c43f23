/*
 * Checks a seeded generator from two sides. Fixed seeds are drawn from and compared with pinned
 * sequences, while the static mappings ValueFromBits and RangeFromBits are fed hand-picked 64-bit
 * patterns, so their end points are reached without searching for a seed that draws them. Loops
 * over seeded draws then check bounds that hold for whole ranges and shapes. Most tests build
 * their own Random and so do not affect one another; the last one uses the shared EngineRandom and
 * reseeds it before drawing.
 */
#include "platform/engine/Random.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace platform::engine {
namespace GAME_FILE_LOCAL {

// Reference values worked out independently of this code from the documented
// algorithm (SplitMix64 on the seed's 32 bits), so a change of algorithm, of
// the seed's widening or of a mapping shows here on every machine.
struct PinnedSequence {
    int32_t seed;
    // The length of this list sets how many draws are compared. The other two lists are indexed
    // with the same counter and no bounds check, so they must be at least as long.
    std::vector<uint32_t> nextUInts;
    std::vector<uint32_t> valueBits;  // Value() as IEEE single-precision bits
    std::vector<int32_t> ranges;      // Range(-1000, 1000)
};

class RandomPinnedSequence : public testing::TestWithParam<PinnedSequence> {};

TEST_P(RandomPinnedSequence, MatchesTheDocumentedAlgorithm) {
    const PinnedSequence& pinned = GetParam();
    // Three generators start from the same seed because each call advances its generator by one
    // draw. Entry i of the three lists therefore describes the same draw seen through three
    // mappings; a single shared generator would put them out of step.
    Random forUInts(pinned.seed);
    Random forValues(pinned.seed);
    Random forRanges(pinned.seed);
    for (size_t i = 0; i < pinned.nextUInts.size(); ++i) {
        EXPECT_EQ(forUInts.NextUInt(), pinned.nextUInts[i]) << "draw " << i;
        // Comparing bits rather than floats makes a difference in the last place fail and prints
        // it exactly.
        EXPECT_EQ(std::bit_cast<uint32_t>(forValues.Value()), pinned.valueBits[i]) << "draw " << i;
        EXPECT_EQ(forRanges.Range(-1000, 1000), pinned.ranges[i]) << "draw " << i;
    }
}

// The columns of a seed belong together. For seed 0 the first draw is 3793791033, about 0.8833 of
// 2^32; over the span of 2000 that is 1766.6, cut to 1766, and adding the minimum of -1000 gives
// 766.
INSTANTIATE_TEST_SUITE_P(
    Seeds, RandomPinnedSequence,
    testing::Values(
        PinnedSequence{0,
                       {3793791033u, 1853398634u, 113532184u, 4169906344u},
                       {0x3f6220a9u, 0x3edcf13du, 0x3cd88ba1u, 0x3f788bb9u},
                       {766, -137, -948, 941}},
        PinnedSequence{1,
                       {2433363436u, 3203108257u, 4170425070u, 1908508304u},
                       {0x3f110a2eu, 0x3f3eeb8eu, 0x3f7893a3u, 0x3ee3830du},
                       {133, 491, 942, -112}},
        PinnedSequence{-1,
                       {1940994978u, 1629504261u, 3997878783u, 318041783u},
                       {0x3ee76277u, 0x3ec24087u, 0x3f6e4acau, 0x3d97a771u},
                       {-97, -242, 861, -852}},
        PinnedSequence{12345,
                       {571572824u, 879680741u, 513431484u, 756420222u},
                       {0x3e084609u, 0x3e51bb71u, 0x3df4d2b9u, 0x3e345839u},
                       {-734, -591, -761, -648}}));

TEST(Random, InitStateRestartsTheSequenceAndKeepsTheSeed) {
    Random random(5);
    const float first = random.Value();
    // A second draw moves the state on, so getting the first value again below shows that
    // InitState went back to the start.
    random.Value();
    random.InitState(5);
    EXPECT_EQ(random.Value(), first);
    EXPECT_EQ(random.Seed(), 5);
    random.InitState(-7);
    EXPECT_EQ(random.Seed(), -7);
    EXPECT_EQ(Random().Seed(), 0);
}

TEST(Random, ConsecutiveSeedsAreMixedFromTheFirstDraw) {
    // The battle reseeds before every draw, so seed n and n + 1 must not give
    // neighbouring first values.
    for (int32_t seed = 0; seed < 64; ++seed) {
        const float a = Random(seed).Value();
        const float b = Random(seed + 1).Value();
        // Value moves in steps of 1/16777215, so this threshold is roughly 1678 steps: far more
        // than adjacent outputs differ by.
        EXPECT_GT(std::fabs(a - b), 1e-4f) << "seeds " << seed << " and " << seed + 1;
    }
}

struct ValueCase {
    uint64_t bits;
    float expected;
};

// The top 24 bits are divided by 16777215, not 2^24, which is why all ones gives exactly 1. The
// half-way pattern 0x800000 therefore lands slightly above 0.5.
TEST(Random, ValueReachesBothEnds) {
    const ValueCase cases[] = {
        {0, 0.0f},
        {0x000000FFFFFFFFFFull, 0.0f},  // only the top 24 bits count
        {0xFFFFFFFFFFFFFFFFull, 1.0f},
        {0xFFFFFF0000000000ull, 1.0f},
        {0x8000000000000000ull, 8388608.0f / 16777215.0f},
    };
    for (const ValueCase& c : cases) {
        EXPECT_EQ(Random::ValueFromBits(c.bits), c.expected) << std::hex << c.bits;
    }
}

struct RangeCase {
    uint64_t bits;
    int32_t min;
    int32_t max;
    int32_t expected;
};

// The result is the minimum plus the span scaled by bits / 2^64, rounded down. With 3 to 10 and
// all ones, 7 times just under 1 gives 6, hence 9. With the full span and the top bit set, half of
// 2^32 - 1 rounds down to 2147483647, and adding INT_MIN gives -1.
TEST(Random, IntegerRangeEndsAndSpanExtremes) {
    const RangeCase cases[] = {
        {0, 3, 10, 3},
        {~0ull, 3, 10, 9},                    // the maximum is excluded
        {~0ull, 0, 1, 0},                     // Range(0, 1) is always 0
        {~0ull, 5, 5, 5},                     // empty span: min
        {~0ull, 5, -5, 5},                    // reversed: min
        {0, INT_MIN, INT_MAX, INT_MIN},       // a span of 2^32 - 1, computed in 64 bits
        {~0ull, INT_MIN, INT_MAX, INT_MAX - 1},
        {0x8000000000000000ull, INT_MIN, INT_MAX, -1},
        {~0ull, INT_MAX - 1, INT_MAX, INT_MAX - 1},
        {~0ull, INT_MIN, INT_MIN + 1, INT_MIN},
        {~0ull, -1, 0, -1},
    };
    for (const RangeCase& c : cases) {
        EXPECT_EQ(Random::RangeFromBits(c.bits, c.min, c.max), c.expected)
            << std::hex << c.bits << std::dec << " in [" << c.min << ", " << c.max << ")";
    }
}

TEST(Random, IntegerRangeStaysInsideItsBounds) {
    Random random(99);
    for (int i = 0; i < 10000; ++i) {
        const int32_t value = random.Range(-3, 4);
        // ASSERT ends the test at the first bad draw instead of reporting thousands; the fixed
        // seed makes that draw repeatable.
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
    }
}

TEST(Random, FloatRangeIsInclusiveInEitherOrderAndStaysFinite) {
    Random random(3);
    for (int i = 0; i < 10000; ++i) {
        const float forward = random.Range(-2.5f, 7.0f);
        ASSERT_GE(forward, -2.5f);
        ASSERT_LE(forward, 7.0f);
        const float reversed = random.Range(7.0f, -2.5f);
        ASSERT_GE(reversed, -2.5f);
        ASSERT_LE(reversed, 7.0f);
    }
    EXPECT_EQ(random.Range(4.0f, 4.0f), 4.0f);

    // The width of this range, max - (-max), overflows a float to infinity, so a mapping that
    // computes the width first would not stay finite here.
    const float max = std::numeric_limits<float>::max();
    for (int i = 0; i < 1000; ++i) {
        const float wide = random.Range(-max, max);
        ASSERT_TRUE(std::isfinite(wide)) << wide;
    }
}

TEST(Random, UnitShapes) {
    Random random(11);
    for (int i = 0; i < 2000; ++i) {
        const Vector2 circle = random.InsideUnitCircle();
        // The inside shapes are held to 1 with no tolerance, whereas the surface point below gets
        // 1e-6 because its length is subject to rounding.
        ASSERT_LE(circle.x * circle.x + circle.y * circle.y, 1.0f);
        const Vector3 ball = random.InsideUnitSphere();
        ASSERT_LE(ball.x * ball.x + ball.y * ball.y + ball.z * ball.z, 1.0f);
        const Vector3 surface = random.OnUnitSphere();
        ASSERT_NEAR(std::sqrt(surface.x * surface.x + surface.y * surface.y + surface.z * surface.z), 1.0f, 1e-6f);
    }
}

TEST(Random, EngineRandomIsOneSharedGenerator) {
    EXPECT_EQ(&EngineRandom(), &EngineRandom());
    // Reseeding first makes the result independent of earlier use of the shared generator. The
    // expected number is the first pinned draw for seed 12345 above.
    EngineRandom().InitState(12345);
    EXPECT_EQ(EngineRandom().NextUInt(), 571572824u);
}

}  // namespace
}  // namespace platform::engine
