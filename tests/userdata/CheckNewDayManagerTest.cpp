/*
 * Drives a CheckNewDayManager through 20 ms simulation steps and a hand-set clock, and records
 * when the new-day signal fires. The fixture's listener stores the local time of a firing in
 * fired, and the tests compare that list and the account's lastTimeCheckNewDay with what they
 * expect. The order is to set the clock with StartAtLocal, write the account's times, hand the
 * account over with UpdateUserData and then run steps. Days are compared by the local calendar.
 */
#include "userdata/CheckNewDayManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "ManualGameClock.h"

namespace userdata {
namespace GAME_FILE_LOCAL {

constexpr int64_t kDay = 86400;
// 2023-11-14 00:00 UTC, a day boundary.
constexpr int64_t kMidnightUtc = 19675 * kDay;

class NewDayCheck : public testing::Test {
protected:
    // The game clock runs on local time, here seven hours ahead of UTC.
    static constexpr int32_t kLocalOffset = 7 * 3600;

    NewDayCheck() {
        signal.AddListener([this](std::shared_ptr<UserData>) { fired.push_back(clockLocalSeconds()); });
    }

    int64_t clockLocalSeconds() const { return helpers::TimeUtils::CurrentTimeInSecond(); }

    // Runs 20 ms steps for `seconds`, moving the wall clock with them.
    void Run(double seconds) {
        // Fifty steps make a second, so Run(0.02) is exactly one step and Run(3) is 150.
        for (int step = 0; step < static_cast<int>(seconds * 50); ++step) {
            clockMs += 20;
            // The clock takes whole seconds, so it moves once in fifty steps. It is set before the
            // step, so a check in that step reads the new time.
            clock.Set(clockMs / 1000);
            manager.OnSimTime(20);
        }
    }

    // The clock is set in UTC, so the offset comes off first: local midnight is 17:00 UTC of the
    // day before. clockMs is set too because Run continues from it.
    void StartAtLocal(int64_t localSeconds) {
        clockMs = (localSeconds - kLocalOffset) * 1000;
        clock.Set(clockMs / 1000);
    }

