#include <fmt/format.h>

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

void CheckFeatureUnlocks(const IConfig& table, ConfigManager&, Findings& findings) {
    auto& features = static_cast<const FeatureUnlockConfig&>(table);
    ExpectRows(findings, "features", features.features, [](const FeatureUnlockInfo& row) { row.GetFeatureName(); });
}

void CheckGiftCodeRewards(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& gifts = static_cast<const GiftCodeRewardConfig&>(table);
    for (const auto& [key, reward] : gifts.rewards) {
        ExpectItemExists(findings, fmt::format("rewards row '{0}'", key), reward.itemType, reward.itemId, configs);
    }
}

}  // namespace config
