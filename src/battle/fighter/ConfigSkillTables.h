#pragma once

#include <memory>
#include <string>

#include "skills/engine/modifiers/ModifierEntity.h"

namespace config {
class HeroConfig;
class ConfigManager;
class MonsterConfig;
}  // namespace config

namespace battle {

// The classification of skill ids by the hero and monster tables of the
// current play: a signature, passive or active skill when the hero table has
// its row of that kind, a monster skill when the monster table lists it. The
// tables are the ones in force when the battle starts.
class ConfigSkillTables final : public skills::SkillTables {
public:
    // Both tables are required; a null one throws core::NullReferenceError.
    ConfigSkillTables(std::shared_ptr<const config::HeroConfig> heroConfig,
                      std::shared_ptr<const config::MonsterConfig> monsterConfig);
    // The tables the configuration registry holds now.
    static ConfigSkillTables FromConfig(config::ConfigManager& configs);

    bool IsSignatureSkill(const std::string& skillId) const override;
    bool IsPassiveSkill(const std::string& skillId) const override;
    bool IsActiveSkill(const std::string& skillId) const override;
    bool IsMonsterSkill(const std::string& skillId) const override;

private:
    std::shared_ptr<const config::HeroConfig> heroConfig;
    std::shared_ptr<const config::MonsterConfig> monsterConfig;
};

}  // namespace battle
