/*
 * Checks the arena state that lives in memory while the game runs, with time moved by hand instead
 * of by a real clock. The season clock and the leaderboard cache both read a RealTime, which a
 * test advances step by step to reach an exact moment. ArenaBoards adds a counter on the signal
 * that asks for new boards, so a refresh shows as a number and no server is needed. The last test
 * covers the stored player copies and the data of the current duel, which do not depend on time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/arena/ArenaCurrentSeasonDataManager.h"
#include "features/arena/ArenaLeaderBoardCacheData.h"
#include "features/arena/ArenaSignals.h"
#include "features/arena/CacheMainCharacterDataManager.h"
#include "features/arena/DuelArenaStaticData.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using features::ArenaPreparationTabType;

// The clock has to be declared before the time source, since members are built in declaration
// order and the source takes the clock.
struct RealTime {
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
};

TEST(ArenaSeasonClock, AnswersZeroUntilTheServerTimeThenRunsOnWithRealTime) {
    RealTime real;
    features::ArenaCurrentSeasonDataManager season(real.time);
    // Start, end and current time are in milliseconds, and the last argument is the season code.
    season.SetSeasonInfo(1003000, 2000000, 4);
    EXPECT_EQ(season.GetCurrentTime(), 0);
    EXPECT_FALSE(season.IsUnderProcess()) << "the transition is not tested before the time is known";
    // These ten seconds pass before the server time is known and must not be added to it later.
    real.clock.Advance(10.0);
    season.SetServerTime(1000000);
    // The server time is an anchor at the moment it is set: 1000000 plus 2.5 s of real time gives
    // 1002500, which is 500 ms before the start at 1003000.
    real.clock.Advance(2.5);
    EXPECT_EQ(season.GetCurrentTime(), 1002500);
    EXPECT_TRUE(season.IsUnderProcess());
    // Brings the time to exactly 1003000. The start itself already belongs to the season, so the
    // transition is over.
    real.clock.Advance(0.5);
    EXPECT_FALSE(season.IsUnderProcess()) << "the season starts now";
    EXPECT_EQ(season.GetServerStartTime(), 1003000);
    EXPECT_EQ(season.GetSeasonEndTime(), 2000000);
    EXPECT_EQ(season.GetSeasonalCode(), 4);
}

// The stars are fixed at 7 so that a test can see them carried over into the row.
features::UserAndRank Entry(const std::string& userId, int32_t groupId) {
    features::UserAndRank entry;
    entry.userId = userId;
    entry.groupId = groupId;
    entry.stars = 7;
    return entry;
}

// The cache is built from real.time and ask, so both have to be declared above it.
struct ArenaBoards {
    RealTime real;
    std::shared_ptr<features::GetArenaLeaderBoardDataSignal> ask = std::make_shared<features::GetArenaLeaderBoardDataSignal>();
    features::ArenaLeaderBoardCacheData cache{real.time, ask};
    int asked = 0;

    ArenaBoards() {
        ask->AddListener([this] { ++asked; });
    }
    // Takes a time since the start, not a duration. The clock and the simulation tick move
    // together, 0.02 s and 20 ms a step, and the small tolerance keeps the rounding of many added
    // steps from causing one step too many.
    void RunTo(double seconds) {
        while (real.clock.SecondsSinceStart() + 1e-9 < seconds) {
            real.clock.Advance(0.02);
            cache.OnSimTime(20);
        }
    }
};

// Each tab shows its board; the duel records' tab has none yet; a reset
// empties the season boards and keeps the league's.
TEST(ArenaLeaderboards, EachTabShowsItsBoardAndAResetKeepsTheLeague) {
    ArenaBoards boards;
    // The group ids differ from board to board, so the characterId of a row tells which board it
    // came from.
    boards.cache.UpdateCurrentLeague({Entry("league", 0)});
    boards.cache.UpdateCurrentSeasonLeaderBoard({Entry("current", 3), Entry("second", 2)});
    boards.cache.UpdatePreviousSeasonLeaderBard({Entry("previous", 5)});
    boards.cache.SetHasGetArenaLeaderBoardDataFromServer(true);
    const auto league = boards.cache.GetRowDatas(ArenaPreparationTabType::LEAGUE);
    ASSERT_EQ(league.size(), 1u);
    EXPECT_EQ(league[0].characterId, 1) << "a group of 0 shows hero group 1";
    EXPECT_EQ(league[0].stars, 7);
    EXPECT_EQ(boards.cache.GetRowDatas(ArenaPreparationTabType::LEADER).size(), 2u);
    EXPECT_EQ(boards.cache.GetRowDatas(ArenaPreparationTabType::PREVIOUS)[0].characterId, 5);
    EXPECT_TRUE(boards.cache.GetRowDatas(ArenaPreparationTabType::RECORD).empty());
    // A raw number is cast to a tab here, and the lookup has to answer it with an empty list.
    EXPECT_TRUE(boards.cache.GetRowDatas(static_cast<ArenaPreparationTabType>(9)).empty());

    boards.cache.ResetLeaderBoard();
    EXPECT_EQ(boards.cache.GetRowDatas(ArenaPreparationTabType::LEAGUE).size(), 1u);
    EXPECT_TRUE(boards.cache.GetRowDatas(ArenaPreparationTabType::LEADER).empty());
    EXPECT_TRUE(boards.cache.GetRowDatas(ArenaPreparationTabType::PREVIOUS).empty());
    // The reset also takes back the loaded mark, so the boards count as not yet fetched.
    EXPECT_FALSE(boards.cache.HasGetArenaLeaderBoardDataFromServer());
}

// No league board, no refresh; after one at 50 s with an interval of
// 1800 s, the boards are asked again at the first check with less than one
// second left before 1850 s.
TEST(ArenaLeaderboards, TheBoardsAreAskedAgainOnceAnIntervalOfRealTimeHasPassed) {
    ArenaBoards boards;
    boards.cache.UpdateCooldown(1800.0f);
    boards.cache.UpdateCurrentSeasonLeaderBoard({Entry("current", 1)});
    boards.RunTo(50.0);
    EXPECT_EQ(boards.asked, 0) << "a season board alone starts no refresh";
    // The interval counts from this board: 50 + 1800 = 1850 s. At 1848.9 s more than one second is
    // left and nothing is asked; by 1850 s exactly one request has gone out.
    boards.cache.UpdateCurrentLeague({Entry("league", 1)});
    boards.RunTo(1848.9);
    EXPECT_EQ(boards.asked, 0);
    boards.RunTo(1850.0);
    EXPECT_EQ(boards.asked, 1);
    // 3000 s is short of a second interval of 1800 s, so the count stays at 1.
    boards.RunTo(3000.0);
    EXPECT_EQ(boards.asked, 1);
}

TEST(ArenaRunCaches, KeepTheFirstPlayerCopyAndANewOpponentClearsTheRunes) {
    features::CacheMainCharacterDataManager players;
    auto first = std::make_shared<userdata::MainCharacterData>();
    players.CacheMaincharacterData("d_Ann_77", {first, {}});
    // A second copy under the same id is ignored, and the pointer comparison below proves that the
    // first object is still the one held.
    players.CacheMaincharacterData("d_Ann_77", {std::make_shared<userdata::MainCharacterData>(), {}});
    ASSERT_NE(players.GetMainCharacterData("d_Ann_77"), nullptr);
    EXPECT_EQ(players.GetMainCharacterData("d_Ann_77")->MainCharacterData, first);
    // An unknown id gives a null pointer, so callers have to check the result before using it.
    EXPECT_EQ(players.GetMainCharacterData("nobody"), nullptr);

    features::DuelArenaStaticData duel;
    duel.SetRandomSeed(42);
    // The choice is only held here, never read: any address stands for it.
    const auto owner = std::make_shared<int>(0);
    // This constructor shares ownership with the int but returns the cast address, so the int is
    // what gets freed in the end. The pointer must never be dereferenced.
    duel.SetArenaRune(std::shared_ptr<const dungeon::SelectArenaRuneParameter>(
        owner, reinterpret_cast<const dungeon::SelectArenaRuneParameter*>(owner.get())));
    EXPECT_NE(duel.GetRuneParameter(), nullptr);
    // A new opponent drops the rune choice but keeps the random seed, so a rune has to be set
    // after the opponent it is meant for.
    duel.SetOpponent({"Bot_Knight_3", first, {}, 17});
    EXPECT_EQ(duel.GetRuneParameter(), nullptr);
    EXPECT_EQ(duel.GetArenaOpponentInfo().rank, 17);
    EXPECT_EQ(duel.GetRandomSeed(), 42);
}

}  // namespace GAME_FILE_LOCAL
