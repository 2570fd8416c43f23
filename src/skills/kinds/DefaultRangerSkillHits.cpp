/*
 * Handles a ranged shot after its launch, together with the effects of the skill's effect frames.
 * An effect frame obtains an object, turns it with the caster and records it, so that Interrupt
 * can hand it back later. A hit on targets runs the base step, plays impacts at the points
 * ImpactPositions measures, then finishes the shot unless its type or a hook keeps it flying.
 * Penetrating shots also scale their damage by the hits made so far. OnFinish and Interrupt share
 * DestroyProjectiles, but Interrupt alone returns the recorded effects.
 */
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "av/effects/ParticleAutoReturnToPool.h"
#include "av/effects/ParticleRotation.h"
#include "av/effects/RelativePositionFollowCharacterFacingDirection.h"
#include "battle/BattleUtils.h"
#include "battle/damage/AttackComponent.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/memory/ObjectList.h"
#include "platform/memory/ThreadSpares.h"
#include "skills/assembly/SkillData.h"
#include "skills/engine/Character.h"
#include "skills/engine/Collision.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/PresentationPayloads.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/kinds/DefaultRangerSkill.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/VfxOrigin.h"
#include "skills/kinds/projectiles/DefaultRangerProjectile.h"
#include "skills/kinds/projectiles/PenetrateRangerProjectile.h"

namespace skills {

namespace {

// The automatic return of an effect object, on itself or a descendant.
av::ParticleAutoReturnToPool* RangerAutoReturnOf(platform::engine::SceneObject& object) {
    // Depth first: the object itself wins over its children, and an earlier child's whole branch
    // is searched before the next child. Empty child slots are skipped, and null means no
    // automatic return was found.
    if (auto* life = object.GetComponent<av::ParticleAutoReturnToPool>()) return life;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (platform::engine::SceneObject* child = object.GetChild(i)) {
            if (auto* life = RangerAutoReturnOf(*child)) return life;
        }
    }
    return nullptr;
}

}  // namespace

// --- Effect frames ---

