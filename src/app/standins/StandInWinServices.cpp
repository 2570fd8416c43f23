/*
 * Updates progress that follows from play: the raid unlock on the current hero, and the
 * achievement and campaign metrics for a finished dungeon. OnDungeonCompleted only reads the world
 * map, so the new stars must be recorded before it is called, or the three-star check judges the
 * old ones.
 */
#include "app/standins/StandInWinServices.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "config/dungeon/DungeonConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "helpers/EnumNames.h"
#include "helpers/FeatureUtils.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ArenaAndRaidRecords.h"
#include "userdata/records/WorldMapRecords.h"

namespace app {

bool StandInFeatureUnlocks::IsUnlockFeature(helpers::FeatureName featureName) {
    return helpers::FeatureUtils::IsUnlockedForPlayer(featureName);
}

void StandInFeatureUnlocks::CheckUnlockRaid() {
    userdata::MainCharacterData* current = hero ? hero() : nullptr;
    // The null test must stay first, as the others read the hero. Once set, the flag makes later
    // calls return early.
    if (current == nullptr || current->GetRaidData().hasUnlock || !IsUnlockFeature(helpers::FeatureName::Raid)) return;
    current->GetRaidData().hasUnlock = true;
}

namespace {

// A node without a record counts as 0 stars, and so does one with a negative status.
int32_t StarsOf(const userdata::WorldMapData& worldMap, int32_t nodeId) {
    const userdata::NodeProgress* progress = worldMap.nodeDict.Find(std::to_string(nodeId));
    return progress ? std::max(0, static_cast<int32_t>(progress->status)) : 0;
}

}  // namespace

void StandInDungeonCompleteListener::OnDungeonCompleted(int32_t dungeonId) {
    const auto configs = configManager ? configManager() : nullptr;
    userdata::WorldMapData* map = worldMap ? worldMap() : nullptr;
    // One missing source skips every metric without a log line.
    if (!configs || !map || !achievements || !campaign) return;
    const auto dungeons = configs->GetConfig<config::DungeonConfig>();
    const config::Dungeon* node = dungeons->GetDungeonInfo(dungeonId);
    if (node == nullptr) {
        core::DLog::LogError(fmt::format("No dungeon {0} for the completion quests", dungeonId));
        return;
    }
    const config::ScenarioDifficulty difficulty = node->GetDifficulty();
    const std::string difficultyText(helpers::EnumToString(difficulty));
    const std::vector<std::string> mapCookies = {std::to_string(node->mapId), difficultyText};
    const std::vector<const config::Dungeon*> nodes = dungeons->GetListDungeons(node->mapId, difficulty);
    // With nodes 101, 102 and 103 on a map, only finishing 101 reports the discovery.
    if (!nodes.empty() && nodes.front()->id == dungeonId)
        achievements->UpdateMetric(dungeon::AchievementMetrics::DISCOVER_A_MAP, 1, mapCookies);
    // Starting from false for an empty list keeps a map without nodes from counting as complete.
    // Stars of 3, 3 and 2 also give false.
    bool allThreeStars = !nodes.empty();
    for (const config::Dungeon* each : nodes) allThreeStars = allThreeStars && StarsOf(*map, each->id) >= 3;
    if (allThreeStars) achievements->UpdateMetric(dungeon::AchievementMetrics::COMPLETE_A_MAP_WITH_ALL_3_STAR, 1, mapCookies);
    campaign->UpdateMetric(dungeon::CampaignMetrics::PASS_A_DUNGEON, 1,
                           {std::to_string(node->mapId), std::to_string(node->nodeOrder), difficultyText});
    int32_t totalStars = 0;
    // Sums over all recorded nodes, not just this map, and only for the log; statuses 3, -1 and 2
    // give 5.
    for (const auto& [key, progress] : map->nodeDict) totalStars += std::max(0, static_cast<int32_t>(progress.status));
    core::DLog::Log(fmt::format("Campaign stars collected: {0}", totalStars));
}

}  // namespace app
