/*
 * Adds the content check for the memory shard screens. It hands the screen templates, the text
 * keys they use and a picture test to the shared group check. The picture test reads the shard
 * table from the asset store and tries to load a picture for each pair of shard and hero group,
 * reporting the ones that fail.
 */
#include "features/companions/memoryshards/MemoryShardContentCheck.h"

#include <fmt/format.h>

#include <array>
#include <memory>
#include <string>

#include "config/check/ScreenTemplateCheck.h"
#include "config/economy/collection/MemoryShardConfig.h"
#include "features/companions/memoryshards/ClipStoryView.h"
#include "features/companions/memoryshards/CollectNewShardPopup.h"
#include "features/companions/memoryshards/MemoryShardMirrorView.h"
#include "features/companions/memoryshards/MemoryShardPopup.h"
#include "features/companions/memoryshards/MemoryShardUtils.h"
#include "features/companions/memoryshards/ViewMemoryShardStoryPopup.h"
#include "platform/engine/resources/Asset.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/json/Json.h"
#include "platform/ui/Texture.h"

namespace features {

namespace {

// Pairs a template path with the component name expected for it. The size is written out, so
// raising it without adding a row would leave an entry with null strings.
constexpr std::array<config::ScreenTemplate, 6> kMemoryShardTemplates{{
    {MemoryShardUtils::kMirrorTemplatePath, "MirrorEffectView"},
    {CollectNewShardPopup::kTemplatePath, "CollectNewShardPopup"},
    {MemoryShardPopup::kTemplatePath, "MemoryShardPopup"},
    {MemoryShardMirrorView::kTemplatePath, "MemoryShardMirrorView"},
    {ClipStoryView::kTemplatePath, "ClipStoryView"},
    {ViewMemoryShardStoryPopup::kTemplatePath, "ViewMemoryShardStoryPopup"},
}};
// The numbered description keys mirror those CollectNewShardPopup builds from the hero's group id.
// A further hero group needs its key here and a higher kHeroGroups below.
constexpr std::array<const char*, 15> kMemoryShardTexts{
    MemoryShardPopup::kTitleKey, "MEMORY_SHARD_TAB_Shard", "MEMORY_SHARD_TAB_Clip", "MEMORYSHARD_SHARD_NAME",
    "MEMORYSHARD_SHARD_1_DESC",  "MEMORYSHARD_SHARD_2_DESC", "MEMORYSHARD_SHARD_3_DESC", "MEMORYSHARD_SHARD_4_DESC",
    "MEMORYSHARD_SHARD_5_DESC",  "DROP_SHARD_FORMAT",      "DUNGEON_NOT_EXIST",       "GO_TO_NODE_LOCKED",
    "NOTE",                      "BTN_OK",                 "BTN_GOTO_MAP",
};
// Where the shard table is among the content.
constexpr const char* kTablePath = "config/MemoryShardConfig";
// Groups count from 1, so the picture test covers 1 to 5 inclusive.
constexpr int32_t kHeroGroups = 5;

// Every shard's picture for each hero group (sub id 1) is a picture.
void CheckShardPictures(platform::engine::AssetStore& assets, const std::function<void(std::string)>& add) {
    const auto text = assets.Load<platform::engine::TextAsset>(kTablePath);
    if (!text) return;  // the table rules report a missing table
    std::shared_ptr<config::MemoryShardConfig> table;
    try {
        // The table is built from the parsed JSON and then given the raw text through OnMapValue,
        // both before its shards are walked. An exception from either step ends the picture test
        // without a report of its own.
        table = std::static_pointer_cast<config::MemoryShardConfig>(
            config::MemoryShardConfig::Type().create(platform::json::Parse(text->Text())));
        table->OnMapValue(text->Text());
    } catch (const std::exception&) {
        return;  // the table rules report a table that does not read
    }
    for (const auto& [key, shard] : table->shards)
        for (int32_t group = 1; group <= kHeroGroups; ++group) {
            // An empty path and a picture that does not load are reported alike, one message per
            // shard and group. A table of 10 shards therefore means 50 paths tested.
            const std::string path = shard.GetTexturePath(group, 1);
            if (path.empty() || !platform::ui::LoadPicture(assets, path))
                add(fmt::format("shard '{0}': hero group {1} has no picture '{2}'", key, group, path));
        }
}

}  // namespace

// Appends to the caller's list, leaving the checks already in it as they are.
void AddMemoryShardContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder) {
    checks.push_back(config::ScreenGroupCheck("memory shard screens", dataFolder, kMemoryShardTemplates, kMemoryShardTexts,
                                              CheckShardPictures));
}

}  // namespace features