void DefaultRangerSkill::PlayVfx(EventFrame& ef) {
    try {
        const skills::Vfx& vfx = Required(ef.Vfx(), "Vfx");
        skills::Character& caster = Required(Character(), "character");
        const TemplateRef effectTemplate = vfx.RandomTemplate();
        platform::engine::SceneObject& effect = Required(
            Environment().InstantiateSceneObject(Required(effectTemplate.get(), "Vfx template")), "Vfx object");
        // Recorded before the placing steps below. If one of them throws, the catch only logs it,
        // and Interrupt can still find the effect in the list.
        ObtainedRangerVfx obtained{effect.Handle()};
        if (const auto* life = RangerAutoReturnOf(effect)) {
            obtained.lifeId = life->CoroutineId();
            obtained.hasLife = true;
        }
        vfxs.push_back(obtained);

        const bool facesRight = caster.FacingDirection() == 1.0f;
        const bool turnsWithCaster = !vfx.IgnoreCasterDirection() && facesRight;
        // Offsets are authored for the left, so an x of 30 becomes -30 for a caster facing right,
        // unless the effect ignores the caster's direction. The y is kept.
        const Vector3 offset{turnsWithCaster ? -vfx.Offset().x : vfx.Offset().x, vfx.Offset().y, 0.0f};
        effect.GetTransform().SetPosition(VfxOrigin(vfx, caster, Environment()) + offset);

        platform::engine::SceneObject* child = effect.ChildCount() > 0 ? effect.GetChild(0) : nullptr;
        // The authored position is read before the child moves; the flip and its undo below both
        // need it.
        const Vector3 childPosition = child != nullptr ? child->GetTransform().LocalPosition() : Vector3{};
        if (child != nullptr) {
            child->GetTransform().SetLocalPosition(
                av::RelativePositionFollowCharacterFacingDirection(static_cast<int>(caster.FacingDirection()),
                                                                   childPosition, -1)
                    .Obtain());
        }
        auto* rotation = effect.GetComponent<av::ParticleRotation>();
        // A flipped effect gets its child back at the authored position, so the position set above
        // stays only on an effect that has no ParticleRotation or does not turn with the caster.
        if (rotation != nullptr && turnsWithCaster) {
            rotation->Flip();
            if (child != nullptr) child->GetTransform().SetLocalPosition(childPosition);
            if (auto* pooled = effect.GetComponent<battle::EffectGameObjectItem>()) {
                const platform::engine::ObjectHandle childHandle =
                    child != nullptr ? child->Handle() : platform::engine::ObjectHandle{};
                // The undo runs after this call, when either object may be gone, so it holds
                // handles and looks each one up again instead of keeping pointers. An effect
                // without a child passes an empty handle.
                pooled->SetUndoAction([effectHandle = effect.Handle(), childHandle, childPosition] {
                    if (platform::engine::SceneObject* flipped = effectHandle.Get()) {
                        if (auto* turned = flipped->GetComponent<av::ParticleRotation>()) turned->ResetFlip();
                    }
                    if (platform::engine::SceneObject* restored = childHandle.Get()) {
                        restored->GetTransform().SetLocalPosition(childPosition);
                    }
                });
            }
        }
        // Following needs both conditions: an effect placed by another origin stays where it was
        // put, even when its follow flag is set.
        if (vfx.CoordinateOrigin() == CoordinateOrigin::CasterPosition && vfx.FollowCasterPosition()) {
            vfxsFollowCasterPosition.push_back(effect.Handle());
        }
        OnAfterVfxPlayed(ef, effect);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

// --- Hits ---

void DefaultRangerSkill::OnProjectileHitTargets(Projectile& projectile,
                                                std::span<skills::Character* const> hitTargets) {
    DefaultSkill::OnProjectileHitTargets(projectile, hitTargets);
    // Impact effects come before the finish below, while the shot can still answer its position.
    // Shots of other classes have no impact effect to play and skip this step.
    if (dynamic_cast<DefaultRangerProjectile*>(&projectile) != nullptr && ShouldPlayImpactVfx()) {
        PlayImpactVfx(projectile, hitTargets);
    }
    // typeid compares the exact class, so a class derived from PenetrateRangerProjectile would end
    // on its first hit like any other shot. DamageMultiplierForEachTypeOfProjectile uses the same
    // test; keep the two alike.
    if (typeid(projectile) != typeid(PenetrateRangerProjectile) && ShouldDestroyProjectileOnTargetHit()) {
        OnProjectileFinish(projectile);
    }
}

void DefaultRangerSkill::OnProjectileHitObstacles(Projectile& projectile, std::span<Obstacle* const> hitObstacles) {
    DefaultSkill::OnProjectileHitObstacles(projectile, hitObstacles);
    const auto* ranger = dynamic_cast<const DefaultRangerProjectile*>(&projectile);
    // The shot's own flag is asked first and wins over the skill's hook. A shot of another class
    // has no such flag and follows the hook alone.
    if (ranger != nullptr && ranger->DontDestroyOnObstacleHit()) return;
    if (ShouldDestroyProjectileOnObstacleHit()) OnProjectileFinish(projectile);
}

void DefaultRangerSkill::PlayImpactVfx(Projectile& projectile, std::span<skills::Character* const> hitTargets) {
    try {
        // The reference cast throws for a shot of another class, which would end up in the log;
        // OnProjectileHitTargets checks the class before it calls here.
        auto& ranger = dynamic_cast<DefaultRangerProjectile&>(projectile);
        ImpactPositions impacts(projectile, hitTargets, Required(EntityWorld(), "entityWorld"));
        for (const Vector3& point : impacts.Show()) ranger.PlayImpactVfx(point);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void DefaultRangerSkill::ImpactPositions::PrepareForHits() {
    // Room for the handful of targets a shot hits.
    constexpr std::size_t kHitTargetsRoom = 8;
    // The element types here are those of cachedBodyCenters and positions. When either member
    // changes its type, change the matching line too, or the prepared list is not the one a hit
    // takes.
    platform::memory::KeepSpareLists<std::pair<int32_t, Vector3>>(1, kHitTargetsRoom);
    platform::memory::KeepSpareLists<Vector3>(1, kHitTargetsRoom);
}

const std::vector<Vector3>& DefaultRangerSkill::ImpactPositions::Show() {
    if (!shouldRunLogic) return *positions;
    // Cleared before the work, so a later call answers the same list even when it came out empty.
    shouldRunLogic = false;
    const Vector3 at = projectile.Position();
    for (skills::Character* target : hitTargets) {
        try {
            // The midpoint: a shot at (10, 4) and a body centre at (20, 8) give (15, 6). The try
            // sits inside the loop so that one unmeasurable target does not cost the others their
            // points; the answer can thus be shorter than hitTargets and must not be matched to it
            // by index.
            positions->push_back((at + BodyCenterOf(*target)) * 0.5f);
        } catch (const std::exception& error) {
            core::DLog::LogException(error);
        }
    }
    return *positions;
}

Vector3 DefaultRangerSkill::ImpactPositions::BodyCenterOf(const skills::Character& target) {
    // A target listed twice is measured once, yet Show still adds a point for each listing.
    for (const auto& [id, center] : *cachedBodyCenters) {
        if (id == target.Id()) return center;
    }
    const core::Entity* entity = entityWorld.GetEntity(target.Id());
    const auto* mediator = entity != nullptr ? entity->GetComponent<battle::CharacterMediatorComponent>() : nullptr;
    if (mediator == nullptr || mediator->GetSceneObject() == nullptr) {
        throw core::NullReferenceError(fmt::format("Fighter {0} has no body to place a shot's impact on", target.Id()));
    }
    const Vector3 center = mediator->Position() + mediator->ColliderOriginalCenter();
    cachedBodyCenters->emplace_back(target.Id(), center);
    return center;
}

// --- Damage ---

battle::DamageInfo DefaultRangerSkill::ConstructDamageInfo(EventFrame& eventFrame, int32_t hitTargetId,
                                                           Projectile& projectile) {
    skills::Character& caster = Required(Character(), "character");
    const float damage = FrameDamageOn(eventFrame, hitTargetId);
    skills::Character& target = Required(Environment().FindCharacter(hitTargetId), "target character");
    const std::shared_ptr<Collider> collider = projectile.GetCollider();
    // The damage takes the shot's size as a square around its collider: a radius of 12 gives 24 by
    // 24. A shot without a collider has size zero.
    const float diameter = collider != nullptr ? 2.0f * collider->Radius() : 0.0f;
    return battle::DamageInfo(GetDamageSource(), SkillData().DamageType(), caster.Id(), hitTargetId, damage,
                              projectile.Position(), projectile.Velocity(), Vector2{diameter, diameter},
                              ShowImmuneTypes(target), IsCharacterCcImmune(target), eventFrame.Damage()->IsWindbox(),
                              ShouldPlayBeHitVfx(), false, false, {});
}

float DefaultRangerSkill::AdjustDamageEachTarget(float currentDamage, Projectile& projectile, skills::Character&) {
    return currentDamage * DamageMultiplierForEachTypeOfProjectile(projectile);
}

float DefaultRangerSkill::DamageMultiplierForEachTypeOfProjectile(const Projectile& projectile) {
    if (typeid(projectile) != typeid(PenetrateRangerProjectile)) return 1.0f;
    const auto& penetrating = static_cast<const PenetrateRangerProjectile&>(projectile);
    // Besides the first hit, this covers a count of zero, whose exponent of -1 would raise the
    // damage: 0.8 would become 1.25.
    if (penetrating.NumberOfHit() <= 1) return 1.0f;
    // With a multiplier of 0.8 the second hit deals 0.8 of the damage and the third 0.64.
    return static_cast<float>(std::pow(static_cast<double>(penetrating.DamageReductionMultiplier()),
                                       static_cast<double>(penetrating.NumberOfHit() - 1)));
}

// --- End ---

void DefaultRangerSkill::DestroyProjectiles() {
    // A destroyed projectile may leave the skill's list: the walk goes over
    // a copy, in size-class blocks; the copies end first to last as the
    // copy's own end would.
    const std::span<const std::shared_ptr<Projectile>> live = Projectiles();
    if (live.empty()) return;
    const platform::memory::ObjectList<std::shared_ptr<Projectile>> held(live.begin(), live.end());
    for (const std::shared_ptr<Projectile>& projectile : held) {
        if (projectile != nullptr) projectile->Destroy();
    }
}

void DefaultRangerSkill::OnFinish(skills::Character&) {
    DestroyProjectiles();
    // The boxes end after their shots. The effects in vfxs are not touched here.
    gizmosDrawRequestByProjectiles.End();
}

void DefaultRangerSkill::Interrupt() {
    Skill::Interrupt();
    for (const ObtainedRangerVfx& obtained : vfxs) {
        platform::engine::SceneObject* effect = obtained.handle.Get();
        // An effect recorded without a life has no automatic return to call, so it is left to
        // itself, as is one whose object is gone.
        if (effect == nullptr || !obtained.hasLife) continue;
        // Only while it is still in the life this skill obtained it in.
        if (auto* life = RangerAutoReturnOf(*effect)) life->OnExit(obtained.lifeId);
    }
    DestroyProjectiles();
}

}  // namespace skills
