#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "platform/json/JsonFwd.h"
#include "platform/memory/RecycledBlocks.h"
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

// The rolled identity of one piece of equipment. One held on its own (by an
// item descriptor) takes the memory of an ended one: a battle's pick-ups
// make a few, and a run's end frees them.
struct EquipmentConfigId : platform::memory::RecycledObject<EquipmentConfigId> {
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
    void SetCollectId(int32_t id) { collectId = id; }
    void SetVisualCategory(std::string category) { visualCategory = std::move(category); }
    const std::optional<std::string>& GetVisualCategory() const { return visualCategory; }

    // The first active skill fills the empty primary skill; later ones are
    // appended to activeSkills.
    void AddActiveSkill(const std::string& id, int32_t level);
    bool IsFirstActiveSkillReadyToUse() const { return !skillId.empty(); }
    void AddPassiveSkill(const std::string& name, int32_t level) { passiveSkills.push_back({name, level}); }
    void AddAncientSkill(int32_t id, int32_t level) { ancientSkills.push_back({id, level}); }
    // The primary skill and the further ones.
    int32_t ActiveSkillCount() const;
    // Index 0 is the primary skill, k the k-th further one; a bad index is
    // logged ("Invalid index of " and the index) and answers false.
    bool AdjustActiveSkillLevel(int32_t index, int32_t level);
    bool AdjustPassiveSkillLevel(int32_t index, int32_t level);
    void ClearAllActiveSkills();
    void ClearAllPassiveSkills() { passiveSkills.clear(); }
    void ClearAncientSkills() { ancientSkills.clear(); }
    // The first ancient skill's id, -1 without one.
    int32_t AncientSkillId() const { return ancientSkills.empty() ? -1 : ancientSkills.front().id; }
    // Without ancient skills adds one at the tier's number as level;
    // otherwise changes the first one's id.
    void SetAncientSkillId(int32_t id);
    // "Type {0}, grade {1}, rarity {2}, main stats {3}, bonus stats {4}".
    std::string ToString() const;

    static const platform::json::FieldTable<EquipmentConfigId>& JsonFields();
};

// One rune slot of a piece; the rune's kind and rarity matter only while the
// slot is filled.
struct RuneSlot {
    bool isEmpty = true;
    RuneType runeType = RuneType::OFFENSE;
    RuneRarity runeRarity = RuneRarity::DAMAGED;

    bool IsEmpty() const { return isEmpty; }
    // Fills an empty slot; a filled one throws core::InvalidOperationError
    // and is left as it is.
    void Equip(RuneType type, RuneRarity rarity);
    void Unequip() { isEmpty = true; }
    // Fills the slot whatever it held.
    void Replace(RuneType type, RuneRarity rarity);
    // The rune of a filled slot; an empty slot throws
    // core::InvalidOperationError.
    RuneType CurrentEquippedRuneType() const;
    RuneRarity CurrentEquippedRuneRarity() const;

    static const platform::json::FieldTable<RuneSlot>& JsonFields();
};

// One owned piece of equipment.
struct EquipmentCollectData {
    EquipmentCollectData() = default;
    // One empty rune slot per rune slot of the identity.
    EquipmentCollectData(EquipmentConfigId configId, int32_t collectId);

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
    config::Rarity Rarity() const { return configId.Rarity; }
    config::EquipmentTier Tier() const { return configId.Tier; }
    int32_t enhanceLevel() const { return enhanceLevelObscuredInt; }
    int32_t awakenExp() const { return awakenExpObscured; }
    int32_t ancientExp() const { return ancientExpObscured; }
    void SetAwakenExp(int32_t newExp) { awakenExpObscured = newExp; }

    bool HasRuneSlot() const { return !runeSlots.empty(); }
    // Appends an empty slot; answers its index.
    int32_t AddRuneSlot();
    // The slot at the index, null outside the list.
    RuneSlot* FindRuneSlot(int32_t slotIndex);
    const RuneSlot* FindRuneSlot(int32_t slotIndex) const;
    std::vector<RuneSlot> FindNotEmptyRuneSlots() const;
    bool HasNotEmptyRuneSlot() const;
    std::vector<RuneSlot> FindRuneSlotsContain(RuneType runeType, RuneRarity runeRarity) const;
    // runeSlotCount empty slots; runes in the old slots are not returned.
    void ResetRuneSlots();

    void AddReforgeCount() { ++reforgeCount; }
    void SetReforgeCount(int32_t count) { reforgeCount = count; }
    void SetOwnerName(std::string name) { ownerName = std::move(name); }
    bool HasOwnerName() const { return ownerName && !ownerName->empty(); }
    void AddUsedCharge() { ++usedCharge; }
    void SetUsedCharge(int32_t count) { usedCharge = count; }

    static const platform::json::FieldTable<EquipmentCollectData>& JsonFields();
};

}  // namespace userdata
