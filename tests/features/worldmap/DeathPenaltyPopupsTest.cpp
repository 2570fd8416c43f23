/*
 * Exercises the notices and popups around dying with tombstones: the warning that all places are
 * taken, the warning popup in its two kinds, and the tooltip for souls lost for good. PenaltyWorld
 * wraps the shell world, sets the hero's number of tombstones and finds popups that are open. The
 * tests dispatch signals, let frames pass and then look at the popup or the collected tooltips.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/constants/GameConfigConstant.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "features/worldmap/DeathPenaltyPopups.h"
#include "features/worldmap/WorldmapNodeView.h"
#include "helpers/PlayerPrefsX.h"
#include "support/ui/ShellWorld.h"
#include "platform/ui/Parts.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using features::DeathPenaltyWarningType;
using ui_test::ShellWorld;

struct PenaltyWorld {
    ShellWorld world;
    std::vector<std::string> tooltips;

    PenaltyWorld() {
        // The listener holds this, so a PenaltyWorld has to stay where it was built.
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](const dungeon::ShowTooltipParameter& tooltip) { tooltips.push_back(tooltip.message); });
    }
    // The limit is read from the game's configuration, so the tests follow the table when the
    // number changes.
    int32_t Limit() {
        return world.Get<dungeon::GameStaticData>().GetConfigManager()->GetConfig<config::GameConfigConstant>()->config->hellModeMaxTombstone;
    }
    // Brings the hero to exactly count tombstones. Just one of the two loops does any work: going
    // down takes the oldest away, going up adds places on node 1 with 100 souls.
    void Tombs(int32_t count) {
        userdata::HellModeData& hell = world.Hero().GetHellModeData();
        while (hell.GetNumberOfDeathLocations() > count) hell.RemoveOldestDeathLocation();
        while (hell.GetNumberOfDeathLocations() < count) hell.AddDeathLocation(1, 0.0f, 100);
    }
    // Returns the popup if it is bound and active in the scene, otherwise null. A popup that was
    // hidden may still be bound, so the active check is what tells open from closed.
    template <class Popup>
    Popup* Shown() {
        const auto bound = world.Binder().TryGet<dungeon::PopupBinding<Popup>>("");
        Popup* popup = bound ? bound->Get() : nullptr;
        return popup && popup->Owner().ActiveInHierarchy() ? popup : nullptr;
    }
};

// The full warning is due once per filling of the tombstone places: it
// comes back only after the count dropped below the limit and reached it
// again; more than the limit still counts.
TEST(DeathPenaltyPopupsTest, TheFullWarningComesOncePerFilling) {
    PenaltyWorld penalty;
    // The preference is switched on first, because the notice under test is about that warning and
    // the stored value could come from elsewhere.
    helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::DEATH_PENALTY_FULL_WARNING_ENABLE, true);
    ui::NoticeSources sources;
    sources.signals = &penalty.world.Binder();
    sources.currentHero = [&penalty] { return &penalty.world.Hero(); };
    features::DeathPenaltyWarningNotify notice(sources);
    const int32_t limit = penalty.Limit();
    // The steps go down to limit - 1, which should still leave at least one tombstone.
    ASSERT_GT(limit, 1);
    struct Step {
        int32_t tombs;
        bool due;
        bool shown;
    };
    // Reaching the limit makes the warning due, and showing it settles that filling, so neither
    // staying there nor going one above brings it back. Dropping to limit - 1 arms it again, and
    // the jump to limit + 1 is due although the count never stood at the limit itself.
    const std::vector<Step> steps = {
        {limit - 1, false, false}, {limit, true, true}, {limit, false, false},
        {limit + 1, false, false}, {limit - 1, false, false}, {limit + 1, true, false},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        penalty.Tombs(steps[i].tombs);
        EXPECT_EQ(notice.IsNotify("worldMap"), steps[i].due) << "step " << i;
        // Show() marks the warning as seen; asking IsNotify() alone must not be taken for showing
        // it.
        if (steps[i].shown) notice.Show();
    }
    EXPECT_EQ(notice.SceneActive(), std::vector<std::string>{"worldMap"});
}

// The confirmation offers confirm and cancel, the full warning only OK;
// confirming runs the callback, cancelling does not; the back key does
// not close either.
TEST(DeathPenaltyPopupsTest, TheWarningsButtonsFollowItsKind) {
    PenaltyWorld penalty;
    int confirmed = 0;
    auto& show = penalty.world.Get<features::ShowDeathPenaltyWarningPopupSignal>();
    show.Dispatch(features::DeathPenaltyWarningParameter([&confirmed] { ++confirmed; }, DeathPenaltyWarningType::ConfirmWarning));
    // The popup is not looked up until frames have passed after the signal.
    penalty.world.Frames(2);
    features::DeathPenaltyWarningPopup* popup = penalty.Shown<features::DeathPenaltyWarningPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->btnConfirm.Get()->ActiveSelf());
    EXPECT_TRUE(popup->btnCancel.Get()->ActiveSelf());
    EXPECT_FALSE(popup->btnOk.Get()->ActiveSelf());
    EXPECT_EQ(popup->GetHeadline(), "Death has a price here");
    auto* picture = platform::ui::parts::ComponentOf<features::DeathPenaltyNodeView>(popup->nodeView);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->Node()->IsDeathLocation()) << "the example node shows as a tombstone";
    // The back key is tried once the popup has finished opening, so that a popup still on its way
    // in cannot explain why it stayed.
    penalty.world.Opened();
    penalty.world.PressBack();
    EXPECT_NE(penalty.Shown<features::DeathPenaltyWarningPopup>(), nullptr);
    // Hiding through the base class closes the popup without going through Confirm(), so the
    // callback must not run.
    popup->BasePopup::Hide();
    EXPECT_EQ(confirmed, 0) << "cancelled";

    // The same popup object is used for the second kind, so the buttons and the headline left from
    // the first have to be set again.
    show.Dispatch(features::DeathPenaltyWarningParameter([&confirmed] { ++confirmed; }, DeathPenaltyWarningType::FullWarning));
    penalty.world.Frames(2);
    EXPECT_FALSE(popup->btnConfirm.Get()->ActiveSelf());
    EXPECT_TRUE(popup->btnOk.Get()->ActiveSelf());
    EXPECT_EQ(popup->GetHeadline(), "Every tombstone place is taken");
    // Both callbacks raise the same counter. It was 0 after the cancel, so 1 means that this
    // confirmation ran its callback once; it also closes the popup.
    popup->Confirm();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(penalty.Shown<features::DeathPenaltyWarningPopup>(), nullptr);
}

// Souls lost for good show as a tooltip, with the removed location's souls
// when there is one; no popup stays open.
TEST(DeathPenaltyPopupsTest, SoulsLostForGoodShowATooltipOnly) {
    PenaltyWorld penalty;
    userdata::HellModeData& hell = penalty.world.Hero().GetHellModeData();
    hell.AddDeathLocation(1, 0.0f, 2500);
    // Removing the location makes it the one remembered as last removed, and its 2500 souls are
    // what the tooltip names.
    hell.RemoveOldestDeathLocation();
    auto& show = penalty.world.Get<dungeon::ShowDungeonDeathPenaltyPopupSignal>();
    show.Dispatch(dungeon::DungeonDeathPenaltyPopupParameter{dungeon::DungeonDeathPenaltyType::LostForever});
    penalty.world.Frames(2);
    EXPECT_EQ(penalty.Shown<features::DungeonDeathPenaltyPopup>(), nullptr);
    // With the remembered location gone there is no amount to tell, so the second tooltip falls
    // back to the text without a number.
    hell.ClearLastestRemovedLocation();
    show.Dispatch(dungeon::DungeonDeathPenaltyPopupParameter{dungeon::DungeonDeathPenaltyType::LostForever});
    EXPECT_EQ(penalty.tooltips, (std::vector<std::string>{"2,500 souls were lost for good", "Souls were lost for good"}));
}

}  // namespace GAME_FILE_LOCAL
