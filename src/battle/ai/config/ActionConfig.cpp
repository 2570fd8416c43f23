/*
 * Fills a new action record with defaults and lists the fields an editor should show for its kind.
 * Construction takes the score from GetDefaultPriority, then appends one starting entry to each of
 * two target score lists. GetListPropertyAvailable starts from the shared names and adds those of
 * the kind, trying CastSkillNumber first, then IsMainCharacterCast, and last the table of groups.
 * The cast tests compare enum values as numbers, so scores and field lists both depend on how
 * ActionName is numbered.
 */
#include "battle/ai/config/ActionConfig.h"

#include <array>

namespace battle {
namespace {

// Far above the 4.0 of STUN, so a kind without its own case in GetDefaultPriority sorts ahead of
// those that have one.
constexpr float kPriorityOfOtherKinds = 5e8f;

void RemoveAtIndex(auto& list, std::size_t index) {
    // The bound check is needed because erasing at or past end() is undefined. Later entries move
    // down by one, so an index kept from before the removal may then name another entry.
    if (index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

struct ActionFieldGroup {
    std::vector<ActionName> names;
    std::vector<std::string_view> fields;
};

// The size must match the list: with fewer names than 12, the array would end in empty names that
// reach the editor. The names are plain text, so renaming a member of ActionConfig does not change
// them.
constexpr std::array<std::string_view, 12> kFieldsOfEveryAction = {
    "enableAction", "overrideTarget", "actionLevel", "flagEnable", "id", "score", "basicPoint",
    "originalStartupTime", "originalLocalCooldown", "globalCooldown", "bypassCheckState", "bypassSkillState"};

using N = ActionName;
const std::vector<std::string_view> kCastSkillFields = {"hasTargetInRangeX", "checkisInFrontOf",
                                                                  "warningEffect"};
const std::vector<std::string_view> kMainCharacterCastFields = {"skillId", "skillIdText",
                                                                          "changeDirectionToTarget", "cooldownAllSkill"};

// The kinds whose fields are not those of a cast.
const std::vector<ActionFieldGroup> kActionFieldGroups = {
    {{N::FORWARD}, {"originalDuration", "range", "changeDirectionOneTime"}},
    {{N::VULNERABLE}, {"rate", "noTargetInRangeX", "originalDuration"}},
    {{N::ROTATE}, {"warningEffect", "turnBack"}},
    {{N::MOVE_BACKWARD}, {"originalDuration", "range", "changeFaceDirection"}},
    {{N::FLY_IDLE}, {"interval", "amplitude"}},
    {{N::BEE_FORWARD},
     {"originalDuration", "rangeX", "rangeY", "offsetWithHead", "verticalSpeed", "interval", "amplitude",
      "changeDirectionOneTime"}},
    {{N::BEE_BACKWARD}, {"originalDuration", "rangeY", "backwardY", "verticalSpeed", "interval", "amplitude", "reverse"}},
    {{N::STUN}, {"playFx", "originalDuration"}},
    {{N::ATTACK}, {"originalDuration", "rangeX"}},
    {{N::MELEE_ATTACK_ON_AIR}, {"rangeX"}},
    {{N::DASH}, {"noTargetInRangeX", "checkisInFrontOf", "originalDuration"}},
    {{N::DASH_LEFT_TARGET}, {"originalDuration", "approachTarget", "rateApproach", "distanceToEdgeChangeDirection"}},
    {{N::EVADE_SKILL}, {"disableApproachTarget", "originalDuration"}},
    {{N::DASH_JUMP}, {"rate", "rangeX", "originalDuration"}},
    {{N::DASH_ATTACK}, {"enableJump", "hasTargetInRangeX", "hasTargetInRangeY"}},
    {{N::MOVE_FORWARD2}, {"changeDirectionOneTime"}},
    {{N::FLY_ACTION}, {"interval", "amplitude", "changeDirectionOneTime"}},
    {{N::MOVE_FORWARD_DOWN}, {"rangeX", "verticalSpeed", "changeDirectionOneTime"}},
    {{N::MOVE_FORWARD_UP}, {"verticalSpeed"}},
    {{N::CUSTOM_ACTION}, {"changeDirectionToTarget", "changeDirectionMoveLeftTarget", "actionType", "actionTypeExit"}},
    {{N::FLIER_FORWARD, N::FLIER_BACKWARD}, {"movement"}},
    {{N::MOVE}, {"moveRight"}},
    {{N::TURN}, {"turnRight"}},
};

// The number k of CASTSKILL_k, or 0 for another kind.
int32_t CastSkillNumber(ActionName action) {
    const auto value = static_cast<int32_t>(action);
    // The literal 8 is right only while CASTSKILL_1 has the value 9: CASTSKILL_3 is then 11 and
    // gives 3.
    if (value >= static_cast<int32_t>(N::CASTSKILL_1) && value <= static_cast<int32_t>(N::CASTSKILL_7)) return value - 8;
    // Counts from the first of this run, so the run may sit anywhere in the enum if its members
    // stay consecutive: CASTSKILL_10 is 2 past CASTSKILL_8 and gives 10.
    if (value >= static_cast<int32_t>(N::CASTSKILL_8) && value <= static_cast<int32_t>(N::CASTSKILL_10)) {
        return value - static_cast<int32_t>(N::CASTSKILL_8) + 8;
    }
    if (action == N::CASTSKILL_11) return 11;
    if (action == N::CASTSKILL_12) return 12;
    return 0;
}

bool IsMainCharacterCast(ActionName action) {
    const auto value = static_cast<int32_t>(action);
    // Two ranges, so that kinds numbered between MCCASTSKILL_8 and MCCASTSKILL_9 are not taken for
    // casts.
    return (value >= static_cast<int32_t>(N::MCCASTSKILL_1) && value <= static_cast<int32_t>(N::MCCASTSKILL_8)) ||
           (value >= static_cast<int32_t>(N::MCCASTSKILL_9) && value <= static_cast<int32_t>(N::MCCASTSKILL_13));
}

}  // namespace

float GetDefaultPriority(ActionName action) {
    // The hundredths keep casts in the order of their numbers: CASTSKILL_3 gets 1.03 and
    // CASTSKILL_12 gets 1.12, above the movement kinds and below RAGE.
    if (const int32_t number = CastSkillNumber(action); number > 0) {
        return 1.0f + static_cast<float>(number) / 100.0f;
    }
    switch (action) {
        case N::FLY_IDLE: return 0.09f;
        case N::ROTATE: return 0.1f;
        case N::FORWARD: return 0.2f;
        case N::MOVE_BACKWARD: return 0.21f;
        case N::BEE_FORWARD: return 0.22f;
        case N::BEE_BACKWARD: return 0.23f;
        case N::RAGE: return 3.1f;
        case N::BERSERK: return 3.2f;
        case N::FURY: return 3.3f;
        case N::FORTIFY: return 3.4f;
        case N::IMMUNITY: return 3.5f;
        case N::VULNERABLE: return 3.6f;
        case N::STUN: return 4.0f;
        default: return kPriorityOfOtherKinds;
    }
}

ActionConfig::ActionConfig() : ActionConfig(std::string(), ActionName::NORMAL) {}

ActionConfig::ActionConfig(std::string mobType, ActionName actionName)
    : actionName(actionName), mobType(std::move(mobType)), score(GetDefaultPriority(actionName)) {
    InitDefaultScore();
}

// Nothing is cleared first, so calling this on a constructed record leaves a second entry in both
// lists.
void ActionConfig::InitDefaultScore() {
    group.emplace_back();
    TargetScore player;
    player.value = 1;
    tag.push_back(player);
}

void ActionConfig::RemoveBuff(std::size_t index) { RemoveAtIndex(buff, index); }
void ActionConfig::RemoveTrigger(std::size_t index) { RemoveAtIndex(trigger, index); }
void ActionConfig::RemoveAwakeCondition(std::size_t index) { RemoveAtIndex(awakeConditions, index); }
void ActionConfig::RemoveExitCondition(std::size_t index) { RemoveAtIndex(exitConditionConfigs, index); }

std::vector<std::string_view> ActionConfig::GetListPropertyAvailable() const {
    std::vector<std::string_view> fields(kFieldsOfEveryAction.begin(), kFieldsOfEveryAction.end());
    const auto append = [&fields](const std::vector<std::string_view>& more) {
        fields.insert(fields.end(), more.begin(), more.end());
    };
    if (CastSkillNumber(actionName) > 0) {
        append(kCastSkillFields);
    } else if (IsMainCharacterCast(actionName)) {
        append(kMainCharacterCastFields);
    } else {
        // The search does not stop at a match, so a kind entered in two groups would get the
        // fields of both. A kind in no group keeps just the twelve shared names, while STUN ends
        // with fourteen.
        for (const ActionFieldGroup& fieldGroup : kActionFieldGroups) {
            for (const ActionName name : fieldGroup.names) {
                if (name == actionName) append(fieldGroup.fields);
            }
        }
    }
    return fields;
}

}  // namespace battle
