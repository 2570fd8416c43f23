/*
 * Answers the hero templates' questions from a hero, a battle mode and a preset fixed at
 * construction. The queries work on the hero passed in, not on the stored one. The preset selects
 * only the skill loadout; relic skills and visuals are asked without it.
 */
#include "battle/templates/AdventureHeroRunData.h"

#include <utility>

#include "config/economy/relics/AncientUtils.h"
#include "config/fighters/EquipmentSkills.h"
#include "core/NotNullReference.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"

namespace battle {

AdventureHeroRunData::AdventureHeroRunData(std::shared_ptr<userdata::MainCharacterData> hero,
                                           config::BattleMode battleMode, userdata::Preset preset)
    : hero(std::move(hero)), battleMode(battleMode), preset(preset) {
    // The parameter has been moved from and is empty by now, so the member is checked.
    core::NotNullReference::Check(this->hero.get(), "MainCharacterData");
}

config::BattleMode AdventureHeroRunData::BattleMode() const { return battleMode; }

// Both skill queries go through here, so the preset is chosen in one place.
userdata::SkillEquippedData& AdventureHeroRunData::GetSkillEquippedData(userdata::MainCharacterData& mainCharacterData) {
    return mainCharacterData.GetPreset(preset).GetSkillEquippedData();
}

bool AdventureHeroRunData::IsEnableVisual(userdata::MainCharacterData& hero, config::EquipmentType type) {
    // A hero without a worn record shows what a fresh record shows.
    static const userdata::CharacterEquippedEquipmentData kFresh{};
    const auto* worn = hero.GetCharacterEquippedEquipmentData();
    return (worn ? *worn : kFresh).IsEnableVisual(type);
}

std::vector<int32_t> AdventureHeroRunData::GetListActiveSkillEquipped(userdata::MainCharacterData& mainCharacterData) {
    return GetSkillEquippedData(mainCharacterData).GetListActiveSkillEquipped();
}

std::vector<config::ChargedAncientSkill> AdventureHeroRunData::GetListAncientSkillEquipped(
    userdata::MainCharacterData& hero) {
    return config::AncientUtils::GetListAncientSkillEquipped(hero);
}

}  // namespace battle
