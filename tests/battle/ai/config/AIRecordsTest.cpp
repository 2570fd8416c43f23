/*
 * Pins the default values of the AI configuration records and the way they are copied, read and
 * written. Records are built through their constructors or from JSON, and their fields are
 * compared with literal numbers, so a changed default or a renumbered enumerator shows up here.
 * The last test sends a record through reading, writing and reading again, which ties the defaults
 * to the JSON mapping.
 */
#include "battle/ai/config/ActionConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ai/config/NewAIAdvanceConfig.h"
#include "platform/json/Mapper.h"

namespace battle {
namespace GAME_FILE_LOCAL {

// Pairs an action with the priority it must get when nothing else sets one.
struct PriorityCase {
    ActionName action;
    float priority;
};

// The values fall into bands: idle and movement below 1, skill casts just above 1, the state
// actions from 3.1 to 3.6, stun at 4, and 5e8 for the last three rows. A cast adds its number in
// hundredths, so CASTSKILL_3 gives 1.03 and CASTSKILL_10 gives 1.10, not 1.010.
TEST(AIRecords, DefaultPriorityOfEveryKindGroup) {
    const std::vector<PriorityCase> cases = {
        {ActionName::FLY_IDLE, 0.09f},     {ActionName::ROTATE, 0.1f},        {ActionName::FORWARD, 0.2f},
        {ActionName::MOVE_BACKWARD, 0.21f}, {ActionName::BEE_FORWARD, 0.22f}, {ActionName::BEE_BACKWARD, 0.23f},
        {ActionName::CASTSKILL_1, 1.01f},  {ActionName::CASTSKILL_3, 1.03f},  {ActionName::CASTSKILL_7, 1.07f},
        {ActionName::CASTSKILL_8, 1.08f},  {ActionName::CASTSKILL_10, 1.10f}, {ActionName::CASTSKILL_11, 1.11f},
        {ActionName::CASTSKILL_12, 1.12f}, {ActionName::RAGE, 3.1f},          {ActionName::BERSERK, 3.2f},
        {ActionName::FURY, 3.3f},          {ActionName::FORTIFY, 3.4f},       {ActionName::IMMUNITY, 3.5f},
        {ActionName::VULNERABLE, 3.6f},    {ActionName::STUN, 4.0f},          {ActionName::SEEK, 5e8f},
        {ActionName::MCCASTSKILL_1, 5e8f}, {ActionName::ATTACK, 5e8f},
    };
    for (const PriorityCase& c : cases) {
        EXPECT_FLOAT_EQ(GetDefaultPriority(c.action), c.priority) << helpers::EnumToString(c.action);
        // The constructor must take its score from the same rule, so both are held to one expected
        // value.
        EXPECT_FLOAT_EQ(ActionConfig("m", c.action).score, c.priority) << helpers::EnumToString(c.action);
    }
}

TEST(AIRecords, NewCastRecordHasItsDefaults) {
    const ActionConfig config("mob_1", ActionName::CASTSKILL_3);
    EXPECT_FLOAT_EQ(config.score, 1.03f);
    EXPECT_EQ(config.actionLevel, AIExcuteLevel::DEFAULT);
    EXPECT_EQ(config.flagEnable, AIFlag::NORMAL);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(config.basicPoint, (FloatPair{10000.0f, 10000.0f}));
    EXPECT_TRUE(config.originalStartupTime.empty());
    // The sizes of group and tag are fatal checks because their first elements are read right
    // after.
    ASSERT_EQ(config.group.size(), 1u);
    EXPECT_EQ(config.group[0].value, 0);
    ASSERT_EQ(config.tag.size(), 1u);
    EXPECT_EQ(config.tag[0].value, 1);
    EXPECT_EQ(config.tag[0].tag, EntityTagType::PLAYER);
    EXPECT_FLOAT_EQ(config.tag[0].applyScoreRange, 100000.0f);
    EXPECT_EQ(config.rangeY, (FloatPair{3.0f, 5.0f}));
    EXPECT_FLOAT_EQ(config.hasTargetInRangeY, 1.5f);
    EXPECT_FLOAT_EQ(config.distanceToEdgeChangeDirection, 4.0f);
    EXPECT_FLOAT_EQ(config.warningEffect.lifeTime, -1.0f);
    EXPECT_TRUE(config.changeFaceDirection);
    EXPECT_TRUE(config.moveRight);
    EXPECT_EQ(config.actionType, ActionType::NONE);
}

// Enumerators are compared by name and, in places, by number too. The number is what a JSON record
// carries, so a change to it would alter the meaning of stored records even if the name stayed.
TEST(AIRecords, TriggerConditionAndBuffDefaults) {
    const ActionTriggerConfig trigger("mob_1", ActionTriggerType::HP_LOST);
    EXPECT_EQ(trigger.type, ActionTriggerType::HP_LOST);
    EXPECT_FLOAT_EQ(trigger.atkRange, -1.0f);
    EXPECT_EQ(trigger.actionName, ActionName::CASTSKILL_1);
    EXPECT_EQ(trigger.modifier, skills::ModifierType::Attack);
    EXPECT_EQ(static_cast<int>(trigger.modifier), -2);
    EXPECT_EQ(trigger.skillId, "1_1_1001");
    EXPECT_EQ(trigger.entityGroupId, 1);
    EXPECT_EQ(trigger.attachTimesRequireInTime, 1);

    const ConditionConfig condition(ConditionType::REACT_TIME);
    EXPECT_TRUE(condition.enable);
    EXPECT_TRUE(condition.require);
    EXPECT_FALSE(condition.resetPoint);
    EXPECT_FLOAT_EQ(condition.holdDuration, 0.2f);
    EXPECT_EQ(static_cast<int>(condition.modifierType), 0);
    EXPECT_EQ(condition.originalDuration, (FloatPair{1.0f, 1.0f}));

    const AIBuffConfig buff("mob_1", AIBuffName::RESET_POINT);
    EXPECT_EQ(buff.excuteState, ActionStateExcuteBuff::EXCUTE);
    EXPECT_EQ(buff.buffType, AIBuffType::PER_ACTION);
    EXPECT_EQ(buff.actionId, 1);
    EXPECT_EQ(static_cast<int>(buff.action), 0);
}

TEST(AIRecords, AdvanceConfigDefaultsAndStateEffects) {
    NewAIAdvanceConfig advance("mob_1");
    EXPECT_FLOAT_EQ(advance.viewRange, 1000000.0f);
    EXPECT_TRUE(advance.group.empty());
    ASSERT_EQ(advance.tag.size(), 1u);
    EXPECT_EQ(advance.tag[0].tag, EntityTagType::PLAYER);
    EXPECT_EQ(advance.tag[0].value, 1);
    EXPECT_EQ(advance.delayEnable, (platform::engine::Vector2{0.0f, 0.0f}));

    // Asking for the effect of a flag that has none returns a record with that flag and an empty
    // path. The lookup must not store it, which the empty list below confirms.
    const AIStateEffect missing = advance.GetStateEffect(AIFlag::FURY);
    EXPECT_EQ(missing.flag, AIFlag::FURY);
    EXPECT_TRUE(missing.effectPath.empty());
    EXPECT_TRUE(advance.stateEffects.empty());

    advance.AddStateEffect(AIFlag::RAGE);
    // Adding the same flag twice keeps a single entry.
    advance.AddStateEffect(AIFlag::RAGE);
    EXPECT_EQ(advance.stateEffects.size(), 1u);
}

// Changes the copy in its lists, inside a list element and in a pair, then checks the source. A
// list shared between the two would show as a second trigger, a deduction of 50 or a group value
// of 9 in the original.
TEST(AIRecords, CloneSharesNothingWithItsSource) {
    ActionConfig original("mob_1", ActionName::ATTACK);
    original.AddTrigger(ActionTriggerConfig("mob_1", ActionTriggerType::ALWAYS_TRUE));
    ActionConfig copy = original.Clone();
    copy.AddTrigger(ActionTriggerConfig("mob_1", ActionTriggerType::NO_TARGET));
    copy.trigger[0].pointDeduct = 50.0f;
    copy.group[0].value = 9;
    copy.basicPoint[0] = 1.0f;
    EXPECT_EQ(original.trigger.size(), 1u);
    EXPECT_FLOAT_EQ(original.trigger[0].pointDeduct, 0.0f);
    EXPECT_EQ(original.group[0].value, 0);
    EXPECT_FLOAT_EQ(original.basicPoint[0], 10000.0f);
}

TEST(AIRecords, ReadKeepsDefaultsOfMissingKeysAndTheListOrder) {
    // Enumerators arrive as numbers: 26 is ATTACK, 17 is ALWAYS_TRUE and 10 is NO_TARGET. Keys
    // left out, such as rate, tag and the first trigger's skillId, must keep the constructor's
    // defaults, also within list elements.
    const auto read = platform::json::Read<ActionConfig>(R"({
        "actionName": 26, "mobType": "mob_1", "id": 4, "originalStartupTime": [0.5, 1.5],
        "trigger": [{"type": 17, "pointDeduct": 10}, {"type": 10}],
        "materialColorEffect": {"to": [1, 0.5, 0, 1], "useEffect": true}
    })");
    // Must pass before Value is used, since a failed read has no record to look at.
    ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
    const ActionConfig& config = read.Value();
    EXPECT_EQ(config.actionName, ActionName::ATTACK);
    EXPECT_EQ(config.id, 4);
    EXPECT_EQ(config.originalStartupTime, (FloatPair{0.5f, 1.5f}));
    ASSERT_EQ(config.trigger.size(), 2u);
    EXPECT_EQ(config.trigger[0].type, ActionTriggerType::ALWAYS_TRUE);
    EXPECT_FLOAT_EQ(config.trigger[0].pointDeduct, 10.0f);
    EXPECT_EQ(config.trigger[0].skillId, "1_1_1001");
    EXPECT_EQ(config.trigger[1].type, ActionTriggerType::NO_TARGET);
    // The colour is given as an array in the order r, g, b, a, so its second number lands in g.
    EXPECT_FLOAT_EQ(config.materialColorEffect.to.g, 0.5f);
    EXPECT_TRUE(config.materialColorEffect.useEffect);
    EXPECT_FLOAT_EQ(config.rate, 100.0f);
    EXPECT_EQ(config.tag.size(), 1u);

    // Writes the record, reads it back and writes it once more. Comparing the two texts covers
    // whatever Write puts out, without comparing the records field by field.
    const auto again = platform::json::Read<ActionConfig>(platform::json::Write(config));
    ASSERT_TRUE(again.Ok()) << again.ErrorMessage();
    EXPECT_EQ(platform::json::Write(again.Value()), platform::json::Write(config));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
