#include "battle/ai/triggers/TriggerFactory.h"

#include <fmt/format.h>

#include "battle/ai/triggers/ActionEventTriggers.h"
#include "battle/ai/triggers/BattleEventTriggers.h"
#include "battle/ai/triggers/DistanceTriggers.h"
#include "battle/ai/triggers/HealthTriggers.h"
#include "battle/ai/triggers/PointTriggers.h"
#include "battle/ai/triggers/SkillRangeTriggers.h"
#include "core/Errors.h"

namespace battle {
namespace {

template <typename Trigger>
std::unique_ptr<AbsTrigger> Make(NewMonsterAIComponent& aiComponent, AbsAction& action,
                                 const ActionTriggerConfig& config, const AIBattleServices& services) {
    return std::make_unique<Trigger>(aiComponent, action, config, services);
}

std::unique_ptr<AbsTrigger> MakeOfKind(NewMonsterAIComponent& ai, AbsAction& action, const ActionTriggerConfig& config,
                                       const AIBattleServices& services) {
    using T = ActionTriggerType;
    switch (config.type) {
        case T::FUTHER_THAN_RANGE: return Make<FutherThanRangeTriger>(ai, action, config, services);
        case T::CLOSER_THAN_RANGE: return Make<CloserThanRangeTrigger>(ai, action, config, services);
        case T::DEDUCT_OVER_TIME: return Make<DeductOverTimeTrigger>(ai, action, config, services);
        case T::CLOSER_THAN_RANGE_X: return Make<CloserThanRangeXTrigger>(ai, action, config, services);
        case T::AFTER_ACTION: return Make<AfterActionTrigger>(ai, action, config, services);
        case T::CLOSER_THAN_RANGE_X_BUT_OUT_OF_RANGE:
            return Make<CloserThanRangeXButOutOfRangeTrigger>(ai, action, config, services);
        case T::HP_THRESHOLD: return Make<HpThresholdTrigger>(ai, action, config, services);
        case T::HP_LOST: return Make<HpLostTrigger>(ai, action, config, services);
        case T::FUTHER_THAN_RANGE_X: return Make<FutherThanRangeXTrigger>(ai, action, config, services);
        case T::AFTER_TARGET_ACTION: return Make<AfterPlayerActionTrigger>(ai, action, config, services);
        case T::NO_TARGET: return Make<NoTargetTrigger>(ai, action, config, services);
        case T::TARGET_ON_AIR: return Make<TargetOnAirTrigger>(ai, action, config, services);
        case T::ON_EXCUTE_ACTION: return Make<OnExcuteActionTrigger>(ai, action, config, services);
        case T::ON_RUN_ACTION: return Make<OnRunActionTrigger>(ai, action, config, services);
        case T::ON_ATTACH_MODIFIER: return Make<OnAttachModifierTrigger>(ai, action, config, services);
        case T::ON_TARGET_BEATTACH_MODIFIER: return Make<OnTargetBeAttachModifierTrigger>(ai, action, config, services);
        case T::TARGET_HOLD_ATTACK: return Make<TargetHoldAttackTrigger>(ai, action, config, services);
        case T::ALWAYS_TRUE: return Make<AlwaysTrueTrigger>(ai, action, config, services);
        case T::AFTER_TARGET_CAST_SKILL: return Make<AfterTargetCastSkillTrigger>(ai, action, config, services);
        case T::RESET_POINT_WHEN_ANOTHER_ACTION_AWAKE: return Make<ResetPointTrigger>(ai, action, config, services);
        case T::HP_LOST_IN_TIME: return Make<HpLostInTimeTrigger>(ai, action, config, services);
        case T::ONE_TIME_TRIGGER: return Make<OneTimeTrigger>(ai, action, config, services);
        case T::TARGET_APPROACHED: return Make<TargetApproachedTrigger>(ai, action, config, services);
        case T::ON_ENTITY_SPAWN: return Make<OnEntitySpawnTrigger>(ai, action, config, services);
        case T::ON_ENTITY_DEATH: return Make<OnEntityDeathTrigger>(ai, action, config, services);
        case T::BOSS_HP_THRESHOLD: return Make<BossHpThresholdTrigger>(ai, action, config, services);
        case T::IN_TARGET_SKILL_RANGE: return Make<InTargetSkillRangeTrigger>(ai, action, config, services);
        case T::IN_TARGET_SKILL_PROJECTILE_RANGE:
            return Make<InTargetSkillProjectileRangeTrigger>(ai, action, config, services);
    }
    throw core::ArgumentError(fmt::format("There is no trigger kind {0}", static_cast<int32_t>(config.type)));
}

}  // namespace

std::unique_ptr<AbsTrigger> CreateTrigger(NewMonsterAIComponent& aiComponent, AbsAction& action,
                                          const ActionTriggerConfig& config, const AIBattleServices& services) {
    std::unique_ptr<AbsTrigger> trigger = MakeOfKind(aiComponent, action, config, services);
    trigger->Build();
    return trigger;
}

}  // namespace battle
