/*
 * Ties the members of the AI's configuration records to the keys they have in JSON, so that one
 * description per record can serve the mapper. Each JsonFields builds its table on the first call,
 * keeps it in a function-local static and hands out a reference to that same object afterwards.
 * Nearly every entry is a plain key and member pointer; the colour of AIMaterialColorEffect is the
 * exception and goes through a pair of conversion functions. A member added to a record stays out
 * of the mapping until it gets an entry here.
 */
#include "battle/ai/config/AIBuffConfig.h"
#include "battle/ai/config/ActionConfig.h"
#include "battle/ai/config/ActionEffectConfigs.h"
#include "battle/ai/config/ActionTriggerConfig.h"
#include "battle/ai/config/ClassNameConfigs.h"
#include "battle/ai/config/ConditionConfig.h"
#include "battle/ai/config/NewAIAdvanceConfig.h"
#include "battle/ai/config/TargetScore.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/records/KeyframeCurveText.h"

// The member tables of the AI records: every field under its own name, in
// declaration order, as the AI asset stores them. A colour is stored as its
// four channels [r, g, b, a].
namespace battle {

using platform::json::FieldTable;

// Like the other JsonFields below, it needs no instance: the entries hold member pointers, which
// are applied to whichever record is being mapped.
const FieldTable<TargetScore>& TargetScore::JsonFields() {
    // Built on first use, so it does not depend on the order in which global objects of other
    // source files are initialised. The language guarantees a single initialisation even if
    // several threads arrive together, and the table is const from then on. Plain auto makes the
    // table an object of its own, whatever kind of reference the chained calls return; auto& could
    // leave it bound to the temporary that starts the chain.
    static const auto table = FieldTable<TargetScore>("TargetScore")
        .Field("group", &TargetScore::group)
        .Field("tag", &TargetScore::tag)
        .Field("value", &TargetScore::value)
        .Field("applyScoreRange", &TargetScore::applyScoreRange);
    // The reference stays valid until static objects are destroyed at program exit, so callers can
    // keep it without copying the table.
    return table;
}

// The key is text and the member pointer is code: renaming a member makes the compiler point at
// the second but not the first. The key has to stay as it is for existing data to keep matching.
const FieldTable<ActionWarningEffect>& ActionWarningEffect::JsonFields() {
    static const auto table = FieldTable<ActionWarningEffect>("ActionWarningEffect")
        .Field("delaySpawn", &ActionWarningEffect::delaySpawn)
        .Field("lifeTime", &ActionWarningEffect::lifeTime)
        .Field("effectPath", &ActionWarningEffect::effectPath);
    return table;
}

// The colour has no single member that matches its stored form, so "to" is described by a getter
// and a setter, while useEffect is mapped directly.
const FieldTable<AIMaterialColorEffect>& AIMaterialColorEffect::JsonFields() {
    static const auto table = FieldTable<AIMaterialColorEffect>("AIMaterialColorEffect")
        .Property(
            "to",
            [](const AIMaterialColorEffect& effect) {
                // The order r, g, b, a has to agree with the order in which the setter below reads
                // the channels, or a colour would change on each round trip.
                return std::vector<float>{effect.to.r, effect.to.g, effect.to.b, effect.to.a};
            },
            [](AIMaterialColorEffect& effect, std::vector<float> rgba) {
                // Brings the list to exactly four entries before it is indexed, so a short or
                // empty one cannot be read past its end. Missing channels become 0, alpha
                // included: [1, 0.5] gives (1, 0.5, 0, 0). Entries beyond the fourth are dropped.
                // The vector is taken by value, so the caller's list is untouched.
                rgba.resize(4, 0.0f);
                // All four channels are replaced together; none keeps its earlier value when the
                // list was short.
                effect.to = {rgba[0], rgba[1], rgba[2], rgba[3]};
            })
        .Field("useEffect", &AIMaterialColorEffect::useEffect);
    return table;
}

// The record name repeats the type's own spelling, Materal and Efect included. Its sibling above
// is spelled differently, so neither name can be derived from the other.
const FieldTable<AIMateralFloatEfect>& AIMateralFloatEfect::JsonFields() {
    static const auto table = FieldTable<AIMateralFloatEfect>("AIMateralFloatEfect")
        .Field("to", &AIMateralFloatEfect::to)
        .Field("duration", &AIMateralFloatEfect::duration)
        .Field("animationCurve", &AIMateralFloatEfect::animationCurve)
        .Field("useEffect", &AIMateralFloatEfect::useEffect);
    return table;
}

// enable and enableGraph are separate switches under separate keys, as are overrideSpeed and
// speed; setting one does not set its partner through this table.
const FieldTable<MovementInfo>& MovementInfo::JsonFields() {
    static const auto table = FieldTable<MovementInfo>("MovementInfo")
        .Field("distanceX", &MovementInfo::distanceX)
        .Field("distanceY", &MovementInfo::distanceY)
        .Field("enable", &MovementInfo::enable)
        .Field("overrideSpeed", &MovementInfo::overrideSpeed)
        .Field("speed", &MovementInfo::speed)
        .Field("enableGraph", &MovementInfo::enableGraph)
        .Field("controlPoint", &MovementInfo::controlPoint);
    return table;
}

// One flat record serves every kind of trigger, so the table is the union of what the kinds use,
// and type, the last entry, tells which kind a record is. Close names are distinct keys: range and
// rangeX, hpDrop and hpLost, actionName and actionId.
const FieldTable<ActionTriggerConfig>& ActionTriggerConfig::JsonFields() {
    static const auto table = FieldTable<ActionTriggerConfig>("ActionTriggerConfig")
        .Field("triggerLevel", &ActionTriggerConfig::triggerLevel)
        .Field("pointPerSeconds", &ActionTriggerConfig::pointPerSeconds)
        .Field("pointPerHit", &ActionTriggerConfig::pointPerHit)
        .Field("pointDeduct", &ActionTriggerConfig::pointDeduct)
        .Field("atkRange", &ActionTriggerConfig::atkRange)
        .Field("skillRange", &ActionTriggerConfig::skillRange)
        .Field("range", &ActionTriggerConfig::range)
        .Field("rangeX", &ActionTriggerConfig::rangeX)
        .Field("actionName", &ActionTriggerConfig::actionName)
        .Field("entityAction", &ActionTriggerConfig::entityAction)
        .Field("hpDrop", &ActionTriggerConfig::hpDrop)
        .Field("hpLost", &ActionTriggerConfig::hpLost)
        .Field("actionId", &ActionTriggerConfig::actionId)
        .Field("ignoreY", &ActionTriggerConfig::ignoreY)
        .Field("rate", &ActionTriggerConfig::rate)
        .Field("modifier", &ActionTriggerConfig::modifier)
        .Field("attachTimesRequireInTime", &ActionTriggerConfig::attachTimesRequireInTime)
        .Field("timeThreshold", &ActionTriggerConfig::timeThreshold)
        .Field("skillId", &ActionTriggerConfig::skillId)
        .Field("resetCooldown", &ActionTriggerConfig::resetCooldown)
        .Field("newCooldown", &ActionTriggerConfig::newCooldown)
        .Field("hitBoxSize", &ActionTriggerConfig::hitBoxSize)
        .Field("entityGroupId", &ActionTriggerConfig::entityGroupId)
        .Field("mobType", &ActionTriggerConfig::mobType)
        .Field("type", &ActionTriggerConfig::type);
    // The table describes the members without judging them: nothing in it relates a field to the
    // trigger's type.
    return table;
}

// Also one flat record for all kinds, told apart by type. The condition classes take their
// tunables from it by name and member, as ReversibleCondition::ReverseField does with reverse, so
// a new tunable needs both a member with an entry here and a copy entry in the condition that
// reads it.
const FieldTable<ConditionConfig>& ConditionConfig::JsonFields() {
    static const auto table = FieldTable<ConditionConfig>("ConditionConfig")
        .Field("enable", &ConditionConfig::enable)
        .Field("isRightEdge", &ConditionConfig::isRightEdge)
        .Field("checkLeftRight", &ConditionConfig::checkLeftRight)
        .Field("pointPerSeconds", &ConditionConfig::pointPerSeconds)
        .Field("posOffset", &ConditionConfig::posOffset)
        .Field("hitBoxSizeMin", &ConditionConfig::hitBoxSizeMin)
        .Field("hitBoxSizeMax", &ConditionConfig::hitBoxSizeMax)
        .Field("checkTargetInFrontOf", &ConditionConfig::checkTargetInFrontOf)
        .Field("originalDuration", &ConditionConfig::originalDuration)
        .Field("require", &ConditionConfig::require)
        .Field("reverse", &ConditionConfig::reverse)
        .Field("resetPoint", &ConditionConfig::resetPoint)
        .Field("shortTime", &ConditionConfig::shortTime)
        .Field("skillId", &ConditionConfig::skillId)
        .Field("rate", &ConditionConfig::rate)
        .Field("selfSkillId", &ConditionConfig::selfSkillId)
        .Field("threshold", &ConditionConfig::threshold)
        .Field("reactTime", &ConditionConfig::reactTime)
        .Field("modifierType", &ConditionConfig::modifierType)
        .Field("rangeX", &ConditionConfig::rangeX)
        .Field("drawGizmo", &ConditionConfig::drawGizmo)
        .Field("timeToDealDamageOfSkill", &ConditionConfig::timeToDealDamageOfSkill)
        .Field("isSelf", &ConditionConfig::isSelf)
        .Field("groupId", &ConditionConfig::groupId)
        .Field("holdDuration", &ConditionConfig::holdDuration)
        .Field("offsetY", &ConditionConfig::offsetY)
        .Field("type", &ConditionConfig::type);
    return table;
}

// Covers every member whatever the buff's kind, unlike GetListPropertyAvailable, which names only
// those worth showing. A RESET_POINT buff shows actionId but not value, yet value is still mapped,
// so it is not lost when the kind is switched back. action and mobType are mapped although that
// list never names them.
const FieldTable<AIBuffConfig>& AIBuffConfig::JsonFields() {
    static const auto table = FieldTable<AIBuffConfig>("AIBuffConfig")
        .Field("value", &AIBuffConfig::value)
        .Field("duration", &AIBuffConfig::duration)
        .Field("action", &AIBuffConfig::action)
        .Field("excuteState", &AIBuffConfig::excuteState)
        .Field("buffType", &AIBuffConfig::buffType)
        .Field("effectPath", &AIBuffConfig::effectPath)
        .Field("actionId", &AIBuffConfig::actionId)
        .Field("cooldown", &AIBuffConfig::cooldown)
        .Field("buffName", &AIBuffConfig::buffName)
        .Field("mobType", &AIBuffConfig::mobType);
    return table;
}

// The widest of the records: settings for all kinds of action side by side, followed by the buff,
// trigger, target and condition entries. Several keys look alike but stand for separate members,
// among them id and actionId, skillId and skillIdText, and range, rangeX and rangeY, so a new
// entry must pair its key with the member of exactly that name.
const FieldTable<ActionConfig>& ActionConfig::JsonFields() {
    static const auto table = FieldTable<ActionConfig>("ActionConfig")
        .Field("actionName", &ActionConfig::actionName)
        .Field("mobType", &ActionConfig::mobType)
        .Field("actionLevel", &ActionConfig::actionLevel)
        .Field("flagEnable", &ActionConfig::flagEnable)
        .Field("id", &ActionConfig::id)
        .Field("score", &ActionConfig::score)
        .Field("basicPoint", &ActionConfig::basicPoint)
        .Field("originalStartupTime", &ActionConfig::originalStartupTime)
        .Field("originalLocalCooldown", &ActionConfig::originalLocalCooldown)
        .Field("globalCooldown", &ActionConfig::globalCooldown)
        .Field("originalDuration", &ActionConfig::originalDuration)
        .Field("totalTime", &ActionConfig::totalTime)
        .Field("enableAction", &ActionConfig::enableAction)
        .Field("actionId", &ActionConfig::actionId)
        .Field("range", &ActionConfig::range)
        .Field("delayOverrideTarget", &ActionConfig::delayOverrideTarget)
        .Field("checkisInFrontOf", &ActionConfig::checkisInFrontOf)
        .Field("warningEffect", &ActionConfig::warningEffect)
        .Field("bypassCheckState", &ActionConfig::bypassCheckState)
        .Field("playFx", &ActionConfig::playFx)
        .Field("movement", &ActionConfig::movement)
        .Field("materialColorEffect", &ActionConfig::materialColorEffect)
        .Field("materialFloatEffect", &ActionConfig::materialFloatEffect)
        .Field("overrideTarget", &ActionConfig::overrideTarget)
        .Field("changeFaceDirection", &ActionConfig::changeFaceDirection)
        .Field("interval", &ActionConfig::interval)
        .Field("amplitude", &ActionConfig::amplitude)
        .Field("verticalSpeed", &ActionConfig::verticalSpeed)
        .Field("offsetWithHead", &ActionConfig::offsetWithHead)
        .Field("backwardY", &ActionConfig::backwardY)
        .Field("rangeX", &ActionConfig::rangeX)
        .Field("rangeY", &ActionConfig::rangeY)
        .Field("reverse", &ActionConfig::reverse)
        .Field("noTargetInRangeX", &ActionConfig::noTargetInRangeX)
        .Field("hasTargetInRangeX", &ActionConfig::hasTargetInRangeX)
        .Field("hasTargetInRangeY", &ActionConfig::hasTargetInRangeY)
        .Field("skillId", &ActionConfig::skillId)
        .Field("changeDirectionOneTime", &ActionConfig::changeDirectionOneTime)
        .Field("cooldownAllSkill", &ActionConfig::cooldownAllSkill)
        .Field("rate", &ActionConfig::rate)
        .Field("posOffset", &ActionConfig::posOffset)
        .Field("hitBoxSize", &ActionConfig::hitBoxSize)
        .Field("disableApproachTarget", &ActionConfig::disableApproachTarget)
        .Field("enableJump", &ActionConfig::enableJump)
        .Field("changeDirectionToTarget", &ActionConfig::changeDirectionToTarget)
        .Field("approachTarget", &ActionConfig::approachTarget)
        .Field("distanceToEdgeChangeDirection", &ActionConfig::distanceToEdgeChangeDirection)
        .Field("skillIdText", &ActionConfig::skillIdText)
        .Field("actionType", &ActionConfig::actionType)
        .Field("actionTypeExit", &ActionConfig::actionTypeExit)
        .Field("bypassSkillState", &ActionConfig::bypassSkillState)
        .Field("changeDirectionMoveLeftTarget", &ActionConfig::changeDirectionMoveLeftTarget)
        .Field("rateApproach", &ActionConfig::rateApproach)
        .Field("moveRight", &ActionConfig::moveRight)
        .Field("turnRight", &ActionConfig::turnRight)
        .Field("turnBack", &ActionConfig::turnBack)
        .Field("buff", &ActionConfig::buff)
        .Field("trigger", &ActionConfig::trigger)
        .Field("group", &ActionConfig::group)
        .Field("tag", &ActionConfig::tag)
        .Field("awakeConditions", &ActionConfig::awakeConditions)
        .Field("exitConditionConfigs", &ActionConfig::exitConditionConfigs);
    // The two condition entries just above are not named alike: awakeConditions has no Configs
    // suffix and exitConditionConfigs has one. Both keys follow their members.
    return table;
}

// Pairs a flag with an effect path. It has a table of its own, apart from the stateEffects entry
// of NewAIAdvanceConfig.
const FieldTable<AIStateEffect>& AIStateEffect::JsonFields() {
    static const auto table = FieldTable<AIStateEffect>("AIStateEffect")
        .Field("flag", &AIStateEffect::flag)
        .Field("effectPath", &AIStateEffect::effectPath);
    return table;
}

// mobType is the first key here and in NewAIDelayEnableConfig, while group and tag reuse key names
// of TargetScore; keys only need to be distinct within one record.
const FieldTable<NewAIAdvanceConfig>& NewAIAdvanceConfig::JsonFields() {
    static const auto table = FieldTable<NewAIAdvanceConfig>("NewAIAdvanceConfig")
        .Field("mobType", &NewAIAdvanceConfig::mobType)
        .Field("viewRange", &NewAIAdvanceConfig::viewRange)
        .Field("group", &NewAIAdvanceConfig::group)
        .Field("tag", &NewAIAdvanceConfig::tag)
        .Field("stateEffects", &NewAIAdvanceConfig::stateEffects)
        .Field("delayEnable", &NewAIAdvanceConfig::delayEnable);
    return table;
}

// A record separate from the delayEnable entry of NewAIAdvanceConfig; the two share no member, and
// this table sets nothing there.
const FieldTable<NewAIDelayEnableConfig>& NewAIDelayEnableConfig::JsonFields() {
    static const auto table = FieldTable<NewAIDelayEnableConfig>("NewAIDelayEnableConfig")
        .Field("mobType", &NewAIDelayEnableConfig::mobType)
        .Field("step", &NewAIDelayEnableConfig::step);
    return table;
}

// One row of the table that turns an action kind into a class. The class is given by name as data,
// so renaming a class in code does not update the rows that refer to it.
const FieldTable<ActionNameToClassConfig>& ActionNameToClassConfig::JsonFields() {
    static const auto table = FieldTable<ActionNameToClassConfig>("ActionNameToClassConfig")
        .Field("type", &ActionNameToClassConfig::type)
        .Field("className", &ActionNameToClassConfig::className);
    return table;
}

// The counterpart for conditions, with the same two keys. The numbers of the two kinds overlap (3
// is VULNERABLE as an action and TARGET_ON_AIR as a condition), so the rows have to stay in
// separate tables.
const FieldTable<ConditionTypeToClassConfig>& ConditionTypeToClassConfig::JsonFields() {
    static const auto table = FieldTable<ConditionTypeToClassConfig>("ConditionTypeToClassConfig")
        .Field("type", &ConditionTypeToClassConfig::type)
        .Field("className", &ConditionTypeToClassConfig::className);
    return table;
}

}  // namespace battle
