#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/pool/Pool.h"
#include "skills/assembly/AssetDefinition.h"
#include "skills/assembly/AssetItemFactory.h"

namespace core {
class ResourcesLoader;
}

namespace platform::engine {
class SceneTemplate;
}

namespace skills {

// The templates a battle's skills instantiate, loaded before the battle
// starts: one pooled item per listed path (a path listed twice is loaded
// twice). The skill factory asks it for a template by path and never loads
// anything itself.
//
// Built -> loading (Preload) -> complete (every load has answered; the
// completion callback runs once with the paths whose load failed, in the
// order their failures arrived) -> extended (AddPreload: nothing is ready and
// the next Preload loads every path again). Answers of loads started before
// the latest AddPreload are dropped.
class PreloadPool {
public:
    using OnPreloadComplete = std::function<void(const std::vector<std::string>& missingPaths)>;

    // The fields of the skill records that hold an asset path to preload
    // (SkillAssetPaths.h); a path collector or an editor walks them.
    struct AssetPathMarker;

    // The loader must outlive the pool. An empty list completes at once.
    // Nothing is loaded yet.
    PreloadPool(core::ResourcesLoader& resourcesLoader, OnPreloadComplete onPreloadComplete,
                std::vector<std::string> assetPaths);

    // Starts the load of every definition not loading yet, in id order.
    void Preload();
    // Replaces the completion callback and appends one definition per path
    // (ids go on after the existing ones); the next Preload loads all paths,
    // old and new, and completes when every one has answered.
    void AddPreload(const std::vector<std::string>& assetPaths, OnPreloadComplete onPreloadComplete);

    // The template of the first item, in arrival order, whose path equals
    // `path` exactly. Throws core::ArgumentError "Cannot find preloaded asset
    // of path '{0}': the path may be missing from the definitions, or the
    // preload was not started" when no arrived item has it.
    std::shared_ptr<const platform::engine::SceneTemplate> GetAssetByPath(std::string_view path) const;
    // The same, or none when no arrived item has the path.
    std::shared_ptr<const platform::engine::SceneTemplate> FindAssetByPath(std::string_view path) const;

    // The items whose template has arrived, in arrival order.
    std::vector<std::shared_ptr<AssetItem>> ReadyItems() const { return readyItems; }
    // The paths whose load failed since the latest AddPreload, in arrival order.
    const std::vector<std::string>& MissingPaths() const { return missingPaths; }
    const std::vector<std::string>& AssetPaths() const { return assetPaths; }

private:
    void Rebuild();
    void OnProductReady(AssetItem& item, const core::pool::Definition& definition, int itemIndex);
    void OnProductFailed(AssetItem& item, const core::pool::Definition& definition, int itemIndex,
                         const std::string& error);
    void CompleteWhenAllAnswered();

    core::ResourcesLoader& resourcesLoader;
    OnPreloadComplete onPreloadComplete;
    std::vector<std::string> assetPaths;
    std::vector<AssetDefinition> definitions;
    std::unique_ptr<core::pool::Pool> pool;
    std::unique_ptr<AssetItemFactory> factory;
    std::vector<std::shared_ptr<AssetItem>> readyItems;
    std::vector<std::string> missingPaths;
    // Whether this round's completion callback has run.
    bool completed = false;
};

}  // namespace skills
