/*
 * Drives the campaign popup through a test shell with a real account and the shipped campaign
 * table. Setup creates a hero on the manual clock and runs the login command, which builds the
 * campaign logic; each test then opens the popup by signal and acts through taps, back presses and
 * elapsed time. The preview has two modes, one cycling through the master quests and one offering
 * the choice between them. Results are read both from the scene and from the hero's own record.
 */
#include "features/campaign/CampaignPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CampaignFixture.h"
#include "core/Service.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "features/campaign/CampaignCommands.h"
#include "features/campaign/CampaignLogic.h"
#include "features/campaign/CampaignMasterQuestPreview.h"
#include "features/campaign/CampaignRecord.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/TestDriver.h"
#include "support/config/ManualClockScope.h"
#include "support/ui/ShellWorld.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/QuestRecords.h"

namespace GAME_FILE_LOCAL {

constexpr const char* kPanel = "UI_Camera2/SevenDayCampaignPopup/Panel";

// The shipped campaign of a hero made at 09:00 on 1 June, built by the login
// step in the shell's context; every feature open.
class CampaignPopupTest : public testing::Test {
protected:
    // The order matters: the feature context comes first, and the hero must exist and be selected
    // before the login command looks for a campaign to build.
    void SetUp() override {
        helpers::FeatureUtils::SetContext(&features);
        account = std::make_shared<userdata::UserData>();
        account->InitData();
        auto made = std::make_unique<userdata::MainCharacterData>();
        made->groupId = 1;
        made->subId = 1;
        // Ownership moves to the account, so made is empty afterwards and the hero is reached
        // through the returned reference.
        hero = &account->AddCharacter(std::move(made));
        account->SetSelectCharacter(hero->id);
        campaign::InitSevenDaysCampaignLogicCmd(world.Binder()).Execute(account);
    }
    // Runs before the fixture's members are destroyed, so the context is released while features
    // still exists.
    void TearDown() override { helpers::FeatureUtils::ReleaseContext(&features); }

    void Open() {
        ui::ShowCampaignParameters parameters;
        // The close callback must be attached before the dispatch, which moves the parameters
        // away.
        parameters.ListenOnClosePopup([this] { ++closes; });
        world.Get<ui::ShowCampaignPopupSignal>().Dispatch(std::move(parameters));
        world.Opened();
    }
    std::string Master(const std::string& part) const { return std::string(kPanel) + "/Master/" + part; }
    // Finds the component anew on each call. The popup must be open, because the lookup result is
    // dereferenced.
    campaign::CampaignMasterQuestPreview& Preview() {
        return *world.Driver().Find(std::string(kPanel) + "/Master")->GetComponent<campaign::CampaignMasterQuestPreview>();
    }
    // Returns the hero's live record, so claims made through the popup show up without fetching it
    // again.
    userdata::CampaignData& Record() { return hero->GetSevenDayCampaignData(); }

