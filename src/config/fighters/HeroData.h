#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/fighters/AbsHeroData.h"
#include "config/fighters/EntityStatMapTool.h"
#include "config/fighters/EquipmentSkills.h"
#include "config/fighters/PetData.h"
#include "config/fighters/StatLookups.h"
#include "config/heroes/SkillConfigId.h"
#include "config/heroes/WeaponActiveSkillData.h"
#include "userdata/records/CharacterSkillData.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/EquipmentCollectData.h"

namespace config {

class ConfigManager;

// A player's hero as a fighter: its rows from the hero table, its worn
// equipment (relics included), its mastery and its pet, with caches of the
// weapon's active-skill strengths, the weapons' passive skills and the
// relics' skills, rebuilt on the first request after the equipment is set.
class HeroData final : public AbsHeroData {
public:
    HeroData(int32_t groupId, int32_t subId, int32_t level, std::shared_ptr<ConfigManager> configManager);

    // Replaces the equipment, in the caller's order, and marks the three
    // caches; none keeps the old list and caches.
    HeroData& SetListEquipment(std::optional<std::vector<userdata::EquipmentCollectData>> list);
    HeroData& SetPetData(std::unique_ptr<PetData> pet);
    HeroData& SetMasteryData(std::optional<userdata::MasteryData> mastery);
    // Stored; nothing reads it.
    HeroData& SetCharacterSkillData(userdata::CharacterSkillData skillData);

    virtual bool IsHero() const { return true; }
    std::unique_ptr<IFindLevelStats> FindLevelStats() const;
    std::unique_ptr<IFindBasicStats> FindBasicStats() const;
    std::shared_ptr<const HeroBasicStats> GetHeroBasicStats() override;
    std::shared_ptr<const HeroLevelStats> GetHeroLevelStats() override;
    BasicAbilitiesParameter GetBasicAbilitiesParameter();

    // The capped merge of the rows, the equipment with its runes and weapon
    // passives, the mastery and the pet's share stats.
    std::unique_ptr<EntityAbilities> GetTotalStats() override;
    ConfigManager& GetConfigManager() const { return *configManager; }

    // The strength of each active skill of the worn weapons (power 0 and
    // cooldown reduction 0 for a skill without a row). A hero group without
    // an equipment table throws before any weapon is read.
    const std::vector<WeaponActiveSkillData>& ShowPowerAndCooldownReductionFromWeapon();
    // The first entry of that skill id, or null.
    const WeaponActiveSkillData* FindPowerAndCooldownOfSkill(const SkillConfigId& skillConfigId);
    // The passive skills of every worn weapon, in equipment order.
    const std::vector<userdata::PassiveSkill>& ShowPassiveSkillsFromWeapons();
    // The first weapon passive skill of that name, or null.
    const userdata::PassiveSkill* FindPassiveSkillOf(const std::string& name);
    // The relic skills of every worn piece with its charges, in order.
    const std::vector<ChargedAncientSkill>& GetAncientSkills();

    const std::vector<userdata::EquipmentCollectData>& Equipments() const { return equipments; }
    PetData* Pet() const { return petData.get(); }
    const std::optional<userdata::MasteryData>& Mastery() const { return masteryData; }

private:
    std::shared_ptr<ConfigManager> configManager;
    std::vector<userdata::EquipmentCollectData> equipments;
    userdata::CharacterSkillData characterSkillData;
    std::unique_ptr<PetData> petData;
    std::optional<userdata::MasteryData> masteryData;
    std::vector<WeaponActiveSkillData> weaponActiveSkillDatas;
    std::vector<userdata::PassiveSkill> weaponPassiveSkillsData;
    std::vector<ChargedAncientSkill> ancientSkillsData;
    bool shouldUpdatePowerAndCooldown = false;
    bool shouldUpdatePassiveSkill = false;
    bool shouldUpdateAncientSkill = false;
};

}  // namespace config
