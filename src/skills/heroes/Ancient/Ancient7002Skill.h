#pragma once

#include "skills/kinds/DefaultMeleeSkill.h"

namespace core {
class Entity;
}

namespace skills::Ancient {

// A relic's eye of weakness: while it runs, every basic-attack hit of the
// hero adds a skill hit of the hero's current attack times the relic's
// additional damage, and marks the target with the weakness effect. A
// damage-immune target takes nothing more, though it is still told it was
// hit.
class Ancient7002Skill : public DefaultMeleeSkill {
public:
    explicit Ancient7002Skill(const Dependencies& dependencies) : DefaultMeleeSkill(dependencies) {}

    void OnHitTargetEvent(skills::Character& target, DamageSource damageSource) override;

private:
    // The weakness mark at its place on the target; a failure is logged.
    void PlayWeaknessFx(const core::Entity& target);
};

}  // namespace skills::Ancient
