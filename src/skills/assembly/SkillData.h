#pragma once

#include <map>
#include <memory>

#include "config/enums/SkillEnums.h"
#include "config/heroes/AdvancedSkillStats.h"

namespace skills {

class SkillConfig;

// The numbers one built skill fights with, fixed at construction. The skill
// configuration is the designer record, shared, never copied.
class SkillData {
public:
    using ExtraStats = std::map<config::SkillExtraStatType, double>;

    SkillData(float scalePower, float skillPower, config::DamageType damageType, bool isActiveSkill,
              std::shared_ptr<const skills::SkillConfig> skillConfig, ExtraStats extraStats)
        : scalePower(scalePower),
          skillPower(skillPower),
          damageType(damageType),
          skillConfig(std::move(skillConfig)),
          isActiveSkill(isActiveSkill),
          extraStats(std::move(extraStats)) {}

    // The factor on the caster's attack in the skill's damage.
    float ScalePower() const { return scalePower; }
    // Flat damage added after scaling.
    float SkillPower() const { return skillPower; }
    config::DamageType DamageType() const { return damageType; }
    const std::shared_ptr<const skills::SkillConfig>& SkillConfig() const { return skillConfig; }
    // True for the caster's active skills and for ancient skills.
    bool IsActiveSkill() const { return isActiveSkill; }
    // The stored value as the nearest float, or 0 for a kind the skill lacks.
    float GetExtraStat(config::SkillExtraStatType extraStatType) const {
        const auto found = extraStats.find(extraStatType);
        return found == extraStats.end() ? 0.0f : static_cast<float>(found->second);
    }

private:
    float scalePower;
    float skillPower;
    config::DamageType damageType;
    std::shared_ptr<const skills::SkillConfig> skillConfig;
    bool isActiveSkill;
    ExtraStats extraStats;
};

}  // namespace skills
