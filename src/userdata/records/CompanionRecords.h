#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "helpers/EnumNames.h"
#include "platform/json/JsonFwd.h"
#include "platform/json/OrderedMap.h"

namespace userdata {

// Hero stats that receive a share of a pet's stats.
enum class ShareStatType : int32_t {
    SHARE_ATK = 0,
    SHARE_DEF = 1,
    SHARE_HP = 2,
    SHARE_EXP_BONUS = 3,
    SHARE_SOUL_BONUS = 4,
    SHARE_ITEM_BONUS = 5,
    SHARE_BOSS_DMG = 6,
    SHARE_PVP_DMG = 7,
};

// The pet tables name share stats by member name.
constexpr auto EnumNames(ShareStatType) {
    using E = ShareStatType;
    return helpers::MakeEnumNames<E>("ShareStatType", {
        {E::SHARE_ATK, "SHARE_ATK"},
        {E::SHARE_DEF, "SHARE_DEF"},
        {E::SHARE_HP, "SHARE_HP"},
        {E::SHARE_EXP_BONUS, "SHARE_EXP_BONUS"},
        {E::SHARE_SOUL_BONUS, "SHARE_SOUL_BONUS"},
        {E::SHARE_ITEM_BONUS, "SHARE_ITEM_BONUS"},
        {E::SHARE_BOSS_DMG, "SHARE_BOSS_DMG"},
        {E::SHARE_PVP_DMG, "SHARE_PVP_DMG"},
    });
}

struct PetStat {
    float value = 0;
    config::StatType type = config::StatType::BONUS_ATK;

    static const platform::json::FieldTable<PetStat>& JsonFields();
};

// A fraction of a pet stat shared with the hero (0.05 is 5 %).
struct PetShareStat {
    float value = 0;
    ShareStatType type = ShareStatType::SHARE_ATK;

    static const platform::json::FieldTable<PetShareStat>& JsonFields();
};

// The rolled identity of a pet.
struct PetConfigId {
    int32_t visualId = 0;
    config::Rarity Rarity = config::Rarity::MAGIC;
    config::EquipmentTier Tier = config::EquipmentTier::ONE;
    std::vector<PetStat> mainStat;
    std::vector<PetShareStat> shareStats;
    std::vector<PetStat> bonusStats;

    static const platform::json::FieldTable<PetConfigId>& JsonFields();
};

// The equipment one pet wears: collect ids by equipment type name (-1 for an
// empty slot), and a look map that is never filled but is saved.
struct PetEquippedEquipmentData {
    // The six types a pet wears, in the order of its slots on screen and of
    // every walk over its equipment.
    static constexpr std::array<config::EquipmentType, 6> kSlotTypes = {
        config::EquipmentType::WEAPON, config::EquipmentType::HELMET, config::EquipmentType::CHEST_ARMOR,
        config::EquipmentType::PANT,   config::EquipmentType::AMULET, config::EquipmentType::RING};

    platform::json::OrderedMap<int32_t> equippedEquipmentData;
    platform::json::OrderedMap<bool> visualEnableData;

    // The id under the key; a missing key is first added with -1.
    int32_t GetEquipped(const std::string& key);
    // Stores the id under the key, adding the key when missing.
    void Equip(const std::string& key, int32_t collectId);
    // Stores the id under the type's name when the type is one of the six a
    // pet wears; any other type is ignored.
    void EquipEquipment(config::EquipmentType type, int32_t collectId);
    // The id in the type's slot; reading creates the slot with -1.
    int32_t GetEquipppedEquipmentCollectId(config::EquipmentType type);
    // Stores -1 under the type's name (for any type).
    void UnEquipEquipment(config::EquipmentType type);
    // Whether any slot holds the id.
    bool IsEquippedEquipment(int32_t collectId) const;
    // Empties the six slots, in slot order.
    void UnequipAll();

    static const platform::json::FieldTable<PetEquippedEquipmentData>& JsonFields();
};

// One owned pet.
struct PetCollectData {
    int32_t collectID = 0;
    userdata::PetConfigId PetConfigId;
    int32_t enhanceLevel = 0;
    int32_t awakenExp = 0;
    userdata::PetEquippedEquipmentData petEquippedEquipmentData;

    static const platform::json::FieldTable<PetCollectData>& JsonFields();
};

// The pet that goes with the hero, by collect id; -1 for none.
struct PetEquippedData {
    int32_t petCollectId = -1;

    void EquipPet(int32_t collectId) { petCollectId = collectId; }
    void UnEquipPet() { petCollectId = -1; }
    int32_t GetPetCollectId() const { return petCollectId; }
    // Whether the slot holds that pet; -1 never matches, so an empty slot
    // holds no pet.
    bool IsEquipped(int32_t collectId) const { return collectId != -1 && collectId == petCollectId; }

    static const platform::json::FieldTable<PetEquippedData>& JsonFields();
};

// A hero's mastery progress: one entry per mastery, by ascending id.
struct MasteryLevelData {
    int32_t masteryId = 0;
    int32_t exp = 0;
    // The reached level of the older, level-based form; 0 once migrated.
    int32_t level = 0;

    static const platform::json::FieldTable<MasteryLevelData>& JsonFields();
};

struct MasteryData {
    std::vector<MasteryLevelData> masteryLevelDatas;

    static const platform::json::FieldTable<MasteryData>& JsonFields();
};

}  // namespace userdata
