#pragma once

#include <span>

namespace skills {

class Character;

// Told of every first contact of a skill's projectiles: the caster and the
// whole list of fighters the projectile touched for the first time, before
// the side filter. One per built skill; it outlives the skill.
class OnHitTargetListener {
public:
    virtual ~OnHitTargetListener() = default;

    virtual void OnHitTarget(Character& caster, std::span<Character* const> targets) = 0;
};

}  // namespace skills
