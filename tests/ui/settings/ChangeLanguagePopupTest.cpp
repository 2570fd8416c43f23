/*
 * Drives the language list through taps on a running shell, from opening it over the settings to
 * the stored choice. The scene name is set before the settings open, because it decides how a
 * choice is treated: under "TitleScene" the language changes at once, under "Main" the choice is
 * stored and closing the list offers the title. Listeners registered in SetUp count title loads
 * and change notices, so the tests see those effects as signals beside the shown texts.
 */
#include "ui/settings/ChangeLanguagePopup.h"

#include <gtest/gtest.h>

#include <string>

#include "av/localization/LanguageSignals.h"
#include "av/localization/Localization.h"
#include "core/Service.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/ui/TestDriver.h"
#include "services/startup/StartUpSignals.h"
#include "services/state/PlayState.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"
#include "support/ui/ShellWorld.h"

namespace GAME_FILE_LOCAL {

using helpers::PlayerPrefsX;
using ui_test::ShellWorld;

constexpr const char* kSettings = "UI_Camera2/SettingPopup";
constexpr const char* kPopup = "UI_Camera2/ChangeLanguagePopup";
constexpr const char* kConfirm = "UI_Camera3/ConfirmPopup";

// Gives the path of a language's row, to which the tests add a part: Row("French") + "/Selected"
// is "UI_Camera2/ChangeLanguagePopup/Panel/Languages/French/Selected".
std::string Row(const char* language) { return std::string(kPopup) + "/Panel/Languages/" + language; }

// The shell with the settings open in a scene, and a count of the trips to
// the title and of the language-change notices.
class ChangeLanguagePopupTest : public testing::Test {
protected:
    void SetUp() override {
        world.Get<app::LoadTitleSceneSignal>().AddListener([this] { ++titleLoads; });
        world.Get<av::OnChangeLanguageSignal>().AddListener([this] { ++changeNotices; });
    }

    // Reaches the list the way a player does, through the settings' language button. Opened()
    // follows both popups, so the settings are up before their button is tapped and the list is up
    // when the test goes on.
    void OpenIn(const char* scene) {
        app::PlayState()->SetCurrentScene(scene);
        world.Get<dungeon::ShowSettingPopupSignal>().Dispatch([this] { ++settingsClosed; });
        world.Opened();
        Tap(std::string(kSettings) + "/Panel/LanguageButton");
        world.Opened();
    }
    // The two frames let the tap take effect before the caller checks anything; the path in the
    // message tells which control could not be tapped.
    void Tap(const std::string& path) {
        ASSERT_TRUE(world.Driver().Tap(path)) << path;
        world.Frames(2);
    }
    std::string Language() { return core::Service::Get<av::Localization>()->CurrentLanguage(); }
    std::string Text(const std::string& path) { return world.Driver().Text(path); }

