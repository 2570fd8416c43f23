/*
 * Maps the gift code reward rows and gathers the rows of one set by reward id.
 */
#include "config/liveops/GiftCodeRewardConfig.h"

#include "config/registry/MakeTableType.h"
#include "platform/json/Mapper.h"

namespace config {

GiftCodeRewardConfig::GiftCodeRewardConfig() = default;
GiftCodeRewardConfig::~GiftCodeRewardConfig() = default;

const TableType& GiftCodeRewardConfig::Type() {
    static const TableType type = MakeTableType<GiftCodeRewardConfig>("GiftCodeRewardConfig");
    return type;
}

const FieldTable<GiftCodeRewardConfig>& GiftCodeRewardConfig::JsonFields() {
    static const auto fields =
        FieldTable<GiftCodeRewardConfig>("GiftCodeRewardConfig").Field("rewards", &GiftCodeRewardConfig::rewards);
    return fields;
}

std::vector<Reward> GiftCodeRewardConfig::FindRewardsById(int32_t rewardId) const {
    std::vector<Reward> found;
    // Scans to the end, because several rows may share a reward id and need not be neighbours.
    // With reward ids 7, 8, 7, asking for 7 copies the first and third rows.
    for (const auto& [key, reward] : rewards) {
        if (reward.rewardId == rewardId) found.push_back(reward);
    }
    return found;
}

}  // namespace config
