/*
 * Checks the settings popup from its controls to what they leave behind: stored preferences, the
 * frame meter, a log line, a signal to the battle, the clipboard and the callback given at
 * opening. SetUp puts the account in the service locator and binds the device before a test calls
 * Open(), and tests that change the account or the remote defaults do so before opening too.
 * Controls are found by paths below the popup's panel, and `hidden` counts the runs of the
 * callback.
 */
#include "ui/settings/SettingPopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/shop/FirebaseRemoteConfigUtils.h"
#include "core/Service.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/Device.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/ui/TestDriver.h"
#include "services/dungeonui/DungeonUiSignals.h"
#include "services/state/PlayState.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"
#include "support/ui/ShellWorld.h"
#include "ui/settings/HUDFPS.h"
#include "ui/settings/SettingSignals.h"
#include "userdata/UserData.h"

namespace GAME_FILE_LOCAL {

using helpers::PlayerPrefsX;
using ui_test::ShellWorld;

constexpr const char* kPopup = "UI_Camera2/SettingPopup";
constexpr const char* kTooltipText = "UI_Camera4/TooltipPopup/Frame/Text";

// Takes a path below the panel, not just a name: At("Load/Label") is
// "UI_Camera2/SettingPopup/Panel/Load/Label".
std::string At(const char* part) { return std::string(kPopup) + "/Panel/" + part; }

// The game's shell with an account of one hero in the service locator, the
// device bound for the clipboard, and the settings popup opened with a
// callback that counts its runs.
class SettingPopupTest : public testing::Test {
protected:
    void SetUp() override {
        auto hero = std::make_unique<userdata::MainCharacterData>();
        hero->SetDisplayName("Mira");
        hero->groupId = 2;
        hero->SetTimeCreateCharacter(1700000000);
        account->AddCharacter(std::move(hero));
        // The test keeps its own pointer to this account: a cloud id set through `account` later
        // is expected to show up in the popup.
        core::Service::Set<userdata::UserData>(account);
        auto opened = platform::engine::PersistentFolder::Open(temp.Path());
        folder = std::move(opened).Value();
        // release() hands the opened device to a shared pointer, so that the binder and the test
        // can hold the same one. The test needs it to read back the clipboard the popup wrote to.
        device = std::shared_ptr<platform::engine::Device>(platform::engine::Device::Open(*folder).Value().release());
        world.Binder().Bind<platform::engine::Device>().ToValue(device);
        app::PlayState()->SetCurrentScene("Main");
    }
    // The locator is not part of the fixture, so the account is taken out again; otherwise a later
    // test could find this one's heroes.
    void TearDown() override { core::Service::Unset<userdata::UserData>(); }

    void Open() {
        world.Get<dungeon::ShowSettingPopupSignal>().Dispatch([this] { ++hidden; });
        world.Opened();
    }
    std::string Text(const char* part) { return world.Driver().Text(At(part)); }
    void Tap(const char* part) {
        ASSERT_TRUE(world.Driver().Tap(At(part))) << part;
        world.Frames(2);
    }

