/*
 * Supplies adventure runs with their battle mode and with the skills equipped in a character's PVE
 * preset.
 */
#include "app/run/AdventureHeroRunData.h"

#include <utility>

#include "core/NotNullReference.h"
#include "userdata/MainCharacterData.h"

namespace app {

AdventureHeroRunData::AdventureHeroRunData(std::shared_ptr<userdata::MainCharacterData> hero) : hero(std::move(hero)) {
    // The member is checked, not the parameter of the same name, which the move has already left
    // null.
    core::NotNullReference::Check(this->hero.get(), "MainCharacterData");
}

config::BattleMode AdventureHeroRunData::BattleMode() const { return config::BattleMode::Adventure; }

// Reads the character passed in, not the hero kept by the constructor.
userdata::SkillEquippedData& AdventureHeroRunData::GetSkillEquippedData(userdata::MainCharacterData& mainCharacterData) {
    return mainCharacterData.GetPreset(userdata::Preset::PVE).GetSkillEquippedData();
}

std::vector<int32_t> AdventureHeroRunData::GetListActiveSkillEquipped(userdata::MainCharacterData& mainCharacterData) {
    return GetSkillEquippedData(mainCharacterData).GetListActiveSkillEquipped();
}

}  // namespace app
