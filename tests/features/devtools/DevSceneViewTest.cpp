/*
 * Loads the shipped DevScene from the game's data folder, clicks seven of its buttons in turn and
 * checks which load signal each one raises. The listeners all append to one string, so comparing
 * it with a case's text catches a missing signal, a repeated one and one meant for another button.
 * The signal manager is put into Service before the scene loads and is taken out after the scene's
 * objects are destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/DLog.h"
#include "core/Service.h"
#include "core/signals/SignalManager.h"
#include "features/arena/ArenaSignals.h"
#include "features/dailychallenge/DailyChallengeSignals.h"
#include "features/devtools/DevToolsSignals.h"
#include "features/devtools/scenes/DevToolComponents.h"
#include "features/raidboss/RaidBossSignals.h"
#include "platform/camera/CameraComponents.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiEventSystem.h"
#include "services/startup/StartUpSignals.h"

namespace GAME_FILE_LOCAL {

const std::filesystem::path kContent = std::filesystem::path(GAME_SOURCE_DIR) / "data";

// Each button of the shipped developer scene dispatches its scene's load
// signal, once, and no other.
TEST(DevSceneView, EachButtonLoadsItsScene) {
    // The asset store is given the queue, so the queue is declared before it and, as locals go in
    // reverse order, outlives it.
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets{kContent, queue};
    platform::ui::AtlasLibrary atlases;
    atlases.LoadFolder(kContent / "ui" / "atlases");
    platform::engine::ComponentRegistry registry;
    // The component types are registered before the load, so that the scene's cameras, UI and
    // developer components are known by then.
    platform::camera::RegisterCameraComponents(registry);
    platform::ui::RegisterUiComponents(registry, atlases);
    features::RegisterDevToolComponents(registry);
    platform::inject::Context context{&core::DLog::LogException};
    auto signals = std::make_shared<core::SignalManager>(context.Injection());
    core::Service::Set<core::SignalManager>(signals);
    std::string heard;
    signals->Get<features::LoadTestDungeonSceneSignal>()->AddListener([&] { heard += "dungeon;"; });
    signals->Get<features::LoadTestPvpSceneSignal>()->AddListener([&] { heard += "pvp;"; });
    signals->Get<features::LoadTestRaidSceneSignal>()->AddListener([&] { heard += "raid;"; });
    signals->Get<features::LoadTestDailyChallengeSceneSignal>()->AddListener([&] { heard += "daily;"; });
    signals->Get<app::LoadTitleSceneSignal>()->AddListener([&] { heard += "title;"; });
    // This signal carries a scene name, so Movement and Restart share it and differ only in what
    // they send: "TestMovement;" against "TestRestart;".
    signals->Get<features::LoadTestBehaviourSceneSignal>()->AddListener([&](std::string name) { heard += name + ";"; });

    platform::engine::Scene scene{registry};
    platform::engine::SceneManager scenes{scene, assets};
    const auto loaded = scenes.LoadScene("DevScene");
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    // Behaviours start on a scene's first update, so one runs before any click.
    scene.Update(0.02f);
    struct Case {
        const char* button;
        const char* heard;
    };
    const Case cases[] = {
        {"Dungeon", "dungeon;"}, {"PvP", "pvp;"},           {"Raid", "raid;"},
        {"Daily", "daily;"},     {"Game", "title;"},        {"Movement", "TestMovement;"},
        {"Restart", "TestRestart;"},
    };
    for (const Case& c : cases) {
        // Without this the second case would compare "dungeon;pvp;" with "pvp;".
        heard.clear();
        platform::engine::SceneObject* button = platform::ui::FindByPath(scene, std::string("UI_Camera/DevScene/Buttons/") + c.button);
        ASSERT_NE(button, nullptr) << c.button;
        button->GetComponent<platform::ui::Button>()->OnUiClick();
        EXPECT_EQ(heard, c.heard) << c.button;
    }
    // The loop relies on the root list staying as it is until FlushDestroyed; if Destroy took a
    // root out at once, the index would step over the next one.
    for (int i = 0; i < scene.RootCount(); ++i) platform::engine::SceneObject::Destroy(*scene.GetRoot(i));
    scene.FlushDestroyed();
    core::Service::Unset<core::SignalManager>();
}

}  // namespace GAME_FILE_LOCAL
