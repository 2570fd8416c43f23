/*
 * Exercises the raid record: its entry counters, its season state and its ranks. The fixture tests
 * run on a hand-set clock, because whether the counters are renewed depends on the date;
 * validation fills them, entering a raid uses them up, and a reset on a later day empties them for
 * the next validation. The remaining tests load season answers and ranks into a plain record,
 * where -1 means unranked.
 */
#include "userdata/records/RaidRecords.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "support/config/ManualClockScope.h"

namespace GAME_FILE_LOCAL {

using userdata::RaidData;
using userdata::RaidDifficulty;
using userdata::RaidLeagueRankData;
using userdata::RaidProgress;
using userdata::RaidSeasonRankData;

// Kept separately for each difficulty, while the daily limit below is one counter shared by them.
constexpr int32_t kTries = 3;
constexpr int32_t kDaily = 5;

// A hero whose counters were validated on the morning of 10 March.
class RaidEntries : public testing::Test {
protected:
    // Runs the shared daily counter through validation twice, once per difficulty; it must still
    // end at 5, not 10.
    void Validate() {
        for (const RaidDifficulty difficulty : {RaidDifficulty::Normal, RaidDifficulty::Hard})
            raid.ValidateEntryData(difficulty, kTries, kDaily);
    }
    int32_t Left(RaidDifficulty difficulty) { return static_cast<int32_t>(raid.GetEntryData(difficulty, kTries).CurrentKeyNow()); }

