/*
 * Keeps a held ray attack going until the button is released or the skill is interrupted. OnUpdate
 * waits for the loop animation, then starts the hair clip and the looping sound once, and mirrors
 * the effects gathered by OnVfxPlayed when the hero turns. EndLoop stops sound and hair for
 * OnFinish, OnDeath and the destructor, and takes effect once.
 */
#include "skills/heroes/Character32/Character32Skill1.h"

#include <exception>

#include "av/effects/ParticleRotation.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/heroes/EffectTemplateMarkers.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Character32 {

namespace {

// A direction of exactly 0 counts as right.
Direction FacingOf(const skills::Character& caster) {
    return caster.FacingDirection() < 0.0f ? Direction::Left : Direction::Right;
}

// Hair that was never found, has gone, or has no clip component is passed over, so callers need no
// check.
void PlayHairClip(platform::engine::SceneObject* hair, const char* clip) {
    if (hair == nullptr) return;
    if (auto* clips = hair->GetComponent<platform::anim::ClipAnimation>()) clips->Play(clip);
}

}  // namespace

const platform::json::FieldTable<Character32Skill1::Info>& Character32Skill1::Info::JsonFields() {
    static const auto table = platform::json::FieldTable<Info>("Character32Skill1.Info")
                                  .Field("ArcaneHair_Mesh", &Info::ArcaneHair_Mesh)
                                  .Field("arcaneHairIdleAnimationName", &Info::arcaneHairIdleAnimationName)
                                  .Field("arcaneHairAttackAnimationName", &Info::arcaneHairAttackAnimationName)
                                  .Field("arcaneRayLoopSfxPath", &Info::arcaneRayLoopSfxPath)
                                  .Field("arcaneRayRecoverySfxPath", &Info::arcaneRayRecoverySfxPath)
                                  .Field("arcaneRayLoopSfxFadeoutDuration", &Info::arcaneRayLoopSfxFadeoutDuration);
    return table;
}

