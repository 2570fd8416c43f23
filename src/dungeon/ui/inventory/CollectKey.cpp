/*
 * Turns a stored key back into the inventory's current record. Equipment and pets go through the
 * inventory's own lookups, runes and materials through a linear search of their lists, and a
 * failed lookup gives an empty optional, which makes a cell hide.
 */
#include "dungeon/ui/inventory/CollectKey.h"

#include "userdata/records/InventoryData.h"

namespace dungeon {

namespace {

// Reads the id through ICollectData, so one search serves both stack types; if two stacks share an
// id, the first is returned.
template <class Stack>
std::optional<userdata::ICollectData> FindStack(std::vector<Stack>& stacks, int32_t collectID) {
    for (Stack& stack : stacks)
        if (userdata::ICollectData(stack).collectID() == collectID) return userdata::ICollectData(stack);
    return std::nullopt;
}

}  // namespace

std::optional<userdata::ICollectData> Resolve(userdata::InventoryData* inventory, const CollectKey& key) {
    if (inventory == nullptr) return std::nullopt;
    switch (key.type) {
        case userdata::CollectType::EQUIPMENT:
            if (auto* equipment = inventory->GetEquipmentCollectData(key.collectID)) return userdata::ICollectData(*equipment);
            return std::nullopt;
        case userdata::CollectType::PET:
            if (auto* pet = inventory->GetPetCollectData(key.collectID)) return userdata::ICollectData(*pet);
            return std::nullopt;
        case userdata::CollectType::RUNE:
            return FindStack(inventory->runes, key.collectID);
        case userdata::CollectType::MATERIAL:
            return FindStack(inventory->materials, key.collectID);
        // Any other kind finds nothing, so a new kind needs a case here before grids can show it.
        default:
            return std::nullopt;
    }
}

}  // namespace dungeon
