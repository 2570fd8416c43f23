#pragma once

#include <memory>

#include "config/economy/drops/EquipmentDropConfig.h"

namespace config {

class JsonEquipmentDropConfig;
class JsonCosmeticEquipmentDropConfig;
class AncientEquipmentConfig;

// The roll's view of one hero's tables: the hero's equipment generation
// table, the cosmetic table and the ancient table, each read by the types it
// serves. Every lookup takes the first matching row in table order.
class DefaultEquipmentDropConfig final : public EquipmentDropConfig {
public:
    DefaultEquipmentDropConfig(std::shared_ptr<const JsonEquipmentDropConfig> rawJsonEquipmentDropConfig,
                               std::shared_ptr<const JsonCosmeticEquipmentDropConfig> rawJsonCosmeticEquipmentDropConfig,
                               std::shared_ptr<const AncientEquipmentConfig> ancientEquipmentConfig);

    // A type without a main-stat list throws ConfigDataError "Not support
    // equipment of type " and its name.
    bool FindMainStatsConfigOf(EquipmentType equipmentType, EquipmentTier grade, Rarity rarity,
                               StatsConfig& statsConfig) const override;
    bool FindBonusStatsCount(EquipmentType equipmentType, Rarity rarity,
                             std::array<int32_t, 2>& statsCount) const override;
    std::vector<StatType> FindAvailableStatTypesForBonusStats(EquipmentType equipmentType) const override;
    // Room for every bonus stats type row of the largest of the tables.
    void PrepareBonusStatsRolls() const override;
    const WeaponActiveSkillConfig* FindWeaponActiveSkill(int32_t characterGroupId, int32_t characterSubId,
                                                         EquipmentType equipmentType, EquipmentTier grade,
                                                         Rarity rarity) const override;
    bool FindWeaponPassiveSkill(int32_t characterGroupId, int32_t characterSubId, EquipmentType equipmentType,
                                EquipmentTier grade, Rarity rarity,
                                WeaponPassiveSkillConfig& weaponPassiveSkill) const override;
    bool IsPassiveSkillAvailableForWeaponOf(Rarity rarity, platform::engine::Random& generator) const override;
    bool FindStatsConfigOfBonusStats(EquipmentType equipmentType, StatType statType, Rarity rarity,
                                     StatsConfig& statsConfig) const override;
    int32_t GetRuneSlotCount(EquipmentType equipmentType, Rarity rarity,
                             platform::engine::Random& generator) const override;
    int32_t GetMaxRuneSlotCount(EquipmentType equipmentType, Rarity rarity) const override;
    bool FindAncientActiveSkill(EquipmentType equipmentType, EquipmentTier grade, Rarity rarity,
                                AncientActiveSkillConfig& ancientActiveSkill) const override;

private:
    // The table holding the bonus stats of the type's sub type.
    const JsonEquipmentDropConfig& BonusStatsTable(EquipmentType equipmentType) const;

    std::shared_ptr<const JsonEquipmentDropConfig> rawJsonEquipmentDropConfig;
    std::shared_ptr<const JsonCosmeticEquipmentDropConfig> rawJsonCosmeticEquipmentDropConfig;
    std::shared_ptr<const AncientEquipmentConfig> ancientEquipmentConfig;
};

}  // namespace config
