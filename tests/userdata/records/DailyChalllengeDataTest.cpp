/*
 * Checks the daily challenge record: its entry count with the daily reset, and the progress it
 * keeps for each difficulty. AddLocalResult adds a run to the totals and offers it as the best
 * record, while UpdateHighestRecord does only the latter. Both rely on the order that CompareTo
 * gives to two runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "config/enums/ScenarioDifficulty.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

using config::ScenarioDifficulty;
using userdata::DailyChallengeRecord;
using userdata::DailyChalllengeData;

// 2026-12-29 00:00:00 UTC, a day boundary.
constexpr int32_t kMidnight = 1798502400;

// Entering counts even when the clock reads earlier than the last entry, but the stored time then
// stays at the later value.
TEST(DailyChalllengeData, AnEntryCountsOneAndMovesTheLastPlayTimeOnlyForward) {
    struct Case {
        int32_t lastTimePlay;
        int32_t now;
        int32_t lastAfter;
    };
    for (const Case& c : std::vector<Case>{{100, 200, 200}, {300, 200, 300}, {200, 200, 200}}) {
        DailyChalllengeData record;
        record.entryCount = 1;
        record.lastTimePlay = c.lastTimePlay;
        record.OnEnterChallenge(c.now);
        EXPECT_EQ(record.EntryCount(), 2);
        EXPECT_EQ(record.LastTimePlay(), c.lastAfter) << c.lastTimePlay << " then " << c.now;
    }
}

// The day number decides, not the time passed: one second across midnight resets the entries,
// while 86389 seconds within one day do not. A last play time of 0 lies on day 0, so it counts as
// an earlier day.
TEST(DailyChalllengeData, TheEntriesResetOnlyPastTheDayOfTheLastEntry) {
    struct Case {
        const char* name;
        int32_t lastTimePlay;
        int32_t now;
        int32_t entriesAfter;
    };
    const std::vector<Case> cases{
        {"later on the same day", kMidnight + 10, kMidnight + 86399, 2},
        {"one second past the boundary", kMidnight - 1, kMidnight, 0},
        {"days later", kMidnight - 3 * 86400, kMidnight + 5, 0},
        {"never entered", 0, kMidnight, 0},
    };
    for (const Case& c : cases) {
        DailyChalllengeData record;
        record.entryCount = 2;
        record.lastTimePlay = c.lastTimePlay;
        record.ResetEntry(c.now);
        EXPECT_EQ(record.EntryCount(), c.entriesAfter) << c.name;
        EXPECT_EQ(record.LastTimePlay(), c.lastTimePlay) << c.name << ": the reset keeps the last play time";
    }
}

TEST(DailyChalllengeData, AProgressIsAddedUnderItsDifficultyNameTheFirstTimeItIsAskedFor) {
    DailyChalllengeData record;
    // The result must be a reference into the record, otherwise the 4 written here would be lost
    // before the later check.
    record.GetProgress(ScenarioDifficulty::HARD).battleCount = 4;
    record.GetProgress(ScenarioDifficulty::NORMAL);
    ASSERT_EQ(record.progresses.Count(), 2u);
    // HARD was asked for first and comes first, so the entries keep the order in which they were
    // added.
    EXPECT_EQ((*record.progresses.begin()).first, "HARD");
    EXPECT_EQ(record.GetProgress(ScenarioDifficulty::HARD).battleCount, 4) << "asked again, the same progress";
    EXPECT_EQ(record.progresses.Count(), 2u);
    EXPECT_EQ(record.GetProgress(ScenarioDifficulty::NORMAL).highestRecord.Round(), 0);
}

// Each field adds only the sign of its difference, weighted 100 for the round, 10 for the enemies
// and 1 for the time, where less time is better. For 6/0/999 against 5/99/1 this gives 100 - 10 -
// 1 = 89, so the 99 enemies cannot outweigh one round.
TEST(DailyChallengeRecord, ARecordIsBetterByRoundThenEnemiesThenAShorterTime) {
    struct Case {
        DailyChallengeRecord record;
        DailyChallengeRecord other;
        int32_t compare;
    };
    const std::vector<Case> cases{
        {{5, 20, 300}, {5, 20, 300}, 0},
        {{6, 0, 999}, {5, 99, 1}, 100 - 10 - 1},
        {{5, 21, 999}, {5, 20, 1}, 10 - 1},
        {{5, 20, 250}, {5, 20, 300}, 1},
        {{4, 20, 250}, {5, 20, 250}, -100},
        {{5, 20, 300}, {5, 20, 250}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.record.CompareTo(c.other), c.compare)
            << c.record.round << "/" << c.record.enemiesDefeated << "/" << c.record.battleTime << " against "
            << c.other.round << "/" << c.other.enemiesDefeated << "/" << c.other.battleTime;
    }
}

TEST(DailyChalllengeData, ResultsSumUpPerDifficultyAndOnlyABetterRunBecomesTheBest) {
    struct Run {
        int32_t round;
        int32_t enemies;
        int32_t seconds;
        DailyChallengeRecord bestAfter;
    };
    // The fourth run has more enemies and a shorter time but a lower round: -100 + 10 + 1 = -89,
    // so it is not the best. The fifth has one enemy fewer: -10 + 1 = -9.
    const std::vector<Run> runs{
        {5, 20, 300, {5, 20, 300}},
        {5, 20, 250, {5, 20, 250}},
        {5, 20, 250, {5, 20, 250}},
        {4, 30, 100, {5, 20, 250}},
        {5, 19, 10, {5, 20, 250}},
    };
    DailyChalllengeData record;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        record.AddLocalResult(ScenarioDifficulty::HARD, run.round, run.enemies, run.seconds);
        const DailyChallengeRecord& best = record.GetProgress(ScenarioDifficulty::HARD).highestRecord;
        // A result of 0 means that all three fields are equal, since the weights 100, 10 and 1
        // cannot cancel each other.
        EXPECT_EQ(best.CompareTo(run.bestAfter), 0) << "after run " << i + 1 << ": best " << best.Round() << "/"
                                                    << best.EnemiesDefeated() << "/" << best.BattleTime();
    }
    const userdata::DailyChallengeProgress& hard = record.GetProgress(ScenarioDifficulty::HARD);
    EXPECT_EQ(hard.battleCount, 5);
    // Runs that are not the best still count: 5 + 5 + 5 + 4 + 5 = 24 rounds and 300 + 250 + 250 +
    // 100 + 10 = 910 seconds.
    EXPECT_EQ(hard.roundPassed, 24);
    EXPECT_EQ(hard.totalPlayTime, 910);
    EXPECT_EQ(record.GetProgress(ScenarioDifficulty::NORMAL).battleCount, 0) << "another difficulty keeps its own";
}

TEST(DailyChalllengeData, ABestRecordIsReplacedOnlyByAStrictlyBetterOne) {
    DailyChalllengeData record;
    record.UpdateHighestRecord(ScenarioDifficulty::NORMAL, {3, 10, 200});
    // One second slower compares as -1 and is refused; 199 compares as 1 and replaces the 200.
    record.UpdateHighestRecord(ScenarioDifficulty::NORMAL, {3, 10, 201});
    EXPECT_EQ(record.GetProgress(ScenarioDifficulty::NORMAL).highestRecord.BattleTime(), 200);
    record.UpdateHighestRecord(ScenarioDifficulty::NORMAL, {3, 10, 199});
    EXPECT_EQ(record.GetProgress(ScenarioDifficulty::NORMAL).highestRecord.BattleTime(), 199);
    EXPECT_EQ(record.GetProgress(ScenarioDifficulty::NORMAL).battleCount, 0) << "no run is counted by the record alone";
}

}  // namespace GAME_FILE_LOCAL
