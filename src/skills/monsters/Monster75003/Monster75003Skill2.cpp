/*
 * Latches one damage frame as the dash hitbox and lets its first hit move the shared skill clock.
 * AddEventFrame keeps that frame's address, and the hit callback compares each projectile's frame
 * against it. OnUpdate reads the same clock, so a jump can make the recovery animation due at the
 * next check. The flags hited and isRecoveryAnimationPlayed let each step run once. The trail
 * handle taken in OnCast is used again by both endings.
 */
#include "skills/monsters/Monster75003/Monster75003Skill2.h"

#include "core/Dbug.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/SkillUtils.h"

namespace skills::Monster75003 {

const platform::json::FieldTable<Monster75003Skill2::Info>& Monster75003Skill2::Info::JsonFields() {
    static const auto table = platform::json::FieldTable<Info>("Monster75003Skill2.Info")
                                  .Field("recoveryAnimationName", &Info::recoveryAnimationName)
                                  .Field("playRecoveryAnimationAt", &Info::playRecoveryAnimationAt)
                                  .Field("whenDashHitFastforwardTo", &Info::whenDashHitFastforwardTo);
    return table;
}

// The base is constructed first, which lets the info initializer read SkillData() from it.
Monster75003Skill2::Monster75003Skill2(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      info(DecodeSkillExtras<Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

void Monster75003Skill2::AddEventFrame(std::unique_ptr<EventFrame> frame) {
    // The address must be taken before the move below, which gives the frame away. Later damage
    // frames leave the first one in place.
    if (eventFrame == nullptr && frame != nullptr && frame->Type() == EventType::Damage) eventFrame = frame.get();
    DefaultMeleeSkill::AddEventFrame(std::move(frame));
}

void Monster75003Skill2::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    platform::engine::SceneObject* view = caster.SceneObject();
    platform::engine::SceneObject* found = view != nullptr ? view->FindDeepChild(kEyesTrailName) : nullptr;
    core::Dbug::Log("eye trail ", found != nullptr ? found->Name() : std::string("null"));
    // A view without the trail is tolerated: the handle is not set and the cast goes on.
    if (found == nullptr) return;
    eyesTrail = found->Handle();
    found->SetActive(false);
}

void Monster75003Skill2::OnFinish(skills::Character& caster) {
    DefaultMeleeSkill::OnFinish(caster);
    ShowEyesTrail();
}

void Monster75003Skill2::OnProjectileHitTargetsForFirstTime(Projectile& projectile,
                                                            std::span<skills::Character* const> hitTargets) {
    DefaultMeleeSkill::OnProjectileHitTargetsForFirstTime(projectile, hitTargets);
    // An empty hit list or another frame's projectile returns before the latch, so neither uses up
    // the single skip.
    if (hited || hitTargets.empty() || &SkillUtils::GetEventFrameOfProjectile(projectile) != eventFrame) return;
    hited = true;
    SkipToDamagePhase();
}

void Monster75003Skill2::Interrupt() {
    DefaultMeleeSkill::Interrupt();
    ShowEyesTrail();
}

void Monster75003Skill2::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    // With playRecoveryAnimationAt at 1.0 and whenDashHitFastforwardTo at 1.2, a hit at 0.4 makes
    // the recovery due without waiting out the remaining 0.6 seconds.
    if (isRecoveryAnimationPlayed || Elapsed() < info.playRecoveryAnimationAt) return;
    isRecoveryAnimationPlayed = true;
    skills::Character& caster = *Caster();
    caster.PlayAnimation(info.recoveryAnimationName);
    caster.QueueAnimation("Idle");
}

void Monster75003Skill2::SkipToDamagePhase() {
    Caster()->StopDash();
    AdjustElapsedTo(info.whenDashHitFastforwardTo);
}

void Monster75003Skill2::ShowEyesTrail() {
    // The handle is resolved again here, since the trail object may be gone by the time the skill
    // ends.
    if (platform::engine::SceneObject* trail = eyesTrail.Get()) trail->SetActive(true);
}

}  // namespace skills::Monster75003
