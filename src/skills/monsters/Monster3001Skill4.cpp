/*
 * Ties the hitboxes and the fly-up to the duration the dive picks at run time.
 * OnMoveTowardDirection stores the frame's time and that duration, and OnFlyUpward adds them up,
 * so the dive has to be handled before the fly-up; until then both values are 0.
 */
#include "skills/monsters/Monster3001Skill4.h"

#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/MeleeProjectile.h"

namespace skills {

Monster3001Skill4::Monster3001Skill4(const Dependencies& dependencies) : DefaultMeleeSkill(dependencies) {}

void Monster3001Skill4::OnMoveTowardDirection(EventFrame& ef, SkillRunner& runner) {
    auto* move = dynamic_cast<Moves::MoveTowardDirection*>(&runner);
    if (move == nullptr) return;
    frame = ef.Frame();
    duration = move->ChosenDuration();
    RestrictFlyDirectionToFacingDirection(*move);
    for (const auto& projectile : Projectiles()) {
        if (auto* hitbox = dynamic_cast<MeleeProjectile*>(projectile.get())) hitbox->AdjustTimeToLive(duration);
    }
}

void Monster3001Skill4::OnFlyUpward(EventFrame&, SkillRunner& runner) {
    // A dive at 0.5 s that lasts 1.2 s gives a delay of 1.7 s.
    if (auto* flyUp = dynamic_cast<Moves::FlyUpward*>(&runner)) flyUp->AdjustDelayFly(frame + duration);
}

void Monster3001Skill4::RestrictFlyDirectionToFacingDirection(Moves::MoveTowardDirection& move) const {
    // The product is negative only when the two signs differ, so a purely vertical dive (x of 0)
    // keeps its direction.
    if (move.Direction().x * Caster()->FacingDirection() < 0.0f) move.AdjustDirection({0.0f, -1.0f, 0.0f});
}

}  // namespace skills
