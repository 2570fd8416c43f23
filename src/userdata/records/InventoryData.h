#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "helpers/EnumNames.h"
#include "platform/json/JsonFwd.h"
#include "platform/json/OrderedMap.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/RewardReason.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/ICollectData.h"
#include "userdata/records/RuneAndMaterial.h"

namespace userdata {

class CollectDataComparer;
class IGetCollectDataRule;
struct CharacterEquippedEquipmentData;
struct ItemLockData;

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

    int32_t GetInventoryExpandLevel() const { return expandLevel; }
    void SetExpandLevel(int32_t level) { expandLevel = level; }
    // Adds the size of `value`; the level stops at the largest int32.
    void IncreaseInventoryExpandLevel(int32_t value);

    // Under the smallest free positive collect id; answers the new piece.
    EquipmentCollectData& AddNewEquipment(const EquipmentConfigId& configId);
    // Stamps the id on the identity and adds the piece (one empty rune slot
    // per rune slot) under it; an id already used throws
    // core::InvalidOperationError and changes nothing.
    EquipmentCollectData& AddEquipmentToCollect(EquipmentConfigId configId, int32_t collectID);
    int32_t TotalEquipmentCount() const { return static_cast<int32_t>(equipmentCollectDatas.Count()); }
    // The owned piece with that collect id, or null.
    EquipmentCollectData* GetEquipmentCollectData(int32_t equipmentCollectId);
    const EquipmentCollectData* GetEquipmentCollectData(int32_t equipmentCollectId) const;
    // Every piece, in map order.
    std::vector<EquipmentCollectData*> GetAllEquipmentCollectDatas();
    // The pieces the rule accepts (every piece without a rule), sorted by the
    // comparer when there is one; the entries refer to the inventory's own
    // records.
    std::vector<ICollectData> EquipmentList(const IGetCollectDataRule* rule, const CollectDataComparer* comparer);
    // EquipmentList for EQUIPMENT; empty for every other kind.
    std::vector<ICollectData> ToList(CollectType type, const CollectDataComparer* comparer,
                                     const IGetCollectDataRule* rule);
    // Removes the owned piece of that collect id: returns the runes in its
    // slots to their stacks, empties every slot of the hero and of its pets
    // that holds it and drops it from the lock list. False, and nothing
    // changed, when no piece has the id; a rune stack that cannot take the
    // piece's runes throws core::InvalidOperationError and changes nothing.
    bool RemoveEquipment(int32_t collectID, ItemLockData& locks, CharacterEquippedEquipmentData& worn);
    // Stores the piece, stamped with the id, in place of the owned piece of
    // that id; false, and nothing stored, when no piece has it.
    bool ReplaceEquipment(int32_t collectID, EquipmentCollectData equipmentCollectData);

    // The stack of the kind, made at 0 when missing.
    BoostItemCollectData& GetBoostItemCollectData(BoostItemType type);
    // How many boost items of that kind the hero owns (0 without a stack).
    int32_t GetQuantityOfBoostItem(BoostItemType type) const;
    // A positive quantity onto the stack (made at 0 first); 0 or less adds
    // nothing.
    void AddQuantityOfBoostItem(BoostItemType type, int32_t quantity);
    // Takes one boost item of that kind; false, and nothing taken, when the
    // hero owns none.
    bool ConsumeBoostItem(BoostItemType type);

    // Whether that shard of that mirror is collected.
    bool HasCollectedShard(int32_t mirrorId, int32_t shardId) const;
    // Adds the shard when it is not collected yet; answers the stored record.
    MemoryShardCollectData& AddMemoryShard(int32_t mirrorId, int32_t shardId);
    // The collected shards of the mirror, ascending by shard id.
    std::vector<MemoryShardCollectData> GetListShardCollectedOfMirror(int32_t mirrorId) const;

    // Under the smallest free positive collect id.
    PetCollectData& AddNewPet(const PetConfigId& petConfigId);
    // An id already used throws core::InvalidOperationError.
    PetCollectData& AddPetToCollect(const PetConfigId& configId, int32_t collectID);
    PetCollectData* GetPetCollectData(int32_t collectId);
    std::vector<PetCollectData*> GetAllPetCollectDatas();
    int32_t TotalPetCount() const { return static_cast<int32_t>(petCollectDatas.Count()); }
    bool RemovePet(int32_t collectId) { return petCollectDatas.Remove(std::to_string(collectId)); }
    std::vector<ICollectData> GetPetList(const IGetCollectDataRule* rule, const CollectDataComparer* comparer);

