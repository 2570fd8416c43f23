/*
 * Runs a melee cast: it starts the animation, turns damage frames into hitbox projectiles, builds
 * the damage of their hits and plays cast, impact and landing effects. Cast effects are pooled
 * scene objects, so each is recorded with a handle and, where present, the id of its current run;
 * StillOwned checks that record before OnUpdate moves an effect or CleanVfxs ends it. Landing
 * rules are driven by the character's fall-end event, subscribed on construction and restart and
 * dropped on finish, interruption, release and destruction.
 */
#include "skills/kinds/DefaultMeleeSkill.h"

#include <algorithm>
#include <any>
#include <exception>
#include <string>
#include <utility>

#include "av/effects/ParticleAutoReturnToPool.h"
#include "av/effects/ParticleRotation.h"
#include "av/effects/RelativePositionFollowCharacterFacingDirection.h"
#include "battle/BattleUtils.h"
#include "battle/animation/CharacterEvent.h"
#include "battle/damage/AttackComponent.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/memory/RecycledCallable.h"
#include "platform/memory/ThreadSpares.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/Collision.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/PresentationPayloads.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/MeleeProjectile.h"
#include "skills/engine/triggers/TriggerConfigs.h"
#include "skills/kinds/ImpactPosition2.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillTriggerController.h"
#include "skills/kinds/VfxOrigin.h"

