#include "battle/ai/triggers/TriggerFactory.h"

#include <fmt/format.h>

#include "battle/ai/triggers/ActionEventTriggers.h"
#include "battle/ai/triggers/BattleEventTriggers.h"
#include "battle/ai/triggers/DistanceTriggers.h"
#include "battle/ai/triggers/HealthTriggers.h"
#include "battle/ai/triggers/PointTriggers.h"
#include "core/Errors.h"

namespace battle {
namespace {

template <typename Trigger>
std::unique_ptr<AbsTrigger> Make(NewMonsterAIComponent& aiComponent, AbsAction& action,
                                 const ActionTriggerConfig& config, const AITriggerSources& sources) {
    return std::make_unique<Trigger>(aiComponent, action, config, sources);
}

std::unique_ptr<AbsTrigger> MakeOfKind(NewMonsterAIComponent& ai, AbsAction& action, const ActionTriggerConfig& config,
                                       const AITriggerSources& sources) {
    using T = ActionTriggerType;
    switch (config.type) {
        case T::FUTHER_THAN_RANGE: return Make<FutherThanRangeTriger>(ai, action, config, sources);
        case T::CLOSER_THAN_RANGE: return Make<CloserThanRangeTrigger>(ai, action, config, sources);
        case T::DEDUCT_OVER_TIME: return Make<DeductOverTimeTrigger>(ai, action, config, sources);
        case T::CLOSER_THAN_RANGE_X: return Make<CloserThanRangeXTrigger>(ai, action, config, sources);
        case T::AFTER_ACTION: return Make<AfterActionTrigger>(ai, action, config, sources);
        case T::CLOSER_THAN_RANGE_X_BUT_OUT_OF_RANGE:
            return Make<CloserThanRangeXButOutOfRangeTrigger>(ai, action, config, sources);
        case T::HP_THRESHOLD: return Make<HpThresholdTrigger>(ai, action, config, sources);
        case T::HP_LOST: return Make<HpLostTrigger>(ai, action, config, sources);
        case T::FUTHER_THAN_RANGE_X: return Make<FutherThanRangeXTrigger>(ai, action, config, sources);
        case T::AFTER_TARGET_ACTION: return Make<AfterPlayerActionTrigger>(ai, action, config, sources);
        case T::NO_TARGET: return Make<NoTargetTrigger>(ai, action, config, sources);
        case T::TARGET_ON_AIR: return Make<TargetOnAirTrigger>(ai, action, config, sources);
        case T::ON_EXCUTE_ACTION: return Make<OnExcuteActionTrigger>(ai, action, config, sources);
        case T::ON_RUN_ACTION: return Make<OnRunActionTrigger>(ai, action, config, sources);
        case T::ON_ATTACH_MODIFIER: return Make<OnAttachModifierTrigger>(ai, action, config, sources);
        case T::ON_TARGET_BEATTACH_MODIFIER: return Make<OnTargetBeAttachModifierTrigger>(ai, action, config, sources);
        case T::TARGET_HOLD_ATTACK: return Make<TargetHoldAttackTrigger>(ai, action, config, sources);
        case T::ALWAYS_TRUE: return Make<AlwaysTrueTrigger>(ai, action, config, sources);
        case T::AFTER_TARGET_CAST_SKILL: return Make<AfterTargetCastSkillTrigger>(ai, action, config, sources);
        case T::RESET_POINT_WHEN_ANOTHER_ACTION_AWAKE: return Make<ResetPointTrigger>(ai, action, config, sources);
        case T::HP_LOST_IN_TIME: return Make<HpLostInTimeTrigger>(ai, action, config, sources);
        case T::ONE_TIME_TRIGGER: return Make<OneTimeTrigger>(ai, action, config, sources);
        case T::TARGET_APPROACHED: return Make<TargetApproachedTrigger>(ai, action, config, sources);
        case T::ON_ENTITY_SPAWN: return Make<OnEntitySpawnTrigger>(ai, action, config, sources);
        case T::ON_ENTITY_DEATH: return Make<OnEntityDeathTrigger>(ai, action, config, sources);
        case T::BOSS_HP_THRESHOLD: return Make<BossHpThresholdTrigger>(ai, action, config, sources);
        case T::IN_TARGET_SKILL_RANGE:
        case T::IN_TARGET_SKILL_PROJECTILE_RANGE:
            throw core::ArgumentError(
                fmt::format("The trigger kind {0} is not built yet", helpers::EnumToString(config.type)));
    }
    throw core::ArgumentError(fmt::format("There is no trigger kind {0}", static_cast<int32_t>(config.type)));
}

}  // namespace

std::unique_ptr<AbsTrigger> CreateTrigger(NewMonsterAIComponent& aiComponent, AbsAction& action,
                                          const ActionTriggerConfig& config, const AITriggerSources& sources) {
    std::unique_ptr<AbsTrigger> trigger = MakeOfKind(aiComponent, action, config, sources);
    trigger->Build();
    return trigger;
}

}  // namespace battle
