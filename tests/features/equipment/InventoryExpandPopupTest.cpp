/*
 * Drives the inventory expansion popup through its real buttons, slider and signals, and reads the
 * result from its labels. Each test opens it with a hero at a chosen expansion level, which fixes
 * how many of the 20 levels are left to buy. The popup only asks for an expansion; the hero's
 * stored level changes when the test sets it.
 */
#include "features/equipment/InventoryExpandPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/equipment/EquipmentSignals.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using features::InventoryExpandPopup;
using platform::ui::parts::TextOf;

constexpr const char* kPopup = "UI_Camera2/InventoryExpandPopup";

// The shipped popup over the shipped table (20 levels, 100 crystals each)
// for a hero at the given expansion level.
class InventoryExpandPopupTest : public testing::Test {
protected:
    // The hero's level is stored before the show signal goes out, so the popup finds it when it
    // opens. The call replaces the whole inventory, so anything a test put there earlier is gone.
    InventoryExpandPopup& Open(int32_t level) {
        world.Hero().SetInventoryData(std::make_unique<userdata::InventoryData>());
        world.Hero().GetInventoryData()->SetExpandLevel(level);
        world.Get<features::ShowInventoryExpandPopupSignal>().Dispatch();
        world.Opened();
        platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), kPopup);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<InventoryExpandPopup>();
    }
    bool Tap(const char* button) { return world.Driver().Tap(std::string(kPopup) + "/Panel/" + button); }
    // Joins the chosen count and its price into one string, such as "2 for [b]200[/b]", so a check
    // catches the two labels drifting apart.
    std::string Chosen(const InventoryExpandPopup& popup) const {
        return TextOf(popup.lb_currentValue) + " for " + TextOf(popup.lb_cost);
    }

    ui_test::ShellWorld world;
};

TEST_F(InventoryExpandPopupTest, PlusAndMinusStepOneLevelWithinWhatIsLeftAndPriceIt) {
    // Level 17 of 20 leaves 3 to choose, which sets the upper end of the steps below.
    InventoryExpandPopup& popup = Open(17);
    EXPECT_EQ(TextOf(popup.lb_expandLevel), "Expansion level 17/20");
    EXPECT_EQ(Chosen(popup), "0 for [b]0[/b]");
    struct Step {
        const char* button;
        const char* chosen;
    };
    // The first Minus and the fourth Plus are pressed at an end: the tap still lands, but the
    // choice stays at 0 or 3.
    for (const Step& step : {Step{"Minus", "0 for [b]0[/b]"}, Step{"Plus", "1 for [b]100[/b]"},
                             Step{"Plus", "2 for [b]200[/b]"}, Step{"Plus", "3 for [b]300[/b]"},
                             Step{"Plus", "3 for [b]300[/b]"}, Step{"Minus", "2 for [b]200[/b]"}}) {
        ASSERT_TRUE(Tap(step.button)) << step.button;
        EXPECT_EQ(Chosen(popup), step.chosen) << step.button;
    }
    // The slider itself picks the nearest level, halves going up.
    auto* slider = platform::ui::parts::ComponentOf<platform::ui::ScrollBar>(popup.scrollBar);
    ASSERT_NE(slider, nullptr);
    // Over 3 levels, 0.49 is 1.47 and picks 1, while 0.5 is 1.5 and picks 2.
    slider->SetValue(0.49f);
    EXPECT_EQ(Chosen(popup), "1 for [b]100[/b]");
    slider->SetValue(0.5f);
    EXPECT_EQ(Chosen(popup), "2 for [b]200[/b]");
}

TEST_F(InventoryExpandPopupTest, ExpandAsksForTheChoiceAndAPurchaseStartsAfresh) {
    std::vector<int32_t> asked;
    world.Get<features::ExpandInventorySignal>().AddListener([&](int32_t levels) { asked.push_back(levels); });
    InventoryExpandPopup& popup = Open(5);
    ASSERT_TRUE(Tap("Plus"));
    ASSERT_TRUE(Tap("Plus"));
    ASSERT_TRUE(Tap("Expand"));
    EXPECT_EQ(asked, std::vector<int32_t>{2});

    // The test plays the purchase itself: 5 plus the 2 asked for is 7. The level has to be stored
    // before the success signal, because the popup shows it again on that signal and sets the
    // choice back to 0.
    world.Hero().GetInventoryData()->SetExpandLevel(7);
    world.Get<features::OnExpandInventorySuccessSignal>().Dispatch();
    EXPECT_EQ(TextOf(popup.lb_expandLevel), "Expansion level 7/20");
    EXPECT_EQ(Chosen(popup), "0 for [b]0[/b]");
}

TEST_F(InventoryExpandPopupTest, AtTheMaximumNothingCanBeChosen) {
    InventoryExpandPopup& popup = Open(20);
    ASSERT_TRUE(Tap("Plus"));
    EXPECT_EQ(Chosen(popup), "0 for [b]0[/b]");
    EXPECT_EQ(TextOf(popup.lb_expandLevel), "Expansion level 20/20");
}

TEST_F(InventoryExpandPopupTest, CloseAndTheBackKeyHideIt) {
    // Both ways of closing run in the same world, so the second round also shows that a closed
    // popup can be opened again.
    for (const bool byBack : {false, true}) {
        SCOPED_TRACE(byBack ? "back key" : "close button");
        Open(0);
        ASSERT_TRUE(world.IsShown(kPopup));
        if (byBack)
            world.PressBack();
        else
            ASSERT_TRUE(Tap("Close"));
        world.Seconds(0.5f);
        EXPECT_FALSE(world.IsShown(kPopup));
    }
}

}  // namespace GAME_FILE_LOCAL
