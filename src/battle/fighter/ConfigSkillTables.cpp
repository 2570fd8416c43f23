/*
 * Forwards each question about a skill id to the hero or the monster table. Both pointers are
 * checked once at construction, so the queries use them without testing.
 */
#include "battle/fighter/ConfigSkillTables.h"

#include "config/heroes/HeroConfig.h"
#include "config/monsters/MonsterConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/NotNullReference.h"

namespace battle {

ConfigSkillTables::ConfigSkillTables(std::shared_ptr<const config::HeroConfig> heroConfig,
                                     std::shared_ptr<const config::MonsterConfig> monsterConfig)
    : heroConfig(std::move(heroConfig)), monsterConfig(std::move(monsterConfig)) {
    // The this-> matters: the parameters share the members' names and have just been moved from,
    // so the bare name would test an emptied pointer.
    core::NotNullReference::Check(this->heroConfig, "heroConfig");
    core::NotNullReference::Check(this->monsterConfig, "monsterConfig");
}

ConfigSkillTables ConfigSkillTables::FromConfig(config::ConfigManager& configs) {
    // The result shares ownership of the tables, so they live at least as long as it does, even if
    // the registry lets go of them.
    return ConfigSkillTables(configs.GetConfig<config::HeroConfig>(), configs.GetConfig<config::MonsterConfig>());
}

bool ConfigSkillTables::IsSignatureSkill(const std::string& skillId) const {
    return heroConfig->IsSignatureSkill(skillId);
}

bool ConfigSkillTables::IsPassiveSkill(const std::string& skillId) const { return heroConfig->IsPassiveSkill(skillId); }

bool ConfigSkillTables::IsActiveSkill(const std::string& skillId) const { return heroConfig->IsActiveSkill(skillId); }

bool ConfigSkillTables::IsMonsterSkill(const std::string& skillId) const {
    return monsterConfig->IsMonsterSkill(skillId);
}

}  // namespace battle
