#include <gtest/gtest.h>

#include <string>

#include "app/hub/MainScenePopup.h"
#include "av/localization/LocalizationText.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "dungeon/ui/win/DungeonWinPopup.h"
#include "features/worldmap/NodeInfoPopup.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/render/OffscreenRenderDevice.h"
#include "platform/render/WorldDrawPass.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiDrawPass.h"
#include "platform/ui/UiEventSystem.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"
#include "ui/dialogs/ShellPopups.h"

namespace GAME_FILE_LOCAL {

// Ten seconds at most for the win effect to open the popup, then the
// stars' two seconds and a little.
constexpr int kEffectFrameLimit = 500;
constexpr int kWinFrames = 120;

std::string PathOf(const platform::engine::SceneObject& object) {
    std::string path = object.Name();
    for (const auto* above = object.Parent(); above != nullptr; above = above->Parent()) path = above->Name() + "/" + path;
    return path;
}

dungeon::DungeonWinPopup* ShownWinPopup(platform::inject::InjectionBinder& battle) {
    const auto bound = battle.TryGet<dungeon::PopupBinding<dungeon::DungeonWinPopup>>("");
    return bound ? bound->Get() : nullptr;
}

// The game's node 1 won through the battle's own signals, its popup shown.
class WonNodeOne {
public:
    WonNodeOne() { battle.RunToTheStart(); }

    dungeon::DungeonWinPopup* Win() {
        dungeon::DungeonContext* context = battle.Context();
        if (context == nullptr) return nullptr;
        platform::inject::InjectionBinder& binder = context->Injection();
        binder.Get<dungeon::DungeonWinSignal>()->Dispatch();
        // The adventure's win logic books the win and plays the win effect
        // (slow motion, the zoom), which ends in the popup.
        for (int i = 0; i < kEffectFrameLimit && ShownWinPopup(binder) == nullptr; ++i) battle.Frame();
        for (int i = 0; i < kWinFrames; ++i) battle.Frame();
        return ShownWinPopup(binder);
    }

    bool Tap(dungeon::DungeonWinPopup& popup, const std::string& path) {
        platform::engine::Scene& scene = popup.Owner().OwnerScene();
        platform::ui::UiEventSystem events{scene};
        const std::string at = PathOf(popup.Owner()) + "/";
        return platform::ui::TestDriver(scene, events, [this] { battle.Frame(); }).Tap(at + path);
    }

