#pragma once

#include <cstdint>
#include <optional>

#include "config/enums/SkillEnums.h"
#include "skills/engine/EngineTypes.h"

namespace skills {

// One hit a modifier hands to a fighter's health. The damage step resolves
// it like every hit (mitigation by type, critical rules, immunities, the heal
// case, the floating number); a fighter that cannot be hit at that moment
// drops it. Fighters are named by entity id, so a hit outlives neither its
// caster's nor its target's objects. Modifier hits report no dealt damage
// back, so they never start another reaction to damage taken.
struct DamageInfo {
    DamageSource damageSource = DamageSource::Skill;
    config::DamageType damageType = config::DamageType::Physical;
    int32_t casterId = 0;
    int32_t targetId = 0;
    float damage = 0.0f;
    // Where the hit lands; none for a hit that no hitbox carried.
    std::optional<Vector3> hitPosition;
    bool playBeHitVfx = false;
    bool isHealer = false;
    // Whether the floating number shows.
    bool enableHud = true;
};

}  // namespace skills