    // The stack of that kind and rarity, or null.
    Rune* FindRune(RuneType type, RuneRarity runeRarity);
    // Onto the stack (appended empty under the smallest free stack id when
    // missing); false for a negative number or one the stack cannot take.
    bool AddRune(RuneType type, RuneRarity runeRarity, int32_t number, RewardReason rewardReason);
    // Off the stack (appended empty when missing); false when it holds fewer.
    bool RemoveRune(RuneType type, RuneRarity runeRarity, int32_t number, ConsumeRuneReason reason);
    // 0 without a stack; makes none.
    int32_t GetRuneCount(RuneType type, RuneRarity runeRarity) const;
    std::vector<ICollectData> GetRuneList(const IGetCollectDataRule* rule, const CollectDataComparer* comparer);
    std::vector<Rune> GetAllRunes() const { return runes; }

    // The stack or null; the forms without a type mean POWDER.
    CraftingMaterial* GetMaterial(CraftingMaterialType type, config::Rarity rarity);
    CraftingMaterial* GetMaterial(config::Rarity rarity) { return GetMaterial(CraftingMaterialType::POWDER, rarity); }
    int32_t GetMaterialCount(CraftingMaterialType type, config::Rarity rarity) const;
    int32_t GetMaterialCount(config::Rarity rarity) const {
        return GetMaterialCount(CraftingMaterialType::POWDER, rarity);
    }
    // Onto the stack (appended empty under the smallest free stack id when
    // missing); false for a negative amount or one the stack cannot take.
    bool AddMaterial(CraftingMaterialType type, config::Rarity rarity, int32_t amount, RewardReason reason);
    // Off the stack (appended empty when missing); false when it holds less.
    bool ConsumeMaterial(CraftingMaterialType type, config::Rarity rarity, int32_t amount,
                         ConsumeCraftingMaterialReason reason);
    bool ConsumeMaterial(config::Rarity rarity, int32_t amount, ConsumeCraftingMaterialReason reason) {
        return ConsumeMaterial(CraftingMaterialType::POWDER, rarity, amount, reason);
    }
    std::vector<ICollectData> GetMaterialList(const IGetCollectDataRule* rule, const CollectDataComparer* comparer);
    std::vector<CraftingMaterial> GetAllCraftingMaterials() const { return materials; }

    // The rune-slot operations act on the owned piece of the given piece's
    // collect id, so a copy taken earlier reaches the saved record. Every
    // failed test throws core::InvalidOperationError naming the problem and
    // changes nothing (a stack the storage test made empty stays).
    //
    // The slot holds a rune and its stack can take one more.
    void CheckIfRunesHaveEnoughStorage(const EquipmentCollectData& equipmentCollectData, int32_t slotIndex);
    // Every filled slot's stack can take all the piece's runes of its kind.
    void CheckIfRunesHaveEnoughStorage(const EquipmentCollectData& equipmentCollectData);
    // The slot is empty and a stack of the rune holds at least one.
    void CheckIfRuneIsSufficient(const EquipmentCollectData& equipmentCollectData, int32_t slotIndex, RuneType runeType,
                                 RuneRarity runeRarity);
    // Empties the slot onto its stack (UnequipFromEquipment); answers the
    // stack.
    Rune& UnequipRuneSlotOfEquipment(const EquipmentCollectData& equipmentCollectData, int32_t slotIndex);
    // Takes one rune off its stack (EquipToEquipment) into the slot; answers
    // the stack.
    Rune& EquipRuneSlotOfEquipment(const EquipmentCollectData& equipmentCollectData, int32_t slotIndex,
                                   RuneType runeType, RuneRarity runeRarity);
    // Empties every filled slot in slot order, once all can be.
    void UnequipRuneSlotsOfEquipment(const EquipmentCollectData& equipmentCollectData);

    static const platform::json::FieldTable<InventoryData>& JsonFields();
};

}  // namespace userdata
