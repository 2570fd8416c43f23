/*
 * Answers the feature-unlock rules by following the source functions and pointers at the moment of
 * each question, so a change of hero or tables shows in the next answer. Any missing link ends in
 * a neutral reply: no row, empty text, level 0 or a node not cleared.
 */
#include "app/ports/GameFeatureUnlockContext.h"

#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/liveops/FeatureUnlockConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "platform/cloud/RemoteConfig.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/WorldMapRecords.h"

namespace app {

// Each step down from source to manager to table to row may be null; the row's values are copied
// out, so the result does not depend on the table staying loaded.
std::optional<helpers::FeatureUnlockRow> GameFeatureUnlockContext::FindRow(helpers::FeatureName feature) const {
    const auto configs = sources.configs ? sources.configs() : nullptr;
    const auto table = configs ? configs->GetConfig<config::FeatureUnlockConfig>() : nullptr;
    const config::FeatureUnlockInfo* row = table ? table->GetFeatureUnlockInfo(feature) : nullptr;
    if (row == nullptr) return std::nullopt;
    return helpers::FeatureUnlockRow{row->enable, row->levelRequire, row->highestLevelRequire, row->dungeonRequire};
}

std::string GameFeatureUnlockContext::RemoteText(std::string_view key) const {
    return sources.remote ? sources.remote->GetValue(key).StringValue() : std::string();
}

int GameFeatureUnlockContext::CurrentHeroLevel() const {
    userdata::MainCharacterData* hero = sources.currentHero ? sources.currentHero() : nullptr;
    // The condition covers both the hero and the progress, so either one missing gives 0.
    return hero != nullptr && sources.progress ? sources.progress->Level(*hero) : 0;
}

bool GameFeatureUnlockContext::IsNodeCleared(std::string_view node) const {
    userdata::MainCharacterData* hero = sources.currentHero ? sources.currentHero() : nullptr;
    const auto configs = sources.configs ? sources.configs() : nullptr;
    const auto dungeons = configs ? configs->GetConfig<config::DungeonConfig>() : nullptr;
    if (hero == nullptr || !dungeons || hero->GetWorldMapData() == nullptr) return false;
    int32_t nodeId = 0;
    // A node name that cannot be parsed counts as not cleared.
    if (!config::WorldMapUtils::ParseToNodeId(node, *dungeons, nodeId)) return false;
    const userdata::NodeProgress* progress = hero->GetWorldMapData()->FindNodeProgress(nodeId);
    // Relies on the order of NodeStatus: values below ONE_STAR, like a node with no progress
    // record, are not cleared.
    return progress != nullptr && progress->status >= userdata::NodeStatus::ONE_STAR;
}

}  // namespace app
