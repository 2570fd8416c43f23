#pragma once

#include <cstdint>
#include <vector>

#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "userdata/records/ItemInfo.h"

namespace config {

// What a hero receives on reaching a level; 0 grants nothing.
struct LevelUpReward {
    int32_t level = 0;
    int32_t crystal = 0;
    int32_t stamina = 0;
    int32_t soul = 0;

    static const FieldTable<LevelUpReward>& JsonFields();

    // A Crystal, then a Stamina, then a Soul item for each amount above 0,
    // each with the amount as its value and quantity 1.
    std::vector<userdata::ItemInfo> Generate() const;
};

class LevelUpRewardConfig : public IConfig {
public:
    // By the level in decimal.
    OrderedMap<LevelUpReward> rewards;

    static const TableType& Type();
    static const FieldTable<LevelUpRewardConfig>& JsonFields();

    // The level's reward, or a new empty one.
    LevelUpReward GetLevelUpReward(int32_t level) const;
};

}  // namespace config
