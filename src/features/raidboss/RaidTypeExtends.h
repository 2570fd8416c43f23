#pragma once

#include "config/enums/ScenarioDifficulty.h"
#include "userdata/records/RaidRecords.h"

namespace features {

// The one converter between the raid table's difficulty scale and the one
// the raid and its cloud functions use (NORMAL 0 is Normal 1, and so on).
class RaidTypeExtends {
public:
    // Normal for any number outside the table's scale.
    static constexpr userdata::RaidDifficulty ConvertToRaidDifficulty(config::ScenarioDifficulty difficulty) {
        const int32_t value = static_cast<int32_t>(difficulty);
        return value >= 0 && value <= 3 ? static_cast<userdata::RaidDifficulty>(value + 1) : userdata::RaidDifficulty::Normal;
    }
    // NORMAL for any number outside the raid's scale.
    static constexpr config::ScenarioDifficulty ConvertToScenarioDifficulty(userdata::RaidDifficulty tabType) {
        const int32_t value = static_cast<int32_t>(tabType);
        return value >= 1 && value <= 4 ? static_cast<config::ScenarioDifficulty>(value - 1) : config::ScenarioDifficulty::NORMAL;
    }
};

}  // namespace features
