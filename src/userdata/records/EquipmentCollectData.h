#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "platform/json/JsonFwd.h"
#include "userdata/records/RuneAndMaterial.h"

namespace userdata {

// One stat of a piece: its kind and value, and the value it had before a
// stat rebalance moved it (0 when it never was).
struct EquipmentStat {
    float value = 0;
    config::StatType type = config::StatType::BONUS_ATK;
    float cacheValueBeforeRebalance144 = 0;

    static const platform::json::FieldTable<EquipmentStat>& JsonFields();
};

// A further active skill of a weapon.
struct ActiveSkill {
    std::string id;
    int32_t level = 0;

    static const platform::json::FieldTable<ActiveSkill>& JsonFields();
};

// A passive skill of a weapon, named by its skill id.
struct PassiveSkill {
    std::string name;
    int32_t level = 0;

    static const platform::json::FieldTable<PassiveSkill>& JsonFields();
};

// A skill of an ancient relic: its skill number and table level.
struct AncientSkill {
    int32_t id = 0;
    int32_t level = 0;

    static const platform::json::FieldTable<AncientSkill>& JsonFields();
};

// The rolled identity of one piece of equipment.
struct EquipmentConfigId {
    std::string skillId;
    int32_t skillLevel = 0;
    int32_t runeSlotCount = 0;
    std::vector<PassiveSkill> passiveSkills;
    std::vector<ActiveSkill> activeSkills;
    std::vector<AncientSkill> ancientSkills;
    int32_t collectId = -1;
    config::EquipmentType EquipmentType = config::EquipmentType::WEAPON;
    // No tier until rolled.
    config::EquipmentTier Tier = static_cast<config::EquipmentTier>(0);
    config::Rarity Rarity = config::Rarity::DAMAGED;
    EquipmentStat MainStat;
    std::vector<EquipmentStat> Stats;
    int32_t visualId = 0;
    std::optional<std::string> visualCategory;

    // Fills a display or placeholder identity: type, tier and rarity; Stats
    // the given stats merged by type (summed where a type first occurs) in
    // ascending type order; the main stat only when one is given.
    EquipmentConfigId& FakeData(config::EquipmentType equipmentType, config::EquipmentTier tier, config::Rarity rarity,
                                std::optional<EquipmentStat> mainStat, const std::vector<EquipmentStat>& stats);
    void SetVisualId(int32_t id) { visualId = id; }

    static const platform::json::FieldTable<EquipmentConfigId>& JsonFields();
};

// One rune slot of a piece; the rune's kind and rarity matter only while the
// slot is filled.
struct RuneSlot {
    bool isEmpty = true;
    RuneType runeType = RuneType::OFFENSE;
    RuneRarity runeRarity = RuneRarity::DAMAGED;

    static const platform::json::FieldTable<RuneSlot>& JsonFields();
};

// One owned piece of equipment.
struct EquipmentCollectData {
    int32_t collectID = 0;
    EquipmentConfigId configId;
    std::vector<RuneSlot> runeSlots;
    int32_t reforgeCount = 0;
    std::optional<std::string> ownerName;
    int32_t usedCharge = 0;
    int32_t enhanceLevelObscuredInt = 0;
    int32_t awakenExpObscured = 0;
    int32_t ancientExpObscured = 0;

    const EquipmentConfigId& GetEquipmentConfigId() const { return configId; }

    static const platform::json::FieldTable<EquipmentCollectData>& JsonFields();
};

}  // namespace userdata
