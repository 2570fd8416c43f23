#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/economy/drops/EquipmentDropConfig.h"
#include "userdata/records/EquipmentCollectData.h"

namespace platform::engine {
class Random;
}

namespace config {

// The hero a piece is rolled for; the roll reads its group and sub-id.
struct CharacterId {
    int32_t groupId = 0;
    int32_t subId = 0;
    int32_t id = 0;
};

// The equipment roll: a new identity from weighted grade, rarity and type
// tables and the hero's generation tables. Every number comes from the
// generator it is given, in a fixed order, and the roll never seeds it: the
// same generator state, tables and hero give the same piece.
class EquipmentDropLogic {
public:
    virtual ~EquipmentDropLogic() = default;

    // A rate table that is empty or whose rates add up to 1.0001 or more, and
    // a type or grade without a main-stat row, throw; the piece is not made.
    virtual userdata::EquipmentConfigId Drop(const CharacterId& characterId, const GradeDropConfigs& grades,
                                             const RarityDropConfigs& rarities, const TypeDropConfigs& types,
                                             const std::string& visualCategory,
                                             const std::vector<int32_t>* visualIdIgnore,
                                             platform::engine::Random& generator) = 0;
};

}  // namespace config
