/*
 * Draws a fresh run time at each awake into randomDuration, which the header counts down, so
 * originalDuration stays intact for the next draw and the condition holds once the drawn time is
 * used up.
 */
#include "battle/ai/conditions/DurationCondition.h"

#include "battle/ai/AIBattleContext.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/config/ConditionConfig.h"
#include "skills/engine/BattleRandom.h"

namespace battle {

const RecordTunables<ConditionConfig, DurationCondition>& DurationCondition::Fields() {
    static const auto fields =
        RecordTunables<ConditionConfig, DurationCondition>()
            .View("originalDuration", &ConditionConfig::originalDuration, &DurationCondition::originalDuration);
    return fields;
}

void DurationCondition::OnChangeToAwake() {
    randomDuration = DrawFromPair(originalDuration, newMonsterAiComponent->Context().Random().RandomRangeInteger(0, 10));
}

}  // namespace battle
