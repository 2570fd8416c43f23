/*
 * Loads scene templates through an object pool and calls back once per round, when every path has
 * either loaded or failed. Each path becomes a definition with its own item; Preload obtains them
 * all, and the factory's answers gather in readyItems and missingPaths until together they match
 * the number of definitions. AddPreload extends the list and resets the round, but loading starts
 * only with the next Preload.
 */
#include "skills/assembly/PreloadPool.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace skills {

PreloadPool::PreloadPool(core::ResourcesLoader& resourcesLoader, OnPreloadComplete onPreloadComplete,
                         std::vector<std::string> paths)
    : resourcesLoader(resourcesLoader), onPreloadComplete(std::move(onPreloadComplete)), assetPaths(std::move(paths)) {
    definitions.reserve(assetPaths.size());
    for (std::size_t i = 0; i < assetPaths.size(); ++i) {
        definitions.emplace_back(static_cast<int>(i), std::make_shared<AssetItem>(assetPaths[i]));
    }
    Rebuild();
    // With no paths the callback runs inside the constructor, before the caller holds the pool.
    if (definitions.empty()) CompleteWhenAllAnswered();
}

void PreloadPool::Rebuild() {
    std::vector<std::unique_ptr<core::pool::Definition>> copies;
    copies.reserve(definitions.size());
    for (const AssetDefinition& definition : definitions)
        copies.push_back(std::make_unique<AssetDefinition>(definition));
    // The old factory goes first: loads it started answer to nobody.
    factory.reset();
    pool = std::make_unique<core::pool::Pool>(core::pool::Config(std::move(copies)));
    // Both handlers capture this, so the PreloadPool must stay at its address while the factory
    // lives.
    factory = std::make_unique<AssetItemFactory>(
        resourcesLoader,
        [this](AssetItem& item, const core::pool::Definition& definition, int itemIndex) {
            OnProductReady(item, definition, itemIndex);
        },
        [this](AssetItem& item, const core::pool::Definition& definition, int itemIndex, const std::string& error) {
            OnProductFailed(item, definition, itemIndex, error);
        });
}

void PreloadPool::Preload() {
    for (const AssetDefinition& definition : definitions) pool->Obtain<AssetItem>(definition.Id(), factory.get());
    // With nothing to load, this round is complete now.
    if (definitions.empty()) CompleteWhenAllAnswered();
}

// Ids go on from the old count, so after 3 paths the first new one gets id 3. The next Preload
// obtains the old paths again along with the new.
void PreloadPool::AddPreload(const std::vector<std::string>& paths, OnPreloadComplete onComplete) {
    onPreloadComplete = std::move(onComplete);
    const std::size_t oldCount = definitions.size();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        assetPaths.push_back(paths[i]);
        definitions.emplace_back(static_cast<int>(oldCount + i), std::make_shared<AssetItem>(paths[i]));
    }
    Rebuild();
    // Old answers must not count in the new round: with 3 kept, 5 definitions would seem complete
    // after 2 loads.
    readyItems.clear();
    missingPaths.clear();
    completed = false;
}

// Finds loaded items only; a path that failed or is still loading gives null.
std::shared_ptr<const platform::engine::SceneTemplate> PreloadPool::FindAssetByPath(std::string_view path) const {
    for (const auto& item : readyItems) {
        if (item->AssetPath() == path) return item->Template();
    }
    return nullptr;
}

std::shared_ptr<const platform::engine::SceneTemplate> PreloadPool::GetAssetByPath(std::string_view path) const {
    if (auto found = FindAssetByPath(path)) return found;
    throw core::ArgumentError(fmt::format(
        "Cannot find preloaded asset of path '{0}': the path may be missing from the definitions, or the preload "
        "was not started",
        path));
}

void PreloadPool::OnProductReady(AssetItem&, const core::pool::Definition& definition, int) {
    readyItems.push_back(static_cast<const AssetDefinition&>(definition).Item());
    CompleteWhenAllAnswered();
}

void PreloadPool::OnProductFailed(AssetItem& item, const core::pool::Definition&, int, const std::string&) {
    missingPaths.push_back(item.AssetPath());
    CompleteWhenAllAnswered();
}

// Failures count as answers: 3 ready and 1 missing complete 4 definitions. The flag is set before
// the call, so a round cannot complete twice.
void PreloadPool::CompleteWhenAllAnswered() {
    if (completed || readyItems.size() + missingPaths.size() != definitions.size()) return;
    completed = true;
    // Copies: the callback may extend the pool, which replaces both.
    const OnPreloadComplete complete = onPreloadComplete;
    const std::vector<std::string> missing = missingPaths;
    if (complete) complete(missing);
}

}  // namespace skills
