/*
 * Opens the controls page in a test world and checks which layout it shows, what a tap on its form
 * and style buttons changes, and how the preview pad is filled. The hero is prepared first, then
 * the show signal is sent and the popup is looked up in the scene by its path. Taps go through the
 * test driver, and the results are read from the popup, from the hero's record and from the signal
 * the popup sends.
 */
#include "features/heroroster/skills/ui/ControlLayoutPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/heroes/SkillDataUtils.h"
#include "dungeon/ui/controls/ButtonSkillView.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/TouchArea.h"
#include "services/heroroster/HeroRosterSignals.h"
#include "features/heroroster/skills/SkillSignals.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"

namespace GAME_FILE_LOCAL {

using features::ControlLayoutPopup;

// Serves as the lookup path, as the start of the button paths and for the check that the page has
// closed.
constexpr const char* kPopup = "UI_Camera3/ControlLayoutPopup";
constexpr int32_t kLevel10Exp = 10750;

// An empty handle counts as off, and so does a part that is active itself but sits under an
// inactive parent.
bool IsOn(const platform::engine::ObjectHandle& part) {
    const platform::engine::SceneObject* object = part.Get();
    return object != nullptr && object->ActiveInHierarchy();
}

// The shipped controls page over the shipped layouts (1: form 0 style 0,
// 2: form 1 style 0, 3: form 0 style 1, 4: form 1 style 1; 2 when the hero
// chose none) for a level-10 hero of group 1.
class ControlLayoutPopupTest : public testing::Test {
protected:
    // The order matters: new skill records replace the old ones, so the layout and the equipped
    // skills are written after them, and the whole hero is ready before the signal opens the page.
    // A stored layout of 0 means that none is written.
    ControlLayoutPopup& Open(std::vector<int32_t> equipped, int32_t storedLayout = 0) {
        world.Hero().SetExp(kLevel10Exp);
        world.Hero().SetSkillData(std::make_unique<userdata::CharacterSkillData>());
        if (storedLayout != 0) world.Hero().GetCharacterSkillData()->SetControllerLayoutId(storedLayout);
        config::SkillDataUtils::GetSkillEquippedData(world.Hero(), userdata::Preset::PVE).listActiveSkillEquipped =
            std::move(equipped);
        world.Get<features::ShowControlLayoutPopupSignal>().Dispatch();
        world.Opened();
        platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), kPopup);
        // A function that returns a value cannot use ASSERT_NE, so the check does not stop the
        // test by itself.
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<ControlLayoutPopup>();
    }
    // Buttons already marked as destroyed are skipped, so that after a flip the pad it replaced is
    // not counted. The pointers own nothing and should be fetched again after each flip.
    std::vector<dungeon::ButtonSkillView*> Buttons(ControlLayoutPopup& popup) {
        std::vector<dungeon::ButtonSkillView*> buttons;
        for (const auto& button :
             platform::engine::ComponentsInChildren<dungeon::ButtonSkillView>(*popup.LayoutView()->controllerContainer.Get()))
            if (!button->Owner().IsDestroyed()) buttons.push_back(button.get());
        return buttons;
    }
    int32_t StoredLayout() { return world.Hero().GetCharacterSkillData()->GetControllerLayoutId(0); }

    ui_test::ShellWorld world;
};