Character32Skill1::Character32Skill1(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      info(DecodeSkillExtras<Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

Character32Skill1::~Character32Skill1() {
    // Ends a loop that neither OnFinish nor OnDeath has ended; otherwise the looping sound could
    // go on after the skill. Exceptions are logged because none may leave a destructor.
    try {
        EndLoop();
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void Character32Skill1::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    caster.QueueAnimation("Attack_Loop");
    // Taken at the cast, so that the first update mirrors the effects just when the hero has
    // really turned since.
    previousFacingDirection = FacingOf(caster);
}

// The cast has no fixed length here: it lasts while the attack is held. isInterrupted ends it even
// with the button still down.
bool Character32Skill1::IsFinish() const { return isInterrupted || !Environment().IsHoldingAttack(); }

void Character32Skill1::Interrupt() {
    DefaultMeleeSkill::Interrupt();
    isInterrupted = true;
}

void Character32Skill1::StartLoop(skills::Character& caster) {
    // Set before the search for the hair, so the loop is started once even if no hair is found.
    isHairAttackAnimationPlayed = true;
    core::Entity* entity = EntityWorld() != nullptr ? EntityWorld()->GetEntity(caster.Id()) : nullptr;
    const auto* mediator = entity != nullptr ? entity->GetComponent<battle::CharacterMediatorComponent>() : nullptr;
    if (platform::engine::SceneObject* view = mediator != nullptr ? mediator->GetSceneObject() : nullptr) {
        // The hair may be the view itself or lie anywhere below it. A handle is stored instead of
        // the pointer, because the object may vanish while the ray runs.
        platform::engine::SceneObject* hair = view->Name() == kArcaneHairName ? view : view->FindDeepChild(kArcaneHairName);
        if (hair != nullptr) arcaneHair = hair->Handle();
    }
    PlayHairClip(arcaneHair.Get(), arcaneHairAttackAnimationName);
    // EndLoop reads this flag to know whether there is a sound to fade out.
    isLoopSfxPlayed = true;
    Environment().PlaySkillSfx(info.arcaneRayLoopSfxPath, true);
}

void Character32Skill1::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    skills::Character& caster = Required(Character(), "character");
    if (!isHairAttackAnimationPlayed) {
        // The loop was queued behind the cast's first animation, so its start is found by polling
        // the current names. A part of the name is enough: any name containing Attack_Loop
        // matches.
        for (const std::string& name : caster.CurrentAnimationNames()) {
            if (name.find("Attack_Loop") != std::string::npos) {
                StartLoop(caster);
                break;
            }
        }
    }
    // Compares with the last direction seen, so a turn mirrors the effects once and not on every
    // update.
    if (FacingOf(caster) != previousFacingDirection) {
        MirrorEffects();
        previousFacingDirection = FacingOf(caster);
    }
}

void Character32Skill1::MirrorEffects() {
    for (const platform::engine::ObjectHandle& handle : vfxs) {
        platform::engine::SceneObject* effect = handle.Get();
        // Effects that are gone or have no child are skipped, since the work below needs the first
        // child.
        if (effect == nullptr || effect->ChildCount() == 0) continue;
        platform::engine::SceneObject& child = *effect->GetChild(0);
        const Vector3 p = child.GetTransform().LocalPosition();
        if (auto* rotation = effect->GetComponent<av::ParticleRotation>()) {
            rotation->Flip();
            if (auto* pooled = effect->GetComponent<battle::EffectGameObjectItem>()) {
                // The undo action may run after this skill is gone, so it captures handles and
                // copies of the values, and no this. It looks both objects up again and skips
                // whichever no longer exists. Rotation and scale come from the effect's template,
                // not from the child, which has been flipped by now.
                pooled->SetUndoAction([effectHandle = effect->Handle(), childHandle = child.Handle(), p,
                                       r = localRotation, s = localScale] {
                    if (platform::engine::SceneObject* flipped = effectHandle.Get()) {
                        if (auto* turned = flipped->GetComponent<av::ParticleRotation>()) turned->ResetFlip();
                    }
                    if (platform::engine::SceneObject* restored = childHandle.Get()) {
                        restored->GetTransform().SetLocalPosition(p);
                        restored->GetTransform().SetLocalEulerAngles(r);
                        restored->GetTransform().SetLocalScale(s);
                    }
                });
            }
        }
        // The position read before the flip is written back, so the child keeps its local place
        // whatever the flip did to it.
        child.GetTransform().SetLocalPosition(p);
    }
}

void Character32Skill1::OnVfxPlayed(EventFrame& fromEventFrame, int32_t vfxId, platform::engine::SceneObject& vfx) {
    DefaultMeleeSkill::OnVfxPlayed(fromEventFrame, vfxId, vfx);
    // Handles are gathered for MirrorEffects; effects that end meanwhile simply give null there.
    vfxs.push_back(vfx.Handle());
    const Vfx* played = fromEventFrame.Vfx();
    const platform::engine::SceneTemplate* effect = played != nullptr ? SceneTemplateOf(played->VfxTemplate().get()) : nullptr;
    if (effect == nullptr || effect->Root().children.empty()) return;
    const platform::engine::TemplateNode& child = effect->Root().children.front();
    // Remembers how the template's first child is turned and scaled, for the undo action. The
    // members hold one pair, so a later effect with children replaces the values of an earlier
    // one.
    localRotation = {0.0f, 0.0f, child.rotationZ};
    localScale = child.scale;
}

void Character32Skill1::EndLoop() {
    if (loopEnded) return;
    loopEnded = true;
    // A cast that ended before the loop animation began has started no sound, so there is none to
    // fade.
    if (isLoopSfxPlayed) Environment().FadeoutSkillSfx(info.arcaneRayLoopSfxPath, info.arcaneRayLoopSfxFadeoutDuration);
    PlayHairClip(arcaneHair.Get(), arcaneHairIdleAnimationName);
}

void Character32Skill1::OnFinish(skills::Character& caster) {
    DefaultMeleeSkill::OnFinish(caster);
    // The loop's sound starts to fade before the recovery sound begins.
    EndLoop();
    Environment().PlaySkillSfx(info.arcaneRayRecoverySfxPath, false);
    // An animation that cannot be played is logged, and the skill's end still completes.
    try {
        caster.PlayAnimation("Attack_Recovery");
        caster.QueueAnimation("Idle");
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void Character32Skill1::OnDeath(skills::Character* attacker) {
    DefaultMeleeSkill::OnDeath(attacker);
    // Death stops the loop without the recovery sound or animations that OnFinish plays.
    EndLoop();
}

}  // namespace skills::Character32
