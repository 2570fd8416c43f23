#include "app/input/HeroControls.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ui/KeyboardPad.h"

namespace app {
namespace GAME_FILE_LOCAL {

using platform::engine::KeyCode;

// With the shipped key bindings: the pad's bound buttons and the move keys
// are the hero's controls, whose actions a record keeps as battle input;
// the potion (bound outside the pad's layout), the pad's auto-play switch
// (not bound), Escape and unbound keys are not.
TEST(HeroControls, ThePadsKeysAndTouchesAreTheHeros) {
    const HeroControls controls(
        platform::ui::KeyBindings::Load(std::filesystem::path(GAME_SOURCE_DIR) / "data" / "ui" / "keybindings.json"));
    struct Case {
        KeyCode key;
        bool steers;
    };
    const Case keys[] = {
        {KeyCode::J, true},          {KeyCode::U, true},         {KeyCode::M, true},     {KeyCode::A, true},
        {KeyCode::D, true},          {KeyCode::UpArrow, true},   {KeyCode::S, true},     {KeyCode::P, false},
        {KeyCode::Escape, false},    {KeyCode::Space, false},    {KeyCode::Alpha1, false}, {KeyCode::None, false},
    };
    for (const Case& c : keys) EXPECT_EQ(controls.Steers(c.key), c.steers) << platform::engine::KeyCodeName(c.key);
    const std::string pad = "UI_Camera1/DungeonInterfaceView/InputContainer/UserButtonInputLayout/";
    EXPECT_TRUE(controls.Holds(pad + "Skill1/ButtonSkillView"));
    EXPECT_TRUE(controls.Holds(pad + "JoyStick"));
    EXPECT_FALSE(controls.Holds(pad + "AutoPlay"));
    EXPECT_FALSE(controls.Holds(pad + "Skill10")) << "not inside Skill1";
    EXPECT_FALSE(controls.Holds("UI_Camera1/DungeonInterfaceView/InputContainer/HpPotionView"));
    EXPECT_FALSE(controls.Holds("UI_Camera1/DungeonPausePopup/Continue"));
    const std::string duelPad = "UI_Camera1/ArenaInterfaceView/InputContainer/UserButtonInputLayout/";
    EXPECT_TRUE(controls.Holds(duelPad + "Attack")) << "the duel's interface holds the same pad";
    EXPECT_TRUE(controls.Holds(duelPad + "JoyStick"));
    EXPECT_FALSE(controls.Holds("UI_Camera1/ArenaInterfaceView/Top/Pause"));
}

TEST(HeroControls, WithoutAPadNothingIsTheHeros) {
    const HeroControls none;
    EXPECT_FALSE(none.Steers(KeyCode::D));
    EXPECT_FALSE(none.Holds("UI/Pad/Attack"));
    platform::ui::KeyBindings buttonsOnly;
    buttonsOnly.buttons.push_back({KeyCode::J, "UI/Pad/Attack"});
    EXPECT_FALSE(HeroControls(buttonsOnly).Steers(KeyCode::J)) << "no joystick: no pad layout";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace app
