/*
 * Checks the raid's runtime state without a cloud: the season clock, the cache of players and
 * companions, and the leaderboard cache. Time is moved by hand, so weeks of play pass at once and
 * the readings can be compared exactly. The clock and leaderboard tests build their object on that
 * time source, feed it data as the server would, move the time and read the state back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/RaidCurrentSeasonDataManager.h"
#include "features/raidboss/RaidDataManager.h"
#include "features/raidboss/RaidLeaderboardCacheData.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using features::RaidCurrentSeasonDataManager;
using features::RaidLeaderboardCacheData;
using userdata::RaidDifficulty;

// The device's real time, moved by the test.
struct RealTime {
    // The clock must stand before the time source, which is built from it in declaration order.
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    // Takes a point in time, not a step: At(12.5) after At(10.0) moves the clock by 2.5 s. The
    // tests only go forward.
    void At(double seconds) { clock.Advance(seconds - clock.SecondsSinceStart()); }
};

features::raid::GetSeasonDataResult Season(int64_t start, int64_t end) {
    features::raid::GetSeasonDataResult season;
    season.currentSeasonStartTime = start;
    season.currentSeasonEndTime = end;
    // Count and id differ, so a mix-up of the two would show in the checks.
    season.seasonCount = 3;
    season.seasonId = 12;
    return season;
}

TEST(RaidSeasonClock, RunsOnWithRealTimeFromTheServerTime) {
    RealTime real;
    RaidCurrentSeasonDataManager season(real.time);
    EXPECT_EQ(season.GetCurrentTime(), 0) << "no server time yet";
    real.At(10.0);
    // Given at 10 s, so the reading at 12.5 s is 1000000 + 2500 ms; counting from the clock's
    // start would give 1012500.
    season.SetServerTime(1000000);
    real.At(12.5);
    EXPECT_EQ(season.GetCurrentTime(), 1002500);
    season.SetSeasonInfo(Season(5000, 9000));
    EXPECT_EQ(season.GetSeasonalCode(), 3);
    EXPECT_EQ(season.GetSeasonId(), 12);
    EXPECT_TRUE(season.HasLoadSeasonInfo());
}

TEST(RaidSeasonClock, KeepsItsMillisecondsAfterWeeksOfPlay) {
    RealTime real;
    RaidCurrentSeasonDataManager season(real.time);
    constexpr int64_t kServer = 1767225600000;
    real.At(3000000.0);
    season.SetServerTime(kServer);
    // A float near 3000000 moves in steps of 0.25 s and would lose the 123 ms, so seconds must not
    // pass through one.
    real.At(3000000.123);
    EXPECT_EQ(season.GetCurrentTime(), kServer + 123);
    real.At(3000000.0 + 30 * 86400.0);
    // 30 days are 2592000000 ms, more than a signed 32-bit integer holds (2147483647); the LL
    // keeps this product itself from overflowing.
    EXPECT_EQ(season.GetCurrentTime(), kServer + 30LL * 86400 * 1000) << "past 24 days of play";
}

// Running from the start to the end, under transition outside them, and
// outdated after the end; nothing is known without a server time.
TEST(RaidSeasonClock, TellsTheSeasonStateByTheServerTime) {
    struct Case {
        bool serverTime;
        int64_t now;
        bool underProcess;
        bool outdated;
    };
    // Both ends belong to the season: 5000 and 9000 are running, 4999 is under transition only,
    // and 9001 is outdated as well. The first case has season info but no server time and answers
    // false to both.
    const std::vector<Case> cases = {
        {false, 0, false, false}, {true, 4999, true, false}, {true, 5000, false, false},
        {true, 9000, false, false}, {true, 9001, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        RealTime real;
        RaidCurrentSeasonDataManager season(real.time);
        season.SetSeasonInfo(Season(5000, 9000));
        if (c.serverTime) season.SetServerTime(c.now);
        EXPECT_EQ(season.IsUnderProcess(), c.underProcess);
        EXPECT_EQ(season.IsOutdatedSeason(), c.outdated);
    }
}

TEST(RaidDataCache, KeepsTheFirstCopyOfAPlayerAndReplacesTheCompanions) {
    features::RaidDataManager cache;
    auto first = std::make_shared<userdata::MainCharacterData>();
    auto second = std::make_shared<userdata::MainCharacterData>();
    cache.CacheCharacterData("d_Ann_77", {first});
    // Has no effect, as the id is already cached.
    cache.CacheCharacterData("d_Ann_77", {second});
    ASSERT_NE(cache.GetCharacterData("d_Ann_77"), nullptr);
    EXPECT_EQ(cache.GetCharacterData("d_Ann_77")->mainCharacterData, first);
    EXPECT_EQ(cache.GetCharacterData("someone"), nullptr);

    cache.CacheCompanions({{first}, {second}});
    // Replaces the whole list instead of adding to it, so one companion is left and not three.
    cache.CacheCompanions({{second}});
    ASSERT_EQ(cache.GetCompanions().size(), 1u);
    cache.ResetCompanions();
    EXPECT_TRUE(cache.GetCompanions().empty());
    EXPECT_FALSE(cache.IsOnlineMode());
    cache.SetStartBattleInfo(true);
    EXPECT_TRUE(cache.IsOnlineMode());
}

features::raid::UserInfo Entry(const std::string& userId, int32_t groupId, int32_t rank) {
    features::raid::UserInfo entry;
    entry.userId = userId;
    entry.groupId = groupId;
    entry.rank = rank;
    // Beyond 32 bits, so a row that narrowed the time would not match.
    entry.totalPlayTime = 5000000000LL;
    return entry;
}

// The cache on a real-time clock, with the refresh requests heard.
struct RaidBoards {
    RealTime real;
    std::shared_ptr<features::GetRaidLeaderboardDataSignal> ask = std::make_shared<features::GetRaidLeaderboardDataSignal>();
    RaidLeaderboardCacheData cache{real.time, ask};
    std::vector<RaidDifficulty> asked;

    RaidBoards() {
        // The listener refers to this object by address, so a RaidBoards must not be copied or
        // moved.
        ask->AddListener([this](RaidDifficulty difficulty) { asked.push_back(difficulty); });
    }
    // Simulation steps of 20 ms with real time running alongside, up to the
    // real second given.
    void RunTo(double seconds) {
        // Many steps of 0.02 do not add up exactly; the small tolerance avoids one extra step when
        // the sum ends just short of the target.
        while (real.clock.SecondsSinceStart() + 1e-9 < seconds) {
            real.clock.Advance(0.02);
            cache.OnSimTime(20);
        }
    }
};

TEST(RaidLeaderboards, RowsCopyTheEntriesAndAGroupOutsideOneToFourIsOne) {
    RaidBoards boards;
    // Groups 0 and 5 lie just outside the range and become 1, while 4 is the highest that is kept.
    boards.cache.UpdateLeaderboard(RaidDifficulty::Hell, {Entry("a", 0, 1), Entry("b", 5, 2), Entry("c", 4, 3)});
    const auto rows = boards.cache.GetRowDatas(RaidDifficulty::Hell);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].groupId, 1);
    EXPECT_EQ(rows[1].groupId, 1);
    EXPECT_EQ(rows[2].groupId, 4);
    EXPECT_EQ(rows[2].userId, "c");
    EXPECT_EQ(rows[2].totalPlayTime, 5000000000LL);
    EXPECT_EQ(boards.cache.CurrentDifficulty(), RaidDifficulty::Hell);
}

TEST(RaidLeaderboards, ADifficultyNeverReceivedAnswersNoRowsAndStaysUnknown) {
    RaidBoards boards;
    // Read first, to show that asking for rows does not mark the board as received.
    EXPECT_TRUE(boards.cache.GetRowDatas(RaidDifficulty::Hard).empty());
    EXPECT_FALSE(boards.cache.HasGetLeaderboardDataFromServer(RaidDifficulty::Hard));
    EXPECT_FALSE(boards.cache.HasRequestedLeaderboard(RaidDifficulty::Hard));
    boards.cache.SetHasRequestedLeaderboard(RaidDifficulty::Hard);
    boards.cache.SetHasGetLeaderboardDataFromServer(RaidDifficulty::Hard, true);
    EXPECT_TRUE(boards.cache.HasRequestedLeaderboard(RaidDifficulty::Hard));
    EXPECT_TRUE(boards.cache.HasGetLeaderboardDataFromServer(RaidDifficulty::Hard));
    boards.cache.ResetLeaderboard();
    EXPECT_FALSE(boards.cache.HasRequestedLeaderboard(RaidDifficulty::Hard));
    EXPECT_FALSE(boards.cache.HasGetLeaderboardDataFromServer(RaidDifficulty::Hard));
}

// No board, no refresh; a board received at 100 s with an interval of
// 1800 s is asked again at the first check from 1900 s on, for the
// difficulty received last, and a reset keeps that due time.
TEST(RaidLeaderboards, TheLastBoardIsAskedAgainOnceAnIntervalOfRealTimeHasPassed) {
    RaidBoards boards;
    boards.cache.UpdateCooldown(1800.0f);
    boards.RunTo(100.0);
    EXPECT_TRUE(boards.asked.empty()) << "nothing before a first board";
    boards.cache.UpdateLeaderboard(RaidDifficulty::Insane, {Entry("a", 1, 1)});
    // The reset clears neither the due time nor the difficulty to ask for, as the later request
    // for Insane shows.
    boards.cache.ResetLeaderboard();
    boards.RunTo(1899.9);
    EXPECT_TRUE(boards.asked.empty());
    boards.RunTo(1901.0);
    EXPECT_EQ(boards.asked, std::vector<RaidDifficulty>{RaidDifficulty::Insane});
    // The request went out at about 1900 s, so the next is due at about 3700 s and 3600 s is still
    // too early.
    boards.RunTo(3600.0);
    EXPECT_EQ(boards.asked.size(), 1u) << "the next one is due an interval later";
}

}  // namespace GAME_FILE_LOCAL
