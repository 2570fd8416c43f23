/*
 * Lists which fields matter for one buff: the state and type first, then what its type and kind
 * add, the effect path last.
 */
#include "battle/ai/config/AIBuffConfig.h"

namespace battle {

std::vector<std::string_view> AIBuffConfig::GetListPropertyAvailable() const {
    // A ONE_TIME RESET_POINT buff yields excuteState, buffType, duration, actionId, effectPath.
    std::vector<std::string_view> fields{"excuteState", "buffType"};
    if (buffType == AIBuffType::ONE_TIME) fields.emplace_back("duration");
    switch (buffName) {
        case AIBuffName::DAMAGE:
        case AIBuffName::MOVEMENT_SPEED: fields.emplace_back("value"); break;
        case AIBuffName::POINT_REDUCE: fields.insert(fields.end(), {"value", "actionId"}); break;
        case AIBuffName::RESET_POINT: fields.emplace_back("actionId"); break;
        case AIBuffName::INCREASE_COOLDOWN: fields.insert(fields.end(), {"actionId", "cooldown"}); break;
    }
    fields.emplace_back("effectPath");
    return fields;
}

}  // namespace battle
