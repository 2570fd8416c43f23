/*
 * Checks what happens when a player claims a daily quest or the master quest: one grant, one set
 * of analytics events, and a record that remembers the claim. A fixture builds a small quest table
 * and a hero whose record is filled by hand, then runs the claim commands with services that point
 * at that hero. Grants and redraws come back through signal listeners, so the tests read results
 * from the fixture's lists and from the hero's record. The last test covers the read-only queries
 * behind the screen, which work from the same record and table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../config/TableFixtures.h"
#include "config/liveops/DailyQuestConfig.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "features/dailyquest/DailyQuestCommands.h"
#include "features/dailyquest/DailyQuestRecord.h"
#include "features/dailyquest/DailyQuestSignals.h"
#include "features/dailyquest/DailyQuestUtils.h"
#include "services/rewards/AddRewardParameter.h"
#include "services/analytics/Metric.h"
#include "support/core/LogCapture.h"
#include "support/services/ProgressionRig.h"
#include "userdata/MainCharacterData.h"

namespace dailyquest {
namespace GAME_FILE_LOCAL {

// An inventory that holds one hero by value. Commands reach the daily quest record through
// GetMainCharacterData, so what they change is what Record() reads back.
class OneHero final : public dungeon::HeroInventory {
public:
    userdata::MainCharacterData* GetMainCharacterData() override { return &hero; }
    int32_t GetCurrentInventorySlot() override { return 0; }
    int32_t GetNumOfEquipmentInInventory() override { return 0; }
    std::vector<userdata::EquipmentCollectData*> GetEquippedAncients() override { return {}; }
    userdata::MainCharacterData hero;
};

// Quest 2 has a lower order than quest 1, so sorting has something to change, and quest 3 has no
// rule, which exercises the defaults of the queries.
const char* const kTable = R"({
  "quests": {
    "1": {"id": 1, "properties": ["g=1 c= gt=0 i=0 t=daily"], "rewardType": "Crystal", "rewardValue": 20, "order": 2},
    "2": {"id": 2, "properties": ["g=4 c= gt=30 i=0 t=daily"], "rewardType": "Soul", "rewardValue": 100, "order": 1},
    "3": {"id": 3, "properties": [], "rewardType": "Soul", "rewardValue": 5, "order": 3}
  },
  "masterQuests": {"7": {"id": 7, "questCount": 2, "rewardType": "Crystal", "rewardValue": 50}},
  "properties": {},
  "metrics": {"1": {"id": 1, "propertyGroup": 1}, "4": {"id": 4, "propertyGroup": 4}}
})";

// Today's quests 1 and 2 and master quest 7; quest 1 is unlocked. Every
// grant is recorded.
struct ClaimFixture {
    // The listeners capture this, so a fixture must stay where it was built and not be copied or
    // moved.
    ClaimFixture() : table(config_test::LoadTable<config::DailyQuestConfig>(kTable)) {
        services.heroes = heroes;
        services.addReward = std::make_shared<app::AddRewardFromItemInfoSignal>();
        services.updateUi = std::make_shared<UpdateDailyQuestUISignal>();
        services.addReward->AddListener([this](std::shared_ptr<app::AddRewardParameter> grant) { grants.push_back(*grant); });
        services.updateUi->AddListener([this] { ++redraws; });
        userdata::DailyQuestData& record = Record();
        record.questIds = {1, 2};
        record.masterQuestId = 7;
        // Quest 1 is unlocked below although its counter is 0: a claim goes by the status flag and
        // does not count the progress again.
        record.progresses = {{1, 0}, {2, 12}};
        // Statuses are keyed by the quest id as text; the flags are claimed, then unlocked.
        for (const int32_t id : record.questIds) record.questStatuses.Set(std::to_string(id), {id, false, id == 1});
        record.masterQuestStatus = {7, false, false};
    }
    userdata::DailyQuestData& Record() { return heroes->hero.GetDailyQuestData(); }
    void ClaimQuest(int32_t id) { ClaimDailyQuestCmd(services).Execute(table->GetDailyQuest(id)); }
    void ClaimMaster() { ClaimMasterQuestCmd(services).Execute(table->GetMasterQuestItem(7)); }

    std::shared_ptr<config::DailyQuestConfig> table;
    std::shared_ptr<OneHero> heroes = std::make_shared<OneHero>();
    ClaimServices services;
    std::vector<app::AddRewardParameter> grants;
    int redraws = 0;
};

TEST(DailyQuestClaimsTest, AnUnlockedQuestOfTodayIsGrantedOnceWithItsPopupAndSource) {
    ClaimFixture day;
    day.ClaimQuest(1);
    ASSERT_EQ(day.grants.size(), 1u);
    const app::AddRewardParameter& grant = day.grants[0];
    ASSERT_EQ(grant.ItemInfos.size(), 1u);
    EXPECT_EQ(grant.ItemInfos[0]->type, userdata::ItemType::Crystal);
    EXPECT_EQ(grant.ItemInfos[0]->value, 20);
    EXPECT_TRUE(grant.showPopup);
    EXPECT_EQ(grant.source, "Reward.DailyQuest");
    EXPECT_EQ(grant.rewardReason, userdata::RewardReason::ClaimDailyQuest);
    EXPECT_TRUE(IsClaimed(day.Record(), 1));
    EXPECT_EQ(day.redraws, 1);
    day.ClaimQuest(1);
    // The second claim finds the quest already claimed, so the list of grants must not grow.
    EXPECT_EQ(day.grants.size(), 1u) << "one grant per quest";
}

TEST(DailyQuestClaimsTest, ClaimsTheScreenShouldNotOfferGrantNothing) {
    struct Case {
        const char* name;
        int32_t quest;
    };
    // Quest 2 is locked; quest 3 is not among today's.
    for (const Case& c : {Case{"a locked quest", 2}, Case{"a quest of another day", 3}}) {
        // A new fixture for each case keeps one refusal from touching the record of the next.
        ClaimFixture day;
        const test_support::LogCapture log;
        // Quest 3 exists in the table, so the lookup works and the refusal comes from the record,
        // which has neither its id nor its status.
        day.ClaimQuest(c.quest);
        EXPECT_TRUE(day.grants.empty()) << c.name;
        EXPECT_FALSE(IsClaimed(day.Record(), c.quest)) << c.name;
        EXPECT_TRUE(log.HasError("cannot be claimed now")) << c.name;
    }
}

TEST(DailyQuestClaimsTest, TheMasterQuestIsClaimedOnceUnlockedAndKeepsItsCounts) {
    ClaimFixture day;
    const test_support::LogCapture log;
    day.ClaimMaster();
    EXPECT_TRUE(day.grants.empty());
    EXPECT_TRUE(log.HasError("Master quest 7 cannot be claimed now"));
    // Set by hand, because no quest logic runs here to unlock the master quest when enough quests
    // are done.
    day.Record().masterQuestStatus.isUnlock = true;
    day.ClaimMaster();
    day.ClaimMaster();
    ASSERT_EQ(day.grants.size(), 1u);
    EXPECT_EQ(day.grants[0].ItemInfos[0]->value, 50);
    EXPECT_EQ(day.grants[0].rewardReason, userdata::RewardReason::ClaimMasterQuest);
    // Claiming the master quest leaves its numbers alone: two quests are needed and one, quest 1,
    // is unlocked, so the screen can still show 1 of 2.
    EXPECT_EQ(DailyQuestUtils::GetMasterQuestRequire(day.Record()), 2);
    EXPECT_EQ(DailyQuestUtils::GetMasterQuestProgress(day.Record()), 1);
}

TEST(DailyQuestClaimsTest, EachClaimReportsItsDailyMissionEventOnce) {
    struct Case {
        const char* name;
        std::function<void(ClaimFixture&)> claim;
        // The full list of expected event names in order; an empty list means that the claim must
        // report nothing.
        std::vector<std::string> events;
    };
    const std::vector<Case> cases{
        {"a daily quest", [](ClaimFixture& day) { day.ClaimQuest(1); },
         {"Feature.DailyMissionMinorQuestCompleted", "Coreloop.ReceivedAchievement", "core_receive_achievement"}},
        {"a locked quest", [](ClaimFixture& day) { day.ClaimQuest(2); }, {}},
        {"the master quest",
         [](ClaimFixture& day) {
             day.Record().masterQuestStatus.isUnlock = true;
             day.ClaimMaster();
             day.ClaimMaster();
         },
         {"Feature.DailyMissionMasterQuestCompleted"}},
        {"a locked master quest", [](ClaimFixture& day) { day.ClaimMaster(); }, {}},
    };
    for (const Case& c : cases) {
        test_support::ProgressionRig rig;
        ClaimFixture day;
        // The claiming hero takes the ids of the rig's hero, and the events are then expected to
        // carry that hero's name.
        day.heroes->hero.groupId = rig.hero->groupId;
        day.heroes->hero.subId = rig.hero->subId;
        // An aliasing pointer with an empty owner: it points at the rig's metric without owning
        // it. The rig is declared before the fixture, so it outlives this pointer.
        day.services.metric = std::shared_ptr<services::Metric>(std::shared_ptr<void>(), &rig.metric);
        const test_support::LogCapture log;
        c.claim(day);
        EXPECT_EQ(rig.Names(), c.events) << c.name;
        // The checks below read the first event, which a refused claim does not have.
        if (c.events.empty()) continue;
        EXPECT_EQ(rig.ParamOf(c.events[0], "heroName"), test_support::ProgressionRig::Value(std::string("Daz"))) << c.name;
        EXPECT_TRUE(rig.Has(c.events[0], "playingTime")) << c.name;
    }
}

TEST(DailyQuestClaimsTest, TheScreensQueriesReadTheRecordWithoutChangingIt) {
    ClaimFixture day;
    const config::QuestItem& first = day.table->GetDailyQuest(1);
    const config::QuestItem& second = day.table->GetDailyQuest(2);
    const config::QuestItem& other = day.table->GetDailyQuest(3);
    // A goal of 0 reads as 1; a quest without a rule needs 1 and has 0.
    EXPECT_EQ(DailyQuestUtils::GetDailyQuestRequire(first, *day.table), 1);
    EXPECT_EQ(DailyQuestUtils::GetDailyQuestRequire(second, *day.table), 30);
    EXPECT_EQ(DailyQuestUtils::GetDailyQuestRequire(other, *day.table), 1);
    EXPECT_EQ(DailyQuestUtils::GetDailyQuestProgress(second, day.Record()), 12);
    EXPECT_EQ(DailyQuestUtils::GetDailyQuestProgress(other, day.Record()), 0);
    // A quest without its status reads as locked and unclaimed.
    const userdata::DailyQuestData before = day.Record();
    EXPECT_FALSE(DailyQuestUtils::CanClaimDailyQuest(other, day.Record()));
    EXPECT_FALSE(DailyQuestUtils::IsClaimedDailyQuest(other, day.Record()));
    EXPECT_EQ(day.Record().questIds, before.questIds);
    // Id 99 is not in the table and is left out of the result without an error, so two rows come
    // back for three ids.
    std::vector<config::QuestItem> rows = day.table->GetAllDailyQuest({1, 2, 99});
    DailyQuestUtils::SortDailyQuest(rows);
    ASSERT_EQ(rows.size(), 2u);
    // Quest 2 has order 1 and quest 1 has order 2, so quest 2 moves to the front.
    EXPECT_EQ(rows[0].id, 2);
    EXPECT_FALSE(HasClaimAnyQuest(day.Record()));
    EXPECT_TRUE(AnyUnlockedQuestNotClaimed(day.Record()));
    day.ClaimQuest(1);
    EXPECT_TRUE(HasClaimAnyQuest(day.Record()));
    // Quest 2 is unclaimed too, but it is locked and so does not count.
    EXPECT_FALSE(AnyUnlockedQuestNotClaimed(day.Record()));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dailyquest
