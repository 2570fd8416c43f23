/*
 * Binds the dangerous-area conditions to their config records and keeps the flag of the one that
 * waits for the areas to end. The yes/no answers come from the shared DangerousArea member, which
 * the base class ages.
 */
#include "battle/ai/conditions/DangerousAreaConditions.h"

#include "battle/ai/config/ConditionConfig.h"

namespace battle {

const RecordTunables<ConditionConfig, DangerousAreaBeforeCondition>& DangerousAreaBeforeCondition::Fields() {
    static const auto fields = RecordTunables<ConditionConfig, DangerousAreaBeforeCondition>().Copy(
        "reverse", &ConditionConfig::reverse, &DangerousAreaBeforeCondition::reverse);
    return fields;
}

const RecordTunables<ConditionConfig, InDangerousAreaCondition>& InDangerousAreaCondition::Fields() {
    static const auto fields = RecordTunables<ConditionConfig, InDangerousAreaCondition>().Copy(
        "reverse", &ConditionConfig::reverse, &InDangerousAreaCondition::reverse);
    return fields;
}

FinishAllDanagerousAreaCondition::FinishAllDanagerousAreaCondition(AbsAction& action, NewMonsterAIComponent& ai,
                                                                   const ConditionConfig& config)
    : DangerousAreaCondition(action, ai, config) {
    // Both handlers write the same flag, so it follows whichever event came last. They capture
    // this, so the condition must stay at its address while they are registered.
    dangerousArea.ListenOnFinishAllDangerousArea([this] { flag = true; });
    dangerousArea.ListenOnHasNewDanagerousArea([this] { flag = false; });
}

const RecordTunables<ConditionConfig, FinishAllDanagerousAreaCondition>& FinishAllDanagerousAreaCondition::Fields() {
    static const auto fields = RecordTunables<ConditionConfig, FinishAllDanagerousAreaCondition>();
    return fields;
}

}  // namespace battle