    ShellWorld world;
    int titleLoads = 0;
    int changeNotices = 0;
    int settingsClosed = 0;
};

TEST_F(ChangeLanguagePopupTest, ListsTheShippedLanguagesWithTheCurrentOneMarked) {
    OpenIn("Main");
    ASSERT_TRUE(world.IsShown(kPopup));
    EXPECT_EQ(Text(Row("English") + "/Label"), "English");
    EXPECT_EQ(Text(Row("French") + "/Label"), "Français");
    EXPECT_TRUE(world.IsShown(Row("English") + "/Selected"));
    EXPECT_FALSE(world.IsShown(Row("French") + "/Selected"));
}

// In the title the choice is applied at once: the settings come back with
// their texts in the new language and the callback they were opened with.
TEST_F(ChangeLanguagePopupTest, InTheTitleAChoiceChangesTheTextsAtOnce) {
    OpenIn("TitleScene");
    Tap(Row("French"));
    EXPECT_EQ(Language(), "French");
    EXPECT_EQ(PlayerPrefsX::GetString(PlayerPrefsX::CACHE_CHANGE_LANGUAGE), "French");
    EXPECT_EQ(changeNotices, 1);
    // The language, the preference and the notice are already settled after the tap's own frames.
    // The popups are given their opening time first, since the settings come back in place of the
    // list.
    world.Opened();
    EXPECT_FALSE(world.IsShown(kPopup));
    ASSERT_TRUE(world.IsShown(kSettings));
    EXPECT_EQ(Text(std::string(kSettings) + "/Panel/Title"), "Réglages");
    EXPECT_EQ(Text(std::string(kSettings) + "/Panel/Language"), "Français");
    EXPECT_EQ(Text(std::string(kSettings) + "/Panel/LanguageButton/Label"), "Langue");
    EXPECT_EQ(titleLoads, 0);
    // Swapping the list for the settings must not count as closing them: the count stays 0 until
    // Close is tapped below.
    EXPECT_EQ(settingsClosed, 0);
    Tap(std::string(kSettings) + "/Panel/Close");
    EXPECT_EQ(settingsClosed, 1) << "the settings keep the callback they were opened with";
}

// Elsewhere the choice is kept for the title; closing offers to go there.
TEST_F(ChangeLanguagePopupTest, ElsewhereClosingAfterAChoiceOffersTheTitle) {
    // The answer is also the name of the confirmation's button: "Right" accepts and sends one
    // title load, "Left" declines and sends none.
    struct Case {
        const char* answer;
        int titleLoads;
    };
    for (const Case& c : {Case{"Right", 1}, Case{"Left", 0}}) {
        SCOPED_TRACE(c.answer);
        // Both answers run in the same shell, so the count and the stored choice are put back
        // first. Without that the "Left" round would start with the title load and the "French"
        // left by the "Right" round.
        titleLoads = 0;
        PlayerPrefsX::SetString(PlayerPrefsX::CACHE_CHANGE_LANGUAGE, "");
        OpenIn("Main");
        Tap(Row("French"));
        EXPECT_TRUE(world.IsShown(Row("French") + "/Selected"));
        EXPECT_FALSE(world.IsShown(Row("English") + "/Selected"));
        EXPECT_EQ(Language(), "English") << "applied only at the title";
        EXPECT_EQ(PlayerPrefsX::GetString(PlayerPrefsX::CACHE_CHANGE_LANGUAGE), "French");
        world.PressBack();
        world.Opened();
        EXPECT_FALSE(world.IsShown(kPopup));
        ASSERT_TRUE(world.IsShown(kConfirm));
        EXPECT_EQ(Text(std::string(kConfirm) + "/Panel/Content"),
                  "The new language is applied when the game returns to the title screen. Go there now?");
        Tap(std::string(kConfirm) + "/Panel/" + c.answer);
        EXPECT_EQ(titleLoads, c.titleLoads);
        EXPECT_EQ(PlayerPrefsX::GetString(PlayerPrefsX::CACHE_CHANGE_LANGUAGE), "French") << "the choice is kept";
        // Closes the settings so that the next round's OpenIn starts without them.
        Tap(std::string(kSettings) + "/Panel/Close");
    }
}

TEST_F(ChangeLanguagePopupTest, ClosingWithoutAChangeAsksNothing) {
    OpenIn("Main");
    // English is the current language, so tapping its row is a choice without a change, and Close
    // leads straight back to the settings.
    Tap(Row("English"));
    Tap(std::string(kPopup) + "/Panel/Close");
    // Gives a confirmation the time to appear, so that its absence below means something.
    world.Opened();
    EXPECT_FALSE(world.IsShown(kPopup));
    EXPECT_FALSE(world.IsShown(kConfirm));
    EXPECT_TRUE(world.IsShown(kSettings));
}

TEST_F(ChangeLanguagePopupTest, IsDrawnOverTheSettings) {
    OpenIn("Main");
    // IsShown does not tell which popup lies on top, so the order is checked in a saved picture of
    // the screen.
    test_support::TempFolder folder;
    const auto file = folder.Path() / "language.png";
    world.SavePng(file);
    std::string error;
    const auto picture = test_support::PngPicture::Read(file, &error);
    ASSERT_TRUE(picture) << error;
    // The list's panel colour is drawn over the darkened settings.
    EXPECT_TRUE(picture->Shows(0x1F, 0x29, 0x37, 0, test_support::PngPicture::Box{420, 160, 860, 560}));
}

}  // namespace GAME_FILE_LOCAL
