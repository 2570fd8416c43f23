/*
 * Gathers templates for an effect pool from the preload pool's ready items and from the effect
 * paths it loads, then passes the finished pool to the callback. Each build keeps its progress in
 * a Loading record that the load callbacks hold only weakly, so starting another build or
 * destroying the builder makes late answers harmless.
 */
#include "devtools/preview/EffectPoolBuilder.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/setup/InitEffectPoolCommand.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/AssetItem.h"
#include "skills/assembly/PreloadPool.h"

namespace devtools::preview {

struct EffectPoolBuilder::Loading {
    std::vector<battle::PrefabItem> prefabItems;
    std::size_t total = 0;
    std::size_t finished = 0;
    OnCompleted onCompleted;
};

EffectPoolBuilder::EffectPoolBuilder(const skills::PreloadPool& preloadPool, core::ResourcesLoader& resourcesLoader,
                                     const skills::HackToolsForEffector& effectTable, platform::engine::Scene& scene)
    : preloadPool(preloadPool), resourcesLoader(resourcesLoader), effectTable(effectTable), scene(scene) {}

EffectPoolBuilder::~EffectPoolBuilder() = default;

// The callback may run before this returns, as it does when there is nothing to load.
void EffectPoolBuilder::Build(OnCompleted onCompleted) {
    loading = std::make_shared<Loading>();
    loading->onCompleted = std::move(onCompleted);
    for (const auto& item : preloadPool.ReadyItems()) {
        loading->prefabItems.push_back(battle::PrefabItem{item->AssetPath(), item->Template()});
    }
    const std::vector<std::string> paths = dungeon::InitEffectPoolCommand::DistinctEffectPaths(effectTable);
    // Set before the first request, so a load that answers at once compares against the full
    // count. With 3 paths, the first two answers return early and the third creates the pool.
    loading->total = paths.size();
    // With no paths no load callback would ever run, so the pool is made here from the ready
    // items.
    if (paths.empty()) {
        loading->onCompleted(battle::EffectPool::CreateWarmedUp(scene, std::move(loading->prefabItems)));
        return;
    }
    const std::weak_ptr<Loading> weak = loading;
    for (const std::string& path : paths) {
        resourcesLoader.Load(core::LoadAssetRequest(
            path,
            [this, weak, path](std::shared_ptr<const platform::engine::Asset> asset) {
                // Checked before any use of this, since the builder may be gone. The lock also
                // keeps the record alive if onCompleted starts a new build.
                const auto current = weak.lock();
                if (!current) return;
                // Gives null for a missing asset and for one of another type.
                auto prefab = std::dynamic_pointer_cast<const platform::engine::SceneTemplate>(asset);
                if (!prefab) {
                    throw core::InvalidOperationError(
                        fmt::format("Cannot load effect template '{0}': {1}", path, "it is no template"));
                }
                ++current->finished;
                current->prefabItems.push_back(battle::PrefabItem{path, std::move(prefab)});
                if (current->finished < current->total) return;
                current->onCompleted(battle::EffectPool::CreateWarmedUp(scene, std::move(current->prefabItems)));
            },
            [weak, path](const std::string& error) {
                // An error from an abandoned build is ignored; one from the current build is
                // thrown.
                if (weak.expired()) return;
                throw core::InvalidOperationError(fmt::format("Cannot load effect template '{0}': {1}", path, error));
            }));
    }
}

}  // namespace devtools::preview
