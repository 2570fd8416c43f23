#include "dungeon/setup/InitEffectPoolCommand.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/DungeonBlackBoardName.h"
#include "core/BlackBoard.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/assembly/AssetItem.h"
#include "skills/assembly/PreloadPool.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace dungeon {

InitEffectPoolCommand::InitEffectPoolCommand(Services services) : services(std::move(services)) {
    core::NotNullReference::Check(this->services.preloadPool, "preloadPool");
    core::NotNullReference::Check(this->services.resourcesLoader, "resourcesLoader");
    core::NotNullReference::Check(this->services.effectTable, "effectTable");
    core::NotNullReference::Check(this->services.scene, "scene");
    core::NotNullReference::Check(this->services.injectionBinder, "injectionBinder");
    core::NotNullReference::Check(this->services.dungeonBlackBoard, "dungeonBlackBoard");
}

std::vector<std::string> InitEffectPoolCommand::DistinctEffectPaths(const skills::HackToolsForEffector& effectTable) {
    std::vector<std::string> paths;
    for (const skills::EffectEditorInfo& entry : effectTable.EffectEditorInfos()) {
        if (entry.path.empty() || std::find(paths.begin(), paths.end(), entry.path) != paths.end()) continue;
        paths.push_back(entry.path);
    }
    return paths;
}

void InitEffectPoolCommand::Execute() {
    Retain();
    for (const auto& item : services.preloadPool->ReadyItems()) {
        prefabs.push_back(battle::PrefabItem{item->AssetPath(), item->Template()});
    }
    const std::vector<std::string> paths = DistinctEffectPaths(*services.effectTable);
    total = paths.size();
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
    if (answered == total) BuildPool();
}

void InitEffectPoolCommand::BuildPool() {
    std::vector<battle::PrefabItem> pooled;
    for (battle::PrefabItem& item : prefabs) {
        if (item.prefab && battle::EffectPool::IsPoolItem(*item.prefab)) pooled.push_back(std::move(item));
    }
    prefabs.clear();
    std::shared_ptr<battle::EffectPool> pool = battle::EffectPool::Create(*services.scene, std::move(pooled));
    for (const auto& warmed : pool->Warmup().instances) pool->Return(*warmed.instance);
    services.injectionBinder->Bind<battle::EffectPool>().ToValue(pool);
    services.dungeonBlackBoard->SetEntry<battle::EffectPool*>(battle::DungeonBlackBoardName::VFX_POOL, pool.get());
    if (!missingPaths.empty() && services.reportMissingPaths) services.reportMissingPaths(missingPaths);
    Release();
}

}  // namespace dungeon
