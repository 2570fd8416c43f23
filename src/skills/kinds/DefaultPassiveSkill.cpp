/*
 * Keeps one notification effect on the caster for the length of a melee skill and drops hits while
 * an ignore-listed skill runs. The cast stores the frame and the effect's handle with its life id;
 * updates, hit checks and the final return all work from these. The effect is reached through
 * DamageVfxNotification, which checks that it still belongs to this skill. Finish and interruption
 * share one return step.
 */
#include "skills/kinds/DefaultPassiveSkill.h"

#include <algorithm>
#include <exception>
#include <string>

#include "av/effects/ParticleAutoReturnToPool.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/kinds/Required.h"

namespace skills {

namespace {

// The melee damage of the frame; none for a frame without damage. A damage
// of another kind is a configuration error.
const MeleeDamage* MeleeDamageOf(const EventFrame& frame) {
    const skills::Damage* damage = frame.Damage();
    if (damage == nullptr) return nullptr;
    const auto* melee = dynamic_cast<const MeleeDamage*>(damage);
    if (melee == nullptr) {
        // Thrown outside the try block of OnCast, so a wrong damage kind leaves the cast as an
        // exception instead of being logged.
        throw core::InvalidCastError("The damage of a passive skill's first frame is not a melee damage");
    }
    return melee;
}

}  // namespace

DefaultPassiveSkill::DefaultPassiveSkill(const Dependencies& dependencies) : DefaultMeleeSkill(dependencies) {}

void DefaultPassiveSkill::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    if (PendingEventFrames().empty()) return;
    const EventFrame& first = *PendingEventFrames().front();
    const MeleeDamage* melee = MeleeDamageOf(first);
    if (melee == nullptr || melee->MeleeNotificationVfxTemplate() == nullptr) return;
    // Kept before the effect is created: if creation fails, the ignore list still drops hits, only
    // without an effect to hide.
    ef = &first;
    try {
        platform::engine::SceneObject& effect =
            Required(Environment().InstantiateSceneObject(*melee->MeleeNotificationVfxTemplate()),
                     "notification Vfx object");
        effect.GetTransform().SetPosition(caster.Position());
        damageVfxNotification = effect.Handle();
        if (const auto* life = effect.GetComponent<av::ParticleAutoReturnToPool>()) {
            // The id tells this use of the pooled object from a later one: obtained in life 7 and
            // found in life 8, it counts as someone else's.
            notificationLifeId = life->CoroutineId();
        }
        // The pool may take it back before the skill ends (its life ran
        // out): from then on it is not this skill's to move or show. The
        // action may run after the skill is gone.
        if (auto* pooled = effect.GetComponent<battle::EffectGameObjectItem>()) {
            pooled->SetUndoAction([token = LifetimeToken(), this] {
                // The token is tested before the member is touched, because the captured pointer
                // dangles once the skill is destroyed.
                if (!token.expired()) notificationReturned = true;
            });
        }
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
    // Runs after a logged failure too, since the interval comes from the damage and not from the
    // effect.
    turnOffDuration = melee->MeleeIntervalBetweenHit();
}

void DefaultPassiveSkill::OnFinish(skills::Character& caster) {
    DefaultMeleeSkill::OnFinish(caster);
    ReturnNotification();
}

void DefaultPassiveSkill::Interrupt() {
    DefaultMeleeSkill::Interrupt();
    ReturnNotification();
}

platform::engine::SceneObject* DefaultPassiveSkill::DamageVfxNotification() const {
    platform::engine::SceneObject* effect = damageVfxNotification.Get();
    if (effect == nullptr || notificationReturned) return nullptr;
    const auto* life = effect->GetComponent<av::ParticleAutoReturnToPool>();
    // Without the return component there is no life to compare, so the handle and the returned
    // flag decide alone.
    if (life != nullptr && life->CoroutineId() != notificationLifeId) return nullptr;
    return effect;
}

void DefaultPassiveSkill::ReturnNotification() {
    platform::engine::SceneObject* effect = DamageVfxNotification();
    // Cleared before the return, so a second call, such as a finish after an interruption, finds
    // no effect and does nothing.
    damageVfxNotification = {};
    if (effect == nullptr) return;
    if (auto* life = effect->GetComponent<av::ParticleAutoReturnToPool>()) life->OnExit(notificationLifeId);
}

void DefaultPassiveSkill::OnProjectileHitTargets(Projectile& projectile,
                                                 std::span<skills::Character* const> hitTargets) {
    DefaultMeleeSkill::OnProjectileHitTargets(projectile, hitTargets);
    turnOffVfx = true;
    // Each hit overwrites the time, while the flag above stays set: after hits at 1.5 and 3.0, the
    // start time is 3.0.
    startTime = Elapsed();
}

void DefaultPassiveSkill::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    platform::engine::SceneObject* effect = DamageVfxNotification();
    const skills::Character* caster = Character();
    if (effect == nullptr || caster == nullptr) return;
    effect->GetTransform().SetPosition(caster->Position());
    const bool shown = !IsCasterCastingIgnoreListedSkill();
    // The active state is written only when it changes, not on every update. The position above is
    // set even while hidden, so the effect reappears at the caster.
    if (effect->ActiveSelf() != shown) effect->SetActive(shown);
}

bool DefaultPassiveSkill::ShouldIgnoreThisHit(EventFrame&, Projectile&, std::span<skills::Character* const>) {
    return IsCasterCastingIgnoreListedSkill();
}

bool DefaultPassiveSkill::IsCasterCastingIgnoreListedSkill() const {
    if (ef == nullptr) return false;
    const skills::Character* caster = Character();
    if (caster == nullptr) return false;
    // The damage needs no null check here: OnCast keeps a frame only after finding melee damage in
    // it.
    const std::vector<std::string>& ignored = MeleeDamageOf(*ef)->MeleeIgnoreWhileSkillIdsAreUsing();
    for (const std::string& ongoing : caster->OngoingSkills()) {
        if (std::find(ignored.begin(), ignored.end(), ongoing) != ignored.end()) return true;
    }
    return false;
}

}  // namespace skills
