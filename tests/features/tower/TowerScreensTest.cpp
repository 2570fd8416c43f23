/*
 * Runs the tower's screens against the shipped tower table in a shell world: the floor column, the
 * start panel, the star rewards and the unlock notice. TowerWorld prepares the hero's record and
 * resets the play state, and Open sends the popup signal and hands back the live popup. A win is
 * imitated by clearing a floor in the record and setting newFloorUnlock before opening, because
 * the popup picks its floor while it opens. Tooltips and requests to enter a floor are collected
 * by listeners.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/dungeon/tower/BloodyTowerUtils.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/TowerPopupSignals.h"
#include "dungeon/signals/TowerSignals.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "features/tower/BloodyTowerPopup.h"
#include "features/tower/BloodyTowerViews.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TestDriver.h"
#include "services/state/GameStaticData.h"
#include "support/ui/ShellWorld.h"
#include "ui/rewards/RewardSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

using features::BloodyTowerFloorView;
using ui_test::ShellWorld;
using userdata::FloorStatus;

// The look of each floor status: overlay, label and stars.
TEST(TowerScreensTest, EachFloorStatusHasItsVisual) {
    ShellWorld world;  // the texts
    // One row per floor status; rewards and start say whether the reward list and the start button
    // are shown for it.
    struct Case {
        FloorStatus status;
        std::string overlay;
        std::string format;
        int32_t stars;
        bool rewards;
        bool start;
    };
    // No status shows rewards and start together: the open floor offers the start, locked and
    // cleared floors show rewards, and an unavailable one shows neither and has no name format.
    // The three cleared rows differ only in their stars.
    const std::vector<Case> cases = {
        {FloorStatus::UnAvailable, "lock", "", 0, false, false},
        {FloorStatus::Locked, "lock", "[A0937FFF]{0} Floor", 0, true, false},
        {FloorStatus::Unlocked, "play", "[b][FFC300FF]{0} Floor", 0, false, true},
        {FloorStatus::Cleared1Star, "empty", "[A0937FFF]{0} Floor", 1, true, false},
        {FloorStatus::Cleared2Star, "empty", "[A0937FFF]{0} Floor", 2, true, false},
        {FloorStatus::Cleared3Star, "empty", "[A0937FFF]{0} Floor", 3, true, false},
    };
    for (const Case& c : cases) {
        // Adds the status number to a failure message, as the checks themselves do not name the
        // row.
        SCOPED_TRACE(static_cast<int>(c.status));
        const features::FloorVisual visual = BloodyTowerFloorView::GetFloorVisual(c.status);
        EXPECT_EQ(visual.overlaySpriteName, c.overlay);
        EXPECT_EQ(visual.floorNameFormat, c.format);
        EXPECT_EQ(visual.star, c.stars);
        EXPECT_EQ(BloodyTowerFloorView::ShowsRewards(c.status), c.rewards);
        EXPECT_EQ(BloodyTowerFloorView::ShowsStartButton(c.status), c.start);
    }
}

// A star's reward is received once the record reaches it; star 3 only at
// three stars; no record receives nothing.
TEST(TowerScreensTest, AStarRewardIsReceivedOnceTheRecordEarnedIt) {
    userdata::BloodyTowerProgressData progress;
    // Three floors get records, so floor 9 in the cases below stands for a floor without one.
    progress.ValidateWithConfig(3);
    progress.ClearFloor(1, 2);
    struct Case {
        int32_t floor;
        int32_t star;
        bool claimed;
    };
    // Two stars on floor 1 earn the rewards for stars 1 and 2 but not 3. Floor 2 has a record but
    // was not cleared.
    const std::vector<Case> cases = {{1, 1, true}, {1, 2, true}, {1, 3, false}, {2, 1, false}, {9, 1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(features::BloodyTowerStarRewardRow::IsClaimed(&progress, c.floor, c.star), c.claimed)
            << "floor " << c.floor << " star " << c.star;
    // A missing progress record counts as nothing earned.
    EXPECT_FALSE(features::BloodyTowerStarRewardRow::IsClaimed(nullptr, 1, 1));
}

// A shell world whose hero holds a validated tower record.
struct TowerWorld {
    ShellWorld world;
    std::vector<std::string> tooltips;
    std::vector<int32_t> entries;

    TowerWorld() {
        // Records are made up to the highest playable floor, so every floor that can be played has
        // one when the popup reads them.
        world.Hero().GetBloodyTowerProgressData().ValidateWithConfig(
            config::BloodyTowerUtils::GetHighestFloorPlayable(Tower()));
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](const dungeon::ShowTooltipParameter& tooltip) { tooltips.push_back(tooltip.message); });
        world.Get<dungeon::CheckEnterBloodyTowerFloorSignal>().AddListener([this](int32_t floor) { entries.push_back(floor); });
        // The play state starts with no floor waiting from a win, so a test that wants one sets
        // newFloorUnlock itself before Open.
        PlayState().SetCurrentBloodyDungeon(-1);
        PlayState().newFloorUnlock = 0;
    }

    // The world hands out the interface, while the tests need members of the concrete class.
    // Casting to a reference throws if something else is bound, instead of giving null.
    app::GameStaticData& PlayState() { return dynamic_cast<app::GameStaticData&>(world.Get<dungeon::GameStaticData>()); }
    // The table belongs to the config manager; the reference is borrowed from it.
    const config::BloodyTowerConfig& Tower() {
        return *PlayState().GetConfigManager()->GetConfig<config::BloodyTowerConfig>();
    }
    userdata::BloodyTowerProgressData& Record() { return world.Hero().GetBloodyTowerProgressData(); }
    // Sends the signal, runs three frames and then takes the popup from its binding. It returns a
    // reference, so a popup that did not appear is reported by an exception, which ends the test
    // with a clear message.
    features::BloodyTowerPopup& Open() {
        world.Get<dungeon::ShowBloodyTowerPopupSignal>().Dispatch();
        world.Frames(3);
        const auto bound = world.Binder().TryGet<dungeon::PopupBinding<features::BloodyTowerPopup>>("");
        if (!bound || bound->Get() == nullptr) throw std::runtime_error("The tower did not open");
        return *bound->Get();
    }
};

// A new hero opens on floor 1; the view past the playable floors comes
// soon; opening clears the challenge map's tower badge.
TEST(TowerScreensTest, ANewHeroOpensOnFloorOneWithTheComingSoonFloorOnTop) {
    TowerWorld tower;
    // The flag is raised first so that the drop after Open can be put down to the opening itself.
    helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::CHALLENGE_MAP_BUTTON_BLOODYTOWER_NOTIFY, true);
    features::ChallengeMapButtonBloodyTowerNotify badge;
    EXPECT_TRUE(badge.IsNotify());
    features::BloodyTowerPopup& popup = tower.Open();
    EXPECT_FALSE(badge.IsNotify());
    const int32_t highest = popup.HighestFloorPlayable();
    // One view more than the playable floors: the topmost announces what is to come.
    ASSERT_EQ(popup.bloodyTowerFloorViews.size(), static_cast<std::size_t>(highest + 1));
    EXPECT_EQ(popup.floorSelected, 1);
    EXPECT_EQ(popup.SelectionFloor(), 1);
    // The bar runs downwards, with 1 at the bottom, and a floor sits at 1 - floor / views. With
    // nine playable floors there would be ten views, and floor 1 would stand at 0.9.
    EXPECT_FLOAT_EQ(popup.ScrollValue(), 1.0f - 1.0f / static_cast<float>(highest + 1));
    BloodyTowerFloorView& first = *popup.FloorView(1);
    EXPECT_EQ(first.OverlaySprite(), "play");
    EXPECT_TRUE(first.IsFxShown());
    BloodyTowerFloorView& soon = *popup.FloorView(highest + 1);
    EXPECT_EQ(soon.floorStatus, FloorStatus::UnAvailable);
    EXPECT_TRUE(soon.wgCommingSoon.Get()->ActiveSelf());
    // Each floor's view is found by its floor's name, as scripts tap it.
    EXPECT_EQ(tower.world.Driver().Find("UI_Camera2/BloodyTowerPopup/Floors/Column/Floor2"), &popup.FloorView(2)->Owner());
    // The order of these two taps fixes the order of the tooltips checked below.
    soon.Tap();
    popup.FloorView(2)->Tap();
    ASSERT_EQ(tower.tooltips.size(), 2u);
    EXPECT_EQ(tower.tooltips[0], "Coming soon");
    // Floor 2 does exist, so its tap explains how to open it and does not announce it as coming.
    EXPECT_EQ(tower.tooltips[1], "Clear the floor below to open this one");
    EXPECT_EQ(popup.floorSelected, 1) << "a locked floor is not selected";
}

// A win that unlocked a floor opens on it, once; later openings keep the
// floor selected last. A cleared floor shows its stars and received rows.
TEST(TowerScreensTest, TheFloorAWinUnlockedOpensFirstThenTheLastSelected) {
    TowerWorld tower;
    // Cleared with two stars before opening, so the column and the reward rows are drawn from this
    // result.
    tower.Record().ClearFloor(1, 2);
    tower.PlayState().newFloorUnlock = 2;
    features::BloodyTowerPopup& popup = tower.Open();
    EXPECT_EQ(popup.floorSelected, 2);
    // Set back to 0 on opening; otherwise each later opening would jump to floor 2 again and
    // ignore the player's choice.
    EXPECT_EQ(tower.PlayState().newFloorUnlock, 0) << "consumed";
    popup.FloorView(1)->Tap();
    EXPECT_EQ(popup.floorSelected, 1);
    EXPECT_EQ(popup.FloorView(1)->StarsShown(), 2);
    features::BloodyTowerStartContainer& start = *popup.StartContainer();
    // Asserted first because the loop below indexes one row for each of the three stars.
    ASSERT_EQ(start.StarRewardRows.size(), 3u);
    // Two stars earned: the first two rows are marked as received, the third is not.
    const std::vector<bool> received{true, true, false};
    for (std::size_t i = 0; i < received.size(); ++i) {
        auto* row = platform::ui::parts::ComponentOf<features::BloodyTowerStarRewardRow>(start.StarRewardRows[i]);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->wgReceived.Get()->ActiveSelf(), received[i]) << "star " << i + 1;
    }
    popup.Hide();
    // With no new floor waiting, the opening falls back to the last selection. The earlier
    // reference is read again afterwards, so the test counts on the popup being reused and not
    // rebuilt.
    tower.Open();
    EXPECT_EQ(popup.floorSelected, 1) << "the floor selected last";
}

// The floors' scroll bar carries the column and the background's bar: set
// to the selected floor when the tower opens, and moved by the player.
TEST(TowerScreensTest, TheFloorColumnFollowsItsScrollBar) {
    TowerWorld tower;
    tower.Record().ClearFloor(1, 1);
    // Makes the popup open on floor 2, so the bar and the column start away from the bottom.
    tower.PlayState().newFloorUnlock = 2;
    features::BloodyTowerPopup& popup = tower.Open();
    auto* bar = platform::ui::parts::ComponentOf<platform::ui::ScrollBar>(popup.ScrollBar);
    auto* background = platform::ui::parts::ComponentOf<platform::ui::ScrollBar>(popup.bgScrollBar);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(background, nullptr);
    // Counts all views, including the one above the playable floors, because the bar is divided by
    // that number.
    const float floors = static_cast<float>(popup.HighestFloorPlayable() + 1);
    // With ten views, floor 2 would put the bar at 1 - 2 / 10 = 0.8.
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f - 2.0f / floors) << "floor 2 selected";
    EXPECT_FLOAT_EQ(background->Value(), bar->Value());
    // Reads the position anew at each call, since every change of the bar moves the column.
    const auto columnY = [&popup] { return popup.table.Get()->GetTransform().LocalPosition().y; };
    // The column slides down as the selection climbs: floor 1 needs no shift, floor 2 exactly one
    // spacing.
    EXPECT_FLOAT_EQ(columnY(), -features::BloodyTowerPopup::kFloorSpacing) << "floor 2 where floor 1 stands";
    bar->SetValue(1.0f);
    EXPECT_FLOAT_EQ(columnY(), 0.0f) << "the bottom of the tower";
    // The background's bar is never set here; it has to follow the floors' bar by itself.
    EXPECT_FLOAT_EQ(background->Value(), 1.0f);
    // At 0 the column has moved by all views but one, which for ten views makes nine spacings.
    bar->SetValue(0.0f);
    EXPECT_FLOAT_EQ(columnY(), -features::BloodyTowerPopup::kFloorSpacing * (floors - 1.0f)) << "the top";
}

// Below floor 1's level the start button gives way to the level lock;
// at the level the start asks the entry check for the floor.
TEST(TowerScreensTest, TheStartPanelLocksBelowTheFloorsLevelAndStartsAtIt) {
    TowerWorld tower;
    features::BloodyTowerPopup& popup = tower.Open();
    features::BloodyTowerStartContainer& start = *popup.StartContainer();
    // Taken from the panel and not written as a number, so the test holds for any required level
    // above 1.
    const int32_t level = start.LevelRequireUnlockBloodyTower();
    ASSERT_GT(level, 1) << "the shipped tower opens above the first level";
    // A new hero is below that level, so exactly one of the two buttons is shown, the locked one.
    EXPECT_FALSE(start.btn_start.Get()->ActiveSelf());
    EXPECT_TRUE(start.btn_startLock.Get()->ActiveSelf());
    EXPECT_EQ(tower.world.Driver().Text("UI_Camera2/BloodyTowerPopup/Start/BloodyTowerStartContainer/StartLock/Label"),
              "Requires level " + std::to_string(level));
    // Tapping the lock repeats the label's text as a tooltip.
    start.ClickStartLock();
    ASSERT_EQ(tower.tooltips.size(), 1u);
    EXPECT_EQ(tower.tooltips[0], "Requires level " + std::to_string(level));
    start.ClickStart();
    // The panel passes on the popup's selected floor, which is 1 for a new hero, and leaves the
    // decision to whoever hears the signal.
    EXPECT_EQ(tower.entries, std::vector<int32_t>{1}) << "the entry check decides on stamina and entries";
}

// The unlock notice comes once, after the tower opened for the hero.
TEST(TowerScreensTest, TheUnlockNoticeComesOnceAfterTheTowerOpened) {
    TowerWorld tower;
    ui::NoticeSources sources;
    // The notice finds the signals and the hero through these sources. The hero is fetched by a
    // call, so the unlock written to the record below is seen without building a new notice.
    sources.signals = &tower.world.Binder();
    sources.currentHero = [&tower] { return &tower.world.Hero(); };
    features::UnlockBloodyTowerNotify notice(sources);
    EXPECT_FALSE(notice.IsNotify("Main")) << "still locked";
    tower.Record().hasUnlock = true;
    EXPECT_TRUE(notice.IsNotify("Main"));
    std::vector<std::string> shown;
    tower.world.Get<ui::ShowNotifyUnlockNewFeatureSignal>().AddListener(
        [&shown](const ui::ShowNotifyUnlockNewFeatureParameter& parameter) { shown.push_back(parameter.IconName); });
    // Neither callback matters here; the signal with the icon is expected only after Show.
    notice.Process([] {}, [] {});
    notice.Show();
    EXPECT_EQ(shown, std::vector<std::string>{"icon_bloodyTower"});
    // The record still says unlocked, so the silence comes from the notice having been shown, not
    // from the tower's state.
    EXPECT_FALSE(notice.IsNotify("Main"));
    // The list is wrapped in parentheses because the macro would otherwise split it at its commas.
    EXPECT_EQ(notice.SceneActive(), (std::vector<std::string>{"worldMap", "Main", "Dungeon"}));
}

}  // namespace GAME_FILE_LOCAL
