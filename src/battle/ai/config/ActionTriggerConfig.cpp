/*
 * Lists the fields that matter for a trigger's kind, starting with the one shared name and adding
 * more by a switch on the kind. A kind that adds names gets exactly one of pointPerSeconds and
 * pointDeduct, so it costs points either over time or by a set amount. The returned views point at
 * string literals and stay valid after the record is gone.
 */
#include "battle/ai/config/ActionTriggerConfig.h"

namespace battle {

std::vector<std::string_view> ActionTriggerConfig::GetListPropertyAvailable() const {
    using T = ActionTriggerType;
    std::vector<std::string_view> fields{"triggerLevel"};
    const auto append = [&fields](std::initializer_list<std::string_view> more) {
        fields.insert(fields.end(), more.begin(), more.end());
    };
    // There is no default case, so a compiler can warn when a new kind is not handled; at run time
    // such a kind would show triggerLevel alone.
    switch (type) {
        case T::FUTHER_THAN_RANGE:
        case T::CLOSER_THAN_RANGE: append({"pointPerSeconds", "range", "ignoreY"}); break;
        case T::DEDUCT_OVER_TIME:
        case T::TARGET_HOLD_ATTACK: append({"pointPerSeconds"}); break;
        case T::CLOSER_THAN_RANGE_X:
        case T::FUTHER_THAN_RANGE_X:
        case T::TARGET_ON_AIR: append({"pointPerSeconds", "rangeX"}); break;
        case T::AFTER_ACTION: append({"actionId", "pointDeduct", "resetCooldown", "newCooldown"}); break;
        case T::CLOSER_THAN_RANGE_X_BUT_OUT_OF_RANGE: append({"pointPerSeconds", "rangeX", "range"}); break;
        case T::HP_THRESHOLD:
        case T::BOSS_HP_THRESHOLD: append({"pointDeduct", "hpDrop"}); break;
        case T::HP_LOST: append({"pointDeduct", "hpLost"}); break;
        case T::AFTER_TARGET_ACTION: append({"entityAction", "rate", "pointDeduct"}); break;
        case T::ON_EXCUTE_ACTION:
        case T::ON_RUN_ACTION: append({"actionId", "rate", "pointDeduct"}); break;
        case T::ON_ATTACH_MODIFIER:
            append({"modifier", "attachTimesRequireInTime", "timeThreshold", "rate", "pointDeduct"});
            break;
        case T::ON_TARGET_BEATTACH_MODIFIER: append({"modifier", "rate", "pointDeduct"}); break;
        case T::AFTER_TARGET_CAST_SKILL: append({"skillId", "rate", "pointDeduct"}); break;
        case T::IN_TARGET_SKILL_RANGE:
        case T::ONE_TIME_TRIGGER: append({"pointDeduct"}); break;
        // Joins the hpLost of HP_LOST with a time window, giving triggerLevel, pointDeduct,
        // hpLost, timeThreshold in that order.
        case T::HP_LOST_IN_TIME: append({"pointDeduct", "hpLost", "timeThreshold"}); break;
        case T::IN_TARGET_SKILL_PROJECTILE_RANGE: append({"pointDeduct", "skillId", "hitBoxSize"}); break;
        case T::TARGET_APPROACHED: append({"pointDeduct", "range"}); break;
        case T::ON_ENTITY_SPAWN:
        case T::ON_ENTITY_DEATH: append({"entityGroupId", "pointDeduct"}); break;
        // These kinds have no settings of their own; the empty case records that and keeps the
        // switch complete.
        case T::NO_TARGET:
        case T::ALWAYS_TRUE:
        case T::RESET_POINT_WHEN_ANOTHER_ACTION_AWAKE: break;
    }
    return fields;
}

}  // namespace battle
