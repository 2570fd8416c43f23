#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/memory/RecycledBlocks.h"
#include "skills/assembly/DefaultSkillFactory.h"

namespace config {
class MonsterConfig;
}

namespace battle {

// The monster table as a monster's skill factory reads it: the skill lists
// and rows come from the table, and every monster skill cools down for one
// second.
// One per monster, made in the memory of an ended one.
class MonsterConfigToSkillFactoryMonsterConfig final : public skills::DefaultSkillFactory::FactoryMonsterConfig,
                                                       public platform::memory::RecycledObject<MonsterConfigToSkillFactoryMonsterConfig> {
public:
    static constexpr float kMonsterSkillCooldown = 1.0f;

    // Throws core::NullReferenceError "monsterConfig is null" without a table.
    explicit MonsterConfigToSkillFactoryMonsterConfig(std::shared_ptr<const config::MonsterConfig> monsterConfig);

    // A copy of the table's row, or null (the table logs the id).
    const config::AbsHeroConfig::SkillStats* FindSkillStatsById(const std::string& id) override;
    std::span<const std::string> ListAllActiveAndPassiveSkills(int32_t groupId, int32_t subId) override;
    std::optional<config::AbsHeroConfig::SkillListPlace> FindSkillPlace(int32_t groupId, int32_t subId,
                                                                        const std::string& skillId) override;
    float ShowSkillCooldown(const std::string& skillId) override;

private:
    std::shared_ptr<const config::MonsterConfig> monsterConfig;
};

}  // namespace battle
