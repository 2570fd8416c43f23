#pragma once

#include <vector>

#include "userdata/records/EquipmentCollectData.h"

namespace userdata {
class MainCharacterData;
struct CharacterEquippedEquipmentData;
}

namespace features {

// The pieces a hero wears, as its stats count them: every filled slot of
// its worn record (relic slots included) whose piece its inventory holds,
// in the record's slot order. A slot naming a piece the inventory lacks is
// left out; a hero without the records wears nothing.
class HeroWornEquipment {
public:
    static std::vector<userdata::EquipmentCollectData> Of(userdata::MainCharacterData& hero);
    // The hero's worn record, made empty first when the hero has none (a new
    // hero's account saves none until something is worn).
    static userdata::CharacterEquippedEquipmentData& RecordOf(userdata::MainCharacterData& hero);
};

}  // namespace features
