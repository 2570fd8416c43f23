/*
 * Runs the commands that record a finished tutorial group, grant its reward and hand out its
 * prepared items, with signals wired inside the fixture. Completing a group records it on the hero
 * and raises askedRewards; the listener there runs the reward command, which raises grants, and a
 * second listener collects each grant in granted. The grant's finish callback, called by hand
 * here, leads back to finishedClaims. Services are plain callables and signals, so a test can swap
 * one before it executes a command.
 */
#include "features/tutorial/TutorialCommands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/liveops/TutorialRewardConfig.h"
#include "features/tutorial/TutorialSignals.h"
#include "platform/json/Json.h"
#include "services/rewards/AddRewardParameter.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/TutorialData.h"

namespace GAME_FILE_LOCAL {

using features::AddTutorialRewardCmd;
using features::CompleteTutorialCmd;
using features::SendTutorialPrepareDataCmd;

// Group 2 has a reward, group 4 prepared items, group 6 neither.
const char* const kRewardTable = R"({
  "group": {"2": {"tutorialGroup": 2, "prepareItemId": 102, "rewardItemId": 202},
            "4": {"tutorialGroup": 4, "prepareItemId": 104, "rewardItemId": 204},
            "6": {"tutorialGroup": 6, "prepareItemId": 106, "rewardItemId": 206}},
  "prepareItems": {"1": {"prepareItemId": 104, "value": 3, "type": "Rune"}},
  "rewardItems": {"1": {"rewardItemId": 202, "value": 500, "type": "Soul"},
                  "2": {"rewardItemId": 202, "value": 20, "type": "Crystal"}}
})";

class TutorialCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The cast is unchecked, so the config type's create must really yield a
        // TutorialRewardConfig.
        auto table = std::static_pointer_cast<config::TutorialRewardConfig>(
            config::TutorialRewardConfig::Type().create(platform::json::Parse(kRewardTable)));
        table->OnMapValue(kRewardTable);
        // The member points to a const table, so mapping has to be finished through the local
        // pointer before this.
        rewards = table;
        grants->AddListener([this](std::shared_ptr<app::AddRewardParameter> grant) { granted.push_back(grant); });
        // The reward command is the one bound to the completion's signal.
        askedRewards->AddListener([this](int32_t id) { AddTutorialRewardCmd(services).Execute(id); });
        services = features::TutorialCommandServices{[this] { return &hero; }, [this] { return rewards; }, grants,
                                                     askedRewards, [this] { ++finishedClaims; }, {}};
    }

    const userdata::TutorialData& Record() { return hero.GetTutorialData(); }

    userdata::MainCharacterData hero;
    std::shared_ptr<const config::TutorialRewardConfig> rewards;
    std::shared_ptr<app::AddRewardFromItemInfoSignal> grants = std::make_shared<app::AddRewardFromItemInfoSignal>();
    std::shared_ptr<features::AddCompleteTutorialRewardSignal> askedRewards =
        std::make_shared<features::AddCompleteTutorialRewardSignal>();
    features::TutorialCommandServices services;
    std::vector<std::shared_ptr<app::AddRewardParameter>> granted;
    int finishedClaims = 0;
};

// The first run records group 2 and follows reward id 202 to its two rows, 500 Soul and 20
// Crystal, so one grant carries two items. The second run finds the group recorded and adds
// neither a record nor a grant.
TEST_F(TutorialCommandsTest, AFinishedGroupIsRecordedAndRewardedOnce) {
    CompleteTutorialCmd(services).Execute(2, true);
    CompleteTutorialCmd(services).Execute(2, true);
    EXPECT_EQ(Record().GetListTutorialComplete(), std::vector<int32_t>{2});
    ASSERT_EQ(granted.size(), 1u);
    const app::AddRewardParameter& grant = *granted.front();
    ASSERT_EQ(grant.ItemInfos.size(), 2u);
    EXPECT_EQ(grant.ItemInfos[0]->type, userdata::ItemType::Soul);
    EXPECT_EQ(grant.ItemInfos[0]->value, 500);
    EXPECT_TRUE(grant.showPopup);
    EXPECT_EQ(grant.source, "Reward.TutorialReward");
    EXPECT_EQ(grant.rewardReason, userdata::RewardReason::Tutorial);
    // Closing the reward popup lets a waiting group go on.
    EXPECT_EQ(finishedClaims, 0);
    // Plays the part of the popup being closed; until then the claim must not count as finished.
    grant.finish();
    EXPECT_EQ(finishedClaims, 1);
}

