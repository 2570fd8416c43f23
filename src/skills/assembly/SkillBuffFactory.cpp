/*
 * Connects skill buffs to the battle's entities and random draws. The factory made here rolls with
 * SkillBuffSuccessRate, and its registered modifier makers get caster, target and power through
 * the resolver.
 */
#include "skills/assembly/SkillBuffFactory.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "core/NotNullReference.h"
#include "skills/engine/Character.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/ModifierStatsAdjustment.h"

namespace skills {

namespace {

// Turns a missing entity into an error, so callers can hold a reference.
ModifierEntity& EntityOfFighter(ModifierWorld& entityWorld, const Character& fighter) {
    ModifierEntity* entity = entityWorld.GetEntity(fighter.Id());
    if (entity == nullptr) {
        throw core::ArgumentError(fmt::format("No battle entity has the fighter id '{0}'", fighter.Id()));
    }
    return *entity;
}

}  // namespace

BuffSourcesResolver SkillBuffSources(ModifierWorld& entityWorld) {
    // The world is captured by reference and searched at each call, so it must outlive the
    // resolver. The target is looked up first: if both fighters lack an entity, the error names
    // the target.
    return [&entityWorld](const EventFrame&, Character& caster, Character& target, const SkillBuffPower& power) {
        ModifierEntity& targetEntity = EntityOfFighter(entityWorld, target);
        const ModifierEntity& casterEntity = EntityOfFighter(entityWorld, caster);
        return BuffModifierSources{casterEntity, targetEntity, power.scalePower, power.adjustment};
    };
}

float SkillBuffSuccessRate(BuffType type, float rate, const SkillBuffPower& power) {
    // Checked before the switch, so it also covers kinds whose rate is returned unchanged.
    core::NotNullReference::Check(power.adjustment, "adjustment");
    switch (type) {
        case BuffType::Attack:
            return power.adjustment->AdjustAttackBonusSuccessRate(rate);
        case BuffType::Def:
            return power.adjustment->AdjustDefSuccessRate(rate);
        default:
            return rate;
    }
}

std::unique_ptr<DefaultBuffFactory> CreateBattleBuffFactory(BattleRandom& random, ModifierWorld& entityWorld) {
    auto factory = std::make_unique<DefaultBuffFactory>(random, SkillBuffSuccessRate);
    RegisterBuffModifiers(*factory, SkillBuffSources(entityWorld));
    return factory;
}

}  // namespace skills
