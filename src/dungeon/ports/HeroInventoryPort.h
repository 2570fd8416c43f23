#pragma once

#include <cstdint>
#include <vector>

namespace userdata {
class MainCharacterData;
struct EquipmentCollectData;
}  // namespace userdata

namespace dungeon {

// The current hero's equipment, as the account keeps it.
class HeroInventory {
public:
    virtual ~HeroInventory() = default;
    // The hero selected in the account; null without one.
    virtual userdata::MainCharacterData* GetMainCharacterData() = 0;
    // Equipment slots of the inventory, its expansions included.
    virtual int32_t GetCurrentInventorySlot() = 0;
    // Equipment items in the inventory that the hero does not wear.
    virtual int32_t GetNumOfEquipmentInInventory() = 0;
    // The relics worn in the ancient slots, in slot order, empty slots
    // skipped; the records are the hero's own.
    virtual std::vector<userdata::EquipmentCollectData*> GetEquippedAncients() = 0;
};

}  // namespace dungeon
