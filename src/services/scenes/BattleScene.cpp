/*
 * Connects a battle to the scene loader. The constructor fixes the seed, OnExcute announces the
 * mode before the scene is loaded, and OnSceneActivated hands the application context and the seed
 * to the view found in the new scene. The mode and the seed are kept for the whole load, as both
 * steps draw on them.
 */
#include "services/scenes/BattleScene.h"

#include <fmt/format.h>

#include <utility>

#include "core/DLog.h"
#include "dungeon/context/DungeonContextView.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/setup/DungeonSetupCommand.h"
#include "platform/Error.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace app {

BattleScene::BattleScene(std::string sceneName, std::shared_ptr<dungeon::IBattleModeLogic> battleModeLogic,
                         int32_t battleSeed, Services services)
    : AbsSceneLogic(std::move(sceneName)),
      battleModeLogic(std::move(battleModeLogic)),
      battleSeed(battleSeed),
      services(services) {
    // The base constructor has just seeded the same generator from the clock; this runs after it,
    // so the battle's seed is the one that stays.
    platform::engine::EngineRandom().InitState(battleSeed);
}

void BattleScene::OnExcute() {
    core::DLog::Log(fmt::format("Start load battle scene {0}", platform::engine::EngineRandom().Seed()));
    dungeon::Required(battleModeLogic.get(), "IBattleModeLogic").OnStartLoadScene();
    dungeon::Required(services.playState, "GameStaticData").SetBattleModeLogic(battleModeLogic);
}

void BattleScene::OnSceneActivated(platform::engine::Scene& scene) {
    platform::inject::Context& applicationContext = dungeon::Required(services.applicationContext, "Context");
    // Looks at the scene's roots in order, passing over destroyed ones, and starts the first view
    // found; a second view would not be started.
    for (int index = 0; index < scene.RootCount(); ++index) {
        platform::engine::SceneObject* root = scene.GetRoot(index);
        if (root->IsDestroyed()) continue;
        if (auto* view = root->GetComponent<dungeon::DungeonContextView>()) {
            view->StartContext(applicationContext, battleSeed);
            return;
        }
    }
    throw platform::Error(fmt::format("Scene '{0}' has no DungeonContextView", SceneName()));
}

}  // namespace app
