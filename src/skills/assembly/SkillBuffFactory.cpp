#include "skills/assembly/SkillBuffFactory.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "core/NotNullReference.h"
#include "skills/engine/Character.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/ModifierStatsAdjustment.h"

namespace skills {

namespace {

ModifierEntity& EntityOfFighter(ModifierWorld& entityWorld, const Character& fighter) {
    ModifierEntity* entity = entityWorld.GetEntity(fighter.Id());
    if (entity == nullptr) {
        throw core::ArgumentError(fmt::format("No battle entity has the fighter id '{0}'", fighter.Id()));
    }
    return *entity;
}

}  // namespace

BuffSourcesResolver SkillBuffSources(ModifierWorld& entityWorld,
                                     std::shared_ptr<const ModifierStatsAdjustment> modifierStatsAdjustment,
                                     float skillScalePower) {
    core::NotNullReference::Check(modifierStatsAdjustment, "modifierStatsAdjustment");
    return [&entityWorld, adjustment = std::move(modifierStatsAdjustment), skillScalePower](
               const EventFrame&, Character& caster, Character& target) {
        ModifierEntity& targetEntity = EntityOfFighter(entityWorld, target);
        const ModifierEntity& casterEntity = EntityOfFighter(entityWorld, caster);
        return BuffModifierSources{casterEntity, targetEntity, skillScalePower, adjustment};
    };
}

DefaultBuffFactory::SuccessRateAdjustment SkillBuffSuccessRate(
    std::shared_ptr<const ModifierStatsAdjustment> modifierStatsAdjustment) {
    core::NotNullReference::Check(modifierStatsAdjustment, "modifierStatsAdjustment");
    return [adjustment = std::move(modifierStatsAdjustment)](BuffType type, float rate) {
        switch (type) {
            case BuffType::Attack:
                return adjustment->AdjustAttackBonusSuccessRate(rate);
            case BuffType::Def:
                return adjustment->AdjustDefSuccessRate(rate);
            default:
                return rate;
        }
    };
}

std::unique_ptr<DefaultBuffFactory> CreateSkillBuffFactory(
    BattleRandom& random, ModifierWorld& entityWorld,
    const std::shared_ptr<const ModifierStatsAdjustment>& modifierStatsAdjustment, float skillScalePower) {
    auto factory = std::make_unique<DefaultBuffFactory>(random, SkillBuffSuccessRate(modifierStatsAdjustment));
    RegisterBuffModifiers(*factory, SkillBuffSources(entityWorld, modifierStatsAdjustment, skillScalePower));
    return factory;
}

DefaultSkillFactory::BuffFactoryMaker SkillBuffFactoryMaker(BattleRandom& random, ModifierWorld& entityWorld) {
    return [&random, &entityWorld](core::EntityWorld*, std::shared_ptr<const ModifierStatsAdjustment> adjustment,
                                   float scalePower) -> std::unique_ptr<BuffFactory> {
        return CreateSkillBuffFactory(random, entityWorld, adjustment, scalePower);
    };
}

}  // namespace skills