    // Declared ahead of the shell and the account so that everything built later already sees this
    // time.
    test_support::ManualClockScope clock{"2026-06-01T09:00:00"};
    campaign_test::CampaignFeaturesOpen features;
    ui_test::ShellWorld world;
    std::shared_ptr<userdata::UserData> account;
    // Not owned; it stays valid only as long as the account keeps the character.
    userdata::MainCharacterData* hero = nullptr;
    int closes = 0;
};

TEST_F(CampaignPopupTest, ThePreviewCyclesTheMasterQuestsAndClosingLeavesTheSelectorFirst) {
    Open();
    EXPECT_EQ(world.Driver().Text(Master("Bar/Progress")), "[b]0/7[/b]");
    // Just long enough for one step of the cycle: the goal shown changes from 7 claims to 14.
    world.Seconds(3.1f);
    EXPECT_EQ(world.Driver().Text(Master("Bar/Progress")), "[b]0/14[/b]") << "the next master quest";

    ASSERT_TRUE(world.Driver().Tap(Master("Choose")));
    world.Frames(3);
    ASSERT_EQ(Preview().CurrentMode(), campaign::CampaignMasterQuestPreview::Mode::Selector);
    const auto& views = Preview().Selector()->Views();
    ASSERT_EQ(views.size(), 3u);
    // The three pets are spread evenly around the middle one: view i stands at (i - 1) times the
    // gap, so -gap, 0 and +gap.
    const float gap = views[0]->unitGap;
    EXPECT_FLOAT_EQ(views[0]->ModelOffsetX(), -gap);
    EXPECT_FLOAT_EQ(views[1]->ModelOffsetX(), 0.0f);
    EXPECT_FLOAT_EQ(views[2]->ModelOffsetX(), gap);
    for (auto* view : views) EXPECT_FALSE(view->btnChoose.Get()->ActiveInHierarchy()) << "not claimable yet";
    // The same wait that moved the preview on above must change nothing while the player is
    // choosing.
    world.Seconds(3.1f);
    EXPECT_EQ(Preview().CurrentMode(), campaign::CampaignMasterQuestPreview::Mode::Selector) << "no cycling meanwhile";

    // Back is handled in two stages: the first press returns to the preview without firing the
    // close callback, the second closes the popup.
    world.PressBack();
    EXPECT_EQ(Preview().CurrentMode(), campaign::CampaignMasterQuestPreview::Mode::Preview);
    EXPECT_TRUE(world.IsShown(kPanel)) << "the first close only leaves the choice";
    EXPECT_EQ(closes, 0);
    world.PressBack();
    world.Frames(3);
    EXPECT_FALSE(world.IsShown(kPanel));
    EXPECT_EQ(closes, 1);
}

TEST_F(CampaignPopupTest, AFinalRewardIsConfirmedThenClaimsEveryMasterQuest) {
    // 21 claims cover all three master quests, whose first two goals are 7 and 14. They are added
    // before opening, so the popup is first drawn with the goals met.
    campaign::CurrentCampaign()->UpdateMetric(dungeon::CampaignMetrics::CLAIM_ANY_QUEST, 21, {});
    // Six days and ten hours after the creation day's midnight, which makes it day 7.
    clock.Set("2026-06-07T10:00:00");
    std::vector<dungeon::ShowConfirmPopupParameter> asked;
    const auto confirm = world.Binder().TryGet<dungeon::ShowConfirmPopupSignal>();
    ASSERT_TRUE(confirm);
    // The listener only stores the request, so the test plays the player's part and decides when
    // to answer.
    confirm->AddListener(
        [&asked](dungeon::ShowConfirmPopupParameter parameter) { asked.push_back(parameter); });
    Open();
    ASSERT_TRUE(world.Driver().Tap(Master("Choose")));
    world.Frames(3);
    const auto& views = Preview().Selector()->Views();
    ASSERT_EQ(views.size(), 3u);
    for (auto* view : views) EXPECT_TRUE(view->btnChoose.Get()->ActiveInHierarchy()) << "claimable";
    EXPECT_FALSE(views[1]->SkillNames().empty()) << "the rolled pet's skills";

    // Choosing the middle view, quest 902, must only ask; the record stays unchanged until the
    // right button's action runs.
    views[1]->Choose();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].content, "Take this pet as your final reward? The choice cannot be undone.");
    EXPECT_EQ(asked[0].btnLefttext, "Choose again");
    // With neither closing nor back allowed, the player has to answer with one of the two buttons.
    EXPECT_FALSE(asked[0].enableClose);
    EXPECT_FALSE(asked[0].enableBack);
    EXPECT_FALSE(campaign::IsClaimed(Record(), 902)) << "nothing before the confirmation";
    asked[0].btnRightAction();
    world.Frames(3);
    // Confirming one pet marks all three quests as claimed, so the other two can't be taken
    // afterwards.
    for (const int32_t master : {901, 902, 903}) EXPECT_TRUE(campaign::IsClaimed(Record(), master)) << master;
    EXPECT_EQ(Preview().CurrentMode(), campaign::CampaignMasterQuestPreview::Mode::Preview) << "the refresh left the choice";
    EXPECT_TRUE(world.IsShown(Master("Received")));
    EXPECT_FALSE(world.IsShown(Master("Bar")));
}

}  // namespace GAME_FILE_LOCAL
