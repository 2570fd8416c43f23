#pragma once

#include <vector>

#include "userdata/records/EquipmentCollectData.h"

namespace userdata {
class MainCharacterData;
}

namespace features {

// The pieces a hero wears, as its stats count them: every filled slot of
// its worn record (relic slots included) whose piece its inventory holds,
// in the record's slot order. A slot naming a piece the inventory lacks is
// left out; a hero without the records wears nothing.
class HeroWornEquipment {
public:
    static std::vector<userdata::EquipmentCollectData> Of(userdata::MainCharacterData& hero);
};

}  // namespace features
