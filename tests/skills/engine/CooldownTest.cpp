/*
 * Checks the timers and charge counters that decide when a skill may be cast again, and the
 * collection that keeps them by skill id. They share one cycle: Start begins a wait or uses a
 * charge, Update takes time off, IsComplete tells whether a cast may go ahead, and Reset ends the
 * wait. Each test feeds in its own time steps, so results can be worked out by hand. Where a test
 * reads log text, the capture is created before the calls that write it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "skills/engine/casting/AncientChargeCooldown.h"
#include "skills/engine/casting/ChargeCooldown.h"
#include "skills/engine/casting/Character2Skill1Cooldown.h"
#include "skills/engine/casting/CooldownsCollection.h"
#include "skills/engine/casting/TimeCooldown.h"
#include "support/core/Thrown.h"
#include "support/core/LogCapture.h"
#include "support/skills/TestDoubles.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using test_support::Thrown;
using test_support::ThrownBy;

TEST(TimeCooldownTest, CompletesInTheTickThatUsesUpItsTime) {
    TimeCooldown cooldown(2.0f);
    EXPECT_TRUE(cooldown.IsComplete()) << "a new timer is complete";
    cooldown.Start();
    int ticks = 0;
    while (!cooldown.IsComplete()) {
        cooldown.Update(0.6f);
        ++ticks;
    }
    // 2.0 s in steps of 0.6 leaves 1.4, 0.8, 0.2 and then -0.4, so the fourth tick completes it.
    EXPECT_EQ(ticks, 4);
    EXPECT_NEAR(cooldown.Remaining(), -0.4f, 1e-5f);
    // The overshoot is kept and not cut to zero: -0.4 of 2.0 is -0.2. Whoever shows this value
    // must expect it below zero.
    EXPECT_NEAR(cooldown.RemainingPercentage(), -0.2f, 1e-5f);
    cooldown.Update(0.6f);
    EXPECT_NEAR(cooldown.Remaining(), -0.4f, 1e-5f) << "a complete timer stays where it ended";
}

TEST(TimeCooldownTest, ATimerOfNoLengthHasNothingLeft) {
    TimeCooldown cooldown(0.0f);
    cooldown.Start();
    EXPECT_TRUE(cooldown.IsComplete());
    // Dividing zero remaining by zero duration would give NaN, so a timer without length has to
    // answer 0 by itself.
    EXPECT_EQ(cooldown.RemainingPercentage(), 0.0f);
}

// One adjustment applied to a timer of 4 s with 3 s left, and the remaining time and duration it
// must leave.
struct TimeAdjustmentCase {
    const char* name;
    // A pointer to the member function lets one test body run all three adjustments.
    void (TimeCooldown::*adjust)(float);
    float value;
    float remaining;
    float duration;
};

class TimeAdjustmentTest : public ::testing::TestWithParam<TimeAdjustmentCase> {};

TEST_P(TimeAdjustmentTest, AdjustmentsStayInsideTheTimer) {
    TimeCooldown cooldown(4.0f);
    cooldown.Start();
    cooldown.Update(1.0f);  // 3 s left
    (cooldown.*GetParam().adjust)(GetParam().value);
    EXPECT_FLOAT_EQ(cooldown.Remaining(), GetParam().remaining);
    EXPECT_FLOAT_EQ(cooldown.Duration(), GetParam().duration);
}

// A ratio is first held between 0 and 1: 0.5 turns 3 s into 1.5, while 3.0 leaves 3 s as they are.
// A raw value is added and the sum kept between 0 and the duration: 3 + 9 gives 4, and 3 - 9 gives
// 0. Scaling the duration does not touch the remaining time, so a duration of 2 s can stand beside
// 3 s left.
INSTANTIATE_TEST_SUITE_P(
    Adjustments, TimeAdjustmentTest,
    ::testing::Values(TimeAdjustmentCase{"RatioHalf", &TimeCooldown::AdjustRemainingWithRatio, 0.5f, 1.5f, 4.0f},
                      TimeAdjustmentCase{"RatioAboveOneClamped", &TimeCooldown::AdjustRemainingWithRatio, 3.0f, 3.0f, 4.0f},
                      TimeAdjustmentCase{"RatioBelowZeroClamped", &TimeCooldown::AdjustRemainingWithRatio, -1.0f, 0.0f, 4.0f},
                      TimeAdjustmentCase{"RawAdded", &TimeCooldown::AdjustRemainingWithRawValue, 0.5f, 3.5f, 4.0f},
                      TimeAdjustmentCase{"RawCappedAtDuration", &TimeCooldown::AdjustRemainingWithRawValue, 9.0f, 4.0f, 4.0f},
                      TimeAdjustmentCase{"RawFloorAtZero", &TimeCooldown::AdjustRemainingWithRawValue, -9.0f, 0.0f, 4.0f},
                      TimeAdjustmentCase{"DurationScaled", &TimeCooldown::AdjustDurationWithRatio, 0.5f, 3.0f, 2.0f},
                      TimeAdjustmentCase{"DurationNeverNegative", &TimeCooldown::AdjustDurationWithRatio, -2.0f, 3.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Charges back after each update of `dt`, until `seconds` have passed.
std::vector<int> ChargesOver(ChargeCooldown& cooldown, float dt, int updates) {
    // Entry i holds the count after update i + 1, and dt * updates is the time that passes in all.
    std::vector<int> charges;
    for (int i = 0; i < updates; ++i) {
        cooldown.Update(dt);
        charges.push_back(cooldown.CurrentCharge());
    }
    return charges;
}

TEST(ChargeCooldownTest, ChargesUsedAtOnceComeBackOneAfterAnother) {
    ChargeCooldown cooldown(5.0f, 3);
    test_support::LogCapture log;
    for (int i = 0; i < 3; ++i) cooldown.Start();
    EXPECT_NE(log.Text().find("Current charge: 0"), std::string::npos);
    // At zero charges the skill is blocked; the recharges have been queued but none has run yet.
    EXPECT_FALSE(cooldown.IsComplete());

    // Recharges run one at a time, 5 s each: the count rises in updates 5, 10 and 15, not three at
    // once in update 5. The sixteenth update shows that it stops at the maximum.
    const std::vector<int> charges = ChargesOver(cooldown, 1.0f, 16);
    // Each recharge starts counting in the update it is taken from the queue,
    // the one after the previous recharge ended.
    EXPECT_EQ(charges, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3}));
}

TEST(ChargeCooldownTest, ConsumingAllChargesQueuesOneRechargePerCharge) {
    ChargeCooldown cooldown(1.0f, 3);
    cooldown.Start();
    // Start has taken one charge and queued one recharge, so this call queues the other two. Three
    // recharges of 1 s give 1, 2, 3, and the fourth update adds nothing.
    cooldown.ConsumeAllCharges();
    EXPECT_EQ(cooldown.CurrentCharge(), 0);
    EXPECT_EQ(ChargesOver(cooldown, 1.0f, 4), (std::vector<int>{1, 2, 3, 3}));
}

TEST(ChargeCooldownTest, ARawAdjustmentWithNothingToRechargeIsDropped) {
    ChargeCooldown cooldown(4.0f, 1);
    cooldown.AdjustRemainingWithRawValue(-3.0f);
    cooldown.Update(0.1f);  // nothing runs: dropped
    cooldown.Start();
    cooldown.Update(1.0f);
    // 4 s less one second. Had the -3 been kept until this recharge, nothing would be left.
    EXPECT_FLOAT_EQ(cooldown.Remaining(), 3.0f);
}

// Unlike a raw value, a ratio outlives an update in which nothing recharges, and is applied to the
// next recharge that runs.
TEST(ChargeCooldownTest, ARatioAdjustmentWaitsForTheNextRechargeThatRuns) {
    ChargeCooldown cooldown(4.0f, 1);
    cooldown.AdjustRemainingWithRatio(0.5f);
    cooldown.Update(0.1f);
    cooldown.Start();
    cooldown.Update(1.0f);  // 4 s halved, then one second off
    EXPECT_FLOAT_EQ(cooldown.Remaining(), 1.0f);
    // 1 s of 4 s: the ratio shortened the remaining time, not the duration it is measured against.
    EXPECT_FLOAT_EQ(cooldown.RemainingPercentage(), 0.25f);
}

TEST(ChargeCooldownTest, ScalingDurationsReachesOnlyTheWaitingRecharges) {
    ChargeCooldown cooldown(4.0f, 2);
    cooldown.Start();
    cooldown.Start();
    cooldown.Update(1.0f);  // the first recharge runs, the second waits
    cooldown.AdjustDurationWithRatio(0.5f);
    EXPECT_FLOAT_EQ(cooldown.Remaining(), 3.0f);
    EXPECT_FLOAT_EQ(cooldown.Duration(), 4.0f);
    ChargesOver(cooldown, 3.0f, 1);  // the first comes back
    cooldown.Update(1.0f);           // the second runs: its duration is 2 s, its remaining still 4 s
    // The waiting recharge had its duration halved but not its remaining time: 4 s less one is 3,
    // and 3 / 2 gives 1.5. The percentage can therefore exceed 1.
    EXPECT_FLOAT_EQ(cooldown.RemainingPercentage(), 1.5f);
}

TEST(ChargeCooldownTest, AResetGivesFullChargesAndNeverMore) {
    ChargeCooldown cooldown(2.0f, 2);
    cooldown.Start();
    cooldown.Start();
    cooldown.Update(1.0f);  // one recharge running, one waiting
    cooldown.Reset();
    EXPECT_EQ(cooldown.CurrentCharge(), 2);
    // Reset has to drop the running and the waiting recharge as well. If either lived on, these 4
    // s would bring charges back on top of a full count.
    EXPECT_EQ(ChargesOver(cooldown, 1.0f, 4), (std::vector<int>{2, 2, 2, 2}));
}

TEST(AncientChargeCooldownTest, EveryStartUsesOneChargeOfTheRecordUpToItsMaximum) {
    AncientChargeContainer charges;
    // Nothing used yet out of a maximum of 2, so the third Start below meets a spent record and
    // must leave it at 2.
    charges.SetCharge("anc_7", {0, 2});
    int lookups = 0;
    // The store is reached through a callback that returns a pointer, and the pointer is kept
    // after the first lookup; the store therefore has to outlive the cooldown.
    AncientChargeCooldown cooldown("anc_7", [&] {
        ++lookups;
        return &charges;
    }, 3.0f);

    test_support::LogCapture log;
    for (int i = 0; i < 3; ++i) cooldown.Start();

    AncientCharge* charge = nullptr;
    ASSERT_TRUE(charges.TryGetCharge("anc_7", charge));
    EXPECT_EQ(charge->usedCharge, 2);
    EXPECT_EQ(lookups, 1) << "the store is found once and kept";
    EXPECT_NE(log.Text().find("<color=cyan>SkillID: anc_7 usedCharge: 2 - maxCharge: 2</color>"), std::string::npos);
    EXPECT_FALSE(cooldown.IsComplete());
    // Both charges are spent, yet the cooldown completes: it tests only its timer. A caller that
    // relies on IsComplete alone would let a cast through without a charge.
    cooldown.Update(3.0f);
    EXPECT_TRUE(cooldown.IsComplete()) << "the charge count is the condition's to test";
}

TEST(AncientChargeCooldownTest, WithoutAStoreOnlyTheTimerRuns) {
    // A lookup that returns null is allowed: Start and Reset still drive the timer, and no charge
    // is counted.
    AncientChargeCooldown cooldown("anc_7", [] { return nullptr; }, 1.0f);
    cooldown.Start();
    EXPECT_FLOAT_EQ(cooldown.RemainingPercentage(), 1.0f);
    cooldown.Reset();
    EXPECT_TRUE(cooldown.IsComplete());
}

TEST(Character2Skill1CooldownTest, FourCastsFromFullChargesThenTheTimerBlocks) {
    auto log = std::make_shared<testing::CallLog>();
    auto observer = std::make_shared<testing::RecordingBattleObserver>(log);
    Character2Skill1Cooldown cooldown(observer, 1001, 2.0f);

    // A cast as the fighter makes it: start the cooldown, then the notice.
    const auto cast = [&](const std::string& skillId) {
        // The order matters. Start sees the count before the notice lowers it, so the third cast
        // still finds a charge and the timer begins only with the fourth. With the notice first,
        // it would begin one cast earlier.
        cooldown.Start();
        observer->NotifyCastSkill(9, skillId);
    };
    test_support::LogCapture captured;
    int casts = 0;
    // The bound of 10 keeps a cooldown that never blocks from looping forever; the test then fails
    // on the count.
    while (cooldown.IsComplete() && casts < 10) {
        cast("2_1_1001");
        ++casts;
    }
    const std::string text = captured.Text();
    EXPECT_EQ(casts, 4);
    // Three casts bring 3 down to 0, the fourth starts the timer, and its notice takes the count
    // to -1. Code reading the charge must not assume it is at least zero.
    EXPECT_EQ(cooldown.CurrentCharge(), -1);
    EXPECT_NE(text.find("OnCastSkillListener, current charge 0"), std::string::npos);
    EXPECT_NE(text.find("start time cooldown"), std::string::npos);

    cooldown.Update(1.0f);
    EXPECT_FALSE(cooldown.IsComplete());
    cooldown.Update(1.0f);
    // Ending the timer sets the count to 3 rather than adding to it, so the -1 leaves no debt.
    EXPECT_EQ(cooldown.CurrentCharge(), 3);
    EXPECT_TRUE(cooldown.IsComplete());
}

TEST(Character2Skill1CooldownTest, OnlyCastsOfTheFirstSkillTakeACharge) {
    auto log = std::make_shared<testing::CallLog>();
    auto observer = std::make_shared<testing::RecordingBattleObserver>(log);
    Character2Skill1Cooldown cooldown(observer, 1001, 2.0f);
    for (const char* id : {"2_1_1002", "2_1_0", "1001", "2_1_10010", "anc_1001", "3_4_1001"}) observer->NotifyCastSkill(1, id);
    // The count starts at 3, so exactly one of the six ids took a charge.
    EXPECT_EQ(cooldown.CurrentCharge(), 2);
}

TEST(Character2Skill1CooldownTest, StopsListeningWhenItGoes) {
    auto log = std::make_shared<testing::CallLog>();
    auto observer = std::make_shared<testing::RecordingBattleObserver>(log);
    {
        Character2Skill1Cooldown cooldown(observer, 1001, 2.0f);
        EXPECT_EQ(observer->OnCastSkill().Count(), 1u);
    }
    EXPECT_EQ(observer->OnCastSkill().Count(), 0u);
    // With the listener still registered, this notice would call into a destroyed cooldown.
    observer->NotifyCastSkill(1, "2_1_1001");
}

TEST(Character2Skill1CooldownTest, ResetRefillsAndConsumingEmpties) {
    // The observer may be null; the cooldown then hears of no casts, and its count changes only
    // through its own calls.
    Character2Skill1Cooldown cooldown(nullptr, 1001, 2.0f);
    cooldown.ConsumeAllCharges();
    EXPECT_EQ(cooldown.CurrentCharge(), 0);
    // Emptying the charges does not start the timer, so the cooldown still reads complete at zero.
    // Only the next Start blocks it.
    EXPECT_TRUE(cooldown.IsComplete()) << "the idle timer reads complete";
    test_support::LogCapture log;
    cooldown.Start();
    EXPECT_FALSE(cooldown.IsComplete());
    cooldown.Reset();
    EXPECT_EQ(cooldown.CurrentCharge(), 3);
    EXPECT_TRUE(cooldown.IsComplete());
    const std::string text = log.Text();
    EXPECT_NE(text.find("Character2Skill1Cooldown. start()"), std::string::npos);
    EXPECT_NE(text.find("reset"), std::string::npos);
}

TEST(Character2Skill1CooldownTest, TheChargesComeBackInsideTheUpdateThatEndsTheTimer) {
    Character2Skill1Cooldown cooldown(nullptr, 1001, 1.0f);
    cooldown.ConsumeAllCharges();
    cooldown.Start();
    test_support::LogCapture log;
    cooldown.Update(0.5f);
    EXPECT_EQ(cooldown.CurrentCharge(), 0);
    cooldown.Update(0.5f);
    // All three charges return in the same update, unlike in ChargeCooldown, where they come back
    // one by one.
    EXPECT_EQ(cooldown.CurrentCharge(), 3);
    EXPECT_NE(log.Text().find("reset inside update"), std::string::npos);
}

TEST(CooldownsCollectionTest, StoresReplacesAndRefusesMissingValues) {
    CooldownsCollection collection;
    auto first = std::make_shared<TimeCooldown>(1.0f);
    auto second = std::make_shared<TimeCooldown>(2.0f);
    collection.AddCooldown("1_1_1001", first);
    collection.AddCooldown("1_1_1001", second);
    std::shared_ptr<Cooldown> found;
    EXPECT_TRUE(collection.TryGetCooldown("1_1_1001", found));
    EXPECT_EQ(found, second);
    EXPECT_FALSE(collection.TryGetCooldown("1_1_1002", found));
    // A failed lookup clears the output, so the pointer found by the call before does not linger
    // in it.
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(ThrownBy([&] { collection.AddCooldown("", first); }), (Thrown{"NullReferenceError", "SkillId is null"}));
    EXPECT_EQ(ThrownBy([&] { collection.AddCooldown("x", nullptr); }), (Thrown{"NullReferenceError", "Cooldown is null"}));
    EXPECT_EQ(ThrownBy([&] { collection.AddCooldown("", nullptr); }).message, "SkillId is null");
}

}  // namespace
}  // namespace skills
