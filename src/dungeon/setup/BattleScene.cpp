/*
 * Loads a battle's scene from a JSON list of root objects and takes it down again. OnStartLoad
 * seeds the engine's generator and hands the mode to the play state; LoadDirect then notes which
 * roots exist, adds those of the file and starts the context found among them. Unload compares the
 * current roots with that note to tell what the battle brought in.
 */
#include "dungeon/setup/BattleScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/context/DungeonContextView.h"
#include "dungeon/setup/DungeonSetupCommand.h"
#include "dungeon/setup/PopupCameraObject.h"
#include "platform/Error.h"
#include "platform/engine/Random.h"
#include "platform/engine/resources/Asset.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"

namespace dungeon {

BattleScene::BattleScene(std::string sceneName, std::shared_ptr<IBattleModeLogic> battleModeLogic,
                         int32_t battleSeed, Services services)
    : sceneName(std::move(sceneName)),
      battleModeLogic(std::move(battleModeLogic)),
      battleSeed(battleSeed),
      services(services) {}

void BattleScene::OnStartLoad() {
    // Seeded before the mode starts loading, so that engine draws the mode makes there already
    // follow the battle's seed.
    platform::engine::EngineRandom().InitState(battleSeed);
    core::DLog::LogError(fmt::format("Start load battle scene {0}", platform::engine::EngineRandom().Seed()));
    Required(battleModeLogic.get(), "IBattleModeLogic").OnStartLoadScene();
    Required(services.playState, "GameStaticData").SetBattleModeLogic(battleModeLogic);
}

void BattleScene::LoadDirect() {
    platform::engine::Scene& scene = Required(services.scene, "Scene");
    platform::inject::Context& applicationContext = Required(services.applicationContext, "Context");
    const std::string path = "scenes/" + sceneName;
    const auto text = Required(services.resources, "ResourcesLoader").Load<platform::engine::TextAsset>(path);
    if (!text) throw platform::Error(fmt::format("Missing scene '{0}'", path));
    const platform::json::Json objects = platform::json::Parse(text->Text());
    if (!objects.is_array()) throw platform::Error(fmt::format("Scene '{0}' is not a list of root objects", path));
    // Ids are noted just before the first root is added. With roots 1 and 2 present and 3, 4 and 5
    // made later, Unload destroys 3, 4 and 5.
    rootsBefore.clear();
    for (int index = 0; index < scene.RootCount(); ++index) rootsBefore.push_back(scene.GetRoot(index)->Id());
    DungeonContextView* contextView = nullptr;
    for (std::size_t index = 0; index < objects.size(); ++index) {
        // The name carries the position in the list, so the third root of "scenes/Dungeon" is
        // parsed as "scenes/Dungeon[2]".
        const auto node =
            platform::engine::SceneTemplate::Parse(fmt::format("{0}[{1}]", path, index), platform::json::Dump(objects[index]))
                .Value();
        platform::engine::SceneObject& root = *scene.Instantiate(*node).Value();
        // The first root with the component wins; later roots are still built but no longer
        // searched.
        if (!contextView) contextView = root.GetComponent<DungeonContextView>();
    }
    // By this point the file's roots are already in the scene, and they stay there until Unload.
    if (!contextView) throw platform::Error(fmt::format("Scene '{0}' has no DungeonContextView", path));
    // Started only after the loop, so the context finds all the file's roots in place.
    contextView->StartContext(applicationContext, battleSeed);
}

void BattleScene::Unload() {
    if (!services.scene) return;
    platform::engine::Scene& scene = *services.scene;
    // Collected first and destroyed afterwards, because destroying a root during the walk could
    // shift the indices it relies on.
    std::vector<platform::engine::SceneObject*> made;
    for (int index = 0; index < scene.RootCount(); ++index) {
        platform::engine::SceneObject* root = scene.GetRoot(index);
        if (std::find(rootsBefore.begin(), rootsBefore.end(), root->Id()) == rootsBefore.end()) made.push_back(root);
    }
    for (platform::engine::SceneObject* root : made) platform::engine::SceneObject::Destroy(*root);
    rootsBefore.clear();
    DestroyPopupCamerasMadeOnDemand(scene);
}

}  // namespace dungeon