    // Declared before the record because members are built in order: the clock is already set when
    // the record is constructed, and it outlives it.
    test_support::ManualClockScope clock{"2025-03-10T08:00:00"};
    RaidData raid;
};

TEST_F(RaidEntries, CountersFillOnValidationAndKeepTheirValueUntilANewDay) {
    // A fresh hero has no daily entries until validated.
    EXPECT_EQ(raid.DailyEntryRemaining(), 0);
    Validate();
    EXPECT_EQ(raid.DailyEntryRemaining(), kDaily);
    EXPECT_EQ(Left(RaidDifficulty::Hard), kTries);

    // One entry is charged twice: the daily counter goes from 5 to 4 and Hard from 3 to 2, while
    // Normal stays at 3.
    raid.OnEnterRaid(RaidDifficulty::Hard, kTries);
    EXPECT_EQ(raid.DailyEntryRemaining(), kDaily - 1);
    EXPECT_EQ(Left(RaidDifficulty::Hard), kTries - 1);
    EXPECT_EQ(Left(RaidDifficulty::Normal), kTries);

    // Later the same day the reset and a second validation change nothing.
    clock.Set("2025-03-10T23:30:00");
    raid.ResetDailyData();
    Validate();
    EXPECT_EQ(raid.DailyEntryRemaining(), kDaily - 1);
    EXPECT_EQ(Left(RaidDifficulty::Hard), kTries - 1);

    // The next day both kinds are renewed.
    clock.Set("2025-03-11T00:10:00");
    raid.ResetDailyData();
    // The reset itself only empties the entries; the validation after it brings the counts back.
    // The clock stands 16 hours and 10 minutes after the first validation, so renewal goes by the
    // date and not by 24 hours passing.
    EXPECT_TRUE(raid.entries.Empty());
    Validate();
    EXPECT_EQ(raid.DailyEntryRemaining(), kDaily);
    EXPECT_EQ(Left(RaidDifficulty::Hard), kTries);
}

TEST_F(RaidEntries, EnteringNeverGoesBelowZeroAndTheLatestEntryNeverMovesBack) {
    Validate();
    // Seven entries against 3 tries and 5 daily ones: Normal reaches 0 at the third, the daily
    // counter at the fifth, and the later calls leave both at 0.
    for (int i = 0; i < kDaily + 2; ++i) raid.OnEnterRaid(RaidDifficulty::Normal, kTries);
    EXPECT_EQ(raid.DailyEntryRemaining(), 0);
    EXPECT_EQ(Left(RaidDifficulty::Normal), 0);
    const int32_t latest = raid.lastTimePlay;
    // Makes sure a time was really recorded, or the comparison after the clock moves back could be
    // 0 against 0.
    EXPECT_GT(latest, 0);
    clock.Set("2025-03-09T08:00:00");
    raid.OnEnterRaid(RaidDifficulty::Normal, kTries);
    EXPECT_EQ(raid.lastTimePlay, latest);
}

TEST_F(RaidEntries, AddedEntriesGoPastTheMaximum) {
    Validate();
    raid.SetLastDifficulty(RaidDifficulty::Hard);
    // Names no difficulty, so the entries go to the last one set, Hard. The negative argument
    // still raises the counts: daily 5 to 7 and Hard 3 to 5, both past their maximum.
    raid.AddEntry(-2, kTries);
    EXPECT_EQ(raid.DailyEntryRemaining(), kDaily + 2);
    EXPECT_EQ(Left(RaidDifficulty::Hard), kTries + 2);
    EXPECT_EQ(Left(RaidDifficulty::Normal), kTries);
    // With a difficulty given, only that counter rises, 3 to 4; the daily counter stays at 7.
    raid.AddEntry(RaidDifficulty::Normal, 1, kTries);
    EXPECT_EQ(Left(RaidDifficulty::Normal), kTries + 1);
    EXPECT_EQ(raid.DailyEntryRemaining(), kDaily + 2);
}

TEST_F(RaidEntries, JoiningClearsTheSeasonAndRenewsCountersOnlyAfterADay) {
    Validate();
    raid.OnEnterRaid(RaidDifficulty::Normal, kTries);
    // Gives the season some played time and progress, so that the checks after joining have
    // something to see cleared.
    raid.localPlayedTime = 40;
    raid.GetProgress(RaidDifficulty::Normal).BossKilled(3);
    raid.JoinSeason();
    EXPECT_TRUE(raid.HasJoinedSeason());
    EXPECT_TRUE(raid.progressSeasons.empty());
    EXPECT_EQ(raid.localPlayedTime, 0);
    EXPECT_EQ(raid.DailyEntryRemaining(), kDaily - 1) << "same day: the counters stay";

    clock.Set("2025-03-12T09:00:00");
    // ResetDailyData isn't called this time: two days on, joining and then validating is enough to
    // fill the counters again.
    raid.JoinSeason();
    Validate();
    EXPECT_EQ(raid.DailyEntryRemaining(), kDaily);
    EXPECT_EQ(Left(RaidDifficulty::Normal), kTries);
}

TEST(RaidRecordTest, BattleTimeIsAddedToEveryCounterAndItsSeasonKey) {
    RaidData raid;
    // The season comes before the difficulty in the call but after it in the key. Both calls for
    // season 12 add up under HARD_12, 75 + 5 = 80, and the 10 of season 13 brings the overall
    // totals to 90.
    raid.AddLocalBattleTime(12, "HARD", 75);
    raid.AddLocalBattleTime(12, "HARD", 5);
    raid.AddLocalBattleTime(13, "NORMAL", 10);
    EXPECT_EQ(raid.totalLocalPlayedTime, 90);
    EXPECT_EQ(raid.localPlayedTime, 90);
    EXPECT_EQ(*raid.seasonalPlayedTime.Find("HARD_12"), 80);
    EXPECT_EQ(*raid.seasonalPlayedTime.Find("NORMAL_13"), 10);
}

TEST(RaidRecordTest, AFreshRecordCountsRewardsClaimedAndNoMilestoneClaimed) {
    RaidData raid;
    for (const RaidDifficulty difficulty : {RaidDifficulty::Normal, RaidDifficulty::Insane}) {
        // The two defaults are opposite: an end-of-season reward counts as claimed until the
        // record is told otherwise, a global reward as unclaimed.
        EXPECT_TRUE(raid.IsClaimedEndSeasonReward(difficulty));
        EXPECT_FALSE(raid.IsGlobalRewardClaimed(difficulty, 1));
        EXPECT_EQ(raid.GetGlobalKill(difficulty), 0);
    }
    raid.SetClaimedEndSeasonReward(RaidDifficulty::Hard, false);
    EXPECT_FALSE(raid.IsClaimedEndSeasonReward(RaidDifficulty::Hard));
    // The list names the claimed rewards one by one and isn't an upper limit: 7 is claimed, while
    // 5, lying between 4 and 7, is not.
    raid.SetGlobalRewardStatus(RaidDifficulty::Hard, {4, 7});
    EXPECT_TRUE(raid.IsLoadedGlobalRewardStatus(RaidDifficulty::Hard));
    EXPECT_TRUE(raid.IsGlobalRewardClaimed(RaidDifficulty::Hard, 7));
    EXPECT_FALSE(raid.IsGlobalRewardClaimed(RaidDifficulty::Hard, 5));
}

TEST(RaidRecordTest, RanksLoadOnlyIntoExistingProgress) {
    RaidData raid;
    raid.LoadCurrentSeasonProgress(true, {{RaidDifficulty::Normal, RaidProgress(4, 2, 9000)}});
    EXPECT_EQ(raid.GetProgress(RaidDifficulty::Normal).GetRank(), -1) << "an answer's progress has no rank yet";
    raid.LoadCurrentRankData(RaidDifficulty::Normal, 12);
    // Hard has no progress yet, so this rank is dropped and not kept for later: Hard still reads
    // -1 here, and also after its progress arrives below.
    raid.LoadCurrentRankData(RaidDifficulty::Hard, 3);
    EXPECT_EQ(raid.GetProgress(RaidDifficulty::Normal).GetRank(), 12);
    EXPECT_EQ(raid.GetProgress(RaidDifficulty::Normal).GetBattleCount(), 4);
    EXPECT_EQ(raid.GetProgress(RaidDifficulty::Hard).GetRank(), -1);
    EXPECT_TRUE(raid.HasJoinedSeason());

    // A later answer replaces only the difficulties it holds.
    raid.LoadCurrentSeasonProgress(false, {{RaidDifficulty::Hard, RaidProgress(1, 1, 10)}});
    EXPECT_EQ(raid.GetProgress(RaidDifficulty::Normal).GetRank(), 12);
    const std::vector<RaidLeagueRankData> ranks = raid.GetCurrentSeasonRankData().Ranks();
    EXPECT_EQ(ranks, (std::vector<RaidLeagueRankData>{{RaidDifficulty::Normal, 12}, {RaidDifficulty::Hard, -1}}));
}

TEST(RaidRecordTest, HighestRankIsTheSmallestRealRankFirstOfEqualOnes) {
    struct Case {
        std::vector<RaidLeagueRankData> ranks;
        RaidLeagueRankData highest;
    };
    // Lower is better, so Hell at 3 beats Hard at 7. Equal ranks go to the one set first, whatever
    // the difficulty, as the two rows with 5 show. Neither 0 nor -1 is a real rank; when no real
    // one is left the answer is Normal with -1, even if Normal wasn't among the ranks.
    const std::vector<Case> cases = {
        {{{RaidDifficulty::Normal, -1}, {RaidDifficulty::Hard, 7}, {RaidDifficulty::Hell, 3}}, {RaidDifficulty::Hell, 3}},
        {{{RaidDifficulty::Normal, 5}, {RaidDifficulty::Hard, 5}}, {RaidDifficulty::Normal, 5}},
        {{{RaidDifficulty::Hard, 5}, {RaidDifficulty::Normal, 5}}, {RaidDifficulty::Hard, 5}},
        {{{RaidDifficulty::Insane, 0}, {RaidDifficulty::Hard, -1}}, {RaidDifficulty::Normal, -1}},
        {{}, {RaidDifficulty::Normal, -1}},
    };
    for (const Case& c : cases) {
        RaidSeasonRankData season;
        for (const RaidLeagueRankData& rank : c.ranks) season.SetRankData(rank);
        EXPECT_EQ(season.GetHighestRank(), c.highest) << "case with " << c.ranks.size() << " ranks";
    }
    RaidSeasonRankData season;
    season.SetRankData({RaidDifficulty::Hard, 9});
    // A second rank for the same difficulty replaces the first, even though both are real ranks:
    // one entry remains, holding 2.
    season.SetRankData({RaidDifficulty::Hard, 2});
    EXPECT_EQ(season.Ranks().size(), 1u);
    EXPECT_EQ(season.GetRankData(RaidDifficulty::Hard).rank, 2);
    EXPECT_TRUE(season.GetRankData(RaidDifficulty::Hell).IsUnrank());
}

TEST(RaidRecordTest, PreviousRanksMayBeNoneAndStillCountLoaded) {
    RaidData raid;
    EXPECT_FALSE(raid.GetPreviousRankData(RaidDifficulty::Normal).has_value());
    // Loading "no ranks" differs from not having loaded: the rank query is empty in both cases,
    // and only IsLoadedPreviousRank tells them apart.
    raid.SetPreviousSeasonRank(std::nullopt);
    EXPECT_TRUE(raid.IsLoadedPreviousRank());
    EXPECT_FALSE(raid.GetPreviousRankData(RaidDifficulty::Normal).has_value());
    RaidSeasonRankData previous;
    previous.SetRankData({RaidDifficulty::Hell, 4});
    raid.SetPreviousSeasonRank(previous);
    EXPECT_EQ(raid.GetPreviousRankData(RaidDifficulty::Hell)->rank, 4);
    // Once ranks are present, a difficulty missing from them gives a value with rank -1, not an
    // empty optional.
    EXPECT_EQ(raid.GetPreviousRankData(RaidDifficulty::Normal)->rank, -1);
}

}  // namespace GAME_FILE_LOCAL