    app_test::NodeOneBattle battle;
};

// The game's battle of node 1 is won: the win popup shows the run's own
// figures, read off the screen as a player reads them, and a picture of the
// popup is written.
TEST(NodeOneWinPopupTest, AWonRunOfNodeOneShowsItsFiguresOnTheWinPopup) {
    test_support::LogCapture log;
    WonNodeOne won;
    ASSERT_TRUE(won.battle.Finished()) << log.Text();
    dungeon::DungeonWinPopup* popup = won.Win();
    ASSERT_NE(popup, nullptr) << log.Text();
    ASSERT_NE(popup->Parameter(), nullptr);
    const dungeon::DungeonWinParameter& run = *popup->Parameter();
    platform::engine::Scene& scene = won.battle.Scene();
    platform::ui::UiEventSystem events{scene};
    platform::ui::TestDriver driver(scene, events);
    const std::string at = PathOf(popup->Owner()) + "/";
    EXPECT_TRUE(driver.IsShown(at + "UserInfoContainer"));
    EXPECT_EQ(driver.Text(at + "UserInfoContainer/Name"), run.name);
    EXPECT_EQ(driver.Text(at + "UserInfoContainer/Time/Value"), helpers::TimeUtils::TimeToString(run.battleTime, false));
    EXPECT_EQ(driver.Text(at + "UserInfoContainer/Damage/Value"), std::to_string(run.damageTaken));
    EXPECT_EQ(driver.Text(at + "UserInfoContainer/Soul/Value"), std::to_string(run.soulCollected));
    EXPECT_EQ(driver.Text(at + "UserInfoContainer/Level").rfind(av::LocalizationText::LV() + " ", 0), 0u);
    int starsShown = 0;
    for (const char* star : {"Star1", "Star2", "Star3"})
        starsShown += driver.IsShown(at + "StarContainer/Stars/" + star) ? 1 : 0;
    EXPECT_EQ(starsShown, run.star);
    EXPECT_TRUE(driver.IsShown(at + "CommonButtons/Lobby"));
    EXPECT_TRUE(driver.IsShown(at + "RightBottom/AdventureWinButtonContainer/Row/Retry"));
    EXPECT_TRUE(driver.IsShown(at + "DungeonWinBonusRewardContainer")) << "the adventure offers the bonuses\n" << log.Text();

    test_support::TempFolder folder;
    auto device = platform::render::CreateOffscreenRenderDevice(1280, 720);
    ASSERT_TRUE(device.Ok()) << device.ErrorMessage();
    platform::render::WorldDrawPass worldPass;
    platform::ui::UiDrawPass interfacePass;
    platform::ui::DrawFrame(worldPass, interfacePass, scene, *device.Value());
    const auto file = folder.Path() / "node-one-win.png";
    ASSERT_TRUE(device.Value()->SavePng(file).Ok());
    const auto picture = test_support::PngPicture::Read(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->At(640, 360), (test_support::PngPicture::Rgba{0x11, 0x18, 0x27, 255})) << "the popup's panel";
}

// The lobby ends the battle for the main scene's hub; until the world map
// and the node's popup land, retry plays the node again.
TEST(NodeOneWinPopupTest, TheLobbyEndsTheBattleAndRetryPlaysTheNodeAgain) {
    {
        test_support::LogCapture log;
        WonNodeOne won;
        dungeon::DungeonWinPopup* popup = won.Win();
        ASSERT_NE(popup, nullptr) << log.Text();
        EXPECT_TRUE(won.Tap(*popup, "CommonButtons/Lobby"));
        // The main scene loads behind the loading screen for at least a second.
        for (int i = 0; i < 60; ++i) won.battle.Frame();
        EXPECT_EQ(won.battle.Context(), nullptr) << "the battle scene is gone\n" << log.Text();
        const auto* hub = ui::ShellPopup<ui::MainScenePopup>(won.battle.Application());
        EXPECT_TRUE(hub != nullptr && hub->Owner().ActiveInHierarchy()) << "the hub is shown\n" << log.Text();
    }
    {
        test_support::LogCapture log;
        WonNodeOne won;
        dungeon::DungeonWinPopup* popup = won.Win();
        ASSERT_NE(popup, nullptr) << log.Text();
        const platform::engine::ObjectHandle shown = popup->Owner().Handle();
        EXPECT_TRUE(won.Tap(*popup, "RightBottom/AdventureWinButtonContainer/Row/Retry"));
        // Retry opens the node's popup; its play enters the node again.
        const auto info = won.battle.Application().TryGet<dungeon::PopupBinding<features::NodeInfoPopup>>("");
        ASSERT_TRUE(info && info->Get() != nullptr) << log.Text();
        EXPECT_EQ(info->Get()->NodeId(), 1);
        info->Get()->Enter();
        // The old battle goes, then the new one loads behind the loading
        // screen for at least a second. (A new battle's context may sit where
        // the old one's did, so it is told apart by the gap between them.)
        bool oldBattleLeft = false;
        for (int i = 0; i < 120; ++i) {
            won.battle.Frame();
            if (won.battle.Context() == nullptr) oldBattleLeft = true;
            else if (oldBattleLeft) break;
        }
        ASSERT_TRUE(oldBattleLeft) << "the won battle was left\n" << log.Text();
        ASSERT_NE(won.battle.Context(), nullptr) << "a new battle of the node\n" << log.Text();
        EXPECT_FALSE(shown.Alive()) << "the old win popup went with its battle";
    }
}

}  // namespace GAME_FILE_LOCAL
