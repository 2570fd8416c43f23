/*
 * Runs the whole game headless with scripted input, to check what the player's settings do in the
 * run where they change and in the next one. A test writes its input script into a temporary
 * folder, passes it to a run and copies what it needs out of the scene in a callback made each
 * frame; the assertions follow once the run has returned. That folder is also the game's data
 * folder, so a second run on it starts from what the first one stored, and the order of the runs
 * matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "av/localization/Localization.h"
#include "core/Service.h"
#include "helpers/PlayerPrefsX.h"
#include "main/game/GameOptions.h"
#include "main/game/GameRun.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiEventSystem.h"
#include "support/main/GameInProcess.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

const std::filesystem::path kContent = std::filesystem::path(GAME_SOURCE_DIR) / "data";
constexpr const char* kSettings = "UI_Camera2/SettingPopup";
constexpr const char* kPause = "UI_Camera3/DungeonPausePopup";

// The arguments are taken by value because the common ones are appended to them. A refused
// argument is recorded with EXPECT, as ASSERT cannot be used in a function that returns a value.
int RunGame(const std::filesystem::path& dataDir, std::vector<std::string> arguments, const app_main::FrameWatch& watch) {
    // Straight into node 1, past the hub and the world map.
    arguments.insert(arguments.end(), {"--node", "1", "--headless", "--fast", "--data-dir", dataDir.string()});
    const app_main::ParsedOptions parsed = app_main::ParseGameOptions(arguments);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    std::ostringstream out;
    // The game's error output is captured and dropped. The capture has to end before the next run,
    // because GoogleTest allows one stderr capture at a time.
    testing::internal::CaptureStderr();
    const int status = app_main::RunGame(parsed.options, kContent, out, watch);
    testing::internal::GetCapturedStderr();
    return status;
}

// An object that does not exist counts as hidden, just like one that is inactive itself or under
// an inactive parent, so a popup may be asked about before it was ever built.
bool Shown(const platform::engine::Scene& scene, const char* path) {
    const platform::engine::SceneObject* object = platform::ui::FindByPath(scene, path);
    return object != nullptr && object->ActiveInHierarchy();
}

// The player pauses the battle with Escape, opens the settings from the
// pause popup, mutes the music and closes the settings with Escape, which
// brings the pause popup back; the muted music is there at the next start.
TEST(SettingsInTheRunningGameTest, TheBattlesPauseOpensTheSettingsAndASwitchSurvivesARestart) {
    test_support::TempFolder data;
    const auto script = data.Path() / "settings.jsonl";
    std::ofstream(script) << "{\"tick\": 400, \"key\": \"Escape\", \"down\": true}\n"
                             "{\"tick\": 401, \"key\": \"Escape\", \"down\": false}\n"
                             "{\"tick\": 440, \"tap\": \"UI_Camera3/DungeonPausePopup/Panel/Setting\"}\n"
                             "{\"tick\": 480, \"tap\": \"UI_Camera2/SettingPopup/Panel/Music\"}\n"
                             "{\"tick\": 520, \"key\": \"Escape\", \"down\": true}\n"
                             "{\"tick\": 521, \"key\": \"Escape\", \"down\": false}\n";
    // These start at values that fail their checks, so a run that ends before the frames sampled
    // below cannot pass.
    int frame = 0;
    bool settingsShown = false;
    std::string musicLabel;
    bool settingsClosed = false;
    bool pauseBack = false;
    auto watch = [&](platform::engine::Scene& scene) {
        ++frame;
        // Frame 500 falls between the tap on the music switch at tick 480 and the Escape at tick
        // 520: the switch has changed and the popup is still open.
        if (frame == 500) {
            settingsShown = Shown(scene, kSettings);
            const auto* label = platform::ui::FindByPath(scene, "UI_Camera2/SettingPopup/Panel/Music/Label");
            musicLabel = label ? label->GetComponent<platform::ui::Label>()->text : "";
        }
        // Some 40 frames after the second Escape, both popups are read in the same frame, so the
        // settings must be gone while the pause popup is up.
        if (frame == 560) {
            settingsClosed = !Shown(scene, kSettings);
            pauseBack = Shown(scene, kPause);
        }
    };
    ASSERT_EQ(RunGame(data.Path(), {"--manual", "--frames", "600", "--script", script.string()}, watch), 0);
    EXPECT_TRUE(settingsShown);
    EXPECT_EQ(musicLabel, "Off");
    EXPECT_TRUE(settingsClosed) << "Escape closes the settings";
    EXPECT_TRUE(pauseBack) << "closing the settings brings the pause popup back";

    // The next start reads the switch from the device's preferences.
    bool mutedAtStart = false;
    // This run gets the same data folder but no script, so nothing in it taps the switch.
    ASSERT_EQ(RunGame(data.Path(), {"--manual", "--frames", "2"},
                  [&](platform::engine::Scene&) {
                      mutedAtStart = helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::MUTE_MUSIC);
                  }),
              0);
    EXPECT_TRUE(mutedAtStart);
}

// A picture of the settings over the paused battle.
TEST(SettingsInTheRunningGameTest, TheSettingsAreDrawnOverThePausedBattle) {
    test_support::TempFolder data;
    const auto script = data.Path() / "settings.jsonl";
    std::ofstream(script) << "{\"tick\": 400, \"key\": \"Escape\", \"down\": true}\n"
                             "{\"tick\": 401, \"key\": \"Escape\", \"down\": false}\n"
                             "{\"tick\": 440, \"tap\": \"UI_Camera3/DungeonPausePopup/Panel/Setting\"}\n";
    const auto png = data.Path() / "settings.png";
    // The script ends with the settings open, and the 500 frames leave about 60 after the last
    // tap. No frame callback is needed, since the check is made on the picture.
    ASSERT_EQ(RunGame(data.Path(), {"--manual", "--frames", "500", "--script", script.string(), "--screenshot", png.string()},
                  {}),
              0);
    std::string error;
    const auto picture = test_support::PngPicture::Read(png, &error);
    ASSERT_TRUE(picture) << error;
    // The settings' panel colour (1F2937) is on the picture.
    bool panel = false;
    // Every fourth pixel of every fourth row is enough to hit a plain area at least four pixels
    // wide and high, and both loops stop at the first match. The three channels must match
    // exactly, so a blended shade of the colour does not count.
    for (int y = 0; y < picture->Height() && !panel; y += 4)
        for (int x = 0; x < picture->Width() && !panel; x += 4) {
            const auto pixel = picture->At(x, y);
            panel = pixel[0] == 0x1F && pixel[1] == 0x29 && pixel[2] == 0x37;
        }
    EXPECT_TRUE(panel);
}

// Empty text stands for a missing object, an inactive one or one without a label, which lets
// callers treat it as nothing on screen.
std::string LabelText(const platform::engine::Scene& scene, const char* path) {
    const platform::engine::SceneObject* object = platform::ui::FindByPath(scene, path);
    const auto* label = object != nullptr && object->ActiveInHierarchy() ? object->GetComponent<platform::ui::Label>() : nullptr;
    return label != nullptr ? label->text : std::string();
}

std::string CurrentLanguage() {
    const auto texts = core::Service::Get<av::Localization>();
    return texts ? texts->CurrentLanguage() : std::string();
}

// From the battle's pause the player opens the settings and the language
// list, picks French, closes the list and agrees to go to the title: the
// title speaks French, and so does the next start.
TEST(SettingsInTheRunningGameTest, APickedLanguageShowsAtTheTitleAndAtTheNextStart) {
    test_support::TempFolder data;
    const auto script = data.Path() / "language.jsonl";
    std::ofstream(script) << "{\"tick\": 400, \"key\": \"Escape\", \"down\": true}\n"
                             "{\"tick\": 401, \"key\": \"Escape\", \"down\": false}\n"
                             "{\"tick\": 440, \"tap\": \"UI_Camera3/DungeonPausePopup/Panel/Setting\"}\n"
                             "{\"tick\": 480, \"tap\": \"UI_Camera2/SettingPopup/Panel/LanguageButton\"}\n"
                             "{\"tick\": 520, \"tap\": \"UI_Camera2/ChangeLanguagePopup/Panel/Languages/French\"}\n"
                             "{\"tick\": 560, \"key\": \"Escape\", \"down\": true}\n"
                             "{\"tick\": 561, \"key\": \"Escape\", \"down\": false}\n"
                             "{\"tick\": 600, \"tap\": \"UI_Camera3/ConfirmPopup/Panel/Right\"}\n";
    int frame = 0;
    std::string languageBeforeTitle;
    std::string confirmText;
    std::vector<std::string> titleTexts;
    auto watch = [&](platform::engine::Scene& scene) {
        ++frame;
        // Frame 590 lies after the Escape at tick 560 that closes the list and before the tap at
        // tick 600 that agrees, so French is already picked while the question is still waiting.
        if (frame == 590) {
            languageBeforeTitle = CurrentLanguage();
            confirmText = LabelText(scene, "UI_Camera3/ConfirmPopup/Panel/Content");
        }
        // Counting from after frame 600 keeps out the title the run began with. Only changes are
        // kept: the texts A, A, empty, B are stored as A, B, so the last entry is the last text
        // the title showed.
        if (frame > 600) {
            const std::string text = LabelText(scene, "UI_Camera/TitleSceneView/Text");
            if (!text.empty() && (titleTexts.empty() || titleTexts.back() != text)) titleTexts.push_back(text);
        }
    };
    ASSERT_EQ(RunGame(data.Path(), {"--manual", "--frames", "800", "--script", script.string()}, watch), 0);
    EXPECT_EQ(languageBeforeTitle, "English") << "outside the title the choice waits for it";
    EXPECT_EQ(confirmText, "The new language is applied when the game returns to the title screen. Go there now?");
    // This has to be an ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(titleTexts.empty()) << "the game went back to the title";
    EXPECT_EQ(titleTexts.back(), "Touchez pour jouer");

    std::string languageAtStart;
    std::string stored;
    // Both values are overwritten each frame, so the last frame's are checked: one is the language
    // in use, the other the stored preference.
    ASSERT_EQ(RunGame(data.Path(), {"--manual", "--frames", "200"},
                      [&](platform::engine::Scene&) {
                          languageAtStart = CurrentLanguage();
                          stored = helpers::PlayerPrefsX::GetString(helpers::PlayerPrefsX::CACHE_CHANGE_LANGUAGE);
                      }),
              0);
    EXPECT_EQ(languageAtStart, "French");
    EXPECT_EQ(stored, "French");
}

// From the hub the player switches the music off in the settings and quits
// through the hub's quit dialog (the end-to-end scripts): the next start
// shows the switch off and starts the sound with the music muted, the
// sound effects left on.
TEST(SettingsInTheRunningGameTest, TheMusicSwitchedOffAtTheHubIsOffAndMutedAtTheNextStart) {
    const std::filesystem::path scripts = std::filesystem::path(GAME_SOURCE_DIR) / "tests" / "e2e";
    test_support::TempFolder data;
    // The three runs build on one another in one folder, so a failed one ends the test.
    ASSERT_EQ(test_support::PlayTheFirstBattle(data.Path()).status, 0);
    const test_support::GamePlayed quit = test_support::PlayGame(data.Path(), {"--script", (scripts / "music-off.jsonl").string()});
    ASSERT_EQ(quit.status, 0) << quit.out;
    EXPECT_NE(quit.out.find("Sound: music off, sound effects on\n"), std::string::npos) << quit.out;

    const test_support::GamePlayed next =
        test_support::PlayGame(data.Path(), {"--script", (scripts / "next-start" / "music-off.jsonl").string()});
    ASSERT_EQ(next.status, 0) << next.out;
    EXPECT_NE(next.out.find("Sound: music off, sound effects on\n"), std::string::npos) << next.out;
}

}  // namespace GAME_FILE_LOCAL