    // The order of these members matters, as they are destroyed from the bottom up: first the
    // shell with its bindings, then the test's hold on the device, then the folder the device was
    // opened on, and last the temporary folder below it.
    test_support::TempFolder temp;
    std::unique_ptr<platform::engine::PersistentFolder> folder;
    std::shared_ptr<platform::engine::Device> device;
    std::shared_ptr<userdata::UserData> account = std::make_shared<userdata::UserData>();
    ShellWorld world;
    int hidden = 0;
};

TEST_F(SettingPopupTest, AFreshInstallShowsEverythingOnButTheMeterAndNoCloudId) {
    Open();
    ASSERT_TRUE(world.IsShown(kPopup));
    EXPECT_EQ(Text("Music/Label"), "On");
    EXPECT_EQ(Text("Sound/Label"), "On");
    EXPECT_EQ(Text("Noti/Label"), "On");
    EXPECT_EQ(Text("Damage/Label"), "On");
    // The meter differs because of how the switches are stored. The other four keys mean mute or
    // disable, so an unset key reads "On"; FPS is stored directly, so unset reads "Off".
    EXPECT_EQ(Text("Fps/Label"), "Off");
    EXPECT_EQ(Text("Language"), "English");
    EXPECT_EQ(Text("UserId"), "Cloud id: N/A");
    EXPECT_EQ(Text("Version"), "Version:1.0.0");
    EXPECT_TRUE(world.IsShown(At("GiftCode"))) << "the gift codes are on by default";
    EXPECT_TRUE(world.IsShown(At("Load/Label")));
    EXPECT_FALSE(world.IsShown(At("Load/Cooldown")));
}

// The label expected after the first tap, when the stored value has become true: "Off" for the
// mute and disable keys, "On" for FPS.
struct SwitchCase {
    const char* button;
    std::string_view key;
    const char* labelAfter;
};

// Each switch stores its negation under its key and shows it; a second
// click puts it back.
TEST_F(SettingPopupTest, EachSwitchFlipsItsPreferenceAndItsLabel) {
    const SwitchCase cases[] = {
        {"Music", PlayerPrefsX::MUTE_MUSIC, "Off"},
        {"Sound", PlayerPrefsX::MUTE_SOUND, "Off"},
        {"Fps", PlayerPrefsX::FPS, "On"},
        {"Noti", PlayerPrefsX::DISABLE_NOTI, "Off"},
        {"Damage", PlayerPrefsX::DISABLE_DAMAGE_TEXT, "Off"},
    };
    Open();
    for (const SwitchCase& c : cases) {
        Tap(c.button);
        EXPECT_TRUE(PlayerPrefsX::GetBool(c.key)) << c.button;
        EXPECT_EQ(Text((std::string(c.button) + "/Label").c_str()), c.labelAfter) << c.button;
        // The second tap brings the key back to false, so a switch leaves nothing behind for the
        // next one in the list.
        Tap(c.button);
        EXPECT_FALSE(PlayerPrefsX::GetBool(c.key)) << c.button;
    }
}

TEST_F(SettingPopupTest, TheSwitchesTakeEffect) {
    test_support::LogCapture log;
    int damageTold = 0;
    world.Get<features::UpdateDisplayDamageTextSignal>().AddListener([&damageTold] { ++damageTold; });
    Open();
    Tap("Fps");
    const std::string meter = ui::HUDFPS::kLabelPath;
    EXPECT_TRUE(world.IsShown(meter));
    // The meter gets a second of frames to measure: 50 frames of 20 ms, hence 50.0.
    world.Seconds(1.0f);
    EXPECT_EQ(world.Driver().Text(meter), "FPS: 50.0") << "one frame every 20 ms";
    Tap("Fps");
    EXPECT_FALSE(world.IsShown(meter));

    Tap("Noti");
    // The capture began before the popup opened, so a count of 1 also shows that opening it with
    // notifications on logged no such line.
    EXPECT_EQ(log.Count("Local notifications: off"), 1);

    // The damage numbers are told to a running battle only.
    Tap("Damage");
    // The first tap, in "Main", flips the preference silently. The second, in "Dungeon", flips it
    // back and sends the signal, so switching in that direction is told as well.
    EXPECT_EQ(damageTold, 0);
    app::PlayState()->SetCurrentScene("Dungeon");
    Tap("Damage");
    EXPECT_EQ(damageTold, 1);
    app::PlayState()->SetCurrentScene("Main");
}

TEST_F(SettingPopupTest, TheGiftCodeButtonFollowsTheRemoteSwitchAtEachRefresh) {
    // The defaults are replaced before opening, so the popup already finds the gift codes off when
    // it first fills its controls.
    platform::json::OrderedMap<platform::cloud::RemoteConfig::DefaultValue> off;
    off.Set(config::FirebaseRemoteConfigUtils::GIFTCODE_ENABLE, false);
    world.Get<platform::cloud::RemoteConfig>().SetDefaults(off);
    Open();
    EXPECT_FALSE(world.IsShown(At("GiftCode")));
    // Tapping another switch refreshes the popup, and that refresh must not bring the gift code
    // button back.
    Tap("Music");
    EXPECT_FALSE(world.IsShown(At("GiftCode")));
}

TEST_F(SettingPopupTest, TheCloudIdShowsOnceTheAccountHasOne) {
    account->SetCirrusUID("u-42");
    Open();
    EXPECT_EQ(Text("UserId"), "Cloud id: u-42");
}

// The copy lists the heroes with their keys in their declared order, and
// reaches the clipboard only when the player asks.
TEST_F(SettingPopupTest, TheCopyButtonPutsTheHeroesOnTheClipboardInKeyOrder) {
    account->MainCharacterCollectDatas[0]->SetDeviceId("dev-1");
    account->SetCirrusUID("u-42");
    test_support::LogCapture log;
    Open();
    EXPECT_EQ(device->ClipboardText(), "");
    Tap("CopyUID");
    // The name, group and time come from the hero built in SetUp, "d" from the device id set
    // above. "f" is the account's cloud id, written into the hero's own entry.
    EXPECT_EQ(device->ClipboardText(), R"({"c":[{"n":"Mira","gid":2,"t":1700000000,"f":"u-42","d":"dev-1"}]})");
    EXPECT_EQ(world.Driver().Text(kTooltipText), "Your heroes' ids were copied");
    EXPECT_EQ(log.Count("u-42"), 0) << "ids never reach the log";
    // CopyText needs no open popup. An account without heroes still gives a complete object with
    // an empty list.
    EXPECT_EQ(ui::SettingPopup::CopyText(userdata::UserData{}), R"({"c":[]})");
}

TEST_F(SettingPopupTest, TheScreensNotInTheGameYetSayTheyAreComing) {
    // A further button name added here would run through the same steps, with three seconds
    // between two tooltips.
    for (const char* button : {"Control"}) {
        Open();
        Tap(button);
        EXPECT_EQ(world.Driver().Text(kTooltipText), "Coming soon") << button;
        world.Seconds(3.0f);
    }
}

// The close button and the back key run the callback once; the hide signal
// closes without it.
TEST_F(SettingPopupTest, ClosingRunsTheCallbackOnceUnlessTheHideSignalCloses) {
    Open();
    Tap("Close");
    EXPECT_FALSE(world.IsShown(kPopup));
    EXPECT_EQ(hidden, 1);

    // The count runs on through the three openings: 1 after the close button, 2 after the back
    // key, and still 2 after the hide signal.
    Open();
    world.PressBack();
    EXPECT_FALSE(world.IsShown(kPopup));
    EXPECT_EQ(hidden, 2);
    world.PressBack();
    EXPECT_EQ(hidden, 2) << "a closed popup runs nothing";

    Open();
    world.Get<ui::HideSettingPopupSIgnal>().Dispatch();
    world.Frames(1);
    EXPECT_FALSE(world.IsShown(kPopup));
    EXPECT_EQ(hidden, 2);
}

}  // namespace GAME_FILE_LOCAL
