/*
 * Pins the names of the config fields that the battle AI's action and condition classes copy, so
 * that adding, dropping, renaming or reordering one shows up as a failed test. Each class reports
 * its own names through a static field table, which is compared with a list written out by hand.
 * The same names are then looked up in the JSON form of a config record, which ties both lists to
 * fields that the record really has. Actions are checked against ActionConfig and conditions
 * against ConditionConfig; the two tests share only the case type.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/actions/AttackActions.h"
#include "battle/ai/actions/CastSkillActions.h"
#include "battle/ai/actions/EvadeSkillAction.h"
#include "battle/ai/actions/FlyingActions.h"
#include "battle/ai/actions/GlideActions.h"
#include "battle/ai/actions/McCastSkillActions.h"
#include "battle/ai/actions/MoveForward2Action.h"
#include "battle/ai/actions/MoveForwardAction.h"
#include "battle/ai/actions/TurnActions.h"
#include "battle/ai/actions/WanderActions.h"
#include "battle/ai/conditions/AbsCondition.h"
#include "battle/ai/conditions/DurationCondition.h"
#include "battle/ai/config/ActionConfig.h"
#include "battle/ai/config/ConditionConfig.h"
#include "platform/json/Mapper.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using Names = std::vector<std::string_view>;

// The names are views, not copies, and are read after the Names() call has returned, so the text
// behind them must outlive that call. The string literals in the expected lists do.
struct TunableCase {
    // Only printed when a check fails; it takes no part in the comparison.
    const char* className;
    Names names;     // what the class copies, beside its base
    Names expected;  // the record fields the class receives
};

// Each class takes, beside the base's fields, exactly the record fields the
// class table lists, and every one names a field of the record.
TEST(ActionTunablesTest, EachClassTakesItsListedRecordFields) {
    // A derived class lists just what it adds: the fields of AbsAction, such as "score", stand in
    // the first row and are not repeated below. A field added to a class's table needs its name
    // here too, at the same position.
    const std::vector<TunableCase> cases = {
        {"AbsAction",
         AbsAction::Fields().Names(),
         {"actionLevel", "flagEnable", "id", "score", "basicPoint", "originalStartupTime", "originalLocalCooldown",
          "globalCooldown", "bypassCheckState", "bypassSkillState"}},
        {"MoveForwardAction",
         MoveForwardAction::Fields().Names(),
         {"changeDirectionOneTime", "range", "originalDuration"}},
        {"MoveBackwardAction", MoveBackwardAction::Fields().Names(), {"changeFaceDirection"}},
        {"MoveForward2Action", MoveForward2Action::Fields().Names(), {"changeDirectionOneTime"}},
        {"MoveBackward2Action", MoveBackward2Action::Fields().Names(), {"changeFaceDirection"}},
        {"MoveForwardDownAction",
         MoveForwardDownAction::Fields().Names(),
         {"verticalSpeed", "changeDirectionOneTime", "rangeX"}},
        {"MoveForwardUpAction", MoveForwardUpAction::Fields().Names(), {"verticalSpeed"}},
        {"MoveAction", MoveAction::Fields().Names(), {"moveRight"}},
        {"RotateAction", RotateAction::Fields().Names(), {"turnBack"}},
        {"TurnAction", TurnAction::Fields().Names(), {"turnRight"}},
        {"CastSkill1Action",
         CastSkill1Action::Fields().Names(),
         {"checkisInFrontOf", "hasTargetInRangeX", "cooldownAllSkill"}},
        {"McCastSkill1Action",
         McCastSkill1Action::Fields().Names(),
         {"changeDirectionToTarget", "skillId", "cooldownAllSkill", "skillIdText"}},
        {"CustomAction",
         CustomAction::Fields().Names(),
         {"changeDirectionToTarget", "changeDirectionMoveLeftTarget", "actionType", "actionTypeExit"}},
        {"EvadeSkillAction", EvadeSkillAction::Fields().Names(), {"originalDuration", "disableApproachTarget"}},
        {"BeeMoveForwardAction",
         BeeMoveForwardAction::Fields().Names(),
         {"changeDirectionOneTime", "rangeX", "rangeY", "amplitude", "interval", "verticalSpeed", "offsetWithHead",
          "originalDuration"}},
        {"BeeMoveBackwardAction",
         BeeMoveBackwardAction::Fields().Names(),
         {"rangeY", "backwardY", "originalDuration", "amplitude", "interval", "verticalSpeed", "reverse"}},
        {"FlyAction", FlyAction::Fields().Names(), {"changeDirectionOneTime", "amplitude", "interval"}},
        {"FlyIdleAction", FlyIdleAction::Fields().Names(), {"amplitude", "interval"}},
        {"FlierForwardAction", FlierAction::Fields().Names(), {"movement"}},
    };
    // One record serves all rows, so the JSON must hold a key for every listed field, including
    // those that a FORWARD action does not copy, such as "skillId" or "amplitude".
    const platform::json::Json record = platform::json::ToJson(ActionConfig("test", ActionName::FORWARD));
    for (const TunableCase& c : cases) {
        // Vector equality also compares length and order: {"interval", "amplitude"} would fail for
        // FlyIdleAction. The check is not fatal, so the remaining classes are still tested after a
        // mismatch.
        EXPECT_EQ(c.names, c.expected) << c.className;
        for (std::string_view name : c.names) {
            // Catches what the comparison above cannot: a name misspelled alike in the class and
            // in the expected list would be equal there, but has no key in the record.
            EXPECT_TRUE(record.contains(name)) << c.className << " copies " << name << ", which ActionConfig lacks";
        }
    }
}

// The same two checks for conditions, which are filled from a record type of their own.
// DurationCondition adds only its duration to the three fields of AbsCondition.
TEST(ActionTunablesTest, ConditionsTakeTheirListedRecordFields) {
    const std::vector<TunableCase> cases = {
        {"AbsCondition", AbsCondition::Fields().Names(), {"require", "enable", "resetPoint"}},
        {"DurationCondition", DurationCondition::Fields().Names(), {"originalDuration"}},
    };
    // The DURATION record must also carry the base fields, since the AbsCondition row is looked up
    // in it as well.
    const platform::json::Json record = platform::json::ToJson(ConditionConfig(ConditionType::DURATION));
    for (const TunableCase& c : cases) {
        EXPECT_EQ(c.names, c.expected) << c.className;
        for (std::string_view name : c.names) {
            EXPECT_TRUE(record.contains(name)) << c.className << " copies " << name << ", which ConditionConfig lacks";
        }
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
