#include "skills/kinds/DefaultOnHitTargetListener.h"

#include "core/ecs/EntityWorld.h"
#include "skills/engine/Character.h"

namespace skills {

void DefaultOnHitTargetListener::OnHitTarget(Character& caster, std::span<Character* const> targets) {
    // The default reaction is none: the entities are only looked up (a
    // fighter that already left answers none), the place where a skill
    // class's own listener starts from.
    static_cast<void>(entityWorld.GetEntity(caster.Id()));
    for (const Character* target : targets) {
        if (target != nullptr) static_cast<void>(entityWorld.GetEntity(target->Id()));
    }
}

}  // namespace skills
