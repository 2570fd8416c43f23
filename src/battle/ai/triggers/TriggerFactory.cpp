/*
 * Turns the trigger kind in a config record into an object of the matching trigger class. One
 * switch, WithClassOf, holds the whole mapping and hands the chosen class to a generic lambda as a
 * template argument. CreateTrigger uses it to construct and build a trigger, and
 * BuildTriggerTunables uses it to touch the field table of each class, so both follow the same
 * mapping.
 */
#include "battle/ai/triggers/TriggerFactory.h"

#include <fmt/format.h>

#include "battle/ai/triggers/ActionEventTriggers.h"
#include "battle/ai/triggers/BattleEventTriggers.h"
#include "battle/ai/triggers/DistanceTriggers.h"
#include "battle/ai/triggers/HealthTriggers.h"
#include "battle/ai/triggers/PointTriggers.h"
#include "battle/ai/triggers/SkillRangeTriggers.h"
#include "core/Errors.h"
#include "helpers/EnumNames.h"

namespace battle {
namespace {

// Calls visit.template operator()<Trigger>() with the trigger class of the
// kind; throws core::ArgumentError for a kind outside the enumeration.
template <typename Visit>
decltype(auto) WithClassOf(ActionTriggerType kind, Visit&& visit) {
    using T = ActionTriggerType;
    // There is no default case, so a value without a case leaves the switch and reaches the throw
    // below. Because the return type is deduced, visit must return the same type for every class.
    // Class names do not always mirror the kind: AFTER_TARGET_ACTION, for one, maps to
    // AfterPlayerActionTrigger.
    switch (kind) {
        case T::FUTHER_THAN_RANGE: return visit.template operator()<FutherThanRangeTriger>();
        case T::CLOSER_THAN_RANGE: return visit.template operator()<CloserThanRangeTrigger>();
        case T::DEDUCT_OVER_TIME: return visit.template operator()<DeductOverTimeTrigger>();
        case T::CLOSER_THAN_RANGE_X: return visit.template operator()<CloserThanRangeXTrigger>();
        case T::AFTER_ACTION: return visit.template operator()<AfterActionTrigger>();
        case T::CLOSER_THAN_RANGE_X_BUT_OUT_OF_RANGE:
            return visit.template operator()<CloserThanRangeXButOutOfRangeTrigger>();
        case T::HP_THRESHOLD: return visit.template operator()<HpThresholdTrigger>();
        case T::HP_LOST: return visit.template operator()<HpLostTrigger>();
        case T::FUTHER_THAN_RANGE_X: return visit.template operator()<FutherThanRangeXTrigger>();
        case T::AFTER_TARGET_ACTION: return visit.template operator()<AfterPlayerActionTrigger>();
        case T::NO_TARGET: return visit.template operator()<NoTargetTrigger>();
        case T::TARGET_ON_AIR: return visit.template operator()<TargetOnAirTrigger>();
        case T::ON_EXCUTE_ACTION: return visit.template operator()<OnExcuteActionTrigger>();
        case T::ON_RUN_ACTION: return visit.template operator()<OnRunActionTrigger>();
        case T::ON_ATTACH_MODIFIER: return visit.template operator()<OnAttachModifierTrigger>();
        case T::ON_TARGET_BEATTACH_MODIFIER: return visit.template operator()<OnTargetBeAttachModifierTrigger>();
        case T::TARGET_HOLD_ATTACK: return visit.template operator()<TargetHoldAttackTrigger>();
        case T::ALWAYS_TRUE: return visit.template operator()<AlwaysTrueTrigger>();
        case T::AFTER_TARGET_CAST_SKILL: return visit.template operator()<AfterTargetCastSkillTrigger>();
        case T::RESET_POINT_WHEN_ANOTHER_ACTION_AWAKE: return visit.template operator()<ResetPointTrigger>();
        case T::HP_LOST_IN_TIME: return visit.template operator()<HpLostInTimeTrigger>();
        case T::ONE_TIME_TRIGGER: return visit.template operator()<OneTimeTrigger>();
        case T::TARGET_APPROACHED: return visit.template operator()<TargetApproachedTrigger>();
        case T::ON_ENTITY_SPAWN: return visit.template operator()<OnEntitySpawnTrigger>();
        case T::ON_ENTITY_DEATH: return visit.template operator()<OnEntityDeathTrigger>();
        case T::BOSS_HP_THRESHOLD: return visit.template operator()<BossHpThresholdTrigger>();
        case T::IN_TARGET_SKILL_RANGE: return visit.template operator()<InTargetSkillRangeTrigger>();
        case T::IN_TARGET_SKILL_PROJECTILE_RANGE:
            return visit.template operator()<InTargetSkillProjectileRangeTrigger>();
    }
    throw core::ArgumentError(fmt::format("There is no trigger kind {0}", static_cast<int32_t>(kind)));
}

}  // namespace

std::unique_ptr<AbsTrigger> CreateTrigger(NewMonsterAIComponent& aiComponent, AbsAction& action,
                                          const ActionTriggerConfig& config, const AIBattleServices& services) {
    // The lambda names the base pointer as its return type; without that, each case would return a
    // different unique_ptr and the switch would not compile.
    std::unique_ptr<AbsTrigger> trigger =
        WithClassOf(config.type, [&]<class Trigger>() -> std::unique_ptr<AbsTrigger> {
            return std::make_unique<Trigger>(aiComponent, action, config, services);
        });
    // Build is a separate step after construction, when calls to virtual methods such as Subscribe
    // reach the concrete class; from a base constructor they would not. If it throws, the
    // unique_ptr destroys the trigger.
    trigger->Build();
    return trigger;
}

void BuildTriggerTunables() {
    // Calling Fields is enough, since each table is a static made on the first call. A kind listed
    // in the enumeration but missing from the switch makes this throw core::ArgumentError, before
    // any trigger of that kind is asked for.
    for (const auto& kind : helpers::EnumMembers<ActionTriggerType>()) {
        WithClassOf(kind.value, []<class Trigger>() { Trigger::Fields(); });
    }
}

}  // namespace battle
