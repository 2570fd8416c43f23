/*
 * Checks the developer key against a real rune choice popup in a test world, reading the outcome
 * from the popup's countdown label. Each step sets the key state, passes it to PressDeveloperKeys
 * and lets one frame run so that the label is up to date.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/dungeon/arena/ArenaConfig.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/setup/PopupCameraObject.h"
#include "features/arena/ui/SelectArenaRunePopup.h"
#include "main/game/DeveloperKeys.h"
#include "platform/engine/Input.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "support/ui/ShellWorld.h"

namespace GAME_FILE_LOCAL {

config::ArenaRuneInfo KeyTestRune(const char* type) {
    config::ArenaRuneInfo rune;
    rune.runeType = type;
    rune.runePower = 0.2;
    rune.runeDuration = 15;
    rune.icon = "rune_power";
    return rune;
}

#ifdef GAME_DEVELOPER_TOOLS
// Key A reaches the duel's rune choice from the game's frame: pressed, a new
// countdown; held or not pressed, the countdown runs on.
TEST(DeveloperKeys, KeyAOffersTheRuneChoiceAgainOnlyWhenItGoesDown) {
    ui_test::ShellWorld world;
    auto& object = dungeon::InstantiateUnderPopupCamera(world.Scene(), world.Get<core::ResourcesLoader>(),
                                                        helpers::PopupCamera::UI_1,
                                                        features::SelectArenaRunePopup::kTemplatePath);
    auto* popup = object.GetComponent<features::SelectArenaRunePopup>();
    ASSERT_NE(popup, nullptr);
    popup->runeTable = {KeyTestRune("POWER"), KeyTestRune("ARCANE"), KeyTestRune("HASTE"), KeyTestRune("HEALTH")};
    // Longer than any wait below, so the popup never gets to choose a rune by itself.
    popup->timeToAutoSelectRune = 10;
    std::vector<std::string> picks;
    popup->Show([&picks](const config::ArenaRuneInfo& rune) { picks.push_back(rune.runeType); });
    const auto countdown = [popup] { return platform::ui::parts::TextOf(popup->lb_time); };

    world.Seconds(4.0f);
    // One input serves the whole test and no key is ever released, which is what makes A a held
    // key in the last step.
    platform::engine::Input input;
    input.SetKey(platform::engine::KeyCode::D, true);
    app_main::PressDeveloperKeys(world.Scene(), input);
    world.Frames(1);
    // 10 s less 4 s and a frame leaves just under 6 s, which the label shows as 5.
    EXPECT_EQ(countdown(), "5") << "another key offers nothing";

    input.SetKey(platform::engine::KeyCode::A, true);
    app_main::PressDeveloperKeys(world.Scene(), input);
    world.Frames(1);
    EXPECT_EQ(countdown(), "10");

    world.Seconds(2.0f);
    // Begins a new tick with A still down, so its press belongs to the tick before. Without this
    // the key would still count as newly pressed.
    input.BeginTick();
    app_main::PressDeveloperKeys(world.Scene(), input);
    world.Frames(1);
    // The count goes on from the restart at 10, less 2 s and a frame; a second offer would have
    // put it back to 10.
    EXPECT_EQ(countdown(), "7") << "a held key offers once";
    // Offering the choice again must not pick a rune on the way.
    EXPECT_TRUE(picks.empty());
}
#endif

}  // namespace GAME_FILE_LOCAL
