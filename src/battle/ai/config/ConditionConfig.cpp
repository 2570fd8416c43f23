/*
 * Lists the fields that matter for a condition's kind, in display order. Three shared names come
 * first and a switch on the kind appends the rest; one kind also takes a shared name away. The
 * result is built anew on each call from the current type, so a caller must ask again after
 * changing the type.
 */
#include "battle/ai/config/ConditionConfig.h"

#include <algorithm>

namespace battle {

std::vector<std::string_view> ConditionConfig::GetListPropertyAvailable() const {
    using C = ConditionType;
    std::vector<std::string_view> fields{"enable", "resetPoint", "require"};
    // The list passed in lives only for the call, which is enough because the views are copied and
    // the literals behind them last for the whole program.
    const auto append = [&fields](std::initializer_list<std::string_view> more) {
        fields.insert(fields.end(), more.begin(), more.end());
    };
    switch (type) {
        case C::TARGET_IN_RANGE:
        case C::TARGET_NOT_INRANGE:
            append({"drawGizmo", "checkTargetInFrontOf", "posOffset", "hitBoxSizeMin", "hitBoxSizeMax"});
            break;
        case C::DURATION: append({"originalDuration"}); break;
        // These kinds are yes-or-no tests with no settings beyond reverse.
        case C::OPPONENT_IN_THE_BACK:
        case C::HAS_SKILL_CAN_EXCUTE:
        case C::TARGET_RUN_AWAY:
        case C::DANGEROUS_AREA_BEFORE:
        case C::TARGET_RUNNING:
        case C::IN_DANGEROUS_AREA:
        case C::TARGET_BEING_KNOCKDOWN:
        case C::TARGET_IS_RANGER:
        case C::TARGET_IS_IMMUNE:
        case C::ON_AIR:
        case C::TARGET_IS_INPUT_ATTACK:
        case C::IN_DASH_STATE:
        case C::TARGET_RUN_TOWARD:
        case C::TARGET_IN_ARCANE_FORM: append({"reverse"}); break;
        case C::TARGET_NEAR_EDGE:
        case C::HP_THRESHOLD: append({"threshold"}); break;
        // Unlike TARGET_NEAR_EDGE, which adds only threshold, this kind also offers the edge
        // choice and reverse, seven names in all.
        case C::NEAR_EDGE: append({"threshold", "reverse", "isRightEdge", "checkLeftRight"}); break;
        case C::USED_SKILL_IN_A_SHORT_TIME: append({"reverse", "shortTime"}); break;
        case C::TARGET_CAN_CAST_SKILL:
        case C::CAN_CAST_SKILL:
        case C::TARGET_EQUIP_SKILL:
        case C::EQUIP_SKILL: append({"reverse", "skillId"}); break;
        case C::RATE: append({"rate"}); break;
        case C::COOLDOWN_SKILL_IS_SMALLER_THAN: append({"selfSkillId", "skillId"}); break;
        case C::CAST_SKILL_SUCCESS: append({"selfSkillId"}); break;
        case C::REACT_TIME:
            // Removal is by text, so this must match the spelling in the starting list, or
            // resetPoint would stay visible. The others keep their order, and the result is
            // enable, require, reactTime.
            std::erase(fields, std::string_view("resetPoint"));
            append({"reactTime"});
            break;
        case C::HAS_MODIFIER: append({"isSelf", "reverse", "modifierType"}); break;
        case C::TARGET_HIT_BY_SKILL: append({"selfSkillId", "timeToDealDamageOfSkill"}); break;
        case C::TARGET_HEAD_HIGHER_THAN: append({"reverse", "offsetY"}); break;
        case C::ANY_TARGET_IN_RANGEX: append({"rangeX"}); break;
        case C::BEHIT_BY_GROUP_ID: append({"groupId", "holdDuration"}); break;
        // Only the three shared names are shown for these kinds.
        case C::TARGET_ON_AIR:
        case C::TARGET_ON_GROUND:
        case C::FINISH_ALL_DANGEROUS_AREA:
        case C::ON_CHANGE_TO_ARCANE_FORM:
        case C::ON_BACK_FROM_ARCANE_FORM:
        case C::HAS_TARGET:
        case C::POINT_UNCHANGE: break;
    }
    return fields;
}

}  // namespace battle