TEST_F(ControlLayoutPopupTest, EachFlipLoadsAndStoresTheLayoutOfTheNewFormOrStyle) {
    ControlLayoutPopup& popup = Open({1001, 1002, 1003});
    ASSERT_NE(popup.currentLayout, nullptr);
    EXPECT_EQ(popup.currentLayout->id, 2);
    EXPECT_EQ(popup.currentForm, 1);
    EXPECT_EQ(popup.currentStyle, 0);
    std::vector<int32_t> sent;
    // Added once the page is open, so the list holds what the taps send.
    world.Get<features::ChangeControllerLayoutSignal>().AddListener([&](int32_t id) { sent.push_back(id); });
    struct Flip {
        const char* button;
        int32_t id;
        int32_t form;
    };
    // Starting from layout 2, Form leads to 1 and back to 2, then Style leads to 4 and back to 2.
    // A flip changes one of the two values and keeps the other: from form 1 style 0, Style gives
    // form 1 style 1, which is layout 4.
    for (const Flip flip : {Flip{"Form", 1, 0}, Flip{"Form", 2, 1}, Flip{"Style", 4, 1}, Flip{"Style", 2, 1}}) {
        SCOPED_TRACE(std::string(flip.button) + " to " + std::to_string(flip.id));
        ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/Panel/" + flip.button));
        EXPECT_EQ(popup.currentLayout->id, flip.id);
        EXPECT_EQ(popup.currentForm, flip.form);
        EXPECT_EQ(StoredLayout(), flip.id);
        // The mark of the form shown, only.
        ASSERT_EQ(popup.LayoutView()->objCurrent.size(), 2u);
        EXPECT_EQ(IsOn(popup.LayoutView()->objCurrent[0]), flip.form == 0);
        EXPECT_EQ(IsOn(popup.LayoutView()->objCurrent[1]), flip.form == 1);
        // The picture is made anew: one pad of six buttons.
        EXPECT_EQ(Buttons(popup).size(), 6u);
    }
    EXPECT_EQ(sent, (std::vector<int32_t>{1, 2, 4, 2}));
    world.PressBack();
    // Gives the page time to close before it is looked for.
    world.Seconds(0.5f);
    EXPECT_FALSE(world.IsShown(kPopup));
}

// An unknown id is treated differently from a missing one: 99 gives layout 1, while a hero without
// a choice gets layout 2.
TEST_F(ControlLayoutPopupTest, AStoredIdNoLayoutHasShowsTheFirstLayout) {
    ControlLayoutPopup& popup = Open({1001}, 99);
    ASSERT_NE(popup.currentLayout, nullptr);
    EXPECT_EQ(popup.currentLayout->id, 1);
    EXPECT_EQ(popup.currentForm, 0);
    EXPECT_EQ(popup.currentStyle, 0);
}

// The skill left out leaves no gap: 1001 is third in the list and moves up to slot 2.
TEST_F(ControlLayoutPopupTest, ThePreviewShowsTheOpenEquippedSkillsLocksTheRestAndTakesNoTouch) {
    // 1006 opens at 15: a level-10 hero's pad leaves it out.
    ControlLayoutPopup& popup = Open({1002, 1006, 1001});
    const std::vector<dungeon::ButtonSkillView*> buttons = Buttons(popup);
    ASSERT_EQ(buttons.size(), 6u);
    struct Expected {
        int32_t slot;
        bool locked;
        const char* skill;
        const char* level;
    };
    // Slot 3 stays locked and reads Lv.5 although the hero is at level 10, because two skills are
    // left to place. A null level means that the label is not checked, and a locked slot's skill
    // is not compared either. The rows rely on the buttons being found in slot order.
    const std::vector<Expected> expected{
        {1, false, "1_1_1002", nullptr}, {2, false, "1_1_1001", nullptr}, {3, true, "", "Lv.5"},
        {4, true, "", "Lv.30"},          {5, true, "", nullptr},          {6, true, "", nullptr},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const dungeon::ButtonSkillView& button = *buttons[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(e.slot);
        EXPECT_EQ(button.slot, e.slot);
        EXPECT_EQ(button.isLock, e.locked);
        if (!e.locked) {
            EXPECT_EQ(button.skillId, e.skill);
        }
        if (e.level != nullptr) {
            EXPECT_EQ(platform::ui::parts::TextOf(button.lb_level), e.level);
        }
        EXPECT_FALSE(IsOn(button.widgetSilent));
        EXPECT_FALSE(button.Enabled()) << "the button runs no frame step";
        // A button can hold several touch areas, so each one found under it has to be off.
        for (const auto& area : platform::engine::ComponentsInChildren<platform::ui::TouchArea>(button.Owner()))
            EXPECT_FALSE(area->Enabled());
    }
}

}  // namespace GAME_FILE_LOCAL
