/*
 * Drives the caster's run speed from the skill's own clock by holding a negative change on its
 * movement component. Each update looks up which phase the clock is in, works out the change for
 * that moment and swaps it for the one held before. The first update fetches the caster and its
 * original speed, which all later values are computed from. Finish, interruption, death and
 * destruction all go through the same removal.
 */
#include "skills/heroes/Character4/Character4Skill2.h"

#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Character4 {

namespace {

// How far into its phase the clock is; a phase of no length is over at once.
float ShareOf(float intoPhase, float phaseDuration) { return phaseDuration > 0.0f ? intoPhase / phaseDuration : 1.0f; }

}  // namespace

const platform::json::FieldTable<Character4Skill2::Character4Skill2MovementInfo>&
Character4Skill2::Character4Skill2MovementInfo::JsonFields() {
    static const auto table =
        platform::json::FieldTable<Character4Skill2MovementInfo>("Character4Skill2.Character4Skill2MovementInfo")
            .Field("phase1StartTime", &Character4Skill2MovementInfo::phase1StartTime)
            .Field("phase1DurationInSeconds", &Character4Skill2MovementInfo::phase1DurationInSeconds)
            .Field("phase2StartTime", &Character4Skill2MovementInfo::phase2StartTime)
            .Field("phase2DurationInSeconds", &Character4Skill2MovementInfo::phase2DurationInSeconds);
    return table;
}

Character4Skill2::Character4Skill2(const Dependencies& dependencies) : Character4MeleeSkill(dependencies) {
    info = DecodeSkillExtras<Character4Skill2MovementInfo>(
        Required(SkillData().SkillConfig().get(), "skillConfig").extras);
}

// Covers a cast that is destroyed without having finished; after a normal end nothing is held and
// the call does nothing.
Character4Skill2::~Character4Skill2() { RemoveRunSpeedModifierIfAny(); }

void Character4Skill2::OnFinish(skills::Character& caster) {
    Character4MeleeSkill::OnFinish(caster);
    RemoveRunSpeedModifierIfAny();
}

void Character4Skill2::Interrupt() {
    Character4MeleeSkill::Interrupt();
    RemoveRunSpeedModifierIfAny();
}

void Character4Skill2::OnDeath(skills::Character* attacker) {
    Character4MeleeSkill::OnDeath(attacker);
    RemoveRunSpeedModifierIfAny();
}

void Character4Skill2::OnUpdate(float dt) {
    Character4MeleeSkill::OnUpdate(dt);
    if (!casterId) {
        const skills::Character& caster = Required(Character(), "caster");
        // The id must be set before Movement() is called below, because Movement() returns null
        // without it.
        casterId = caster.Id();
        core::Entity& me = Required(Required(EntityWorld(), "entityWorld").GetEntity(*casterId), "caster entity");
        characterMediatorComponent = me.GetComponent<battle::CharacterMediatorComponent>();
        originalMovementSpeed = Required(Movement(), "MovementComponent").OriginalRunSpeed();
    }
    // Tested before dt is added, so it holds for the first update of the clock. A cast in the air
    // keeps its speed until a phase window opens.
    if (elapsed == 0.0f && characterMediatorComponent != nullptr && characterMediatorComponent->IsGrounded()) {
        HoldRunSpeedModifier(-originalMovementSpeed);
    }
    elapsed += dt;
    const float s = originalMovementSpeed;
    const float p = elapsed - info.phase1StartTime;
    if (p >= 0.0f && p <= info.phase1DurationInSeconds) {
        // The change is relative to the original speed. With speed 6 and a phase of 0.5 s, 0.25 s
        // in gives 0.5 * 6 - 6 = -3, which leaves a run speed of 3.
        HoldRunSpeedModifier(ShareOf(p, info.phase1DurationInSeconds) * s - s);
        return;
    }
    const float q = elapsed - info.phase2StartTime;
    if (q >= 0.0f && q <= info.phase2DurationInSeconds) {
        // Phase 2 runs the other way: with speed 6 and a quarter of the phase gone, 0.75 * 6 - 6 =
        // -1.5, which leaves 4.5.
        HoldRunSpeedModifier((1.0f - ShareOf(q, info.phase2DurationInSeconds)) * s - s);
        isBeingInRecovery = true;
    }
}

void Character4Skill2::RemoveRunSpeedModifierIfAny() {
    if (!runSpeedModifier) return;
    // If the entity or its movement component is gone there is nothing to give back to, and the
    // record is just forgotten.
    if (battle::MovementComponent* movement = Movement()) movement->RemoveRunSpeedModifier(runSpeedModifier->id);
    runSpeedModifier.reset();
}

battle::MovementComponent* Character4Skill2::Movement() const {
    // Looked up anew on each call instead of being kept as a pointer, since the removal can run
    // when the world or the entity no longer exists.
    if (!casterId || EntityWorld() == nullptr) return nullptr;
    core::Entity* me = EntityWorld()->GetEntity(*casterId);
    return me != nullptr ? me->GetComponent<battle::MovementComponent>() : nullptr;
}

void Character4Skill2::HoldRunSpeedModifier(float value) {
    // The old change must go first: its id is overwritten by the next line, after which it could
    // no longer be removed.
    RemoveRunSpeedModifierIfAny();
    if (battle::MovementComponent* movement = Movement()) runSpeedModifier = movement->AddRunSpeedModifier(value);
}

}  // namespace skills::Character4