    userdata_test::ManualGameClock clock{0, kLocalOffset};
    int64_t clockMs = 0;
    OnThroughNewDaySignal signal;
    CheckNewDayManager manager{signal};
    std::shared_ptr<UserData> account = std::make_shared<UserData>();
    std::vector<int64_t> fired;
};

TEST_F(NewDayCheck, FiresOnceAtLocalMidnightOnTheFirstCheckOfTheNewDay) {
    StartAtLocal(kMidnightUtc - 3);  // 23:59:57 local
    account->lastTimeCheckNewDay = static_cast<int32_t>(kMidnightUtc - 10);
    manager.UpdateUserData(account);
    // Ends at 00:00:07 local, leaving several checks after midnight that must not fire again.
    Run(10);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_GE(fired[0], kMidnightUtc);
    EXPECT_LT(fired[0], kMidnightUtc + 2) << "within a second of the check after midnight";
    EXPECT_GE(account->lastTimeCheckNewDay, kMidnightUtc + 6);
}

TEST_F(NewDayCheck, UtcMidnightIsNotTheDayChange) {
    // UTC midnight falls at 07:00 local time.
    StartAtLocal(kMidnightUtc + kLocalOffset - 5);
    account->lastTimeCheckNewDay = static_cast<int32_t>(kMidnightUtc + kLocalOffset - 10);
    manager.UpdateUserData(account);
    // Runs from 06:59:55 to 07:00:15 local, so UTC midnight passes five seconds in.
    Run(20);
    EXPECT_TRUE(fired.empty());
}

// Zero in lastTimeCheckNewDay makes the check fall back on lasTimePlayed, and zero in both
// compares with 1970.
struct FirstCheckCase {
    const char* name;
    int32_t lastTimeCheckNewDay;
    int32_t lasTimePlayed;
    int64_t nowLocal;
    bool fires;
};

class FirstCheck : public NewDayCheck, public testing::WithParamInterface<FirstCheckCase> {};

TEST_P(FirstCheck, ComparesWithTheLastCheckOrElseTheLastSave) {
    const FirstCheckCase& c = GetParam();
    StartAtLocal(c.nowLocal);
    account->lastTimeCheckNewDay = c.lastTimeCheckNewDay;
    account->lasTimePlayed = c.lasTimePlayed;
    manager.UpdateUserData(account);
    Run(0.02);  // the first step after the hand-over checks at once
    EXPECT_EQ(fired.size(), c.fires ? 1u : 0u);
    // The time is stamped whether or not the signal fired.
    EXPECT_EQ(account->lastTimeCheckNewDay, c.nowLocal);
}

// The morning-after case compares 22:00 with 08:00: ten hours apart, yet on different days, so it
// fires. A save at 00:01 and a check at 01:00 share a day and do not.
INSTANTIATE_TEST_SUITE_P(
    NewDayCheck, FirstCheck,
    testing::Values(
        FirstCheckCase{"NeverCheckedNeverSavedComparesWith1970", 0, 0, kMidnightUtc + 3600, true},
        FirstCheckCase{"NeverCheckedSavedYesterday", 0, static_cast<int32_t>(kMidnightUtc - 3600), kMidnightUtc + 3600, true},
        FirstCheckCase{"NeverCheckedSavedToday", 0, static_cast<int32_t>(kMidnightUtc + 60), kMidnightUtc + 3600, false},
        FirstCheckCase{"GameStartedTheMorningAfter", static_cast<int32_t>(kMidnightUtc - 7200), 0, kMidnightUtc + 8 * 3600, true},
        FirstCheckCase{"CheckedEarlierToday", static_cast<int32_t>(kMidnightUtc + 10), 0, kMidnightUtc + 3600, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewDayCheck, ChecksOncePerSecondOfSimulationTime) {
    StartAtLocal(kMidnightUtc + 100);
    account->lastTimeCheckNewDay = static_cast<int32_t>(kMidnightUtc + 100);
    manager.UpdateUserData(account);
    manager.OnSimTime(20);  // the armed check
    const int32_t checkedAt = account->lastTimeCheckNewDay;
    // The wall clock jumps a day but simulation time stands still; the next 49 steps add up to 980
    // ms, short of a check.
    clock.Advance(kDay);
    for (int step = 0; step < 49; ++step) manager.OnSimTime(20);
    EXPECT_EQ(account->lastTimeCheckNewDay, checkedAt) << "no check before a whole second";
    EXPECT_TRUE(fired.empty());
    // The second is summed in single precision, so it may take one more step.
    manager.OnSimTime(20);
    manager.OnSimTime(20);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(NewDayCheck, DoesNothingBeforeAnAccountIsHandedOver) {
    StartAtLocal(kMidnightUtc + 100);
    Run(3);
    EXPECT_TRUE(fired.empty());
}

TEST_F(NewDayCheck, AFailingDailyResetIsLoggedAndTheDayStillCounts) {
    signal.AddListener([](std::shared_ptr<UserData>) { throw std::runtime_error("reset failed"); });
    StartAtLocal(kMidnightUtc + 100);
    account->lastTimeCheckNewDay = static_cast<int32_t>(kMidnightUtc - 100);
    manager.UpdateUserData(account);
    EXPECT_NO_THROW(Run(3));
    EXPECT_EQ(fired.size(), 1u) << "fired once, not again at every later check";
}

TEST_F(NewDayCheck, AnotherAccountReplacesTheWatchedOne) {
    StartAtLocal(kMidnightUtc + 100);
    // This account was checked today and would not fire, so the one firing comes from other.
    account->lastTimeCheckNewDay = static_cast<int32_t>(kMidnightUtc + 50);
    manager.UpdateUserData(account);
    auto other = std::make_shared<UserData>();
    other->lastTimeCheckNewDay = static_cast<int32_t>(kMidnightUtc - 50);
    manager.UpdateUserData(other);
    Run(0.02);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_EQ(account->lastTimeCheckNewDay, kMidnightUtc + 50);
}

}  // namespace
}  // namespace userdata
