/*
 * Checks that monsters get ticket numbers counted across the whole dungeon while their records are
 * kept per stage. The tests announce stage cycles on a dungeon, which the list under test hears,
 * then take tickets and read back the entries of a stage. A stage has to be started before its
 * entries can be listed; asking for one that was not throws. The last test runs a variant made
 * without a dungeon, where tickets stay 0.
 */
#include "dungeon/spawn/SpawnedMonsterList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "battle/SeededDraws.h"
#include "dungeon/model/Dungeon.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using dungeon::SpawnedMonster;
using dungeon::StageCycle;

std::vector<int32_t> TicketsOf(const std::vector<SpawnedMonster>& monsters) {
    std::vector<int32_t> tickets;
    for (const auto& monster : monsters) tickets.push_back(monster.TicketId());
    return tickets;
}

// The list is built from the other two members, so they have to stay declared above it: members
// are constructed in that order and destroyed in reverse.
struct ListRig {
    dungeon::Dungeon dungeon;
    battle::SeededDraws draws{7};
    dungeon::SpawnedMonsterList list{dungeon, draws};
};

TEST(SpawnedMonsterListTest, TicketsCountFromOneAcrossStagesAndAreFiledUnderTheirStage) {
    ListRig rig;
    rig.dungeon.NotifyStageCycle(1, StageCycle::Start);
    EXPECT_EQ(rig.list.ObtainTicket(), 1);
    EXPECT_EQ(rig.list.ObtainTicket(), 2);
    rig.dungeon.NotifyStageCycle(1, StageCycle::Clear);
    rig.dungeon.NotifyStageCycle(1, StageCycle::End);
    rig.dungeon.NotifyStageCycle(2, StageCycle::Start);
    EXPECT_EQ(rig.list.ObtainTicket(), 3);
    EXPECT_THAT(TicketsOf(rig.list.ListAllSpawnedMonsterOfStage(1)), ::testing::ElementsAre(1, 2));
    EXPECT_THAT(TicketsOf(rig.list.ListAllSpawnedMonsterOfStage(2)), ::testing::ElementsAre(3));
}

TEST(SpawnedMonsterListTest, AStageStartedAgainStartsAnEmptyList) {
    ListRig rig;
    rig.dungeon.NotifyStageCycle(1, StageCycle::Start);
    rig.list.ObtainTicket();
    // No End comes between the two starts. The new start drops the entry of ticket 1, but the
    // numbering goes on, so the next ticket is 2.
    rig.dungeon.NotifyStageCycle(1, StageCycle::Start);
    EXPECT_TRUE(rig.list.ListAllSpawnedMonsterOfStage(1).empty());
    EXPECT_EQ(rig.list.ObtainTicket(), 2);
}

TEST(SpawnedMonsterListTest, LogsEveryStageEventAndRefusesAStageThatNeverStarted) {
    test_support::LogCapture capture;
    ListRig rig;
    rig.dungeon.NotifyStageCycle(1, StageCycle::Start);
    rig.dungeon.NotifyStageCycle(1, StageCycle::Clear);
    EXPECT_EQ(capture.Count("stage: Start"), 1);
    EXPECT_EQ(capture.Count("stage: Clear"), 1);
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{}) << "progress, not an error";
    try {
        rig.list.ListAllSpawnedMonsterOfStage(4);
        FAIL();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Cannot find spawned monster list of stage order 4");
    }
}

TEST(SpawnedMonsterListTest, MarksReachEveryEntryOfTheTicketAndIgnoreUnknownOnes) {
    ListRig rig;
    rig.dungeon.NotifyStageCycle(1, StageCycle::Start);
    const int32_t ticket = rig.list.ObtainTicket();
    rig.list.MarkMonsterAsSpawned(ticket);
    rig.list.MarkMonsterBeatable(ticket, true);
    // Ticket 99 was not issued. Marking it must neither throw nor add an entry, which the size of
    // 1 below confirms.
    rig.list.MarkMonsterBeatable(99, true);
    const auto monsters = rig.list.ListAllSpawnedMonsterOfStage(1);
    ASSERT_EQ(monsters.size(), 1u);
    EXPECT_TRUE(monsters[0].IsSpawned());
    EXPECT_TRUE(monsters[0].IsBeatable());
    EXPECT_FALSE(monsters[0].IsPending());
}

TEST(SpawnedMonsterListTest, ARandomUnusedTicketIsBelowEveryTicketOfItsStage) {
    ListRig rig;
    rig.dungeon.NotifyStageCycle(1, StageCycle::Start);
    rig.list.ObtainTicket();
    rig.dungeon.NotifyStageCycle(2, StageCycle::Start);
    rig.list.ObtainTicket();
    rig.list.ObtainTicket();
    for (int i = 0; i < 50; ++i) {
        // Stage 1 took ticket 1 and stage 2 took tickets 2 and 3, so stage 2 draws below 2, its
        // lowest ticket. Stage 5 has none, so its bound is 3, the last one issued.
        EXPECT_LT(rig.list.RandomUnusedTicketId(2), 2);
        EXPECT_LT(rig.list.RandomUnusedTicketId(5), 3) << "a stage without tickets: below the last ticket issued";
    }
    // Fifty rounds of two calls: one draw a call, whether or not the stage has tickets. A retry
    // inside a call would raise the count.
    EXPECT_EQ(rig.draws.Count(), 100) << "drawn from the battle's generator";
}

TEST(SpawnedMonsterListTest, TheListWithoutADungeonHandsOutTicketZeroAndRecordsNothing) {
    battle::SeededDraws draws;
    dungeon::DoNothingSpawnedMonsterList list(draws);
    EXPECT_EQ(list.ObtainTicket(), 0);
    EXPECT_EQ(list.ObtainTicket(), 0);
    EXPECT_THROW(list.ListAllSpawnedMonsterOfStage(0), std::exception);
}

}  // namespace GAME_FILE_LOCAL
