/*
 * Starts the caster's dash on construction, optionally resizing its body box, and then only keeps
 * time. Update, Interrupt and OnSkillEnd all lead to RestoreBox, which acts on the first call
 * alone.
 */
#include "skills/engine/frames/Dashes.h"

#include <cmath>

#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/frames/FighterEntities.h"

namespace skills {

Dashes::Dash::Dash(EventFrame& ef, Character& caster, bool ignoreMinSpeedOnAir)
    : caster(caster),
      casterBoxCollider(EntityWorldOf(ef).BodyBox(caster.Id())),
      duration(ef.Move()->EndFrame() - ef.Frame()) {
    const skills::Move& move = *ef.Move();
    if (move.Distance() < 0.0f) {
        // Against the facing.
        if (caster.FacingDirection() != static_cast<float>(Direction::Left)) {
            caster.SetMovingDirectionToLeft();
        } else {
            caster.SetMovingDirectionToRight();
        }
    }
    // The sign has already been turned into a direction, so only the length is passed: -3 for a
    // caster facing right becomes a move to the left over 3.
    caster.Dash(std::fabs(move.Distance()), duration, move.BlendTime(), true, move.IsFromUserInput(),
                ignoreMinSpeedOnAir, move.MoveBackward(), move.Curve().get(), move.MaxSpeed(),
                move.IgnoreMoveDirection());
    if (move.AdjustCollider() && casterBoxCollider) {
        const Vector3 center = casterBoxCollider->OriginalCenter();
        const Vector3 size = casterBoxCollider->OriginalSize();
        // Only x and y come from the frame; z keeps its original value.
        casterBoxCollider->SetCenter({move.MoveColliderCenter().x, move.MoveColliderCenter().y, center.z});
        casterBoxCollider->SetSize({move.MoveColliderSize().x, move.MoveColliderSize().y, size.z});
    }
}

void Dashes::Dash::Update(float dt) {
    if (elapsed < duration) elapsed += dt;
    // A dash whose end is not after its start puts the box back at its first
    // update rather than keeping it resized for the rest of the skill.
    if (elapsed >= duration) RestoreBox();
}

void Dashes::Dash::Interrupt() {
    caster.StopDash();
    RestoreBox();
}

void Dashes::Dash::OnSkillEnd() { RestoreBox(); }

void Dashes::Dash::RestoreBox() {
    // An interrupted dash still gets OnSkillEnd later. Without this guard that second call would
    // reset the box again, undoing any resize made by another dash in between.
    if (boxRestored) return;
    boxRestored = true;
    if (!casterBoxCollider) return;
    casterBoxCollider->SetCenter(casterBoxCollider->OriginalCenter());
    casterBoxCollider->SetSize(casterBoxCollider->OriginalSize());
}

}  // namespace skills
