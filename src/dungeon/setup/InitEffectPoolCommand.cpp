/*
 * Runs a set of asynchronous loads and joins their answers: Run seeds the list with templates that
 * are already loaded and starts one load per distinct path, and both kinds of answer meet in
 * BuildPoolWhenAllAnswered, which goes on to BuildPool at the last one. The load callbacks hold a
 * shared pointer to the command, so its counters and lists outlive Run. The skill asset pool has
 * to be on the blackboard before the binder constructor runs, because it is read there and not in
 * Run.
 */
#include "dungeon/setup/InitEffectPoolCommand.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/assembly/AssetItem.h"
#include "skills/assembly/PreloadPool.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace dungeon {

InitEffectPoolCommand::InitEffectPoolCommand(const platform::inject::InjectionBinder& binder)
    : InitEffectPoolCommand([&binder] {
          const auto scene = BattleSceneServices::Of(binder);
          return Services{scene.board->GetEntry<skills::PreloadPool*>(DungeonService::Keys::SKILL_ASSET_POOL),
                          binder.TryGet<core::ResourcesLoader>().get(),
                          binder.TryGet<skills::HackToolsForEffector>().get(),
                          binder.TryGet<platform::engine::Scene>().get(),
                          scene.board->GetEntry<platform::inject::InjectionBinder*>(DungeonService::INJECTION_BINDER),
                          scene.board, scene.sceneLoader};
      }()) {}

std::vector<std::string> InitEffectPoolCommand::DistinctEffectPaths(const skills::HackToolsForEffector& effectTable) {
    std::vector<std::string> paths;
    for (const skills::EffectEditorInfo& entry : effectTable.EffectEditorInfos()) {
        // The linear search keeps the order of the table, which a sorted set would lose: the paths
        // "a", "", "b", "a" give "a", "b".
        if (entry.path.empty() || std::find(paths.begin(), paths.end(), entry.path) != paths.end()) continue;
        paths.push_back(entry.path);
    }
    return paths;
}

void InitEffectPoolCommand::Run() {
    Required(services.preloadPool, "PreloadPool");
    Required(services.resourcesLoader, "ResourcesLoader");
    Required(services.effectTable, "HackToolsForEffector");
    Required(services.scene, "Scene");
    Required(services.injectionBinder, "InjectionBinder");
    Required(services.board, "DungeonService");
    Retain();
    for (const auto& item : services.preloadPool->ReadyItems()) {
        prefabs.push_back(battle::PrefabItem{item->AssetPath(), item->Template()});
    }
    const std::vector<std::string> paths = DistinctEffectPaths(*services.effectTable);
    // Fixed before the first load starts, because an answer that arrives during the loop below is
    // already compared with it.
    total = paths.size();
    // With no load there is no answer to trigger the build, so the pool is built directly from the
    // preloaded templates.
    if (total == 0) {
        BuildPool();
        return;
    }
    auto self = std::static_pointer_cast<InitEffectPoolCommand>(shared_from_this());
    for (const std::string& path : paths) {
        services.resourcesLoader->Load(core::LoadAssetRequest(
            path,
            [self, path](std::shared_ptr<const platform::engine::Asset> asset) {
                auto prefab = std::dynamic_pointer_cast<const platform::engine::SceneTemplate>(asset);
                if (prefab)
                    self->OnLoaded(path, std::move(prefab));
                else
                    self->OnFailed(path, "not a template");
            },
            [self, path](const std::string& error) { self->OnFailed(path, error); }));
    }
}

void InitEffectPoolCommand::OnLoaded(const std::string& path,
                                     std::shared_ptr<const platform::engine::SceneTemplate> prefab) {
    const bool known = std::any_of(prefabs.begin(), prefabs.end(),
                                   [&](const battle::PrefabItem& item) { return item.prefabPath == path; });
    // The skill preload may have supplied this path already; the later template is then dropped,
    // but its answer still counts below.
    if (!known) prefabs.push_back(battle::PrefabItem{path, std::move(prefab)});
    BuildPoolWhenAllAnswered();
}

void InitEffectPoolCommand::OnFailed(const std::string& path, const std::string& error) {
    core::DLog::LogError(fmt::format("Cannot load prefab of path '{0}', error: '{1}'", path, error));
    missingPaths.push_back(path);
    BuildPoolWhenAllAnswered();
}

void InitEffectPoolCommand::BuildPoolWhenAllAnswered() {
    ++answered;
    // Failures count too, so with three paths of which one fails the counter still reaches 3 and
    // the third answer builds the pool.
    if (answered == total) BuildPool();
}

void InitEffectPoolCommand::BuildPool() {
    std::shared_ptr<battle::EffectPool> pool = battle::EffectPool::CreateWarmedUp(*services.scene, std::move(prefabs));
    // The list was moved from in the call above; clearing it gives it a defined, empty state.
    prefabs.clear();
    services.injectionBinder->Bind<battle::EffectPool>().ToValue(pool);
    services.board->SetEntry<battle::EffectPool*>(DungeonService::Keys::VFX_POOL, pool.get());
    // Checked after publishing, so the pool is in the binder and on the blackboard even when some
    // effects are missing.
    if (missingPaths.empty()) {
        Release();
        return;
    }
    LeaveWithError(fmt::format("missing effects {0}", fmt::join(missingPaths, ", ")));
}

}  // namespace dungeon
