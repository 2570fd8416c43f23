#pragma once

#include <cstdint>
#include <vector>

#include "helpers/EnumNames.h"
#include "platform/json/JsonFwd.h"
#include "platform/json/OrderedMap.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/RuneAndMaterial.h"

namespace userdata {

// What kind of collectable an inventory item is.
enum class CollectType : int32_t { EQUIPMENT = 0, CONSUME = 1, MEMORY_SHARD = 2, RUNE = 3, PET = 4, MATERIAL = 5 };

// Consumable boosts; the names key their stacks in the inventory.
enum class BoostItemType : int32_t { HpPotion = 0, BonusExpGainTicket = 1, BonusSoulGainTicket = 2, AutoTicket = 3 };

constexpr auto EnumNames(BoostItemType) {
    using E = BoostItemType;
    return helpers::MakeEnumNames<E>("BoostItemType", {
        {E::HpPotion, "HpPotion"},
        {E::BonusExpGainTicket, "BonusExpGainTicket"},
        {E::BonusSoulGainTicket, "BonusSoulGainTicket"},
        {E::AutoTicket, "AutoTicket"},
    });
}

// One stack of a boost kind; its quantity never goes below 0.
struct BoostItemCollectData {
    int32_t collectID = 0;
    userdata::BoostItemType BoostItemType = BoostItemType::HpPotion;
    int32_t quantity = 0;

    CollectType collectType() const { return CollectType::CONSUME; }
    // One item less; nothing when the stack is empty.
    void Consume();
    // Adds a positive amount; zero and negative amounts are ignored.
    void AddQuantity(int32_t amount);

    static const platform::json::FieldTable<BoostItemCollectData>& JsonFields();
};

// One collected memory shard; its collect id is mirror id x 1000 + shard id.
struct MemoryShardCollectData {
    int32_t mirrorId = 0;
    int32_t shardId = 0;

    int32_t collectID() const { return mirrorId * 1000 + shardId; }
    CollectType collectType() const { return CollectType::MEMORY_SHARD; }

    static const platform::json::FieldTable<MemoryShardCollectData>& JsonFields();
};

// Every item collection of one hero. A new inventory holds empty stacks of
// the HP potion and the two gain tickets.
struct InventoryData {
    InventoryData();

    // Keyed by the collect id in decimal.
    platform::json::OrderedMap<EquipmentCollectData> equipmentCollectDatas;
    // Keyed by the BoostItemType name.
    platform::json::OrderedMap<BoostItemCollectData> boostItemCollectDatas;
    // Keyed by the shard's collect id in decimal.
    platform::json::OrderedMap<MemoryShardCollectData> memoryShardCollectDatas;
    // Keyed by the collect id in decimal.
    platform::json::OrderedMap<PetCollectData> petCollectDatas;
    std::vector<Rune> runes;
    std::vector<CraftingMaterial> materials;
    int32_t expandLevel = 0;

    // How many boost items of that kind the hero owns (0 without a stack).
    int32_t GetQuantityOfBoostItem(BoostItemType type) const;
    // Takes one boost item of that kind; false, and nothing taken, when the
    // hero owns none.
    bool ConsumeBoostItem(BoostItemType type);
    // The owned piece with that collect id, or null.
    EquipmentCollectData* GetEquipmentCollectData(int32_t equipmentCollectId);
    // Whether that shard of that mirror is collected.
    bool HasCollectedShard(int32_t mirrorId, int32_t shardId) const;
    // Adds the shard when it is not collected yet.
    void AddMemoryShard(int32_t mirrorId, int32_t shardId);

    static const platform::json::FieldTable<InventoryData>& JsonFields();
};

}  // namespace userdata
