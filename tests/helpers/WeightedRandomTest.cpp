/*
 * Runs the weighted pickers on draws the tests control: StubDraw scripts one answer, while seeded
 * generators and a hand-moved wall clock make longer runs repeatable. The ValueBasedRandom and
 * BoolRandom tests pass the draw in as a callable, so they can check both the picked result and
 * the range that was asked for. KrelRandom takes its seed from the clock in TimeUtils, which the
 * ClockSeeded fixture replaces. The CardAttributor tests hand over a generator and check which
 * cards come back, or in what share of many rounds a card leads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/Errors.h"
#include "helpers/BoolRandom.h"
#include "helpers/CardAttributor.h"
#include "helpers/KrelRandom.h"
#include "helpers/TimeUtils.h"
#include "helpers/ValueBasedRandom.h"
#include "platform/engine/Random.h"
#include "platform/engine/WallClock.h"

namespace helpers {
namespace GAME_FILE_LOCAL {

// An integer draw that answers a fixed value and remembers what it was asked.
struct StubDraw {
    // May be changed after Bind: the bound callable reads it at the moment of the draw.
    int32_t answer = 0;
    std::vector<std::pair<int32_t, int32_t>> asked;

    // The callable holds a pointer to this object, not a copy, so the StubDraw must outlive the
    // picker it is bound to and must stay where it is.
    ValueBasedRandom::IntegerDraw Bind() {
        return [this](int32_t min, int32_t max) {
            asked.emplace_back(min, max);
            return answer;
        };
    }
};

TEST(ValueBasedRandom, EachEntryOwnsItsWeightOfConsecutiveIntegers) {
    // Ranges: entry 0 owns 0..2, entry 2 owns 3..4, entry 4 owns 5..9.
    const std::vector<int32_t> weights{3, 0, 2, -1, 5};
    const int expected[] = {0, 0, 0, 2, 2, 4, 4, 4, 4, 4};
    StubDraw draw;
    const ValueBasedRandom random(weights, draw.Bind());
    // The picker is built once and the answer moves under it. For drawn = 3 the first entry's
    // three integers are used up, entry 1 has weight 0 and is passed over, and the result is index
    // 2.
    for (int32_t drawn = 0; drawn < 10; ++drawn) {
        draw.answer = drawn;
        EXPECT_EQ(random.ObtainIndexValue(), expected[drawn]) << drawn;
    }
    ASSERT_FALSE(draw.asked.empty());
    // The weights count as 3 + 0 + 2 + 0 + 5 = 10: the negative entry adds nothing instead of
    // lowering the total. The upper bound is exclusive, so 9 is the largest draw.
    EXPECT_EQ(draw.asked.front(), std::make_pair(0, 10));
}

TEST(ValueBasedRandom, NoWeightAnswersZero) {
    for (const std::vector<int32_t>& weights : {std::vector<int32_t>{}, {0, 0}, {-4, 0, -1}}) {
        StubDraw draw;
        const ValueBasedRandom random(weights, draw.Bind());
        EXPECT_EQ(random.ObtainIndexValue(), 0);
        // The draw is still made once when the total is 0, with the empty range 0 to 0, rather
        // than being skipped. A change here would shift the later results of a shared generator.
        ASSERT_EQ(draw.asked.size(), 1u);
        EXPECT_EQ(draw.asked[0], std::make_pair(0, 0));
    }
}

TEST(ValueBasedRandom, RefusesWeightsPastOneDrawAndAMissingDraw) {
    StubDraw draw;
    const int32_t big = std::numeric_limits<int32_t>::max();
    // big + 1 is 2147483648, one more than a 32-bit upper bound can hold. In the next line the 0
    // and the -7 add nothing, so the total stays at big and is accepted.
    EXPECT_THROW(ValueBasedRandom({big, 1}, draw.Bind()), core::ArgumentError);
    EXPECT_NO_THROW(ValueBasedRandom({big, 0, -7}, draw.Bind()));
    EXPECT_THROW(ValueBasedRandom({1, 2}, nullptr), core::ArgumentError);
}

TEST(ValueBasedRandom, FollowsTheSeededDrawItIsGiven) {
    platform::engine::Random battle(2024);
    platform::engine::Random replay(2024);
    const std::vector<int32_t> weights{10, 30, 60};
    // The lambdas capture their generators by reference, and both pickers must draw in step: one
    // extra draw on either side would make the index comparison below fail.
    const ValueBasedRandom first(weights, [&](int32_t min, int32_t max) { return battle.Range(min, max); });
    const ValueBasedRandom second(weights, [&](int32_t min, int32_t max) { return replay.Range(min, max); });
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 3000; ++i) {
        const int index = first.ObtainIndexValue();
        EXPECT_EQ(second.ObtainIndexValue(), index);
        ++counts[index];
    }
    // The weights add up to 100, so the expected shares are 10/100 and 60/100. With 3000 draws the
    // standard deviation is below 0.01, which leaves the 0.03 margin more than three deviations
    // wide.
    EXPECT_NEAR(counts[0] / 3000.0, 0.1, 0.03);
    EXPECT_NEAR(counts[2] / 3000.0, 0.6, 0.03);
}

TEST(BoolRandom, WeightsAreWorkedOutInSinglePrecision) {
    // The two weights need not add up to 1000: rate 0.0009 gives 999 and 0, and rate 0.999 gives 0
    // and 999. Rates below 0 behave as 0, rates above 1 as 1, and a rate that is not a number
    // never hits.
    struct Case {
        float rate;
        int32_t miss;
        int32_t hit;
    };
    // 0.3, 0.1, 0.05 and 0.001 give 699, 899, 949 and 998 misses in double.
    for (const Case& c : {Case{0.3f, 700, 300}, Case{0.7f, 300, 700}, Case{0.1f, 900, 100}, Case{0.05f, 950, 50},
                          Case{0.001f, 999, 1}, Case{0.0009f, 999, 0}, Case{0.999f, 0, 999}, Case{0.5f, 500, 500},
                          Case{0.0f, 1000, 0}, Case{1.0f, 0, 1000}, Case{-2.0f, 1000, 0}, Case{7.5f, 0, 1000},
                          Case{std::nanf(""), 1000, 0}}) {
        StubDraw draw;
        const BoolRandom roll(c.rate, draw.Bind());
        EXPECT_EQ(roll.Weights()[0], c.miss) << c.rate;
        EXPECT_EQ(roll.Weights()[1], c.hit) << c.rate;
    }
}

TEST(BoolRandom, HitsWhenTheDrawFallsInTheHitWeight) {
    // Misses own the low integers and hits the ones after them. At rate 0.3 the draws 0 to 699
    // miss and 700 to 999 hit.
    struct Case {
        float rate;
        int32_t drawn;
        bool hit;
    };
    for (const Case& c : {Case{0.3f, 0, false}, Case{0.3f, 699, false}, Case{0.3f, 700, true}, Case{0.3f, 999, true},
                          Case{1.0f, 0, true}, Case{1.0f, 999, true}, Case{0.0f, 999, false}, Case{0.0f, 0, false},
                          Case{0.0009f, 998, false}, Case{0.001f, 998, false}, Case{0.001f, 999, true},
                          Case{0.999f, 0, true}}) {
        StubDraw draw;
        draw.answer = c.drawn;
        const BoolRandom roll(c.rate, draw.Bind());
        EXPECT_EQ(roll.IsHit(), c.hit) << c.rate << " drawn " << c.drawn;
        ASSERT_EQ(draw.asked.size(), 1u);
        // The upper bound is the sum of both weights, not a fixed 1000. At rate 0.0009 it is 999,
        // so 998 is the largest draw there and still a miss.
        EXPECT_EQ(draw.asked[0].second, roll.Weights()[0] + roll.Weights()[1]);
    }
}

// Puts a clock that moves only on request behind TimeUtils. That clock pointer is shared state and
// wall_ dies with the fixture, so TearDown has to take it out again.
class ClockSeeded : public testing::Test {
protected:
    void SetUp() override { TimeUtils::SetClocks(&wall_, nullptr); }
    void TearDown() override { TimeUtils::SetClocks(nullptr, nullptr); }

    platform::engine::ManualWallClock wall_{1'700'000'000'123};
};

TEST_F(ClockSeeded, KrelRandomDrawsBelowMaxAndRepeatsForOneMillisecond) {
    // Both objects are built at the same clock reading and so share a seed, which is why their
    // draws can be compared one by one.
    KrelRandom first;
    KrelRandom second;
    for (int i = 0; i < 2000; ++i) {
        const float value = first.RangeFloat(-1.0f, 1.0f);
        EXPECT_GE(value, -1.0f);
        EXPECT_LT(value, 1.0f);
        EXPECT_EQ(second.RangeFloat(-1.0f, 1.0f), value);
    }
    // An empty or reversed range answers min instead of failing.
    EXPECT_EQ(first.RangeFloat(3.0f, 3.0f), 3.0f);
    EXPECT_EQ(first.RangeFloat(3.0f, 1.0f), 3.0f);
    // The smallest step above min: only min itself is below max.
    const float tight = std::nextafter(1.0f, 2.0f);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(first.RangeFloat(1.0f, tight), 1.0f);

    // Another millisecond, another seed.
    KrelRandom sameMillisecond;
    wall_.AdvanceMs(1);
    KrelRandom nextMillisecond;
    bool differs = false;
    // Two different seeds may still agree on a single value, so up to ten pairs are compared
    // before the test gives up.
    for (int i = 0; i < 10 && !differs; ++i) {
        differs = nextMillisecond.RangeFloat(0.0f, 1.0f) != sameMillisecond.RangeFloat(0.0f, 1.0f);
    }
    EXPECT_TRUE(differs);
}

// Six cards, of which ids 2 and 4 have no positive weight, so four can be drawn.
std::vector<Card> Deck() { return {{1, 5}, {2, 0}, {3, 10}, {4, -3}, {5, 1}, {6, 20}}; }

TEST(CardAttributor, DrawsDistinctCardsOfPositiveWeightOnly) {
    platform::engine::Random generator(77);
    const std::vector<Card> deck = Deck();
    for (int round = 0; round < 200; ++round) {
        // Asking for exactly as many cards as can be drawn fixes the set of ids whatever the
        // generator does; only their order varies.
        const std::vector<Card> picked = CardAttributor::PickMultipleCards(deck, 4, generator);
        ASSERT_EQ(picked.size(), 4u);
        std::set<int32_t> ids;
        for (const Card& card : picked) {
            EXPECT_GT(card.AttributionRate, 0) << card.Id;
            ids.insert(card.Id);
        }
        EXPECT_EQ(ids, (std::set<int32_t>{1, 3, 5, 6}));
    }
    EXPECT_TRUE(CardAttributor::PickMultipleCards(deck, 0, generator).empty());
}

TEST(CardAttributor, RefusesMoreCardsThanItCanDraw) {
    platform::engine::Random generator(1);
    // 5 and 6 would fit the deck's six entries but not its four drawable cards, and a negative
    // count is refused with the same message.
    for (int count : {5, 6, 100, -1}) {
        try {
            (void)CardAttributor::PickMultipleCards(Deck(), count, generator);
            ADD_FAILURE() << count;
        } catch (const core::ArgumentError& error) {
            EXPECT_EQ(error.what(), fmt::format("Cannot pick {0} cards from 4 cards of positive weight", count));
        }
    }
}

TEST(CardAttributor, EachDrawFollowsTheRemainingWeights) {
    // First draw: 3 of 4 times the heavy card. When it came first, the second
    // draw can only be the light one; when the light one came first, the
    // heavy one follows.
    const std::vector<Card> deck{{1, 1}, {2, 3}};
    platform::engine::Random generator(5);
    int heavyFirst = 0;
    // With 8000 rounds the standard deviation of a 0.75 share is about 0.005, so the 0.02 margin
    // is some four deviations wide.
    constexpr int kRounds = 8000;
    for (int i = 0; i < kRounds; ++i) {
        const auto picked = CardAttributor::PickMultipleCards(deck, 2, generator);
        heavyFirst += picked[0].Id == 2 ? 1 : 0;
        EXPECT_NE(picked[0].Id, picked[1].Id);
    }
    EXPECT_NEAR(static_cast<double>(heavyFirst) / kRounds, 0.75, 0.02);

    // Three weights 1:2:7, first draw only.
    const std::vector<Card> three{{1, 1}, {2, 2}, {3, 7}};
    // Indexed by card id. The ids start at 1, so slot 0 stays unused.
    int counts[4] = {0, 0, 0, 0};
    for (int i = 0; i < kRounds; ++i) ++counts[CardAttributor::PickMultipleCards(three, 1, generator)[0].Id];
    EXPECT_NEAR(counts[1] / double{kRounds}, 0.1, 0.02);
    EXPECT_NEAR(counts[2] / double{kRounds}, 0.2, 0.02);
    EXPECT_NEAR(counts[3] / double{kRounds}, 0.7, 0.02);
}

TEST(CardAttributor, HandlesWeightsWhoseSumPasses32Bits) {
    const int32_t big = std::numeric_limits<int32_t>::max();
    // The weights add up to 6442450942. Even after two of the heavy cards are gone, the remaining
    // big + 1 does not fit 32 bits, so more than the first draw needs the wider sum.
    const std::vector<Card> deck{{1, big}, {2, big}, {3, big}, {4, 1}};
    platform::engine::Random generator(9);
    const auto picked = CardAttributor::PickMultipleCards(deck, 4, generator);
    std::set<int32_t> ids;
    for (const Card& card : picked) ids.insert(card.Id);
    EXPECT_EQ(ids.size(), 4u);
}

}  // namespace
}  // namespace helpers
