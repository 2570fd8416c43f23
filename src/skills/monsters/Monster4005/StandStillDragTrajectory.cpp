/*
 * Pins a hitbox to the position of its first update, while the pull last set by AddTarget, shared
 * by the whole target list, shrinks as Update counts dragDuration down.
 */
#include "skills/monsters/Monster4005/StandStillDragTrajectory.h"

#include <algorithm>

#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/kinds/SkillUtils.h"

namespace skills::Monster4005 {

void StandStillDragTrajectory::Update(float dt, Projectile& projectile, Vector3) {
    if (!isPosInitialized) {
        position = projectile.Position();
        isPosInitialized = true;
    }
    // Done before the early return, so the hitbox stays put after the pull is over too.
    projectile.SetPosition(position);
    if (dragDuration <= 0.0f) return;
    dragDuration -= dt;
    // With an offset length of 3 and 0.10 s left, the pull is 3 x 0.10 / 0.15 = 2 units from the
    // pivot.
    const Vector3 pull = offset * (offsetLength * dragDuration / DEFAULT_DURATION);
    for (int32_t id : targets) {
        Character* target = environment.FindCharacter(id);
        if (target == nullptr || SkillUtils::GetCharacterModifier(*target, ModifierType::Shackle) == nullptr) continue;
        target->SetPosition(pivotPos + pull);
    }
}

void StandStillDragTrajectory::AddTarget(int32_t targetId, Vector3 pivot, Vector3 fromPivot) {
    targets.push_back(targetId);
    pivotPos = pivot;
    offsetLength = fromPivot.Magnitude();
    offset = fromPivot.Normalized();
    dragDuration = DEFAULT_DURATION;
}

void StandStillDragTrajectory::RemoveTarget(int32_t targetId) { std::erase(targets, targetId); }

}  // namespace skills::Monster4005
