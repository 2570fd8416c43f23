/*
 * Drives the daily quest popup through the shell's interface the way a player would: open it, read
 * its rows, tap its buttons and look at what is shown. Setup builds the quest logic over the shell
 * hero's own record and registers it as a service, so progress sent to the logic before opening
 * appears in the rows. Claims and rerolls are checked both on the screen and in the record. A
 * reroll needs a rewarded video and a video point, and is refused once a quest of the day has been
 * claimed.
 */
#include "features/dailyquest/DailyQuestPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/liveops/DailyQuestConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "helpers/utils/ServiceUtils.h"
#include "features/dailyquest/DailyQuestLogic.h"
#include "features/dailyquest/DailyQuestRecord.h"
#include "platform/ads/AdsMediation.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "services/liveevents/EventSignals.h"
#include "services/rewards/AddRewardParameter.h"
#include "support/config/ManualClockScope.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/QuestRecords.h"

namespace GAME_FILE_LOCAL {

constexpr const char* kPopup = "UI_Camera2/DailyQuestPopup/Panel";

// The shipped daily quests of one login of the shell's hero, on a manual
// clock; its videos are ready and rewarded.
class DailyQuestPopupTest : public testing::Test {
protected:
    // The hero starts with two video points, so that a reroll can be seen to cost exactly one.
    void SetUp() override {
        hero().GetVideoPointData().SetupConfig(0, 99999);
        hero().GetVideoPointData().SetCurrentKey(2.0f);
        world.UseAdsNetwork(std::make_shared<platform::ads::LocalAdsMediation>(
            [] { return true; }, std::vector<platform::ads::LocalShowOutcome>{platform::ads::LocalShowOutcome::Rewarded}));
        table = world.Binder().Get<config::ConfigManager>()->GetConfig<config::DailyQuestConfig>();
        logic = std::make_shared<dailyquest::DailyQuestLogic>(hero().GetDailyQuestData(), *table, random);
        helpers::Utils::CheckAndSetNewService(logic);
    }
    // Runs before the members are destroyed, so the logic is no longer registered when the hero's
    // record in the world goes away.
    void TearDown() override { core::Service::Unset<dailyquest::DailyQuestLogic>(); }

    userdata::MainCharacterData& hero() { return world.Hero(); }
    // Without an argument the popup opens with an empty close action, which closing must accept.
    void Open(std::function<void()> onClose = {}) {
        world.Get<features::ShowDailyQuestPopupSignal>().Dispatch(std::move(onClose));
        world.Opened();
    }
    std::string Row(int index, const std::string& part) const {
        return std::string(kPopup) + "/Scroll/Content/Row" + std::to_string(index) + "/" + part;
    }
    // A failed assertion leaves only this helper, not the calling test, so the checks after a
    // failed tap still run. The frames let the interface react before the test reads it.
    void Tap(const std::string& path) {
        ASSERT_TRUE(world.Driver().Tap(path)) << path;
        world.Frames(3);
    }

