/*
 * Starts the map's loads and holds the set-up sequence until the last one has answered. Run
 * retains the command, and Load pairs each path with a handler that puts the template into the
 * scene and records the result in the configuration cache. Success and failure both end in
 * Answered, whose counter decides when to release the sequence or send the player out. Answers may
 * come during Run or long after it.
 */
#include "dungeon/setup/InitBattleEnvirnomentCmd.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "config/dungeon/definition/DungeonDefinition.h"
#include "config/dungeon/level/DungeonConfigInspector.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/map/MapColliderBoundariesConfig.h"
#include "dungeon/map/MovementInfluenceByEnvironmentConfig.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

namespace {

// A missing component becomes an exception, which OnLoaded catches and files as a failure of the
// path being loaded.
template <class T>
T& ComponentOf(platform::engine::SceneObject& object, std::string_view componentName) {
    T* component = object.GetComponent<T>();
    if (!component) throw platform::Error(fmt::format("'{0}' has no {1}", object.Name(), componentName));
    return *component;
}

}  // namespace

InitBattleEnvirnomentCmd::InitBattleEnvirnomentCmd(Services services)
    : DungeonSetupCommand(services.sceneLoader), services(std::move(services)) {}

InitBattleEnvirnomentCmd::InitBattleEnvirnomentCmd(const platform::inject::InjectionBinder& binder)
    : InitBattleEnvirnomentCmd([&binder] {
          const auto scene = BattleSceneServices::Of(binder);
          return Services{binder.Get<core::ResourcesLoader>().get(), scene.battleModeLogic, scene.battleField,
                          binder.Get<platform::engine::Scene>().get(),
                          binder.Get<GameStaticData>()->GetConfigManager(), scene.sceneLoader};
      }()) {}

void InitBattleEnvirnomentCmd::Run() {
    Required(services.resourcesLoader, "ResourcesLoader");
    Required(services.scene, "Scene");
    Required(services.configManager.get(), "ConfigManager");
    BattleField& field = Required(services.battleField, "BattleField");
    // Kept in a member, since the stage layout's handler uses the path object again after Run may
    // have returned.
    paths = Required(services.battleModeLogic, "IBattleModeLogic").BattleEnvironmentAssetsPath();
    Required(paths.get(), "IBattleEnvironmentAssetsPath");
    // Keeps the command from finishing when Run returns. It stands before the loads because the
    // last answer calls Release.
    Retain();
    DungeonConfigCacheData& cache = field.configCache;

    Load(paths->CameraPath(), [this, &cache](const platform::engine::SceneTemplate& loaded) {
        cache.CacheDungeonMainCamera(&InstantiateInScene(loaded));
    });
    Load(paths->TerrainPath(), [this, &cache](const platform::engine::SceneTemplate& loaded) {
        cache.CacheDungeonTerrain(&InstantiateInScene(loaded));
    });
    Load(paths->PrefabConfigMonsterSpawnPath(), [this, &cache, &field](const platform::engine::SceneTemplate& loaded) {
        auto& inspector = ComponentOf<config::DungeonConfigInspector>(KeepAsLoaded(loaded), "DungeonConfigInspector");
        // The field is filled first, because it holds the definitions while the cache receives
        // only their address.
        field.dungeonConfig = paths->DungeonConfigAdapter(*services.configManager, &inspector);
        cache.CacheDungeonConfig(field.dungeonConfig.get());
        cache.CacheDungeonConfigInspector(&inspector);
    });
    Load(paths->TerrainColliderPath(), [this, &cache](const platform::engine::SceneTemplate& loaded) {
        cache.CacheDungeonColliderConfig(
            &ComponentOf<MapColliderBoundariesConfig>(InstantiateInScene(loaded), "MapColliderBoundariesConfig"));
    });
    Load(paths->StageCameraPath(), [this, &cache](const platform::engine::SceneTemplate& loaded) {
        cache.CacheDungeonStageCamera(&KeepAsLoaded(loaded));
    });
    Load(paths->EnvironmentInfluenecConfigPath(), [this, &cache](const platform::engine::SceneTemplate& loaded) {
        cache.CacheMovementInfluenceByEnvirnomentConfig(&ComponentOf<MovementInfluenceByEnvironmentConfig>(
            KeepAsLoaded(loaded), "MovementInfluenceByEnvironmentConfig"));
    });
    // Gives back the one that stack starts with. If every load answers at once, the count goes 1,
    // 2, 1 for each and reaches 0 only here. If none has answered yet, it goes from 7 to 6 here
    // and the sixth answer brings it to 0.
    Answered();
}

void InitBattleEnvirnomentCmd::Load(const std::string& path, Arrival onArrival) {
    // Counted before the request goes out, since the answer may arrive inside the call.
    ++stack;
    // A weak pointer lets an answer that outlives the command be ignored. It is empty unless a
    // shared_ptr owns the command, so a command made in any other way would ignore all its
    // answers.
    const std::weak_ptr<CommandBase> alive = weak_from_this();
    services.resourcesLoader->Load(core::LoadAssetRequest(
        path,
        [this, alive, path, onArrival = std::move(onArrival)](std::shared_ptr<const platform::engine::Asset> asset) {
            if (alive.lock()) OnLoaded(path, asset, onArrival);
        },
        [this, alive, path](const std::string& error) {
            if (alive.lock()) OnFailed(path, error);
        }));
}

void InitBattleEnvirnomentCmd::OnLoaded(const std::string& path,
                                        const std::shared_ptr<const platform::engine::Asset>& asset,
                                        const Arrival& onArrival) {
    try {
        if (!asset || asset->Kind() != platform::engine::AssetKind::Template)
            throw platform::Error(fmt::format("'{0}' is not a template", path));
        // The cast itself checks nothing; it relies on the kind test above.
        onArrival(static_cast<const platform::engine::SceneTemplate&>(*asset));
    } catch (const std::exception& error) {
        // OnFailed already counts this answer. Without the return, Answered would run twice for
        // one load and the sequence could go on too early.
        OnFailed(path, error.what());
        return;
    }
    Answered();
}

void InitBattleEnvirnomentCmd::OnFailed(const std::string& path, const std::string& error) {
    core::DLog::LogError(error);
    // Recorded before Answered, which may be handling the last answer and reads this list at once.
    missingPaths.push_back(path);
    Answered();
}

void InitBattleEnvirnomentCmd::Answered() {
    // Earlier answers stop here; only the one that brings the count to zero settles the outcome.
    if (--stack > 0) return;
    if (missingPaths.empty()) {
        Release();
        return;
    }
    // Puts a comma before each path but the first, so that the paths a and b give "a, b".
    std::string missing;
    for (const auto& path : missingPaths) missing += (missing.empty() ? "" : ", ") + path;
    core::DLog::LogError(fmt::format("Battle environment missing: {0}", missing));
    // There is no Release on this branch, so the sequence stays held and no later step meets a
    // cache with gaps.
    LeaveWithError(fmt::format("missing battle environment {0}", missing));
}

platform::engine::SceneObject& InitBattleEnvirnomentCmd::InstantiateInScene(const platform::engine::SceneTemplate& loaded) {
    return *services.scene->Instantiate(loaded).Value();
}

platform::engine::SceneObject& InitBattleEnvirnomentCmd::KeepAsLoaded(const platform::engine::SceneTemplate& loaded) {
    platform::engine::SceneObject& instance = InstantiateInScene(loaded);
    // Switched off before the handler sees it; its components can still be fetched and used as
    // data.
    instance.SetActive(false);
    return instance;
}

}  // namespace dungeon
