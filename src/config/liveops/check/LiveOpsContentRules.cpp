#include "config/liveops/check/LiveOpsContentRules.h"

#include "config/liveops/FacebookRewardConfig.h"
#include "config/liveops/TutorialRewardConfig.h"
#include "config/shop/check/ItemReferences.h"

namespace config {
namespace {

// The tutorial group whose prepared items the combat tutorial hands over.
constexpr int32_t kGroupWithPreparedItems = 4;

template <class Row>
void ExpectSocialRewards(Findings& findings, const char* dictionary, const OrderedMap<Row>& rows,
                         ConfigManager& configs) {
    for (const auto& [key, row] : rows) {
        ExpectItemExists(findings, fmt::format("{0} row '{1}'", dictionary, key), row.rewardType, row.value, configs);
    }
}

}  // namespace

void CheckTutorialRewards(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& tutorial = static_cast<const TutorialRewardConfig&>(table);
    if (tutorial.GetPrepareItemInfos(kGroupWithPreparedItems).empty()) {
        findings.push_back(fmt::format("tutorial group {0} prepares no items", kGroupWithPreparedItems));
    }
    for (const auto& [key, item] : tutorial.prepareItems) {
        ExpectItemExists(findings, fmt::format("prepareItems row '{0}'", key), item.type, item.value, configs);
    }
    for (const auto& [key, item] : tutorial.rewardItems) {
        ExpectItemExists(findings, fmt::format("rewardItems row '{0}'", key), item.type, item.value, configs);
    }
}

void CheckSocialRewards(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& social = static_cast<const FacebookRewardConfig&>(table);
    ExpectSocialRewards(findings, "like", social.like, configs);
    ExpectSocialRewards(findings, "invite", social.invite, configs);
    ExpectSocialRewards(findings, "share", social.share, configs);
    ExpectSocialRewards(findings, "joinUs", social.joinUs, configs);
    ExpectSocialRewards(findings, "login", social.login, configs);
}

}  // namespace config
