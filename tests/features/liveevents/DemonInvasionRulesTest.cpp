#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "features/liveevents/DemonInvasionUtils.h"
#include "helpers/DateTimeText.h"
#include "helpers/TimeUtils.h"
#include "support/config/ManualClockScope.h"
#include "support/features/LiveEventsWorld.h"
#include "userdata/records/EventRecords.h"

namespace GAME_FILE_LOCAL {

using features::DemonInvasionUtils;

// Token adds grow the balance by the amount's size whatever its sign, and
// keep the largest and smallest raw amounts; the interaction time moves to
// now and never back.
TEST(DemonInvasionRecordTest, TokensGrowByTheAmountsSizeAndLogTheRawAmounts) {
    test_support::ManualClockScope clock{"2026-06-01T12:00:00"};
    struct Step {
        int32_t amount;
        int32_t balance;
        int32_t largest;
        int32_t smallest;
    };
    const Step steps[] = {{5, 5, 5, 5}, {-5, 10, 5, -5}, {0, 10, 5, -5}, {30, 40, 30, -5}};
    userdata::DemonInvasionData data("7");
    EXPECT_EQ(data.tokenData.tokenLogData.minTokenAdded, std::numeric_limits<int32_t>::max());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.amount);
        data.AddToken(step.amount, 3);
        EXPECT_EQ(data.Token(), step.balance);
        EXPECT_EQ(data.tokenData.tokenLogData.maxTokenAdded, step.largest);
        EXPECT_EQ(data.tokenData.tokenLogData.minTokenAdded, step.smallest);
    }
    const int32_t now = static_cast<int32_t>(helpers::TimeUtils::CurrentTimeInSecond());
    EXPECT_EQ(data.lastTimeInteract, now);
    clock.Set("2026-05-01T00:00:00");
    data.SetUnlockDemonPass();
    EXPECT_TRUE(data.GetUnlockDemonPass());
    EXPECT_EQ(data.lastTimeInteract, now) << "an earlier clock does not move it back";

    userdata::DemonInvasionData full("7");
    full.tokenData.token = std::numeric_limits<int32_t>::max() - 1;
    full.AddToken(std::numeric_limits<int32_t>::min(), 0);
    EXPECT_EQ(full.Token(), std::numeric_limits<int32_t>::max()) << "held at the largest balance";
}

// A claim is kept once per side.
TEST(DemonInvasionRecordTest, ClaimsAreKeptOncePerSide) {
    userdata::DemonInvasionRewardData claims;
    claims.ClaimReward(3, false);
    claims.ClaimReward(3, false);
    claims.ClaimReward(4, true);
    EXPECT_EQ(claims.claimedRewardsFree, (std::vector<int32_t>{3}));
    EXPECT_EQ(claims.claimedRewardsDemon, (std::vector<int32_t>{4}));
    EXPECT_TRUE(claims.IsClaimedReward(3, false));
    EXPECT_FALSE(claims.IsClaimedReward(3, true));
    EXPECT_TRUE(claims.IsClaimedReward(4, true));
}

// The invasion opened by remote values for the tables' version, its event
// window starting on 2026-06-01 at midnight and lasting two weeks.
struct InvasionWorld {
    static constexpr const char* kWindow = "2026-06-01T00:00:00|2026-06-15T00:00:00";

    explicit InvasionWorld(const char* now, const std::string& eventId = "") : events(true, now) {
        events.OpenInvasion(kWindow, eventId);
    }
    DemonInvasionUtils Invasion() { return DemonInvasionUtils::Of(events.world.Binder()); }

    test_support::LiveEventsWorld events;
};

// Event days are 24-hour periods from the window's start; both ends of the
// window are inside it.
TEST(DemonInvasionUtilsTest, EventDaysCountWholeDaysFromTheStartAndTheEndIsInside) {
    struct Case {
        const char* now;
        int32_t day;
        bool available;
    };
    const Case cases[] = {
        {"2026-06-01T00:00:00", 1, true},  {"2026-06-01T23:59:00", 1, true}, {"2026-06-02T00:00:00", 2, true},
        {"2026-06-09T13:00:00", 9, true},  {"2026-06-15T00:00:00", 15, true},
        {"2026-06-15T00:00:01", 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        InvasionWorld world(c.now);
        EXPECT_EQ(world.Invasion().GetDayReceivedGift(), c.day);
        EXPECT_EQ(world.Invasion().IsEventAvailable(), c.available);
        EXPECT_EQ(world.Invasion().GetEventEndTime(), helpers::DateTimeText::ParseGeneral("2026-06-15T00:00:00"));
    }
}

// The remote id names the event; without one the table's "challenge" row does.
TEST(DemonInvasionUtilsTest, TheRemoteIdElseTheChallengeRowsId) {
    EXPECT_EQ(InvasionWorld("2026-06-02T00:00:00").Invasion().GetCurrentEventId(), "1");
    EXPECT_EQ(InvasionWorld("2026-06-02T00:00:00", "di_2026").Invasion().GetCurrentEventId(), "di_2026");
}

// The login badge on day 9 of an event whose calendar has seven gift rows:
// day numbers count, rows or not.
TEST(DemonInvasionUtilsTest, TheLoginBadgeCountsEveryDayUpToToday) {
    struct Case {
        const char* name;
        int32_t freeClaimedUpTo;
        int32_t passClaimedUpTo;
        bool pass;
        bool lit;
    };
    const Case cases[] = {
        {"nothing claimed", 0, 0, false, true},
        {"the seven rows claimed, days 8 and 9 not", 7, 0, false, true},
        {"every day claimed, no pass", 9, 0, false, false},
        {"every free day claimed, the pass's not", 9, 0, true, true},
        {"both sides claimed", 9, 9, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InvasionWorld world("2026-06-09T13:00:00");
        ASSERT_EQ(world.Invasion().GetDailyGifts().size(), 7u);
        userdata::DemonInvasionData data("1");
        for (int32_t day = 1; day <= c.freeClaimedUpTo; ++day) data.dailyGiftData.ClaimReward(day, false);
        for (int32_t day = 1; day <= c.passClaimedUpTo; ++day) data.dailyGiftData.ClaimReward(day, true);
        data.isUnlockDemonPass = c.pass;
        EXPECT_EQ(world.Invasion().IsValidTimeToClaim(data), c.lit);
    }
    InvasionWorld after("2026-06-16T00:00:00");
    EXPECT_FALSE(after.Invasion().IsValidTimeToClaim(userdata::DemonInvasionData("1"))) << "the event over";
}

// Lookups by day and id; an absent one is none.
TEST(DemonInvasionUtilsTest, GiftsAndRewardsAreFoundByDayAndId) {
    InvasionWorld world("2026-06-02T00:00:00");
    const DemonInvasionUtils invasion = world.Invasion();
    ASSERT_TRUE(invasion.GetGift(3));
    EXPECT_EQ(invasion.GetGift(3)->day, 3);
    EXPECT_FALSE(invasion.GetGift(8));
    ASSERT_TRUE(invasion.GetReward(10));
    EXPECT_EQ(invasion.GetReward(10)->token, 100);
    EXPECT_FALSE(invasion.GetReward(99));
    const std::vector<config::DemonInvasionReward> rewards = invasion.GetRewards();
    for (std::size_t i = 1; i < rewards.size(); ++i) EXPECT_LE(rewards[i - 1].token, rewards[i].token);
    EXPECT_EQ(invasion.GetNameRank(-999), "N/A");
}

}  // namespace GAME_FILE_LOCAL
