/*
 * Takes control away from a fighter by stunning, shackling, bonding or freezing it, and also hides
 * one from view. The holding kinds first stop the fighter and interrupt its channeling, then set
 * an animation state and effects that they give back on replacement or detachment. The blood bond
 * builds on the shackle: it pins its target to one spot, drains health at intervals and, when it
 * replaces another bond, inherits that bond's stacks, timer, projectiles and effects. That
 * handover has to happen before the new bond's OnAttach.
 */
#include "skills/engine/modifiers/HoldingModifiers.h"

#include <exception>
#include <utility>

#include "core/DLog.h"
#include "core/Errors.h"
#include "skills/engine/Character.h"
#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/modifiers/BuffModifiers.h"
#include "skills/engine/modifiers/DamageInfo.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/ModifierSupport.h"

namespace skills {

namespace {

// The hold every holding kind starts with: an airborne fighter stops where it
// is and the skill it channels is interrupted.
void Hold(ModifierEntity& target, Character& character) {
    StopIfAirborne(target);
    character.InterruptChannelingSkill();
}

}  // namespace

// --- Stun ---------------------------------------------------------------------------

StunModifier::StunModifier(std::unique_ptr<const StunInfo> stunInfo, ModifierEntity& target)
    : info(Required(std::move(stunInfo), "stunInfo")), target(target), vfx(target) {}

float StunModifier::Duration() const { return info->Duration(); }

void StunModifier::OnAttach(Character& character) {
    Hold(target, character);
    character.PlayAnimation("BeHit");
    // The hit reaction plays first and Update switches to the stun loop once this time has run
    // out. With 0.25 and steps of 0.125 the second update starts it, once; a time of 0 leaves the
    // hit reaction as the only animation.
    animTransitionDuration = info->AnimTransitionTime();
    // Kept as a plain pointer because Update gets no character; the character has to outlive the
    // modifier's updates.
    targetCharacter = &character;
    if (info->PlayVfx()) vfx.Play(EffectPathOf(target, EffectPathIndex::StunLoop), target.HeadPivotPosition());
}

void StunModifier::Update(float dt) {
    if (IsFinish()) return;
    TimedModifier::Update(dt);
    if (animTransitionDuration > 0.0f) {
        animTransitionDuration -= dt;
        if (animTransitionDuration <= 0.0f && targetCharacter) targetCharacter->PlayAnimation("Stun");
    }
    vfx.MoveTo(target.HeadPivotPosition());
}

void StunModifier::OnBeReplaced(Character& character) { vfx.Return(); }

void StunModifier::OnDetach(Character& character) { vfx.Return(); }

// --- Shackle ------------------------------------------------------------------------

ShackleModifier::ShackleModifier(std::unique_ptr<const ShackleInfo> shackleInfo, ModifierEntity& target)
    : info(Required(std::move(shackleInfo), "shackleInfo")), target(target), vfx(target) {}

float ShackleModifier::Duration() const { return info->Duration(); }

void ShackleModifier::OnAttach(Character& character) {
    Hold(target, character);
    character.PlayAnimation("Shackle");
    if (info->PlayVfx()) PlayVfx();
}

void ShackleModifier::PlayVfx() {
    std::string path = info->GetVfxPath();
    // A path in the record wins over the fighter's own shackle effect.
    if (path.empty()) path = EffectPathOf(target, EffectPathIndex::ShackleLoop);
    vfx.Play(path, target.BodyPosition());
    // The effect is started at the body but belongs at the fighter's position, where Update also
    // keeps it.
    vfx.MoveTo(target.Position());
}

void ShackleModifier::Update(float dt) {
    if (IsFinish()) return;
    TimedModifier::Update(dt);
    vfx.MoveTo(target.Position());
}

void ShackleModifier::OnBeReplaced(Character& character) { vfx.Return(); }

void ShackleModifier::OnDetach(Character& character) { vfx.Return(); }

// --- Blood bond -----------------------------------------------------------------------

float BloodBondModifier::ShackleInfoAdapter::SuccessRate() const { return info.SuccessRate(); }

float BloodBondModifier::ShackleInfoAdapter::Duration() const { return info.Duration(); }

BloodBondModifier::BloodBondModifier(std::unique_ptr<const Info> bondInfo, const ModifierEntity& caster,
                                     ModifierEntity& target)
    : ShackleModifier(std::make_unique<ShackleInfoAdapter>(RecordOf(bondInfo, "info")), target),
      info(std::move(bondInfo)),
      casterId(caster.Id()),
      casterBodyPosition(caster.BodyPosition()) {}

void BloodBondModifier::OnAttach(Character& character) {
    ShackleModifier::OnAttach(character);
    // A projectile that is already gone is not worth keeping, as it could not match in
    // IsCastedByProjectile.
    if (!info->CasterProjectile().expired()) casterProjectiles.push_back(info->CasterProjectile());
    targetCharacter = &character;
    // The spot is fixed before the effects start, since both spawn there and Update keeps putting
    // the fighter back on it.
    hookPos = character.Position();
    SetupLinkPositions();
    PlayCoreFx();
    PlayLinkFX();
}

void BloodBondModifier::SetupLinkPositions() {
    const std::vector<Vector3> path = info->Path();
    linkPos.clear();
    // The caster's position, as it was when the bond was made, only stands in for a missing path.
    // An empty path gives two points, caster and joint; a path of three gives four, with the joint
    // last.
    if (path.empty()) linkPos.push_back(casterBodyPosition);
    linkPos.insert(linkPos.end(), path.begin(), path.end());
    ModifierEntity& target = Target();
    platform::engine::SceneObject* joint = GetJoint();
    linkPos.push_back(joint ? target.PositionOf(*joint) : target.BodyPosition());
}

platform::engine::SceneObject* BloodBondModifier::GetJoint() {
    // The first name that matches a bone wins, so the order of the names is a preference. With no
    // match the link ends at the body position.
    for (const std::string& name : info->JointNames()) {
        if (platform::engine::SceneObject* bone = Target().FindBone(name)) return bone;
    }
    return nullptr;
}

void BloodBondModifier::PlayCoreFx() {
    // A core effect is already here when it was taken over from a replaced bond; spawning again
    // would lose track of that one.
    if (visuals->coreFx) return;
    visuals->coreFx =
        SpawnEffectGuarded(Target(), EffectPathOf(Target(), EffectPathIndex::BloodBondCoreFx), hookPos);
}

void BloodBondModifier::PlayLinkFX() {
    ModifierEntity& target = Target();
    platform::engine::SceneObject* link =
        SpawnEffectGuarded(target, EffectPathOf(target, EffectPathIndex::BloodBondLinkFx), hookPos);
    if (!link) return;
    // The link is recorded before its points are set, so that it still goes back to the pool if
    // SetLinePoints throws. Such an error is logged and the bond stays attached.
    visuals->linkFXs.push_back(link);
    try {
        target.SetLinePoints(*link, linkPos);
    } catch (const std::exception& error) {
        core::DLog::LogError(core::DescribeException(error));
    }
}

void BloodBondModifier::Update(float dt) {
    ShackleModifier::Update(dt);
    // This asks the bond's own IsFinish, so a bond tied to its parent skill keeps pinning and
    // draining after its duration has run out.
    if (IsFinish()) return;
    if (targetCharacter) targetCharacter->SetPosition(hookPos);
    elapsedSinceLastDamage += dt;
    if (elapsedSinceLastDamage < info->Interval()) return;
    // The count restarts at 0 and time past the interval is dropped, so a long frame or a large
    // inherited count still causes a single drain.
    elapsedSinceLastDamage = 0.0f;
    ModifierEntity& target = Target();
    DamageInfo drain;
    drain.damageSource = DamageSource::Skill;
    drain.damageType = info->DamageType();
    drain.casterId = casterId;
    drain.targetId = target.Id();
    // The drain follows the current health, not the maximum, so it shrinks as health falls: 1000
    // health at a scale of 0.02 with 3 stacks loses 60, while 500 health would lose 30.
    drain.damage = target.CurHealth() * info->DamageScale() * static_cast<float>(stackCount);
    target.ReceiveDamage(drain);
}

bool BloodBondModifier::IsFinish() const {
    // A bond that depends on its parent skill never ends by time; something else has to remove it.
    return !info->IsLifeCycleDependOnParentSkill() && ShackleModifier::IsFinish();
}

void BloodBondModifier::OnReplaceOtherModifiers(Character& character,
                                                std::span<const std::shared_ptr<Modifier>> others) {
    ShackleModifier::OnReplaceOtherModifiers(character, others);
    for (const auto& other : others) {
        // Only the first bond among the replaced modifiers is taken over; other kinds are passed
        // by.
        auto* predecessor = dynamic_cast<BloodBondModifier*>(other.get());
        if (!predecessor) continue;
        Visuals& handed = *predecessor->visuals;
        visuals->coreFx = handed.coreFx;
        visuals->linkFXs.insert(visuals->linkFXs.end(), handed.linkFXs.begin(), handed.linkFXs.end());
        // The predecessor must let go of what it handed over, or its own later clearing would
        // return effects to the pool that this bond still shows.
        handed.coreFx = nullptr;
        handed.linkFXs.clear();
        casterProjectiles.insert(casterProjectiles.end(), predecessor->casterProjectiles.begin(),
                                 predecessor->casterProjectiles.end());
        // Stacks and waiting time add up: a bond of 1 stack replacing one of 2 stands at 3, and
        // renewing a bond does not put off the next drain.
        stackCount += predecessor->stackCount;
        elapsedSinceLastDamage += predecessor->elapsedSinceLastDamage;
        return;
    }
}

void BloodBondModifier::OnBeReplaced(Character& character) {
    ShackleModifier::OnBeReplaced(character);
    // A successor bond takes the core and link effects over while it is
    // admitted; whatever no successor took goes back to its pool once the
    // newcomer is attached, so no link stays drawn on a fighter no bond holds.
    std::shared_ptr<Visuals> held = visuals;
    // The listener holds the shared visuals and not this modifier, which may be gone when it runs.
    // It removes itself after the first attach; the target and the character must live until then.
    ModifierEntity* target = &Target();
    held->releaseAfterReplacement = character.ListenOnAttachModifier([held, target, &character](Modifier&) {
        ClearVfx(*target, *held);
        character.UnListenOnAttachModifier(held->releaseAfterReplacement);
    });
}

void BloodBondModifier::OnDetach(Character& character) {
    ShackleModifier::OnDetach(character);
    ClearVfx(Target(), *visuals);
}

void BloodBondModifier::ClearVfx(ModifierEntity& target, Visuals& visuals) {
    // Pointer and list are emptied before anything is returned, so clearing the same visuals again
    // returns nothing twice.
    if (visuals.coreFx) target.ReturnToPool(*std::exchange(visuals.coreFx, nullptr));
    std::vector<platform::engine::SceneObject*> links = std::move(visuals.linkFXs);
    visuals.linkFXs.clear();
    for (platform::engine::SceneObject* link : links) target.ReturnToPool(*link);
}

std::vector<std::any> BloodBondModifier::Cookies() const {
    // These are copies taken at the time of the call, and readers depend on their order. The
    // effect pointers among them are borrowed.
    return {visuals->coreFx, visuals->linkFXs, casterProjectiles, stackCount, elapsedSinceLastDamage};
}

bool BloodBondModifier::IsCastedByProjectile(const Projectile& projectile) const {
    for (const auto& made : casterProjectiles) {
        // An expired entry locks to null and so matches no projectile. Projectiles of replaced
        // bonds are in the list too, so each cast merged into this bond is recognised.
        if (made.lock().get() == &projectile) return true;
    }
    return false;
}

// --- Freeze -----------------------------------------------------------------------------

FreezeModifier::FreezeModifier(std::unique_ptr<const Info> freezeInfo, ModifierEntity& target)
    : info(Required(std::move(freezeInfo), "info")), target(target), vfx(target) {}

float FreezeModifier::Duration() const { return info->Duration(); }

void FreezeModifier::OnAttach(Character& character) {
    Hold(target, character);
    character.PauseAnimation();
    // Whether the fighter stands on the ground is checked once, at attach; one still in the air is
    // frozen without the lock effect at its feet.
    if (info->ShouldPlayLockVfx() && target.IsGrounded()) {
        vfx.Play(EffectPathOf(target, EffectPathIndex::Freeze), target.FootPivotPosition());
    }
    if (info->ShouldPlayMaterialVfx()) SwitchMaterials(target, MaterialLook::Freeze);
}

// Replaced or ended, a freeze lets the animation go on again: a successor
// freeze pauses it anew, any other successor finds it running.
void FreezeModifier::Release(Character& character) {
    character.UnpauseAnimation();
    vfx.Return();
    // The look is reset only if this freeze had set it, so a freeze without a material leaves
    // another modifier's look alone.
    if (info->ShouldPlayMaterialVfx()) SwitchMaterials(target, MaterialLook::Original);
}

void FreezeModifier::OnBeReplaced(Character& character) { Release(character); }

void FreezeModifier::OnDetach(Character& character) { Release(character); }

std::vector<std::any> FreezeModifier::Cookies() const { return {info.get()}; }

// --- Vanish -------------------------------------------------------------------------------

VanishModifier::VanishModifier(std::unique_ptr<const Info> vanishInfo) : info(Required(std::move(vanishInfo), "info")) {}

float VanishModifier::Duration() const { return info->Duration(); }

void VanishModifier::OnAttach(Character& character) { character.TurnVisibility(false); }

void VanishModifier::OnDetach(Character& character) { character.TurnVisibility(true); }

std::vector<std::any> VanishModifier::Cookies() const { return {info.get()}; }

namespace {

class VanishFromBuff : public VanishModifier::Info, OnBuff<VanishBuff> {
public:
    using OnBuff::OnBuff;
    float Duration() const override { return buff->Duration(); }
};

}  // namespace

void RegisterHoldingBuffs(BuffMakers& makers) {
    // The sources go unused because a vanish acts only through the character handed to its attach
    // and detach calls.
    makers.Add<VanishBuff>([](auto buff, const BuffModifierSources&) {
        return std::make_shared<VanishModifier>(std::make_unique<VanishFromBuff>(std::move(buff)));
    });
}

}  // namespace skills
