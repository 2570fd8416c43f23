#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/economy/rewards/Reward.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

// The reward sets behind gift codes: each row is one item of the set named
// by its reward id.
class GiftCodeRewardConfig : public IConfig {
public:
    OrderedMap<Reward> rewards;

    GiftCodeRewardConfig();
    ~GiftCodeRewardConfig() override;

    static const TableType& Type();
    static const FieldTable<GiftCodeRewardConfig>& JsonFields();

    // The rows of the set, in text order; empty for an unknown id.
    std::vector<Reward> FindRewardsById(int32_t rewardId) const;
};

}  // namespace config
