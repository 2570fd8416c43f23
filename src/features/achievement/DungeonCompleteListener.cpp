/*
 * Translates a won dungeon into achievement metrics and campaign quest updates. The dungeon's
 * table entry gives its map and difficulty, and these select the nodes to compare and form the
 * cookies that pick the matching rules. Achievements are counted first, then the campaign, and
 * each part is skipped when its logic is absent. An exception ends the remaining steps and is
 * logged here, so it does not reach the caller.
 */
#include "features/achievement/DungeonCompleteListener.h"

#include <fmt/format.h>

#include <exception>
#include <string>
#include <vector>

#include "config/dungeon/DungeonConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "features/campaign/CampaignCommands.h"
#include "features/campaign/CampaignListeners.h"
#include "features/campaign/CampaignSignals.h"
#include "helpers/EnumNames.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/WorldMapRecords.h"

namespace achievement {

void DungeonCompleteListener::OnDungeonCompleted(int32_t dungeonId) {
    try {
        // Hero and tables are fetched at each win through callbacks that may be empty, so a change
        // of hero needs no new listener.
        userdata::MainCharacterData* current = hero ? hero() : nullptr;
        const auto tables = configs ? configs() : nullptr;
        const auto dungeons = tables ? tables->GetConfig<config::DungeonConfig>() : nullptr;
        if (current == nullptr || !dungeons) return;
        const config::Dungeon* node = dungeons->GetDungeonInfo(dungeonId);
        if (node == nullptr) {
            core::DLog::LogError(fmt::format("No dungeon {0} for the completion quests", dungeonId));
            return;
        }
        const config::ScenarioDifficulty difficulty = node->GetDifficulty();
        const std::string difficultyText(helpers::EnumToString(difficulty));
        // Order matters: map id, then difficulty name. A node of map 3 gives "3" followed by that
        // name.
        const std::vector<std::string> mapCookies = {std::to_string(node->mapId), difficultyText};
        const std::vector<const config::Dungeon*> nodes = dungeons->GetListDungeons(node->mapId, difficulty);
        const userdata::WorldMapData* worldMap = current->GetWorldMapData();
        if (achievementLogic) {
            if (!nodes.empty() && nodes.front()->id == dungeonId)
                achievementLogic->UpdateMetric(dungeon::AchievementMetrics::DISCOVER_A_MAP, 1, mapCookies);
            // Starts false for an empty node list or a missing world map. The loop's && then stops
            // before worldMap is used, so a null map is not dereferenced. The stars are read as
            // they stand now, so this win counts only if it is already recorded.
            bool allThreeStars = !nodes.empty() && worldMap != nullptr;
            for (const config::Dungeon* each : nodes)
                allThreeStars = allThreeStars &&
                                worldMap->GetNodeProgress(each->id).GetNodeStatus() == userdata::NodeStatus::THREE_STAR;
            if (allThreeStars)
                achievementLogic->UpdateMetric(dungeon::AchievementMetrics::COMPLETE_A_MAP_WITH_ALL_3_STAR, 1, mapCookies);
        }
        const auto campaignLogic = campaign::CurrentCampaign();
        const auto updates = campaign::CurrentCampaignUpdates();
        // Achievements are already counted here, so a campaign that is not built loses only its
        // own updates.
        if (!campaignLogic || !updates) return;
        updates->Dispatch(campaign::UpdateCampaignQuestParameters(
            dungeon::CampaignMetrics::PASS_A_DUNGEON, 1,
            {std::to_string(node->mapId), std::to_string(node->nodeOrder), difficultyText}));
        if (worldMap != nullptr) campaign::AdventureTotalStarListener(*campaignLogic, *updates).OnUpdateTotalStars(*worldMap);
    } catch (const std::exception& failure) {
        core::DLog::LogException(failure);
    }
}

}  // namespace achievement
