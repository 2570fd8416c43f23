/*
 * Adapts the shared monster table to the interface a skill factory reads. Lookups of rows, lists
 * and places are forwarded unchanged, while the cooldown is a constant that bypasses the table.
 * Sharing ownership keeps the table alive as long as the adapter.
 */
#include "battle/templates/MonsterConfigToSkillFactoryMonsterConfig.h"

#include "config/monsters/MonsterConfig.h"
#include "core/NotNullReference.h"

namespace battle {

MonsterConfigToSkillFactoryMonsterConfig::MonsterConfigToSkillFactoryMonsterConfig(
    std::shared_ptr<const config::MonsterConfig> monsterConfig)
    : monsterConfig(std::move(monsterConfig)) {
    // Checks the member, not the parameter of the same name, which is already null after the move.
    core::NotNullReference::Check(this->monsterConfig.get(), "monsterConfig");
}

const config::AbsHeroConfig::SkillStats* MonsterConfigToSkillFactoryMonsterConfig::FindSkillStatsById(
    const std::string& id) {
    return monsterConfig->FindSkillStatsById(id);
}

std::span<const std::string> MonsterConfigToSkillFactoryMonsterConfig::ListAllActiveAndPassiveSkills(int32_t groupId,
                                                                                                     int32_t subId) {
    // A span does not own its strings, so a caller that wants to keep them must copy them.
    return monsterConfig->ListAllActiveAndPassiveSkills(groupId, subId);
}

std::optional<config::AbsHeroConfig::SkillListPlace> MonsterConfigToSkillFactoryMonsterConfig::FindSkillPlace(
    int32_t groupId, int32_t subId, const std::string& skillId) {
    return monsterConfig->FindSkillPlace(groupId, subId, skillId);
}

// The id is ignored, so even an unknown skill gets this cooldown without an error.
float MonsterConfigToSkillFactoryMonsterConfig::ShowSkillCooldown(const std::string&) { return kMonsterSkillCooldown; }

}  // namespace battle
