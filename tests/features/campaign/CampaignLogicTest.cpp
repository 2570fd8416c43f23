/*
 * Checks the campaign rules without any UI: day numbers and the end, catching up from other player
 * data, the stored statuses and counters, and the announcements. Most tests build a fresh world,
 * feed the logic or a listener, move the manual clock and then read the record. The listener tests
 * call the same listener again with unchanged data, because a listener must send only what the
 * record still lacks. Progress, day and claimed state are separate conditions, and the tests vary
 * them one at a time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CampaignFixture.h"
#include "config/ConfigTables.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/ConfigManager.h"
#include "support/config/ShippedTableText.h"
#include "core/Errors.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "features/campaign/CampaignListeners.h"
#include "features/campaign/CampaignQuestUnlockNotifyManager.h"
#include "features/campaign/CampaignRecord.h"
#include "features/liveops/engine/ProgressList.h"
#include "helpers/TimeUtils.h"
#include "support/core/LogCapture.h"
#include "userdata/records/WorldMapRecords.h"

namespace campaign {
namespace GAME_FILE_LOCAL {

using campaign_test::CampaignWorld;
using Metrics = dungeon::CampaignMetrics;

// The day number and the end on the game clock, at the edges of the days.
TEST(CampaignDaysTest, DayNumbersStartAtTheCreationDayAndTheCampaignEndsAtItsLastMidnight) {
    struct Case {
        const char* created;
        const char* now;
        int32_t day;
        bool ended;
    };
    // The day is the time since the creation day's midnight, in days rounded up. From 1 June 00:00
    // to 2 June 00:00 is exactly 1.0, so day 1; one minute more gives day 2; zero elapsed time
    // gives day 0.
    const Case cases[] = {
        {"2026-06-01T09:00:00", "2026-06-01T09:00:00", 1, false},
        {"2026-06-01T23:59:00", "2026-06-02T00:00:00", 1, false},  // the first midnight after: day 1 is over...
        {"2026-06-01T23:59:00", "2026-06-02T00:01:00", 2, false},  // ...and a minute later day 2 runs
        {"2026-06-01T00:00:00", "2026-06-01T00:00:00", 0, false},  // exactly the start date's midnight
        {"2026-06-01T09:00:00", "2026-06-03T23:59:59", 3, false},
        {"2026-06-01T09:00:00", "2026-06-04T00:00:00", 3, false},  // the end itself is not past yet
        {"2026-06-01T09:00:00", "2026-06-04T00:00:01", 4, true},
    };
    for (const Case& c : cases) {
        // The record must be created under the first time and read under the second, so each case
        // needs its own world.
        CampaignWorld world(c.created);
        world.clock.Set(c.now);
        EXPECT_EQ(CampaignUtils::GetCurrentDay(*world.record), c.day) << c.created << " -> " << c.now;
        EXPECT_EQ(CampaignUtils::IsEventEnd(*world.record, *world.table), c.ended) << c.created << " -> " << c.now;
        // The same end fits all cases, since only the creation date matters and not the hour:
        // midnight of 1 June plus the table's 3 days.
        EXPECT_EQ(CampaignUtils::GetEndTime(*world.record, *world.table), 1780531200) << "2026-06-04T00:00:00";
    }
}

TEST(CampaignDaysTest, AfterTheEndUpdatesAreDroppedAndNothingCanBeClaimed) {
    CampaignWorld world;
    // Reaches quest 102 while the campaign runs, so the later refusals can only come from the end
    // having passed.
    world.logic->UpdateMetric(Metrics::PASS_A_DUNGEON, 1, {"1", "3", "NORMAL"});
    EXPECT_TRUE(CampaignUtils::IsCampaignClaimable(*world.record, *world.table));
    world.clock.Set("2026-06-04T00:00:01");
    // A level of 5 would meet quest 201's goal. The counter stays at 0 because the update arrives
    // one second after the end.
    world.logic->UpdateMetric(Metrics::REACH_A_LEVEL, 5, {});
    EXPECT_EQ(world.Progress(201), 0);
    EXPECT_FALSE(CampaignUtils::IsCampaignClaimable(*world.record, *world.table));
    EXPECT_FALSE(CampaignUtils::IsDayClaimable(1, *world.record, *world.table));
}

TEST(CampaignDaysTest, AQuestOfALaterDayWaitsForItsDayThoughItsGoalIsMet) {
    CampaignWorld world;
    const config::CampaignQuestItem& arena = world.Quest(302);
    // Counters accept updates before their quest's day. Only claiming waits, so progress made
    // early is not lost.
    world.logic->UpdateMetric(Metrics::REACH_A_DIVISION_IN_ARENA, 1, {"GOLD", "THREE"});
    EXPECT_EQ(world.Progress(302), 1);
    EXPECT_FALSE(CampaignUtils::IsQuestClaimable(arena, *world.record, *world.table));
    // One second past midnight is needed: at 00:00:00 exactly two days have elapsed, which still
    // counts as day 2.
    world.clock.Set("2026-06-03T00:00:01");
    EXPECT_TRUE(CampaignUtils::IsQuestClaimable(arena, *world.record, *world.table));
    EXPECT_TRUE(CampaignUtils::IsDayClaimable(3, *world.record, *world.table));
    // Quest 101 starts at 1 and needs 1, so it is claimable from the first day without any update.
    EXPECT_TRUE(CampaignUtils::IsDayClaimable(1, *world.record, *world.table)) << "day 1's check-in still waits";
}

// The creation day counts through the check-in's initial value; each later
// UTC day the player is seen adds one.
TEST(CampaignCheckInTest, CountsOnceOnEachLaterDayAndNothingOnTheCreationDay) {
    CampaignWorld world("2026-06-01T23:00:00");
    CheckInListener checkIn(*world.record, world.updates);
    EXPECT_EQ(world.Progress(101), 1) << "the creation day";
    checkIn.OnUpdateCheckIn();
    EXPECT_TRUE(world.sent.empty());
    // A check-in compares calendar dates, so midnight itself already counts, although
    // GetCurrentDay still gives day 1 at this moment.
    world.clock.Set("2026-06-02T00:00:00");
    checkIn.OnUpdateCheckIn();
    ASSERT_EQ(world.sent.size(), 1u);
    EXPECT_EQ(world.sent[0].metricId, Metrics::CHECK_IN);
    EXPECT_EQ(world.sent[0].value, 1);
    // The time of the counted check-in is stored, and the next call is judged against it.
    EXPECT_EQ(world.record->lastLoginTime, helpers::TimeUtils::CurrentTimeInSecond());
    world.clock.Set("2026-06-02T23:59:59");
    checkIn.OnUpdateCheckIn();
    EXPECT_EQ(world.sent.size(), 1u) << "the same day again";
    // The date differs from the stored one but is earlier. A plain test for a different day would
    // wrongly count it.
    world.clock.Set("2026-06-01T12:00:00");
    checkIn.OnUpdateCheckIn();
    EXPECT_EQ(world.sent.size(), 1u) << "a clock set back counts nothing";
    // One from the initial value and one from 2 June.
    EXPECT_EQ(world.Progress(101), 2);
}

// UpdateMetric adds its value, while these listeners are given totals. They must therefore send
// the total less the stored progress: level 2 sends 2, then level 4 sends another 2.
TEST(CampaignCatchUpTest, LevelsAndStarsCatchUpByTheirDifferenceOnce) {
    CampaignWorld world;
    CharacterLevelListener levels(*world.logic, world.updates);
    levels.OnUpdateCharacterLevel(2);
    levels.OnUpdateCharacterLevel(4);
    EXPECT_EQ(world.Progress(201), 4) << "two levels gained while away add two";
    levels.OnUpdateCharacterLevel(4);
    EXPECT_EQ(world.sent.size(), 2u) << "no change, no update";

    userdata::WorldMapData map;
    for (int32_t node = 1; node <= 3; ++node) {
        map.nodeDict.Set(std::to_string(node), userdata::NodeProgress::Of(node));
        map.UpdateNodeProgress(node, userdata::NodeStatus::THREE_STAR);
    }
    AdventureTotalStarListener stars(*world.logic, world.updates);
    stars.OnUpdateTotalStars(map);
    // Three nodes with three stars each make 9. The stars quest, 303, is disabled in the table,
    // yet its metric is still counted.
    EXPECT_EQ(world.logic->GetProgressValueByMetricId(Metrics::REACH_A_TOTAL_STARS_IN_ADVENTURE, {}), 9);
    stars.OnUpdateTotalStars(map);
    // Two level updates and one for the stars; the second stars call finds a difference of zero.
    EXPECT_EQ(world.sent.size(), 3u);
}

// A target of this kind is reached or not, so it is credited with one update that names the
// target, not with a difference. Repeated calls must find it already credited.
TEST(CampaignCatchUpTest, ATowerFloorAtOrBelowTheHighestClearedIsCreditedOnce) {
    CampaignWorld world;
    userdata::BloodyTowerProgressData tower;
    tower.ValidateWithConfig(10);
    HighestTowerFloorListener floors(tower, *world.logic, world.updates);
    for (int32_t floor = 1; floor <= 4; ++floor) tower.ClearFloor(floor, 3);
    floors.OnUpdateHighestFloor();
    EXPECT_EQ(world.Progress(202), 0) << "floor 4 is below the target";
    // One star is enough here: the floor has to be cleared, not cleared well.
    tower.ClearFloor(5, 1);
    floors.OnUpdateHighestFloor();
    floors.OnUpdateHighestFloor();
    EXPECT_EQ(world.Progress(202), 1);
    ASSERT_EQ(world.sent.size(), 1u);
    // The cookie must match the table's c=5, because that is how the update finds quest 202.
    EXPECT_EQ(world.sent[0].cookies, std::vector<std::string>{"5"});
}

// Tier is compared before division, and within a tier ONE is the best. SILVER ONE is therefore
// below GOLD THREE, while PLATINUM FIVE is above it.
TEST(CampaignCatchUpTest, ArenaTargetsReachedByARankAreCreditedOnce) {
    struct Case {
        userdata::ArenaTier tier;
        userdata::ArenaDivision division;
        bool credited;
    };
    using T = userdata::ArenaTier;
    using D = userdata::ArenaDivision;
    // The target is GOLD THREE.
    const Case cases[] = {{T::GOLD, D::FOUR, false}, {T::SILVER, D::ONE, false}, {T::GOLD, D::THREE, true},
                          {T::GOLD, D::TWO, true},   {T::GOLD, D::ONE, true},    {T::PLATINUM, D::FIVE, true}};
    for (const Case& c : cases) {
        CampaignWorld world;
        ArenaRankListener rank(*world.logic, world.updates);
        rank.OnUpdateRank(c.tier, c.division, 0);
        // The same rank reported again must not add a second credit.
        rank.OnUpdateRank(c.tier, c.division, 0);
        EXPECT_EQ(world.Progress(302), c.credited ? 1 : 0)
            << static_cast<int>(c.tier) << " " << static_cast<int>(c.division);
        EXPECT_EQ(world.sent.size(), c.credited ? 1u : 0u);
    }
}

TEST(CampaignCatchUpTest, ADungeonTargetIsCreditedWhenTheWorldMapHasClearedItsNode) {
    // The shipped map 1: node 3 on NORMAL and on HARD.
    auto configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    configs->MapConfig(*config::GameTableTypes().Find("DungeonConfig"), test_support::ShippedTableText("DungeonConfig"));
    const auto table = configs->GetConfig<config::DungeonConfig>();
    const config::Dungeon* normal = table->GetDungeonInfo(1, 3, config::ScenarioDifficulty::NORMAL);
    const config::Dungeon* hard = table->GetDungeonInfo(1, 3, config::ScenarioDifficulty::HARD);
    // Both pointers are dereferenced below, so the test has to stop here if either is missing.
    ASSERT_TRUE(normal != nullptr && hard != nullptr);
    CampaignWorld world;
    userdata::WorldMapData map;
    // The world map is keyed by dungeon id, and each difficulty of a node has its own. Clearing
    // HARD therefore says nothing about NORMAL, which quest 102 asks for.
    map.nodeDict.Set(std::to_string(hard->id), userdata::NodeProgress::Of(hard->id));
    map.UpdateNodeProgress(hard->id, userdata::NodeStatus::ONE_STAR);
    AdventureProgressListener progress(map, *table, *world.logic, world.updates);
    progress.OnUpdateMapProgress();
    EXPECT_EQ(world.Progress(102), 0) << "only the HARD node is cleared";
    map.nodeDict.Set(std::to_string(normal->id), userdata::NodeProgress::Of(normal->id));
    map.UpdateNodeProgress(normal->id, userdata::NodeStatus::UNLOCKED);
    progress.OnUpdateMapProgress();
    EXPECT_EQ(world.Progress(102), 0) << "unlocked is not cleared";
    map.UpdateNodeProgress(normal->id, userdata::NodeStatus::TWO_STAR);
    progress.OnUpdateMapProgress();
    progress.OnUpdateMapProgress();
    EXPECT_EQ(world.Progress(102), 1);
    EXPECT_EQ(world.sent.size(), 1u);
}

TEST(CampaignRecordTest, StatusesAreCreatedByTheirFirstQuery) {
    userdata::CampaignData data;
    // Even a plain question stores a status, so reading changes the record. The new one is neither
    // claimed nor unlocked.
    EXPECT_FALSE(IsClaimed(data, 7));
    ASSERT_NE(data.questStatuses.Find("7"), nullptr);
    EXPECT_FALSE(data.questStatuses.Find("7")->isUnlock);
    // Claiming a quest that has no status creates one already unlocked, unlike the status made by
    // a query.
    ClaimQuest(data, 8);
    ASSERT_NE(data.questStatuses.Find("8"), nullptr);
    EXPECT_TRUE(data.questStatuses.Find("8")->isClaimed);
    EXPECT_TRUE(data.questStatuses.Find("8")->isUnlock);
    ClaimQuest(data, 7);
    EXPECT_FALSE(data.questStatuses.Find("7")->isUnlock) << "an existing status keeps its unlock flag";
}

TEST(CampaignRecordTest, ProgressesAreAddedOnceAndRefusedWhenNull) {
    userdata::CampaignData data;
    const userdata::Progress first{5, 2};
    unlockable::AddProgress(data.progresses, &first);
    const userdata::Progress again{5, 9};
    // The same id again replaces the value: 2 becomes 9, not 11, and no second entry appears.
    unlockable::AddProgress(data.progresses, &again);
    ASSERT_EQ(data.progresses.size(), 1u);
    EXPECT_EQ(data.progresses[0].progressValue, 9);
    // Caught by hand because the message is checked as well as the type; FAIL ends the test if
    // nothing is thrown.
    try {
        unlockable::AddProgress(data.progresses, nullptr);
        FAIL();
    } catch (const core::GameError& error) {
        EXPECT_STREQ(error.what(), "Progress cannot be null");
    }
    // A negative value is refused as well, so it never reaches the list.
    const userdata::Progress notReady{5, -1};
    EXPECT_THROW(unlockable::AddProgress(data.progresses, &notReady), core::GameError);
}

// A save made before the table grew gets the new rules at their initial
// values; the counters it had stay.
TEST(CampaignRecordTest, ASaveFromAnOlderTableGetsTheNewRules) {
    CampaignWorld world;
    world.logic->UpdateMetric(Metrics::REACH_A_LEVEL, 3, {});
    // Works on a copy, so the record behind the world's own logic stays whole.
    userdata::CampaignData older = *world.record;
    older.progresses.erase(older.progresses.begin());  // 101, the check-in
    // Building the logic is the whole step under test: the constructor adds the missing 101 at its
    // initial value of 1 and leaves 201 at 3.
    const CampaignLogic again(*world.table, older, [] { return true; });
    EXPECT_EQ(unlockable::ProgressValueOf(older.progresses, 101), 1);
    EXPECT_EQ(unlockable::ProgressValueOf(older.progresses, 201), 3);
}

// A quest is announced on the first update of its metric that finds it
// claimable, once; the master quests are announced together.
TEST(CampaignNoticesTest, EachQuestIsAnnouncedOnceAndTheMasterQuestsTogether) {
    CampaignWorld world;
    CampaignQuestUnlockNotifyManager notices(world.record.get(), *world.table, nullptr);
    // The manager hears of each update only through this hook and gets just the metric id, so it
    // has to look up progress and day itself.
    world.logic->ListenOnUpdateMetric([&notices](int32_t metricId) { notices.OnUpdateMetricProgress(metricId); });
    // Three claims meet the goals of 301, 901 and 902 on day 1, leaving the day as the only thing
    // in the way.
    world.logic->UpdateMetric(Metrics::CLAIM_ANY_QUEST, 3, {});
    EXPECT_FALSE(GetQuestStatus(*world.record, 301).isUnlock) << "day 3 has not come: reached but not claimable";
    EXPECT_FALSE(GetQuestStatus(*world.record, 901).isUnlock);
    world.clock.Set("2026-06-03T08:00:00");
    EXPECT_FALSE(GetQuestStatus(*world.record, 301).isUnlock) << "announced only by a later update";
    // The amount doesn't matter, as the goals were already met. The update only gives the manager
    // a reason to look again.
    world.logic->UpdateMetric(Metrics::CLAIM_ANY_QUEST, 1, {});
    EXPECT_TRUE(GetQuestStatus(*world.record, 301).isUnlock);
    EXPECT_TRUE(GetQuestStatus(*world.record, 901).isUnlock);
    EXPECT_TRUE(GetQuestStatus(*world.record, 902).isUnlock) << "every master quest with the first";
    // Quest 101 is claimable, but it belongs to the check-in metric and no such update was sent.
    EXPECT_FALSE(GetQuestStatus(*world.record, 101).isUnlock) << "another metric's quest is not announced";
}

TEST(CampaignLogicTest, AFailingUpdateIsLoggedAndTheGameGoesOn) {
    // Created before the world so that it is already capturing when the updates fail.
    test_support::LogCapture log;
    CampaignWorld world;
    // The table has no metric 42. The call must return normally and leave a log line with the
    // metric and the amount.
    world.logic->UpdateMetric(42, 1, {});
    world.logic->UpdateMetric(Metrics::REACH_A_LEVEL, -1, {});
    EXPECT_EQ(world.Progress(201), 0);
    EXPECT_NE(log.Text().find("Campaign metric 42 +1"), std::string::npos);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace campaign