namespace skills {

namespace {

// Offsets are authored for a caster facing left.
constexpr int kMeleeDefaultFacing = -1;

// Only exactly 1 counts as right; any other facing value is treated as left.
bool MeleeCasterFacesRight(const skills::Character& caster) { return caster.FacingDirection() == 1.0f; }

Vector3 MirroredByMeleeFacing(const skills::Character& caster, Vector3 value) {
    return av::RelativePositionFollowCharacterFacingDirection(static_cast<int>(caster.FacingDirection()), value,
                                                              kMeleeDefaultFacing)
        .Obtain();
}

}  // namespace

// The position is captured at the first update, not at creation, and written back on each update,
// which cancels whatever movement happened in between.
void DefaultMeleeSkill::StandStillTrajectory::Update(float, Projectile& projectile, Vector3 currentPosition) {
    if (!isPosInitialized) {
        pos = currentPosition;
        isPosInitialized = true;
    }
    projectile.SetPosition(pos);
}

DefaultMeleeSkill::DefaultMeleeSkill(const Dependencies& dependencies)
    : DefaultSkill(dependencies), characterEvent(dependencies.CharacterEvent()) {
    if (characterEvent != nullptr) {
        // The listener is bound to this object, so the subscription has to end before the object
        // does; the flag records that there is one to end.
        characterEvent->ListenToFallEnd(battle::FallEndListener(this, &DefaultMeleeSkill::OnFallEnd));
        isListeningToFallEnd = true;
    }
}

DefaultMeleeSkill::~DefaultMeleeSkill() { StopListeningToFallEnd(); }

// The follow list holds indices into vfxs, so the two are emptied together; an index left over
// would point past the end in OnUpdate.
void DefaultMeleeSkill::ReleaseCast() {
    StopListeningToFallEnd();
    vfxsFollowCasterPosition.clear();
    vfxsAlreadyRecycled.clear();
    vfxs.clear();
    DefaultSkill::ReleaseCast();
}

void DefaultMeleeSkill::RestartCast(const Dependencies& d) {
    DefaultSkill::RestartCast(d);
    // This replaces the event object, so the old subscription must be gone by now, as ReleaseCast
    // sees to; StopListeningToFallEnd would otherwise unlisten on the new one.
    characterEvent = d.CharacterEvent();
    if (characterEvent != nullptr) {
        characterEvent->ListenToFallEnd(battle::FallEndListener(this, &DefaultMeleeSkill::OnFallEnd));
        isListeningToFallEnd = true;
    }
}

// Finish, interruption, release and destruction all come here, and only the first call after a
// subscription does anything. The flag is set only with a non-null characterEvent, so the pointer
// needs no test. The listener built here has to name the same object and method as the registered
// one.
void DefaultMeleeSkill::StopListeningToFallEnd() {
    if (!isListeningToFallEnd) return;
    isListeningToFallEnd = false;
    characterEvent->UnlistenToFallEnd(battle::FallEndListener(this, &DefaultMeleeSkill::OnFallEnd));
}

void DefaultMeleeSkill::OnCast(skills::Character& caster) {
    DefaultSkill::OnCast(caster);
    PlayAnimation(caster);
}

// A missing configuration or a failing animation is logged, and the cast goes on without it.
void DefaultMeleeSkill::PlayAnimation(skills::Character& caster) {
    try {
        caster.PlayAnimation(Required(SkillData().SkillConfig().get(), "skillConfig").animationName);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void DefaultMeleeSkill::OnFinish(skills::Character&) {
    OnBeforeFinish();
    StopListeningToFallEnd();
    CleanVfxs();
}

void DefaultMeleeSkill::Interrupt() {
    Skill::Interrupt();
    CleanVfxs();
    StopListeningToFallEnd();
}

void DefaultMeleeSkill::PrepareForCasts() {
    // A melee damage frame launches one hitbox, and an effect frame plays its
    // one template.
    platform::memory::KeepSpareLists<std::shared_ptr<Projectile>>(1, 1);
    platform::memory::KeepSpareLists<VfxToPlay>(1, 1);
}

// --- Damage frames ---

std::vector<std::shared_ptr<Projectile>> DefaultMeleeSkill::OnLaunchProjectiles(EventFrame& ef) {
    skills::Damage& damage = Required(ef.Damage(), "Damage");
    auto* melee = dynamic_cast<MeleeDamage*>(&damage);
    if (melee == nullptr) {
        throw core::InvalidCastError("The damage of a melee skill's damage frame is not a melee damage");
    }
    skills::ProjectileFactory& factory = Required(ProjectileFactory(), "projectileFactory");
    skills::Character& caster = Required(Character(), "character");
    // In the room of a list an earlier launch handed back.
    std::vector<std::shared_ptr<Projectile>> projectiles = platform::memory::TakeSpareList<std::shared_ptr<Projectile>>();
    // A negative count, cast to an unsigned size, would ask for an enormous reservation; -1
    // becomes 0 here, and the loop below does not run.
    projectiles.reserve(static_cast<std::size_t>(std::max(0, damage.ProjectileCount())));
    for (int32_t i = 0; i < damage.ProjectileCount(); ++i) {
        std::shared_ptr<Projectile> projectile =
            factory.CreateProjectile(caster, *this, ef, nullptr, Vector2{}, damage.TimeToLive(),
                                     CharacterPositionAtTheTimeOfFirstProjectileCreation(),
                                     CharacterFacingDirectionAtTheTimeOfFirstProjectileCreation());
        OnProjectileCreated(*projectile);
        if (melee->StandstillAfterCreation()) projectile->SetTrajectory(std::make_unique<StandStillTrajectory>());
        // Comes after the standstill trajectory, so a trajectory set by this hook is the one that
        // stays.
        SetProjectileCustomTrajectory(*projectile, damage.TrajectoryParams(),
                                      CharacterFacingDirectionAtTheTimeOfFirstProjectileCreation());
        projectiles.push_back(std::move(projectile));
    }
    return projectiles;
}

battle::DamageInfo DefaultMeleeSkill::ConstructDamageInfo(EventFrame& eventFrame, int32_t hitTargetId,
                                                          Projectile& projectile) {
    skills::Character& caster = Required(Character(), "character");
    const float damage = FrameDamageOn(eventFrame, hitTargetId);
    // The target is looked up for its immunities, which are part of the result; the damage itself
    // needed only its id.
    skills::Character& target = Required(Environment().FindCharacter(hitTargetId), "target character");
    const std::shared_ptr<Collider> collider = projectile.GetCollider();
    return battle::DamageInfo(GetDamageSource(), SkillData().DamageType(), caster.Id(), hitTargetId, damage,
                              caster.Position(), projectile.Velocity(),
                              collider != nullptr ? collider->Dimension() : Vector2{}, ShowImmuneTypes(target),
                              IsCharacterCcImmune(target), eventFrame.Damage()->IsWindbox(),
                              ShouldPlayBeHitVfx(eventFrame, projectile), false, false, {});
}

// --- Hits ---

void DefaultMeleeSkill::OnProjectileHitTargets(Projectile& projectile, std::span<skills::Character* const> hitTargets) {
    DefaultSkill::OnProjectileHitTargets(projectile, hitTargets);
    // The reference form of the cast throws std::bad_cast for a projectile of another class, so
    // the projectiles of this skill have to be MeleeProjectile objects.
    auto& melee = dynamic_cast<MeleeProjectile&>(projectile);
    if (melee.IsImpactVfxPlayable()) PlayImpactVfx(melee, hitTargets);
}

void DefaultMeleeSkill::PlayImpactVfx(MeleeProjectile& projectile, std::span<skills::Character* const> hitTargets) {
    try {
        ImpactPosition2 impacts(projectile, hitTargets, Required(EntityWorld(), "entityWorld"));
        for (const Vector3& position : impacts.Show()) projectile.PlayImpactVfx(position);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

// --- Effect frames ---

std::vector<DefaultMeleeSkill::VfxToPlay> DefaultMeleeSkill::ListAllVfxToPlay(EventFrame& ef) {
    // In the room of the list an earlier effect frame played.
    std::vector<VfxToPlay> toPlay = platform::memory::TakeSpareList<VfxToPlay>();
    toPlay.emplace_back(0, Required(ef.Vfx(), "Vfx").VfxTemplate());
    return toPlay;
}

void DefaultMeleeSkill::PlayVfx(EventFrame& ef) {
    try {
        std::vector<VfxToPlay> toPlay = ListAllVfxToPlay(ef);
        // A failing entry leaves the loop for the handler, so the entries after it are not played
        // and the list is not handed back for reuse.
        for (const VfxToPlay& element : toPlay) PlayOneVfx(ef, element);
        platform::memory::GiveBackList(toPlay);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void DefaultMeleeSkill::PlayOneVfx(EventFrame& ef, const VfxToPlay& element) {
    const skills::Vfx& vfx = Required(ef.Vfx(), "Vfx");
    skills::Character& caster = Required(Character(), "character");
    const ObjectTemplate& effectTemplate = Required(element.Go().get(), "Vfx template");
    platform::engine::SceneObject& effect =
        Required(Environment().InstantiateSceneObject(effectTemplate), "Vfx object");
    // The pool may hand the same object to another user later. The life id taken now tells this
    // use apart from such a later one.
    ObtainedVfx obtained{effect.Handle()};
    if (const auto* life = effect.GetComponent<av::ParticleAutoReturnToPool>()) {
        obtained.lifeId = life->CoroutineId();
        obtained.hasLife = true;
    }
    vfxs.push_back(obtained);
    // Kept as an index because vfxs may move its elements when it grows.
    const std::size_t index = vfxs.size() - 1;

    const Vector3 origin = VfxOrigin(vfx, caster, Environment());
    const bool facesRight = MeleeCasterFacesRight(caster);
    // An authored x of 2 becomes -2 for a caster facing right; z is set to 0.
    const Vector3 offset{facesRight ? -vfx.Offset().x : vfx.Offset().x, vfx.Offset().y, 0.0f};
    effect.GetTransform().SetPosition(origin + offset);

    platform::engine::SceneObject* child = effect.ChildCount() > 0 ? effect.GetChild(0) : nullptr;
    Vector3 childPosition;
    Vector3 childRotation;
    Vector3 childScale{1.0f, 1.0f, 1.0f};
    // The child's authored transform is saved before its position is mirrored, since the undo
    // action has to put it back for the next use of the pooled object.
    if (child != nullptr) {
        childPosition = child->GetTransform().LocalPosition();
        childRotation = child->GetTransform().LocalEulerAngles();
        childScale = child->GetTransform().LocalScale();
        child->GetTransform().SetLocalPosition(MirroredByMeleeFacing(caster, childPosition));
    }
    // A handle rather than a pointer: the child may be gone when the undo action runs, and the
    // restore is then skipped.
    const platform::engine::ObjectHandle childHandle = child != nullptr ? child->Handle() : platform::engine::ObjectHandle{};
    const auto restoreChild = [childHandle, childPosition, childRotation, childScale] {
        if (platform::engine::SceneObject* restored = childHandle.Get()) {
            restored->GetTransform().SetLocalPosition(childPosition);
            restored->GetTransform().SetLocalEulerAngles(childRotation);
            restored->GetTransform().SetLocalScale(childScale);
        }
    };
    // The undo action may run after this skill is gone: it marks the object
    // recycled only while the skill lives. One is made for every effect
    // shown, too big for the action to hold in itself: it lives in the
    // memory of ended ones.
    const auto markRecycled = [token = LifetimeToken(), this, object = &effect] {
        if (!token.expired()) vfxsAlreadyRecycled.push_back(object);
    };

    auto* pooled = effect.GetComponent<battle::EffectGameObjectItem>();
    if (auto* rotation = effect.GetComponent<av::ParticleRotation>()) {
        if (facesRight) {
            rotation->Flip();
            // Flip turns the effect as a whole, so the child goes back to its authored position;
            // keeping the mirrored one as well would apply the facing twice.
            if (child != nullptr) child->GetTransform().SetLocalPosition(childPosition);
            if (pooled != nullptr) {
                pooled->SetUndoAction(platform::memory::Recycled([effectHandle = effect.Handle(), restoreChild,
                                                                  markRecycled] {
                    if (platform::engine::SceneObject* flipped = effectHandle.Get()) {
                        if (auto* turned = flipped->GetComponent<av::ParticleRotation>()) turned->ResetFlip();
                    }
                    restoreChild();
                    markRecycled();
                }));
            }
        }
    } else if (pooled != nullptr) {
        pooled->SetUndoAction(platform::memory::Recycled([restoreChild, markRecycled] {
            restoreChild();
            markRecycled();
        }));
    }

    if (vfx.CoordinateOrigin() == CoordinateOrigin::CasterPosition && vfx.FollowCasterPosition()) {
        vfxsFollowCasterPosition.push_back(index);
    }
    OnVfxPlayed(ef, element.Id(), effect);
}

void DefaultMeleeSkill::OnUpdate(float) {
    if (vfxsFollowCasterPosition.empty()) return;
    const skills::Character* caster = Character();
    if (caster == nullptr) return;
    for (const std::size_t index : vfxsFollowCasterPosition) {
        // Ownership is checked anew on each update, because an effect recycled in the meantime may
        // already belong to someone else and must not be moved.
        if (platform::engine::SceneObject* effect = StillOwned(vfxs[index])) {
            effect->GetTransform().SetPosition(caster->Position());
        }
    }
}

// Rules out a dead handle or inactive object, then one the undo action marked, then one whose run
// id changed. An effect obtained with id 7 that the pool has restarted under id 8 fails the last
// test, although its handle resolves and it is active. Effects without a life component are judged
// by the first two tests alone.
platform::engine::SceneObject* DefaultMeleeSkill::StillOwned(const ObtainedVfx& vfx) const {
    platform::engine::SceneObject* effect = vfx.handle.Get();
    if (effect == nullptr || !effect->ActiveSelf()) return nullptr;
    if (std::find(vfxsAlreadyRecycled.begin(), vfxsAlreadyRecycled.end(), effect) != vfxsAlreadyRecycled.end()) {
        return nullptr;
    }
    if (vfx.hasLife) {
        const auto* life = effect->GetComponent<av::ParticleAutoReturnToPool>();
        if (life == nullptr || life->CoroutineId() != vfx.lifeId) return nullptr;
    }
    return effect;
}

void DefaultMeleeSkill::CleanVfxs() {
    for (const ObtainedVfx& vfx : vfxs) {
        if (!vfx.hasLife) continue;
        platform::engine::SceneObject* effect = StillOwned(vfx);
        if (effect == nullptr) continue;
        // If ending the run triggers the undo action, that appends to vfxsAlreadyRecycled, not to
        // the list being walked here, so the loop stays valid.
        if (auto* life = effect->GetComponent<av::ParticleAutoReturnToPool>()) life->OnExit(vfx.lifeId);
    }
}

// --- Landings ---

void DefaultMeleeSkill::OnFallEnd(const void*, const battle::EventArgs&) {
    // Without a caster there is no place to land; PlayLandingVfx dereferences Character() relying
    // on this test.
    if (Character() == nullptr) return;
    const SkillConfig& config = Required(SkillData().SkillConfig().get(), "skillConfig");
    const auto onFallEnd = static_cast<int32_t>(TriggerType::OnFallEnd);
    for (const ModifierConfig* rule :
         config.FindAllModifierConfigOf(onFallEnd, static_cast<int32_t>(records::ModifierType::PlayVfx))) {
        PlayLandingVfx(*rule);
    }
    for (const ModifierConfig* rule :
         config.FindAllModifierConfigOf(onFallEnd, static_cast<int32_t>(records::ModifierType::SoundFx))) {
        const records::SoundFxConfig& sound = Required(rule->soundFxConfig.get(), "soundFxConfig");
        // The frame is a temporary carrier for the sound: it goes straight to PlaySfx without
        // joining the timeline and is destroyed at the end of the pass.
        const std::unique_ptr<EventFrame> frame = EventFrame::OfSfx(0.0f, sound.audioClipPath, config.scaleTime);
        Environment().PlaySfx(*frame);
    }
}

// Landing effects are not added to vfxs, so neither OnUpdate nor CleanVfxs touches them, and
// finishing the skill does not cut them short.
void DefaultMeleeSkill::PlayLandingVfx(const ModifierConfig& rule) {
    const records::PlayVfxConfig& landing = Required(rule.playVfxConfig.get(), "playVfxConfig");
    const skills::Character& caster = *Character();
    Vector3 position = caster.Position() + MirroredByMeleeFacing(caster, {landing.offset.x, landing.offset.y, 0.0f});
    // Clamped after the offset, so the ground is sought for the shifted point, not for the
    // caster's own position.
    if (landing.playOnGround) position = Environment().ClampPositionToGround(position);
    platform::engine::SceneObject& effect =
        Required(Environment().InstantiateSceneObject(landing.assetPath), "landing Vfx object");
    effect.GetTransform().SetPosition(position);
    platform::engine::SceneObject* child = effect.ChildCount() > 0 ? effect.GetChild(0) : nullptr;
    const Vector3 childPosition = child != nullptr ? child->GetTransform().LocalPosition() : Vector3{};
    auto* rotation = effect.GetComponent<av::ParticleRotation>();
    // Without a flip only the effect's position was changed, so no undo action is set.
    if (rotation == nullptr || !MeleeCasterFacesRight(caster)) return;
    rotation->Flip();
    if (child != nullptr) child->GetTransform().SetLocalPosition(childPosition);
    if (auto* pooled = effect.GetComponent<battle::EffectGameObjectItem>()) {
        const platform::engine::ObjectHandle childHandle = child != nullptr ? child->Handle() : platform::engine::ObjectHandle{};
        // Captures handles and values but not this, so it does not depend on the skill still being
        // alive.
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

}  // namespace skills
