/*
 * Ends a melee charge early by moving the skill's clock, the caster's animation and the live
 * hitboxes to one stored moment, checkHitDuration. Damage frames set that moment and a charge
 * movement can pull it forward. After that, a contact before it or an update past it calls
 * ForceFrame, and the shared hited flag keeps the two paths from both doing so.
 */
#include "skills/monsters/Monster4006/Monster4006Skill1.h"

#include <algorithm>
#include <cmath>

#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/frames/Moves.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/MeleeProjectile.h"

namespace skills::Monster4006 {

namespace {

constexpr float kAnimationFramesPerSecond = 30.0f;

}  // namespace

void Monster4006Skill1::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Damage && eventFrame->Damage() != nullptr) {
        // Read before the move below empties the pointer. A frame at 0.5 with 0.3 to live puts the
        // end at 0.8.
        checkHitDuration = eventFrame->Frame() + eventFrame->Damage()->TimeToLive();
    }
    DefaultMeleeSkill::AddEventFrame(std::move(eventFrame));
}

void Monster4006Skill1::OnProjectileHitTargets(Projectile& projectile, std::span<skills::Character* const> hitTargets) {
    DefaultMeleeSkill::OnProjectileHitTargets(projectile, hitTargets);
    if (!hited && Elapsed() < checkHitDuration) ForceFrame();
}

void Monster4006Skill1::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    if (!hited && Elapsed() > checkHitDuration) ForceFrame();
}

void Monster4006Skill1::OnMoveTowardDirection(EventFrame& ef, SkillRunner& runner) {
    if (auto* move = dynamic_cast<Moves::MoveTowardDirection*>(&runner)) {
        checkHitDuration = std::min(checkHitDuration, ef.Frame() + move->ChosenDuration());
    }
}

void Monster4006Skill1::OnProjectileCreated(Projectile& projectile) {
    DefaultMeleeSkill::OnProjectileCreated(projectile);
    skills::Character& caster = *Caster();
    // Negative means the target is behind: facing 1, caster at 5 and target at 3 give -2, so the
    // caster turns left. Zero counts as facing it.
    if (caster.FacingDirection() * (TargetPosition(false).x - caster.Position().x) >= 0.0f) return;
    if (caster.FacingDirection() < 0.0f) {
        caster.SetFacingDirectionToRight();
    } else {
        caster.SetFacingDirectionToLeft();
    }
}

void Monster4006Skill1::ForceFrame() {
    // Set first, so that nothing set off by the steps below can force the frame again.
    hited = true;
    AdjustElapsedTo(checkHitDuration);
    // nearbyint rounds an exact half to the even neighbour.
    Caster()->JumpToFrame(static_cast<int>(std::nearbyint(checkHitDuration * kAnimationFramesPerSecond)));
    for (const auto& projectile : Projectiles()) {
        if (auto* hitbox = dynamic_cast<MeleeProjectile*>(projectile.get())) hitbox->AdjustTimeToLive(0.0f);
    }
}

}  // namespace skills::Monster4006
