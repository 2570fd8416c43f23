/*
 * Holds the field tables of two triggers that work on the points directly, and the one-time
 * subtraction, which spends itself by setting a flag that its IsTrigger reads.
 */
#include "battle/ai/triggers/PointTriggers.h"

#include <fmt/format.h>

#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/config/ActionConfig.h"
#include "core/DLog.h"

namespace battle {

using Record = ActionTriggerConfig;

const RecordTunables<Record, DeductOverTimeTrigger>& DeductOverTimeTrigger::Fields() {
    static const auto fields = RecordTunables<Record, DeductOverTimeTrigger>()
        .Members(AbsTrigger::Fields())
        .Copy("pointPerSeconds", &Record::pointPerSeconds, &DeductOverTimeTrigger::pointPerSeconds);
    return fields;
}

const RecordTunables<Record, OneTimeTrigger>& OneTimeTrigger::Fields() {
    static const auto fields = RecordTunables<Record, OneTimeTrigger>()
        .Members(AbsTrigger::Fields())
        .Copy("pointDeduct", &Record::pointDeduct, &OneTimeTrigger::pointDeduct);
    return fields;
}

// Subtracts without a lower limit: 5 points and a pointDeduct of 8 give -3. The flag is set here,
// not in IsTrigger, so asking alone does not use the trigger up.
void OneTimeTrigger::OnTrigger(float, float& point) {
    point -= pointDeduct;
    core::DLog::Log(fmt::format("{0} {1}", helpers::EnumToString(action->GetConfig().actionName), point));
    hasExcute = true;
}

}  // namespace battle
