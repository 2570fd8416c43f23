/*
 * Runs a charge whose first damage frame decides when hits begin to count. AddEventFrame remembers
 * that frame and the end of its window. A contact by its projectile inside the window sets hited
 * and stops the caster, and OnUpdate sets hited anyway once the window is over; until then first
 * hits are dropped. OnFinish and Interrupt both end in RestoreCaster, which undoes the stop.
 */
#include "skills/monsters/Monster4005/Monster4005Skill1.h"

#include "battle/movement/MovementComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/SkillUtils.h"

namespace skills::Monster4005 {

// SkillInfo has no fields of its own, so the table holds just the inherited window's members; it
// is built on the first call and shared afterwards.
const platform::json::FieldTable<Monster4005Skill1::SkillInfo>& Monster4005Skill1::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("Monster4005Skill1.SkillInfo")
                                  .Members(AnimationSpeedWindowInfo::JsonFields());
    return table;
}

// adjustAnimSpd is built from info, which works because the class declares info first; members are
// initialised in declaration order.
Monster4005Skill1::Monster4005Skill1(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      info(DecodeSkillExtras<SkillInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)),
      adjustAnimSpd(info) {}

// The timeline owns the frame, so the pointer is dropped before the base releases the cast. A null
// hitFrame also lets AddEventFrame pick the next cast's hitbox.
void Monster4005Skill1::ReleaseCast() {
    hitFrame = nullptr;
    DefaultMeleeSkill::ReleaseCast();
}

void Monster4005Skill1::RestartCast(const Dependencies& d) {
    DefaultMeleeSkill::RestartCast(d);
    DecodeSkillExtrasInto(info, Required(SkillData().SkillConfig().get(), "skillConfig").extras);
    hited = false;
    stoppedCaster = false;
    checkHitDuration = 0.0f;
    adjustAnimSpd = AnimationSpeedWindow(info);
}

void Monster4005Skill1::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (hitFrame == nullptr && eventFrame != nullptr && eventFrame->Type() == EventType::Damage &&
        eventFrame->Damage() != nullptr) {
        hitFrame = eventFrame.get();
        // A frame at 0.4 s whose hitbox lives 0.6 s closes the window at 1.0 s.
        checkHitDuration = eventFrame->Frame() + eventFrame->Damage()->TimeToLive();
    }
    DefaultMeleeSkill::AddEventFrame(std::move(eventFrame));
}

void Monster4005Skill1::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    caster.AdjustAllAnimationSpeed(AnimationSpeedWindow::kNormalSpeed);
}

void Monster4005Skill1::OnFinish(skills::Character& caster) {
    DefaultMeleeSkill::OnFinish(caster);
    RestoreCaster();
}

void Monster4005Skill1::OnProjectileHitTargets(Projectile& projectile, std::span<skills::Character* const> hitTargets) {
    if (!hited && Elapsed() < checkHitDuration && hitFrame != nullptr &&
        &SkillUtils::GetEventFrameOfProjectile(projectile) == hitFrame) {
        hited = true;
        StopCaster();
        return;
    }
    DefaultMeleeSkill::OnProjectileHitTargets(projectile, hitTargets);
}

void Monster4005Skill1::OnProjectileHitTargetsForFirstTime(Projectile& projectile,
                                                           std::span<skills::Character* const> hitTargets) {
    if (hited) DefaultMeleeSkill::OnProjectileHitTargetsForFirstTime(projectile, hitTargets);
}

void Monster4005Skill1::Interrupt() {
    DefaultMeleeSkill::Interrupt();
    RestoreCaster();
}

void Monster4005Skill1::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    // Without a damage frame checkHitDuration stays 0, so the first update already lets hits
    // count. This path leaves stoppedCaster false, and RestoreCaster then resumes no move.
    if (Elapsed() >= checkHitDuration) hited = true;
    adjustAnimSpd.Update(Elapsed(), *Caster());
}

battle::MovementComponent* Monster4005Skill1::CasterMovement() const {
    core::Entity* me = Caster() != nullptr && EntityWorld() != nullptr ? EntityWorld()->GetEntity(Caster()->Id()) : nullptr;
    return me != nullptr ? me->GetComponent<battle::MovementComponent>() : nullptr;
}

void Monster4005Skill1::StopCaster() {
    Caster()->StopDash();
    if (battle::MovementComponent* movement = CasterMovement()) {
        movement->DeleteMovingRequest();
        movement->ForceStopMove();
        stoppedCaster = true;
    }
}

// The flag is cleared before the move resumes, so one stop is resumed at most once even when both
// OnFinish and Interrupt come here; the speed is reset on each call.
void Monster4005Skill1::RestoreCaster() {
    skills::Character* caster = Caster();
    if (caster == nullptr) return;
    caster->AdjustAllAnimationSpeed(AnimationSpeedWindow::kNormalSpeed);
    if (!stoppedCaster) return;
    stoppedCaster = false;
    if (battle::MovementComponent* movement = CasterMovement()) movement->ResumeLastMove();
}

}  // namespace skills::Monster4005
