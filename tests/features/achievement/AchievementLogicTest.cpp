/*
 * Tests how achievement counters lead from a metric update to a notice, a sorted list, a badge and
 * a claimed reward. UpdateMetric raises the counters of the rules whose metric and cookies match,
 * and its listener hands the metric id on, so that reached achievements are flagged as announced
 * and their popups queued. Counters and flags live in a record outside the logic, so a test can
 * fill it before the login and read it afterwards. AchievementWorld serves the notices and tools,
 * ClaimWorld the claim command with its injected signals. A logic set as a service is shared
 * between tests and has to be unset again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../config/TableFixtures.h"
#include "config/liveops/JsonAchievementConfig.h"
#include "core/Service.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "features/achievement/AchievementCommands.h"
#include "features/achievement/AchievementLogic.h"
#include "features/achievement/AchievementTools.h"
#include "features/achievement/AchievementUnlockNotifyManager.h"
#include "features/achievement/InitAchievementLogicCmd.h"
#include "features/liveops/engine/ProgressList.h"
#include "helpers/utils/ServiceUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "services/rewards/AddRewardParameter.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/TrialDoubles.h"
#include "ui/rewards/RewardQueues.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/QuestRecords.h"

namespace achievement {
namespace GAME_FILE_LOCAL {

using Metrics = dungeon::AchievementMetrics;

// Boss 4005 on HARD and on NORMAL, 3 kills, one without a rule, 2 points of
// attack (a rule starting at 1), and 2 kills: listed by order 5, 4, 3, 2, 1, 6.
const char* const kTable = R"({
  "achievements": {
    "1": {"id": 1, "name": "hard", "localizationName": "A1", "localizationDescription": "D1", "icon": "i1", "order": 5,
          "properties": ["g=0 c=4005;HARD gt=1 i=0 t=achievement"], "rewardType": "Crystal", "rewardValue": 100},
    "2": {"id": 2, "name": "normal", "localizationName": "A2", "localizationDescription": "D2", "icon": "i2", "order": 4,
          "properties": ["g=0 c=4005;NORMAL gt=1 i=0 t=achievement"], "rewardType": "Crystal", "rewardValue": 50},
    "3": {"id": 3, "name": "kills", "localizationName": "A3", "localizationDescription": "D3", "icon": "i3", "order": 3,
          "properties": ["g=6 c= gt=3 i=0 t=achievement"], "rewardType": "Soul", "rewardValue": 500},
    "4": {"id": 4, "name": "none", "localizationName": "A4", "localizationDescription": "D4", "icon": "i4", "order": 2,
          "properties": [], "rewardType": "Soul", "rewardValue": 5},
    "5": {"id": 5, "name": "attack", "localizationName": "A5", "localizationDescription": "D5", "icon": "i5", "order": 1,
          "properties": ["g=8 c= gt=3 i=1 t=achievement"], "rewardType": "Soul", "rewardValue": 5},
    "6": {"id": 6, "name": "kills2", "localizationName": "A6", "localizationDescription": "D6", "icon": "i6", "order": 6,
          "properties": ["g=6 c= gt=2 i=0 t=achievement"], "rewardType": "Soul", "rewardValue": 7}
  },
  "properties": {},
  "metrics": {"0": {"id": 0, "propertyGroup": 0}, "6": {"id": 6, "propertyGroup": 6}, "8": {"id": 8, "propertyGroup": 8}}
})";

// The notices the queue hands to its popup, each played at once.
struct NoticeRecorder {
    NoticeRecorder() {
        // The listener only stores the continuation and does not call it, so the queue stays busy
        // until a test calls PlayNext. It captures this, so the recorder must stay at its address
        // while the signal can still fire.
        show->AddListener([this](ui::QuestUnlockNotifyParameter notice, std::function<void()> next) {
            shown.push_back(notice.icon);
            pending = std::move(next);
        });
    }
    void PlayNext() {
        // The exchange empties pending before the call, because next() can show the following
        // notice at once and so store a new continuation. Clearing it afterwards would wipe that
        // one. With nothing pending the call does nothing.
        if (auto next = std::exchange(pending, nullptr)) next();
    }
    std::shared_ptr<ui::ShowAchievementUnlockNotifyPopupSignal> show =
        std::make_shared<ui::ShowAchievementUnlockNotifyPopupSignal>();
    // Declared after show, because members are initialized in declaration order and the queue is
    // built from that signal.
    std::shared_ptr<ui::QuestUnlockNotifyManager> queue = std::make_shared<ui::QuestUnlockNotifyManager>(show);
    std::vector<std::string> shown;
    std::function<void()> pending;
};

// One player's table, record and notices without the service locator. The record outlasts any
// logic built by Login, so a test can seed it as an older save.
struct AchievementWorld {
    AchievementWorld() : table(config_test::LoadTable<config::JsonAchievementConfig>(kTable)) {}

    std::unique_ptr<AchievementLogic> Login() {
        auto logic = std::make_unique<AchievementLogic>(*table, record);
        // Attached after the constructor has run, so counters filled in at login announce nothing.
        // The lambda refers to this world, which therefore has to outlive the logic.
        logic->ListenOnUpdateMetric([this](int32_t metricId) { unlockNotices.OnUpdateMetricProgress(metricId); });
        return logic;
    }
    const config::AchievementItem& Item(int32_t id) const { return table->GetAchievementItem(id); }
    int32_t Progress(int32_t id) const { return AchievementTools::GetAchievementProgress(Item(id), *table, record); }
    // Reads the flag of the announcement, which is separate from the counter: a counter can stand
    // at its goal while this is still false.
    bool Announced(int32_t id) { return GetAchievementItemData(record, id).isUnlock; }

    std::shared_ptr<config::JsonAchievementConfig> table;
    userdata::AchievementData record;
    NoticeRecorder notices;
    // Stays last, since it takes the address of the record, the table and the notice queue, which
    // must be built before it.
    AchievementUnlockNotifyManager unlockNotices{&record, *table, notices.queue};
};

TEST(AchievementLogicTest, ASaveFromBeforeTheTableGrewGetsTheNewRulesAtTheirInitialValues) {
    AchievementWorld world;
    // Only the counter of achievement 3 exists, at 2 of its 3 kills. The login has to add the
    // others without touching it.
    world.record.progresses = {{3, 2}};
    const auto logic = world.Login();
    EXPECT_EQ(world.Progress(3), 2) << "a counter kept";
    // The rule of achievement 5 has i=1, so its fresh counter starts at 1 where the others start
    // at 0.
    EXPECT_EQ(world.Progress(5), 1) << "a new rule at its initial value";
    EXPECT_EQ(world.Progress(1), 0);
    // Six achievements, of which number 4 has an empty property list: 6 - 1 = 5 counters, one of
    // them the old one.
    EXPECT_EQ(world.record.progresses.size(), 5u) << "one counter per rule, none for the achievement without one";
}

TEST(AchievementLogicTest, ABossCountsOnlyForTheRuleOfItsIdAndDifficulty) {
    AchievementWorld world;
    const auto logic = world.Login();
    // The cookies have to match as a pair: 4005 with HARD fits achievement 1, while achievement 2
    // has the same boss on NORMAL and stays at 0. The goal is 1, so this single kill is also
    // returned as an unlock.
    const auto unlocked = logic->UpdateMetric(Metrics::DEFEAT_BOSS, 1, {"4005", "HARD"});
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(unlocked[0]->Id(), 1);
    EXPECT_EQ(world.Progress(1), 1);
    EXPECT_EQ(world.Progress(2), 0);
    EXPECT_EQ(logic->GetValueByMetricId(Metrics::DEFEAT_BOSS, {"4005", "HARD"}), 1);
    EXPECT_EQ(logic->GetValueByMetricId(Metrics::DEFEAT_BOSS, {"4005", "INSANE"}), 0) << "no rule of those cookies";
}

TEST(AchievementLogicTest, AFailedUpdateIsLoggedAndUnlocksNothing) {
    test_support::LogCapture log;
    AchievementWorld world;
    const auto logic = world.Login();
    // The table has no metric 42, and the next call uses a known metric with a negative amount.
    // Both give an empty list rather than an exception, and the counter stays at 0.
    EXPECT_TRUE(logic->UpdateMetric(42, 1, {}).empty());
    EXPECT_TRUE(logic->UpdateMetric(Metrics::KILL_A_MONSTER, -1, {}).empty());
    EXPECT_EQ(world.Progress(3), 0);
    EXPECT_NE(log.Text().find("Achievement metric 42 +1"), std::string::npos);
    // The message puts a plus sign before the amount, so -1 reads as "+-1".
    EXPECT_NE(log.Text().find("Achievement metric 6 +-1"), std::string::npos);
}

// The battle's port hands updates to the current login's logic; before a
// login they are dropped and only the first one is noted.
TEST(AchievementMetricPortTest, UpdatesReachTheLoginsLogicAndTheFirstDroppedOneIsNoted) {
    test_support::LogCapture log;
    AchievementWorld world;
    AchievementMetricPort port;
    port.UpdateMetric(Metrics::KILL_A_MONSTER, 1, {});
    port.UpdateMetric(Metrics::KILL_A_MONSTER, 1, {});
    // Two updates were dropped but one note was written, which keeps a battle without a login from
    // filling the log.
    EXPECT_EQ(log.Count("before the achievements are built"), 1);
    const std::shared_ptr<AchievementLogic> logic = world.Login();
    // The port was built before this service was set and still finds it, so the logic is looked up
    // at the update, not when the port is made.
    helpers::Utils::CheckAndSetNewService(logic);
    port.UpdateMetric(Metrics::KILL_A_MONSTER, 2, {});
    EXPECT_EQ(world.Progress(3), 2) << "only the update after the login counts";
    // Needed for the tests that follow too, since the service would otherwise stay set. The local
    // pointer still holds the logic here, so it is the missing service that makes the port drop
    // the next update.
    core::Service::Unset<AchievementLogic>();
    port.UpdateMetric(Metrics::KILL_A_MONSTER, 1, {});
    // The count goes from 1 to 2: after a login in between, the first dropped update is noted
    // afresh.
    EXPECT_EQ(log.Count("before the achievements are built"), 2) << "dropped again once the logic has gone";
}

// Two achievements reached by one update give two notices, the second shown
// once the first has played; none is announced twice.
TEST(AchievementNoticesTest, EachReachedAchievementIsAnnouncedOnceInTurn) {
    AchievementWorld world;
    const auto logic = world.Login();
    // One kill is below both kill goals, 2 for achievement 6 and 3 for achievement 3.
    logic->UpdateMetric(Metrics::KILL_A_MONSTER, 1, {});
    EXPECT_TRUE(world.notices.shown.empty());
    // The counters go from 1 to 3, which passes the goals of 3 and of 6 in the same update. Only
    // i3 is shown, as i6 waits for the continuation.
    logic->UpdateMetric(Metrics::KILL_A_MONSTER, 2, {});
    ASSERT_EQ(world.notices.shown, std::vector<std::string>{"i3"}) << "the queue shows one at a time";
    world.notices.PlayNext();
    EXPECT_EQ(world.notices.shown, (std::vector<std::string>{"i3", "i6"}));
    // Ends the second notice so that the queue is idle. Otherwise a wrongly repeated notice would
    // just wait in the queue and the size check below would not see it.
    world.notices.PlayNext();
    logic->UpdateMetric(Metrics::KILL_A_MONSTER, 1, {});
    EXPECT_EQ(world.notices.shown.size(), 2u);
    EXPECT_TRUE(world.Announced(3));
    EXPECT_TRUE(world.Announced(6));
}

// A goal met before the login (a counter of an older game) is announced at
// the next update of its metric, not before.
TEST(AchievementNoticesTest, AGoalMetBeforeIsAnnouncedAtTheNextUpdateOfItsMetric) {
    AchievementWorld world;
    // Achievement 5 needs 3 points, so this counter is already at its goal when the login happens.
    world.record.progresses = {{5, 3}};
    const auto logic = world.Login();
    EXPECT_FALSE(world.Announced(5));
    logic->UpdateMetric(Metrics::KILL_A_MONSTER, 1, {});
    EXPECT_FALSE(world.Announced(5)) << "another metric";
    // An amount of 0 leaves the counter at 3 but still runs the listener for this metric, and that
    // is enough to announce the goal.
    logic->UpdateMetric(Metrics::REACH_AN_ATTACK_POWER_LEVEL, 0, {});
    EXPECT_TRUE(world.Announced(5));
    EXPECT_EQ(world.notices.shown, std::vector<std::string>{"i5"});
}

TEST(AchievementToolsTest, GoalsProgressOrderAndBadge) {
    AchievementWorld world;
    const auto logic = world.Login();
    // An achievement without a rule reads as 0 of 1, so it does not count as reached.
    EXPECT_EQ(AchievementTools::GetAchievementRequire(world.Item(4), *world.table), 1) << "no rule";
    EXPECT_EQ(world.Progress(4), 0);
    EXPECT_EQ(AchievementTools::GetAchievementRequire(world.Item(3), *world.table), 3);

    logic->UpdateMetric(Metrics::KILL_A_MONSTER, 2, {});  // 6 reached, 3 in progress
    // The counter of achievement 2 is still 0, so the claimed flag alone must send it to the end
    // of the list.
    GetAchievementItemData(world.record, 2).isClaimed = true;
    std::vector<const config::AchievementItem*> list = world.table->GetListAllAchievementItems();
    AchievementTools::SortAchievement(list, *world.table, world.record);
    std::vector<int32_t> ids;
    for (const config::AchievementItem* item : list) ids.push_back(item->id);
    // Achievement 6 comes first despite having the highest order, 6, because it is reached. Then
    // 5, 4, 3 and 1 follow by their orders 1, 2, 3 and 5, and the claimed 2 is last although its
    // order is 4.
    EXPECT_EQ(ids, (std::vector<int32_t>{6, 5, 4, 3, 1, 2})) << "reached, in progress by order, claimed";

    // The badge reads the announcement, not the counter.
    EXPECT_TRUE(AchievementTools::HasAchievementCanClaim(world.record, world.table->GetListAllAchievementItems()));
    GetAchievementItemData(world.record, 6).isClaimed = true;
    EXPECT_FALSE(AchievementTools::HasAchievementCanClaim(world.record, world.table->GetListAllAchievementItems()));
    // Writes the counter directly, past UpdateMetric, so no listener runs and nothing is
    // announced. The counter exists because the login made one for each rule.
    unlockable::FindProgress(world.record.progresses, 1)->progressValue = 1;
    EXPECT_TRUE(AchievementTools::IsUnlockAchievement(world.Item(1), *world.table, world.record));
    EXPECT_FALSE(AchievementTools::HasAchievementCanClaim(world.record, world.table->GetListAllAchievementItems()))
        << "reached but not announced yet: no badge";
}

// The claim command over the current login's logic (a service) and the
// hero's record.
struct ClaimWorld {
    ClaimWorld() : table(config_test::LoadTable<config::JsonAchievementConfig>(kTable)) {
        // The logic works on the hero's own achievement data, so the counters it raises are those
        // the claim command finds through the injected hero inventory.
        logic = std::make_shared<AchievementLogic>(*table, heroes->hero.GetAchievementData());
        helpers::Utils::CheckAndSetNewService(logic);
        binder.Bind<dungeon::HeroInventory>().ToValue(heroes);
        binder.Bind<app::AddRewardFromItemInfoSignal>().ToValue(addReward);
        binder.Bind<UpdateAchievementPopupSignal>().ToValue(redraw);
        // Copies the parameter, so a test can inspect the grant after the command has finished.
        addReward->AddListener([this](std::shared_ptr<app::AddRewardParameter> grant) { grants.push_back(*grant); });
        redraw->AddListener([this] { ++redraws; });
    }
    // Takes the service away even when an ASSERT ends the test early, so the next test does not
    // meet this logic.
    ~ClaimWorld() { core::Service::Unset<AchievementLogic>(); }
    // A new command is built for each claim, so refusing a second claim has to rest on the stored
    // flag, not on the command's own state.
    void Claim(int32_t id) { ClaimAchievementCmd(binder).Execute(&table->GetAchievementItem(id)); }
    userdata::AchievementItemData& Flags(int32_t id) { return GetAchievementItemData(heroes->hero.GetAchievementData(), id); }

    std::shared_ptr<config::JsonAchievementConfig> table;
    std::shared_ptr<dungeon_test::CurrentHeroInventory> heroes = std::make_shared<dungeon_test::CurrentHeroInventory>();
    std::shared_ptr<AchievementLogic> logic;
    std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward = std::make_shared<app::AddRewardFromItemInfoSignal>();
    std::shared_ptr<UpdateAchievementPopupSignal> redraw = std::make_shared<UpdateAchievementPopupSignal>();
    platform::inject::InjectionBinder binder;
    std::vector<app::AddRewardParameter> grants;
    int redraws = 0;
};

TEST(ClaimAchievementCmdTest, AReachedAchievementIsGrantedOnceWithItsPopupAndSource) {
    ClaimWorld world;
    // No notice manager listens in this world, so the claim succeeds on the reached goal without a
    // popup having been queued.
    world.logic->UpdateMetric(Metrics::DEFEAT_BOSS, 1, {"4005", "HARD"});
    world.Claim(1);
    world.Claim(1);
    // The second claim adds neither a grant nor a redraw, which is why both counts stay at 1.
    ASSERT_EQ(world.grants.size(), 1u);
    ASSERT_EQ(world.grants[0].ItemInfos.size(), 1u);
    EXPECT_EQ(world.grants[0].ItemInfos[0]->type, userdata::ItemType::Crystal);
    EXPECT_EQ(world.grants[0].ItemInfos[0]->value, 100);
    EXPECT_TRUE(world.grants[0].showPopup);
    EXPECT_EQ(world.grants[0].source, "Reward.Achievement");
    EXPECT_EQ(world.grants[0].rewardReason, userdata::RewardReason::ClaimAchievement);
    EXPECT_TRUE(world.Flags(1).isClaimed);
    EXPECT_EQ(world.redraws, 1);
}

TEST(ClaimAchievementCmdTest, AnAchievementNotReachedGrantsNothing) {
    test_support::LogCapture log;
    ClaimWorld world;
    // The counter stands at 0 of 3 kills, so the claim is logged and leaves the claimed flag
    // unset.
    world.Claim(3);
    EXPECT_TRUE(world.grants.empty());
    EXPECT_FALSE(world.Flags(3).isClaimed);
    EXPECT_NE(log.Text().find("Achievement 3 is not reached yet"), std::string::npos);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace achievement