// The battle's lesson mask covers any popup and takes its taps, so a reward
// earned in a battle goes in at once and the lesson goes on.
TEST_F(TutorialCommandsTest, ARewardEarnedInABattleGoesInWithoutItsPopup) {
    // Replaced after SetUp, yet seen by both the completing command and the reward command run by
    // the listener.
    services.battleRunning = [] { return true; };
    CompleteTutorialCmd(services).Execute(2, true);
    ASSERT_EQ(granted.size(), 1u);
    const app::AddRewardParameter& grant = *granted.front();
    EXPECT_FALSE(grant.showPopup);
    EXPECT_EQ(grant.ItemInfos.size(), 2u);
    EXPECT_EQ(grant.rewardReason, userdata::RewardReason::Tutorial);
    // Without a popup the grant still carries its finish callback, so the claim can be counted as
    // finished.
    grant.finish();
    EXPECT_EQ(finishedClaims, 1);
}

TEST_F(TutorialCommandsTest, CompletionsThatGrantNothing) {
    struct Case {
        const char* name;
        int32_t group;
        bool addReward;
        // Stores the group as complete before the command runs, so the row checks that an old
        // completion earns no reward.
        bool savedBefore;
    };
    const std::vector<Case> cases = {
        {"a group without reward items", 6, true, false},
        {"a group the table does not know", 11, true, false},
        {"a completion asking for no reward", 2, false, false},
        {"a group stored complete before (invalid data at login)", 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs an empty record: without this, group 6 would still be stored when group
        // 11 completes, and the size check would find 2 instead of 1.
        hero.GetTutorialData() = userdata::TutorialData{};
        granted.clear();
        if (c.savedBefore) hero.GetTutorialData().AddTutorialComplete(c.group);
        CompleteTutorialCmd(services).Execute(c.group, c.addReward);
        EXPECT_TRUE(granted.empty());
        EXPECT_EQ(finishedClaims, 0);
        EXPECT_TRUE(Record().HasCompletetTutorial(c.group));
        // One entry also in the row stored beforehand, so completing again adds no duplicate.
        EXPECT_EQ(Record().GetListTutorialComplete().size(), 1u);
    }
}

// Group 4 leads to prepare id 104, whose single row is 3 of type Rune. The second run finds the
// group in listIdsReceivePrepareData and grants nothing more.
TEST_F(TutorialCommandsTest, PreparedItemsAreHandedOutOnceWithoutAPopup) {
    SendTutorialPrepareDataCmd(services).Execute(4);
    SendTutorialPrepareDataCmd(services).Execute(4);
    EXPECT_TRUE(Record().HasReceivePrepareData(4));
    EXPECT_EQ(Record().listIdsReceivePrepareData, std::vector<int32_t>{4});
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_FALSE(granted.front()->showPopup);
    EXPECT_EQ(granted.front()->source, "Reward.TutorialPrepare");
    EXPECT_EQ(granted.front()->rewardReason, userdata::RewardReason::TutorialPrepare);
    EXPECT_EQ(granted.front()->ItemInfos.front()->type, userdata::ItemType::Rune);
    granted.front()->finish();
    EXPECT_EQ(finishedClaims, 1);
    // Preparing is not completing.
    EXPECT_TRUE(Record().GetListTutorialComplete().empty());
}

TEST_F(TutorialCommandsTest, AGroupWithoutPreparedItemsIsMarkedAndRaisesNothing) {
    // Prepare id 106 matches no item row. The group is marked as served all the same, but no grant
    // is raised and so no claim finishes.
    SendTutorialPrepareDataCmd(services).Execute(6);
    EXPECT_TRUE(Record().HasReceivePrepareData(6));
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(finishedClaims, 0);
}

TEST_F(TutorialCommandsTest, WithoutAHeroNothingIsRecordedOrGranted) {
    services.hero = [] { return static_cast<userdata::MainCharacterData*>(nullptr); };
    CompleteTutorialCmd(services).Execute(2, true);
    SendTutorialPrepareDataCmd(services).Execute(4);
    // Called directly as well, because the completing command may stop at the missing hero before
    // it asks for a reward.
    AddTutorialRewardCmd(services).Execute(2);
    EXPECT_TRUE(granted.empty());
}

}  // namespace GAME_FILE_LOCAL
