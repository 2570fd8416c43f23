/*
 * Checks the key, feature unlock and gift code tables and appends a finding for each broken rule.
 * Feature unlocks and gift codes are also checked against other configuration through the
 * ConfigManager, while keys need only their own table.
 */
#include <fmt/format.h>

#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/liveops/FeatureUnlockConfig.h"
#include "config/liveops/GiftCodeRewardConfig.h"
#include "config/liveops/KeyConfig.h"
#include "config/liveops/check/LiveOpsContentRules.h"
#include "config/shop/check/ItemReferences.h"

namespace config {

void CheckKeys(const IConfig& table, ConfigManager&, Findings& findings) {
    auto& keys = static_cast<const KeyConfig&>(table);
    for (const char* key : {"s", "v", "a"}) {
        if (!keys.keys.Contains(key)) findings.push_back(fmt::format("keys has no row '{0}'", key));
    }
}

void CheckFeatureUnlocks(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& features = static_cast<const FeatureUnlockConfig&>(table);
    ExpectRows(findings, "features", features.features, [](const FeatureUnlockInfo& row) { row.GetFeatureName(); });
    // A required node that names no dungeon would keep its feature locked for good.
    const auto dungeons = configs.GetConfig<DungeonConfig>();
    // Without the dungeon table no node can be resolved, so this part is skipped; the row checks
    // above have already run.
    if (!dungeons) return;
    for (const auto& [key, row] : features.features) {
        // Only the success of the parse counts and the id is dropped. The text "NULL" marks a
        // feature that requires no node.
        int32_t nodeId = 0;
        if (row.dungeonRequire != "NULL" && !WorldMapUtils::ParseToNodeId(row.dungeonRequire, *dungeons, nodeId))
            findings.push_back(fmt::format("features row '{0}' requires the node '{1}', which is no dungeon", key,
                                           row.dungeonRequire));
    }
}

void CheckGiftCodeRewards(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& gifts = static_cast<const GiftCodeRewardConfig&>(table);
    for (const auto& [key, reward] : gifts.rewards) {
        ExpectItemExists(findings, fmt::format("rewards row '{0}'", key), reward.itemType, reward.itemId, configs);
    }
}

}  // namespace config
