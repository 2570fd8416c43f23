/*
 * Turns the caster's collider off at the first update and back on exactly once.
 */
#include "skills/engine/frames/Colliders.h"

#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"

namespace skills {

void Colliders::DisableCollider::Update(float dt) {
    if (isFinish) return;
    if (elapsed == 0.0f) {
        caster.TurnCollider(false);
        turnedOff = true;
    }
    elapsed += dt;
    if (elapsed >= eventFrame.DisableCollider()->EndFrame()) TurnBackOn();
}

void Colliders::DisableCollider::OnSkillEnd() {
    // Without turnedOff, a skill ending before the first update would switch on a collider this
    // runner never switched off.
    if (!isFinish && turnedOff) TurnBackOn();
}

void Colliders::DisableCollider::TurnBackOn() {
    caster.TurnCollider(true);
    isFinish = true;
}

}  // namespace skills