    // Declared first, so the time is fixed before the world is built and stays so until it is
    // gone.
    test_support::ManualClockScope clock{"2026-06-01T09:00:00"};
    ui_test::ShellWorld world;
    platform::engine::Random random{5};
    std::shared_ptr<const config::DailyQuestConfig> table;
    std::shared_ptr<dailyquest::DailyQuestLogic> logic;
};

TEST_F(DailyQuestPopupTest, RowsShowTheDaysQuestsByOrderWithTheirProgressAndTheMasterQuest) {
    // Counted before opening: two of three wins, so the row shows 2/3 and offers no claim yet.
    logic->UpdateMetric(1, 2, {});
    Open();
    // The shipped day starts with its two fixed quests, in their order.
    EXPECT_EQ(world.Driver().Text(Row(0, "Name")), "Dungeon runner");
    EXPECT_EQ(world.Driver().Text(Row(0, "Bar/Progress")), "[b]2/3[/b]");
    EXPECT_EQ(world.Driver().Text(Row(1, "Name")), "Monster hunter");
    EXPECT_FALSE(world.IsShown(Row(0, "Claim")));
    const std::string master = std::string(kPopup) + "/Master/MasterQuestRowView/";
    EXPECT_EQ(world.Driver().Text(master + "Name"), "Master quest");
    // The master quest's goal is the number of quests in the day, and none of them is complete
    // yet.
    EXPECT_EQ(world.Driver().Text(master + "Bar/Progress"),
              "[b]0/" + std::to_string(hero().GetDailyQuestData().questIds.size()) + "[/b]");
    EXPECT_TRUE(world.IsShown(std::string(kPopup) + "/Reset/ButtonWatchAds"));
    EXPECT_FALSE(world.IsShown(std::string(kPopup) + "/ResetUnavailable"));
}

TEST_F(DailyQuestPopupTest, AClaimPaysOnceAndThenTheRerollIsRefused) {
    // The third win meets the goal of the first row, which makes its claim button appear.
    logic->UpdateMetric(1, 3, {});
    std::vector<int32_t> granted;
    world.Get<app::AddRewardFromItemInfoSignal>().AddListener([&granted](std::shared_ptr<app::AddRewardParameter> grant) {
        for (const auto& item : grant->ItemInfos) granted.push_back(item->value);
    });
    Open();
    ASSERT_TRUE(world.IsShown(Row(0, "Claim")));
    Tap(Row(0, "Claim"));
    EXPECT_TRUE(dailyquest::IsClaimed(hero().GetDailyQuestData(), 1));
    EXPECT_EQ(granted, std::vector<int32_t>{table->GetDailyQuest(1).rewardValue});
    EXPECT_TRUE(world.IsShown(Row(0, "Claimed")));
    EXPECT_FALSE(world.IsShown(Row(0, "Claim")));
    // One claim closes the reroll for the day: the video button gives way to the notice.
    EXPECT_FALSE(world.IsShown(std::string(kPopup) + "/Reset/ButtonWatchAds"));
    EXPECT_TRUE(world.IsShown(std::string(kPopup) + "/ResetUnavailable"));
    const std::vector<int32_t> day = hero().GetDailyQuestData().questIds;
    // A payment that lands after a claim (its video still playing) draws
    // nothing.
    platform::engine::SceneObject* popup = platform::ui::FindByPath(world.Scene(), "UI_Camera2/DailyQuestPopup");
    ASSERT_NE(popup, nullptr);
    // Calls the reroll directly, since the button is hidden by now. The popup has to check for
    // claims again at this point; otherwise a late video reward would replace the day and lose the
    // claim.
    popup->GetComponent<dailyquest::DailyQuestPopup>()->ResetQuests();
    EXPECT_EQ(hero().GetDailyQuestData().questIds, day);
    EXPECT_TRUE(dailyquest::IsClaimed(hero().GetDailyQuestData(), 1));
}

TEST_F(DailyQuestPopupTest, TheRerollCostsOneVideoPointAndDrawsANewDayBeforeAnyClaim) {
    logic->UpdateMetric(1, 2, {});
    Open();
    Tap(std::string(kPopup) + "/Reset/ButtonWatchAds/Click");
    world.Frames(5);
    // The cast drops any fraction; of the two points from the setup, one is left.
    EXPECT_EQ(static_cast<int>(hero().GetVideoPointData().CurrentKeyNow()), 1);
    // The new day's counters start again.
    EXPECT_EQ(world.Driver().Text(Row(0, "Bar/Progress")), "[b]0/3[/b]");
}

TEST_F(DailyQuestPopupTest, ClosingRunsTheCloseActionOnce) {
    int closed = 0;
    Open([&closed] { ++closed; });
    Tap(std::string(kPopup) + "/Close");
    EXPECT_FALSE(world.IsShown(kPopup));
    EXPECT_EQ(closed, 1);
    // Opened again without an action and closed by the back key: the action from the first opening
    // must not be kept and run again.
    Open();
    world.PressBack();
    world.Frames(3);
    EXPECT_FALSE(world.IsShown(kPopup));
    EXPECT_EQ(closed, 1);
}

}  // namespace GAME_FILE_LOCAL
