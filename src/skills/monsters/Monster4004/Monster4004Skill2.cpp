/*
 * Makes the caster die when its melee skill finishes.
 */
#include "skills/monsters/Monster4004/Monster4004Skill2.h"

#include "battle/damage/HealthComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "skills/engine/Character.h"

namespace skills::Monster4004 {

void Monster4004Skill2::OnFinish(skills::Character& caster) {
    DefaultMeleeSkill::OnFinish(caster);
    Suicide();
}

void Monster4004Skill2::Suicide() {
    // Without a caster, a world or a health component the death is skipped.
    core::Entity* me = Caster() != nullptr && EntityWorld() != nullptr ? EntityWorld()->GetEntity(Caster()->Id()) : nullptr;
    if (auto* health = me != nullptr ? me->GetComponent<battle::HealthComponent>() : nullptr) {
        health->ChangeToDeath(battle::DeathReason::InstantKill);
    }
    // Reached even when no death was applied; a skill already interrupted is not interrupted
    // twice.
    if (!IsInterrupted()) Interrupt();
}

}  // namespace skills::Monster4004
