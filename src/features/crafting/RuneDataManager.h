#pragma once

#include <optional>

#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/RuneAndMaterial.h"

namespace features {

// What the rune screens share while the game runs: the piece whose rune
// slots the player edits and the rune chosen. One instance, registered in
// core::Service at start-up; never saved.
class RuneDataManager final {
public:
    void SelectEquipnment(userdata::EquipmentCollectData equipmentCollectData) {
        EquipmentCollectData = std::move(equipmentCollectData);
    }
    void SelectRune(userdata::Rune rune) { Rune = std::move(rune); }
    // Lets go of the piece only; the chosen rune stays.
    void Reset() { EquipmentCollectData.reset(); }

    std::optional<userdata::EquipmentCollectData> EquipmentCollectData;
    std::optional<userdata::Rune> Rune;
};

}  // namespace features
