/*
 * Shapes the caster's run speed by the skill's own clock: OnUpdate advances the clock, works out
 * the current phase and has Hold swap in a new run-speed modifier. A modifier's value is an offset
 * to the original speed s, so -s means standing still and 0 means full speed. Finish,
 * interruption, death and destruction end in RemoveRunSpeedModifierIfAny, which does nothing when
 * no modifier is held.
 */
#include "skills/heroes/Character1Skill5.h"

#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills {

namespace {

// How far into a phase of that length the time is, 0 to 1; a phase of no
// length is over as soon as it begins.
float PhaseProgress(float timeIntoPhase, float duration) {
    return duration > 0.0f ? timeIntoPhase / duration : 1.0f;
}

}  // namespace

const platform::json::FieldTable<Character1Skill5MovementInfo>& Character1Skill5MovementInfo::JsonFields() {
    static const auto table =
        platform::json::FieldTable<Character1Skill5MovementInfo>("Character1Skill5MovementInfo")
            .Field("phase1StartTime", &Character1Skill5MovementInfo::phase1StartTime)
            .Field("phase1DurationInSeconds", &Character1Skill5MovementInfo::phase1DurationInSeconds)
            .Field("phase1Anim", &Character1Skill5MovementInfo::phase1Anim)
            .Field("phase2StartTime", &Character1Skill5MovementInfo::phase2StartTime)
            .Field("phase2DurationInSeconds", &Character1Skill5MovementInfo::phase2DurationInSeconds)
            .Field("phase2Anim", &Character1Skill5MovementInfo::phase2Anim);
    return table;
}

Character1Skill5::Character1Skill5(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      info(DecodeSkillExtras<Character1Skill5MovementInfo>(
          Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

Character1Skill5::~Character1Skill5() { RemoveRunSpeedModifierIfAny(); }

void Character1Skill5::OnFinish(skills::Character& caster) {
    DefaultMeleeSkill::OnFinish(caster);
    RemoveRunSpeedModifierIfAny();
}

void Character1Skill5::Interrupt() {
    DefaultMeleeSkill::Interrupt();
    RemoveRunSpeedModifierIfAny();
}

void Character1Skill5::OnDeath(skills::Character* attacker) {
    DefaultMeleeSkill::OnDeath(attacker);
    RemoveRunSpeedModifierIfAny();
}

void Character1Skill5::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    // An empty casterId marks the first update, which needs a living caster entity; on later ones
    // a missing entity just ends the update.
    const bool firstUpdate = !casterId;
    if (firstUpdate) casterId = Required(Character(), "character").Id();
    core::Entity* me = Required(EntityWorld(), "entityWorld").GetEntity(*casterId);
    // A caster leaving the battle takes its run speed with it.
    if (me == nullptr && !firstUpdate) return;
    Required(me, "caster entity");
    battle::MovementComponent& movement = Required(me->GetComponent<battle::MovementComponent>(), "MovementComponent");
    if (firstUpdate) originalMovementSpeed = movement.OriginalRunSpeed();
    // Runs before dt is added, while the clock still stands at 0. A hero cast in the air keeps its
    // speed until a phase begins.
    if (elapsed == 0.0f &&
        Required(me->GetComponent<battle::CharacterMediatorComponent>(), "CharacterMediatorComponent").IsGrounded()) {
        Hold(movement, -originalMovementSpeed);
    }
    elapsed += dt;
    const float s = originalMovementSpeed;
    const float p = elapsed - info.phase1StartTime;
    if (p >= 0.0f && p <= info.phase1DurationInSeconds) {
        // With s = 6 and a phase of 2 seconds, 0.5 seconds in gives 0.25 * 6 - 6 = -4.5, which
        // leaves a speed of 1.5.
        Hold(movement, PhaseProgress(p, info.phase1DurationInSeconds) * s - s);
        PlayOnce(animPhase1Played, info.phase1Anim);
        // Leaving here gives phase 1 precedence in an overlap; it also puts off the recovery flag
        // and phase 2's animation.
        return;
    }
    const float q = elapsed - info.phase2StartTime;
    if (q >= 0.0f && q <= info.phase2DurationInSeconds) {
        // The mirror of phase 1: with s = 6, a quarter of the way in gives 0.75 * 6 - 6 = -1.5,
        // which leaves 4.5.
        Hold(movement, (1.0f - PhaseProgress(q, info.phase2DurationInSeconds)) * s - s);
        isBeingInRecovery = true;
        PlayOnce(animPhase2Played, info.phase2Anim);
    }
}

void Character1Skill5::RemoveRunSpeedModifierIfAny() {
    if (!runSpeedModifier) return;
    if (battle::MovementComponent* movement = MovementOfCaster()) movement->RemoveRunSpeedModifier(runSpeedModifier->id);
    // Cleared even when the caster's movement is gone, so a later call has nothing left to remove.
    runSpeedModifier.reset();
}

std::optional<float> Character1Skill5::HeldRunSpeedModifier() const {
    if (!runSpeedModifier) return std::nullopt;
    return runSpeedModifier->value;
}

battle::MovementComponent* Character1Skill5::MovementOfCaster() const {
    if (!casterId || EntityWorld() == nullptr) return nullptr;
    core::Entity* me = EntityWorld()->GetEntity(*casterId);
    return me != nullptr ? me->GetComponent<battle::MovementComponent>() : nullptr;
}

void Character1Skill5::Hold(battle::MovementComponent& movement, float value) {
    // The old modifier goes before the new one is added; otherwise the offsets would pile up with
    // every update. The new id is kept because removal needs it.
    if (runSpeedModifier) movement.RemoveRunSpeedModifier(runSpeedModifier->id);
    runSpeedModifier = HeldModifier{movement.AddRunSpeedModifier(value).id, value};
}

void Character1Skill5::PlayOnce(bool& played, const std::string& animation) {
    if (played) return;
    // An empty animation name counts as played too.
    played = true;
    if (!animation.empty()) Required(Character(), "character").PlayAnimation(animation);
}

}  // namespace skills
