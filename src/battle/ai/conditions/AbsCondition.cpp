/*
 * Supplies the tunables common to all conditions and reaches the fighter through the owning
 * action.
 */
#include "battle/ai/conditions/AbsCondition.h"

#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/config/ConditionConfig.h"

namespace battle {

// TunedCondition::MapValue applies this list before the derived one, so a derived Fields() need
// not repeat these three entries.
const RecordTunables<ConditionConfig, AbsCondition>& AbsCondition::Fields() {
    static const auto fields = RecordTunables<ConditionConfig, AbsCondition>()
                                   .Copy("require", &ConditionConfig::require, &AbsCondition::require)
                                   .Copy("enable", &ConditionConfig::enable, &AbsCondition::enable)
                                   .Copy("resetPoint", &ConditionConfig::resetPoint, &AbsCondition::resetPoint);
    return fields;
}

core::Entity& AbsCondition::Self() const { return absAction->Self(); }

}  // namespace battle
