/*
 * Checks a key counter that refills with time and is brought up to date when it is read. A read
 * turns the elapsed seconds into whole keys, moves the stored recovery time forward and returns
 * the keys held plus the fraction of the next one. The tables pass the time in or do without it,
 * while the other tests use a manual clock that the calls without a time argument follow. The time
 * is stored as text, so one case covers text that is no number.
 */
#include "userdata/BaseKeyData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ManualGameClock.h"

namespace userdata {
namespace GAME_FILE_LOCAL {

constexpr int64_t T = 1'700'000'000;

// Writes the fields directly, because SetCurrentKey raises negative values to 0 and the fresh
// counter needs its -1.
BaseKeyData Counter(int32_t max, int32_t interval, float keys, int64_t recovery) {
    BaseKeyData counter;
    counter.SetupConfig(max, interval);
    counter.curKey = keys;
    counter.lastTimeRecovery = std::to_string(recovery);
    return counter;
}

struct RecoveryCase {
    const char* name;
    int32_t max;
    int32_t interval;
    float keys;
    int64_t recovery;
    int64_t now;
    // What the read returns, with the fraction of the next key; expectedKeys is what stays stored.
    // After 1300 s at 600 s a key, 2 becomes 4 stored and 4 + 100/600 returned.
    float expectedValue;
    float expectedKeys;
    int64_t expectedRecovery;
};

class Recovery : public testing::TestWithParam<RecoveryCase> {};

TEST_P(Recovery, BringsTheCounterUpToDateWhenRead) {
    const RecoveryCase& c = GetParam();
    BaseKeyData counter = Counter(c.max, c.interval, c.keys, c.recovery);
    // This call has to come first, since it is what updates the two fields checked after it.
    EXPECT_FLOAT_EQ(counter.CurrentKey(c.now, c.max, c.interval), c.expectedValue);
    EXPECT_EQ(counter.curKey, c.expectedKeys);
    EXPECT_EQ(counter.lastTimeRecovery, std::to_string(c.expectedRecovery));
}

// In the fresh case T / 600 * 600 is integer arithmetic: 1,700,000,000 becomes 1,699,999,800, the
// end of the last whole interval.
INSTANTIATE_TEST_SUITE_P(
    BaseKeyData, Recovery,
    testing::Values(
        // Two whole intervals recover two keys; the 100 s left stay banked.
        RecoveryCase{"PartialIntervalIsBanked", 5, 600, 2, T, T + 1300, 4 + 100.0f / 600, 4, T + 1200},
        RecoveryCase{"RecoveryStopsAtCapacity", 5, 600, 2, T, T + 600 * 10, 5, 5, T + 6000},
        RecoveryCase{"NoWholeIntervalYet", 5, 600, 2, T, T + 599, 2 + 599.0f / 600, 2, T},
        // Above capacity after a top-up: no recovery, the time keeps moving.
        RecoveryCase{"ToppedUpAboveCapacity", 5, 600, 7, T, T + 5000, 7, 7, T + 5000},
        RecoveryCase{"FullCounterBanksNothing", 5, 600, 5, T, T + 900, 5, 5, T + 900},
        // The clock went back: nothing gained, nothing lost.
        RecoveryCase{"ClockWentBack", 5, 600, 2, T, T - 3000, 2, 2, T - 3000},
        // A fresh counter (-1 keys, recovering from 1970) fills up at once.
        RecoveryCase{"FreshCounterFillsToCapacity", 5, 600, -1, 0, T, 5, 5, 0 + (T / 600) * 600},
        // A capacity of 0 never divides by its interval of 0.
        RecoveryCase{"EmptyCounterWithoutInterval", 0, 0, 0, T, T + 100, 0, 0, T + 100},
        // A positive capacity without a positive interval does not recover.
        RecoveryCase{"NoIntervalNoRecovery", 5, 0, 2, T, T + 100, 2, 2, T + 100}),
    [](const auto& info) { return std::string(info.param.name); });

class BaseKeyDataOnTheGameClock : public testing::Test {
protected:
    userdata_test::ManualGameClock clock{T};
};

TEST_F(BaseKeyDataOnTheGameClock, TimesToTheNextKeyAndToFullFollowTheCurrentValue) {
    // 1300 s give two keys, so the counter holds 4 of 5 and is 100 s into the last one. That
    // leaves 500 s both to the next key and to full.
    BaseKeyData counter = Counter(5, 600, 2, T - 1300);
    EXPECT_EQ(counter.GetTimeToRecoveryNewKey(), 500);
    EXPECT_EQ(counter.GetTimeToRecoveryFull(), 500);
    EXPECT_EQ(counter.lastTimeRecovery, std::to_string(T - 100));
    counter.SetKeyToMax();
    EXPECT_EQ(counter.GetTimeToRecoveryNewKey(), 0);
    EXPECT_EQ(counter.GetTimeToRecoveryFull(), 0);
}

TEST_F(BaseKeyDataOnTheGameClock, TheFirstKeyAfterASpendingTakesAWholeInterval) {
    BaseKeyData counter = Counter(5, 600, 5, T);
    clock.Advance(1000);
    counter.CurrentKeyNow();  // full: the 1000 s are not banked
    counter.ConsumeKey(1);
    // The read while full moved the recovery time to T + 1000, so after 599 s the spent key is
    // still one second short.
    clock.Advance(599);
    EXPECT_FLOAT_EQ(counter.CurrentKeyNow(), 4 + 599.0f / 600);
    clock.Advance(1);
    EXPECT_FLOAT_EQ(counter.CurrentKeyNow(), 5);
}

TEST_F(BaseKeyDataOnTheGameClock, TheRemainderOfAnIntervalSurvivesSaveAndReload) {
    BaseKeyData counter = Counter(5, 600, 0, T);
    clock.Advance(650);
    EXPECT_FLOAT_EQ(counter.CurrentKeyNow(), 1 + 50.0f / 600);
    // 1200 s in all make exactly two keys. If the 50 s left over from the first read were lost,
    // this would be 1 + 550/600.
    clock.Advance(550);
    EXPECT_FLOAT_EQ(counter.CurrentKeyNow(), 2);
}

struct KeyChangeCase {
    const char* name;
    float keys;
    void (*change)(BaseKeyData&);
    float expected;
};

class KeyChanges : public testing::TestWithParam<KeyChangeCase> {};

// Amounts count by magnitude, so ConsumeKey(-1) takes 4 to 3 and AddKey(-2) takes 1 to 3. Only the
// lower end is limited: adding 4 to a full 5 gives 9.
TEST_P(KeyChanges, KeepTheKeysAtOrAboveZero) {
    const KeyChangeCase& c = GetParam();
    BaseKeyData counter = Counter(5, 600, c.keys, T);
    c.change(counter);
    EXPECT_EQ(counter.curKey, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    BaseKeyData, KeyChanges,
    testing::Values(KeyChangeCase{"ConsumeMoreThanHeld", 2, [](BaseKeyData& k) { k.ConsumeKey(3); }, 0},
                    KeyChangeCase{"ConsumeByMagnitude", 4, [](BaseKeyData& k) { k.ConsumeKey(-1); }, 3},
                    KeyChangeCase{"AddIsUncapped", 5, [](BaseKeyData& k) { k.AddKey(4); }, 9},
                    KeyChangeCase{"AddByMagnitude", 1, [](BaseKeyData& k) { k.AddKey(-2); }, 3},
                    KeyChangeCase{"SetBelowZero", 3, [](BaseKeyData& k) { k.SetCurrentKey(-4); }, 0},
                    KeyChangeCase{"SetToMax", 1, [](BaseKeyData& k) { k.SetKeyToMax(); }, 5},
                    KeyChangeCase{"SetupKeepsKeys", 3, [](BaseKeyData& k) { k.SetupConfig(10, 60); }, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BaseKeyDataOnTheGameClock, AnUnreadableRecoveryTimeNeitherGainsNorLosesKeys) {
    BaseKeyData counter = Counter(5, 600, 2, 0);
    counter.lastTimeRecovery = "not a number";
    EXPECT_FLOAT_EQ(counter.CurrentKeyNow(), 2);
    // The unreadable time is replaced by the current one, so recovery starts again from now.
    EXPECT_EQ(counter.lastTimeRecovery, std::to_string(T));
}

TEST_F(BaseKeyDataOnTheGameClock, ALongIntervalDoesNotOverflowTheTimeToFull) {
    // Three intervals would take 6,442,450,941 s, more than 32 bits hold, so the answer stays at
    // the largest 32-bit value.
    BaseKeyData counter = Counter(3, 2147483647, 0, T);
    EXPECT_EQ(counter.GetTimeToRecoveryFull(), 2147483647);
}

}  // namespace
}  // namespace userdata
