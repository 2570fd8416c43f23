#pragma once

#include <cstdint>

namespace userdata {

struct CraftingMaterial;
struct EquipmentCollectData;
struct PetCollectData;
struct Rune;

// What kind of collectable an inventory item is.
enum class CollectType : int32_t { EQUIPMENT = 0, CONSUME = 1, MEMORY_SHARD = 2, RUNE = 3, PET = 4, MATERIAL = 5 };

// One owned collectable as the inventory lists hand it out: the kind and a
// reference to the hero's own record, which outlives the list only until
// the inventory changes. The saved records stay plain data; this is the
// common face the list rules and orders see.
class ICollectData {
public:
    ICollectData(EquipmentCollectData& equipment) : type_(CollectType::EQUIPMENT), item_(&equipment) {}
    ICollectData(PetCollectData& pet) : type_(CollectType::PET), item_(&pet) {}
    ICollectData(Rune& rune) : type_(CollectType::RUNE), item_(&rune) {}
    ICollectData(CraftingMaterial& material) : type_(CollectType::MATERIAL), item_(&material) {}

    CollectType collectType() const { return type_; }
    int32_t collectID() const;
    void SetCollectID(int32_t collectId) const;

    // The record when it is of that kind, else null.
    EquipmentCollectData* AsEquipment() const;
    PetCollectData* AsPet() const;
    Rune* AsRune() const;
    CraftingMaterial* AsMaterial() const;

    bool operator==(const ICollectData& other) const { return item_ == other.item_; }

private:
    CollectType type_;
    void* item_;
};

}  // namespace userdata
