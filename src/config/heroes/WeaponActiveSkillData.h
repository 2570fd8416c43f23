/*
 * Holds a skill id with the power and cooldown reduction a weapon gives it, fixed at construction
 * and read through getters.
 */
#pragma once

#include <utility>

#include "config/heroes/SkillConfigId.h"

namespace config {

// How much an equipped weapon strengthens one active skill.
class WeaponActiveSkillData {
public:
    WeaponActiveSkillData(config::SkillConfigId skillConfigId, float power, float cooldownReduction)
        : skillConfigId_(std::move(skillConfigId)), power_(power), cooldownReduction_(cooldownReduction) {}

    // The getter shares its type's name, so inside the class the type has to be written with
    // config:: in front.
    const config::SkillConfigId& SkillConfigId() const { return skillConfigId_; }
    float Power() const { return power_; }
    float CooldownReduction() const { return cooldownReduction_; }

private:
    config::SkillConfigId skillConfigId_;
    float power_;
    float cooldownReduction_;
};

}  // namespace config
