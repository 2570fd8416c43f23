#include "skills/heroes/Character3/Character3Sub2Combo1.h"

#include "skills/engine/Character.h"

namespace skills::Character3 {

void Character3Sub2Combo1::OnCast(skills::Character& caster) {
    DefaultRangerSkill::OnCast(caster);
    caster.QueueAnimation("Attack_Loop");
    // The skill lives on its caster, so the caster outlives the wait.
    wait.emplace(kLoopDuration, [&caster] {
        caster.PlayAnimation("Attack_Recovery");
        caster.QueueAnimation("Idle");
    });
}

void Character3Sub2Combo1::OnUpdate(float dt) {
    DefaultRangerSkill::OnUpdate(dt);
    if (wait) wait->Update(dt);
}

}  // namespace skills::Character3
