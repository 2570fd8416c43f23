#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/economy/equipment/EquipmentEconomyRows.h"
#include "config/economy/pets/PetBasicStats.h"
#include "config/heroes/AbsHeroConfig.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

// One skill of a pet kind, with what the pet screens show of it.
struct PetSkillStats : AbsHeroConfig::SkillStats {
    // Placeholders a description may hold, replaced by the named buff's text.
    static constexpr const char* BUFF_WARCRY = "[BUFF_WARCRY_DESC_FORMAT]";
    static constexpr const char* BUFF_WILD_HOWL = "[BUFF_WILD_HOWL_DESC_FORMAT]";
    static constexpr const char* BUFF_BLESS = "[BUFF_BLESS_DESC_FORMAT]";

    std::string icon;
    std::string skillNameLocalize;
    std::string skillDescLocalize;
    // Priority of the skill in the pet's battle input.
    int32_t priority = 0;
    // Skills sharing a group are shown once on the pet screen.
    int32_t skillGroup = 0;

    static const FieldTable<PetSkillStats>& JsonFields();
};

// The pet kinds' fighter stats and skills, and the enhance, sell-price and
// awaken constants of pets, keyed by the grade-rarity number (rarity × 3 +
// tier). The post-load step does nothing.
class PetConfig : public IConfig {
public:
    // By the kind's group id, "_" and sub-id.
    OrderedMap<PetBasicStats> basic;
    // By the skill key ("2_1_3").
    OrderedMap<PetSkillStats> skillStats;
    OrderedMap<EquipmentEnhanceStatConstant> statEnhanceConstants;
    // By the StatType member name.
    OrderedMap<EquipmentEnhanceStatToSoulConstant> mainStatToSoulConstants;
    OrderedMap<EquipmentSellPriceBase> priceBases;
    // Only the entry "1" is used.
    OrderedMap<EquipmentSellPriceConstant> sellPriceConstants;
    OrderedMap<AwakenEquipmentExpInfo> awakenInfos;
    // Only the first entry is used.
    OrderedMap<AwakenEquipmentConstant> awakenConstant;

    PetConfig() = default;
    PetConfig(const PetConfig&) = delete;
    PetConfig& operator=(const PetConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<PetConfig>& JsonFields();

    // The basic row of a kind, or null.
    const PetBasicStats* FindHeroAdvanceStats(int32_t groupId, int32_t subId) const;
    // The skill keys of the kind's active (or passive) skills by ascending
    // skill number.
    std::vector<std::string> ListAllSkillsBy(int32_t groupId, int32_t subId, bool isActiveSkill) const;
    // The active keys followed by the passive keys.
    std::vector<std::string> ListAllActiveAndPassiveSkills(int32_t groupId, int32_t subId) const;
    // The key's place in that list, found without building it; nothing when
    // the key is not one of the kind's skills.
    std::optional<AbsHeroConfig::SkillListPlace> FindSkillPlace(int32_t groupId, int32_t subId,
                                                                const std::string& skillKey) const;
    // A missing key throws "Not found skill of id '{0}'".
    const PetSkillStats& FindSkillStatsById(const std::string& skillKey) const;
    // The kind's rows by ascending skill number.
    std::vector<const PetSkillStats*> GetAllSkillStatses(int32_t groupId, int32_t subId) const;
    // The first row of the kind and skill number, or null.
    const PetSkillStats* GetSkillStats(int32_t groupId, int32_t subId, int32_t skillId) const;

    // Rarity first; null when absent.
    const AwakenEquipmentExpInfo* GetAwakenEquipmentExpInfo(Rarity rarity, EquipmentTier tier) const;
    // The first entry, or null.
    const AwakenEquipmentConstant* GetAwakenEquipmentConstant() const;
    // Tier first; a missing entry is a MissingKeyError.
    const EquipmentSellPriceBase& GetEquipmentSellPriceBase(EquipmentTier tier, Rarity rarity) const;
    const EquipmentEnhanceStatConstant& GetEquipmentEnhanceStatConstant(EquipmentTier tier, Rarity rarity) const;
    const EquipmentEnhanceStatToSoulConstant& GetEquipmentEnhanceStatToSoulConstant(StatType statType) const;
    const EquipmentSellPriceConstant& GetEquipmentSellPriceConstant() const;

private:
    std::vector<const PetSkillStats*> SortedSkills(int32_t groupId, int32_t subId) const;
};

}  // namespace config
