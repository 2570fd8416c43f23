#pragma once

#include <memory>

#include "config/economy/drops/EquipmentDropLogic.h"

namespace config {

// The roll over one EquipmentDropConfig. Draws, in order: grade, rarity and
// type (one weighted pick each, two when the rates add up to less than the
// draw); the main stat value; the bonus stat count (none when the maximum is
// 0), then per stat its pick among the remaining types and its value; for a
// weapon the active skill count, each place's id and level picks, then the
// passive chance and, on a hit, its name and level; for a relic its skill id
// and level; last the rune slot tries. A failing skill step is logged and
// gives no skill of that kind.
class DefaultEquipmentDropLogic : public EquipmentDropLogic {
public:
    explicit DefaultEquipmentDropLogic(std::shared_ptr<const EquipmentDropConfig> equipmentDropConfig);

    userdata::EquipmentConfigId Drop(const CharacterId& characterId, const GradeDropConfigs& grades,
                                     const RarityDropConfigs& rarities, const TypeDropConfigs& types,
                                     const std::string& visualCategory, const std::vector<int32_t>* visualIdIgnore,
                                     platform::engine::Random& generator) override;

    // The most picks one active skill place makes before it is dropped.
    static constexpr int32_t kMaxPicksPerSkillPlace = 50;

protected:
    EquipmentTier GenerateGrade(const GradeDropConfigs& gradesDropConfig, platform::engine::Random& generator) const;
    Rarity GenerateRarity(const RarityDropConfigs& raritiesDropConfig, platform::engine::Random& generator) const;
    EquipmentType GenerateType(const TypeDropConfigs& typesDropConfig, platform::engine::Random& generator) const;
    userdata::EquipmentStat GenerateMainStats(EquipmentType type, EquipmentTier grade, Rarity rarity,
                                              platform::engine::Random& generator) const;
    std::vector<userdata::EquipmentStat> GenerateBonusStats(EquipmentType type, Rarity rarity,
                                                            platform::engine::Random& generator) const;
    bool GenerateActiveSkill(const CharacterId& characterId, EquipmentType equipmentType, EquipmentTier grade,
                             Rarity rarity, std::vector<int32_t>& skillIds, std::vector<int32_t>& skillLevels,
                             platform::engine::Random& generator) const;
    bool GenerateActiveSkill(const WeaponActiveSkillConfig& was, int32_t& skillId, int32_t& skillLevel,
                             platform::engine::Random& generator) const;
    bool GeneratePassiveSkill(const CharacterId& characterId, std::string& skillName, int32_t& skillLevel,
                              EquipmentType equipmentType, EquipmentTier grade, Rarity rarity,
                              platform::engine::Random& generator) const;
    bool GenerateAncientSkill(int32_t& skillId, int32_t& skillLevel, EquipmentType equipmentType,
                              EquipmentTier grade, Rarity rarity, const std::vector<int32_t>* visualIdIgnore,
                              platform::engine::Random& generator) const;

    const EquipmentDropConfig& Config() const { return *equipmentDropConfig; }

private:
    std::shared_ptr<const EquipmentDropConfig> equipmentDropConfig;
};

}  // namespace config
