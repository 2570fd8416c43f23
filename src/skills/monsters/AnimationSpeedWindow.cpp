#include "skills/monsters/AnimationSpeedWindow.h"

#include "skills/engine/Character.h"

namespace skills {

void AnimationSpeedWindow::Update(float elapsed, Character& caster) {
    const OneShotWindow::Steps steps = window.Advance(elapsed);
    if (steps.opened) caster.AdjustCurrentAnimationSpeed(speed);
    if (steps.closed) caster.AdjustCurrentAnimationSpeed(kNormalSpeed);
}

}  // namespace skills
