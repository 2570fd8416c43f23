#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/DungeonLoseReason.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/signals/ControlSignals.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/ui/death/DungeonLosePopup.h"
#include "dungeon/ui/death/DungeonPausePopup.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

// Frames for a popup's entrance to play out.
constexpr int kEntranceFrames = 40;

std::string PathOf(const platform::engine::SceneObject& object) {
    std::string path = object.Name();
    for (const auto* above = object.Parent(); above != nullptr; above = above->Parent()) path = above->Name() + "/" + path;
    return path;
}

template <class Popup>
Popup* Shown(platform::inject::InjectionBinder& battle) {
    const auto bound = battle.TryGet<dungeon::PopupBinding<Popup>>("");
    return bound ? bound->Get() : nullptr;
}

// The game's node 1 with the screens the battle opens heard on the
// application's signals, as "shop <tab>", "first-time purchase",
// "equipment", "skill tree" and "settings".
class NodeOneScreens {
public:
    NodeOneScreens() {
        battle.RunToTheStart();
        if (battle.Context() == nullptr) return;
        platform::inject::InjectionBinder& binder = battle.Context()->Injection();
        binder.Get<dungeon::ShowShopPopupSignal>()->AddListener([this](dungeon::ShopTabType tab) {
            opened.push_back(tab == dungeon::ShopTabType::Booster ? "shop boosters" : "shop limited time");
        });
        binder.Get<dungeon::ShowSkillTreePopupSignal>()->AddListener([this] { opened.push_back("skill tree"); });
        // The first top-up, equipment and settings screens live in the
        // application's context, which this battle runs without: the shop's
        // offer is heard on a signal of its own, the battle binds its own
        // equipment request, which goes with the battle's context when the
        // guide leaves for the main scene (the guide keeps it until it has
        // asked), and a settings screen that closes at once stands in.
        if (!binder.HasBinding<dungeon::ShowFirstTimePurchasePopupSignal>())
            binder.Bind<dungeon::ShowFirstTimePurchasePopupSignal>().ToSingleton();
        binder.Get<dungeon::ShowFirstTimePurchasePopupSignal>()->AddListener(
            [this] { opened.push_back("first-time purchase"); });
        if (!binder.HasBinding<dungeon::ShowEquipmentPopupSignal>())
            binder.Bind<dungeon::ShowEquipmentPopupSignal>().ToSingleton();
        binder.Get<dungeon::ShowEquipmentPopupSignal>()->AddListener([this] { opened.push_back("equipment"); });
        if (!binder.HasBinding<dungeon::ShowSettingPopupSignal>())
            binder.Bind<dungeon::ShowSettingPopupSignal>().ToSingleton();
        binder.Get<dungeon::ShowSettingPopupSignal>()->AddListener([this](const std::function<void()>& onHide) {
            opened.push_back("settings");
            if (onHide) onHide();
        });
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) battle.Frame();
    }
    bool Tap(const platform::engine::SceneObject& popup, const std::string& path) {
        platform::engine::Scene& scene = battle.Scene();
        platform::ui::UiEventSystem events{scene};
        return platform::ui::TestDriver(scene, events, [this] { battle.Frame(); }).Tap(PathOf(popup) + "/" + path);
    }

    app_test::NodeOneBattle battle;
    std::vector<std::string> opened;
};

// A lost run of the game's node 1: each of the guide's ways to grow
// stronger leaves the battle for the main scene and asks the application
// for its screen.
TEST(NodeOneLoseGuideTest, EachGuideButtonLeavesTheBattleAndOpensItsScreen) {
    struct Case {
        const char* button;
        std::vector<std::string> opened;
    };
    const std::vector<Case> cases{
        {"Potion", {"shop boosters"}},
        {"Deal", {"first-time purchase"}},
        {"Inventory", {"equipment"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        test_support::LogCapture log;
        NodeOneScreens game;
        ASSERT_TRUE(game.battle.Finished()) << log.Text();
        platform::inject::InjectionBinder& binder = game.battle.Context()->Injection();
        binder.Get<dungeon::ShowDungeonLosePopupSignal>()->Dispatch({battle::DungeonLoseReason::MainCharacterDeath, true});
        game.Frames(kEntranceFrames);
        dungeon::DungeonLosePopup* popup = Shown<dungeon::DungeonLosePopup>(binder);
        ASSERT_NE(popup, nullptr) << log.Text();

        ASSERT_TRUE(game.Tap(popup->Owner(), std::string("Guide/View/Buttons/") + c.button)) << log.Text();
        // The main scene loads behind the loading screen for at least a second.
        game.Frames(60);

        EXPECT_EQ(game.opened, c.opened) << log.Text();
        EXPECT_EQ(game.battle.Context(), nullptr) << "the battle was left for the main scene";
    }
}

// The pause popup's settings open the application's settings, which hand
// the pause back when they close.
TEST(NodeOneLoseGuideTest, ThePausesSettingsOpenAndGiveThePauseBack) {
    test_support::LogCapture log;
    NodeOneScreens game;
    ASSERT_TRUE(game.battle.Finished()) << log.Text();
    platform::inject::InjectionBinder& binder = game.battle.Context()->Injection();
    binder.Get<dungeon::ShowDungeonPausePopupSignal>()->Dispatch();
    game.Frames(kEntranceFrames);
    dungeon::DungeonPausePopup* popup = Shown<dungeon::DungeonPausePopup>(binder);
    ASSERT_NE(popup, nullptr) << log.Text();

    ASSERT_TRUE(game.Tap(popup->Owner(), "Panel/Setting")) << log.Text();

    EXPECT_EQ(game.opened, std::vector<std::string>{"settings"});
    EXPECT_TRUE(popup->Owner().ActiveSelf()) << "the settings closed and the pause is back";
    EXPECT_NE(game.battle.Context(), nullptr);
}

}  // namespace GAME_FILE_LOCAL
