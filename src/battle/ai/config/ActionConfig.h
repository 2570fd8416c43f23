#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ai/config/AIBuffConfig.h"
#include "battle/ai/config/AIEnums.h"
#include "battle/ai/config/ActionEffectConfigs.h"
#include "battle/ai/config/ActionTriggerConfig.h"
#include "battle/ai/config/ConditionConfig.h"
#include "battle/ai/config/FloatPair.h"
#include "battle/ai/config/TargetScore.h"
#include "battle/input/ActionType.h"
#include "platform/engine/Vector2.h"
#include "platform/json/FieldTable.h"

namespace battle {

// The starting score of a new action record of that kind: the order of the
// action list, higher first.
float GetDefaultPriority(ActionName action);

// One action of one monster type, with its triggers, conditions, buffs and
// target scores. Every sub-record is held by value, so a copy shares nothing
// with its source.
struct ActionConfig {
    // A record for no monster type, of the kind NORMAL.
    ActionConfig();
    // The defaults below, the kind's default priority as score, and one
    // default entry in group and tag.
    ActionConfig(std::string mobType, ActionName actionName);

    ActionName actionName = ActionName::NORMAL;
    std::string mobType;
    AIExcuteLevel actionLevel = AIExcuteLevel::DEFAULT;
    AIFlag flagEnable = AIFlag::NORMAL;
    // The action's id within its monster type.
    int32_t id = 0;
    float score = 0.0f;
    FloatPair basicPoint{10000.0f, 10000.0f};
    // Seconds; must be set by the record.
    FloatPair originalStartupTime;
    // Seconds.
    float originalLocalCooldown = 0.0f;
    // Seconds.
    float globalCooldown = 0.0f;
    FloatPair originalDuration{1.0f, 1.0f};
    float totalTime = 10000000.0f;
    // A false record creates no action.
    bool enableAction = true;
    float actionId = 1.0f;
    FloatPair range{1.0f, 1.0f};
    float delayOverrideTarget = 0.0f;
    bool checkisInFrontOf = false;
    ActionWarningEffect warningEffect;
    // The action ignores whether the fighter can take move input.
    bool bypassCheckState = false;
    bool playFx = false;
    std::vector<MovementInfo> movement;
    AIMaterialColorEffect materialColorEffect;
    AIMateralFloatEfect materialFloatEffect;
    // Scores targets with the record's own group and tag lists.
    bool overrideTarget = false;
    bool changeFaceDirection = true;
    // Seconds.
    float interval = 0.0f;
    float amplitude = 0.0f;
    float verticalSpeed = 0.0f;
    FloatPair offsetWithHead{0.0f, 0.0f};
    FloatPair backwardY{1.0f, 1.0f};
    FloatPair rangeX{1.0f, 1.0f};
    FloatPair rangeY{3.0f, 5.0f};
    bool reverse = false;
    float noTargetInRangeX = 0.0f;
    float hasTargetInRangeX = 0.0f;
    float hasTargetInRangeY = 1.5f;
    int32_t skillId = 0;
    bool changeDirectionOneTime = false;
    // Seconds: the shared skill cooldown a cast sets.
    float cooldownAllSkill = 0.0f;
    // Percent.
    float rate = 100.0f;
    platform::engine::Vector2 posOffset;
    platform::engine::Vector2 hitBoxSize;
    bool disableApproachTarget = false;
    bool enableJump = false;
    bool changeDirectionToTarget = false;
    bool approachTarget = false;
    float distanceToEdgeChangeDirection = 4.0f;
    std::string skillIdText;
    ActionType actionType = ActionType::NONE;
    ActionType actionTypeExit = ActionType::NONE;
    // The action ignores whether the fighter is casting a skill.
    bool bypassSkillState = false;
    bool changeDirectionMoveLeftTarget = false;
    // Percent.
    float rateApproach = 0.0f;
    bool moveRight = true;
    bool turnRight = true;
    bool turnBack = false;
    std::vector<AIBuffConfig> buff;
    std::vector<ActionTriggerConfig> trigger;
    std::vector<TargetScore> group;
    std::vector<TargetScore> tag;
    std::vector<ConditionConfig> awakeConditions;
    std::vector<ConditionConfig> exitConditionConfigs;

    // Appends a default entry to group and one of value 1 to tag.
    void InitDefaultScore();
    // Append; a removal removes the entry at the index when there is one.
    void AddBuff(AIBuffConfig config) { buff.push_back(std::move(config)); }
    void RemoveBuff(std::size_t index);
    void AddTrigger(ActionTriggerConfig config) { trigger.push_back(std::move(config)); }
    void RemoveTrigger(std::size_t index);
    void AddAwakeCondition(ConditionConfig config) { awakeConditions.push_back(std::move(config)); }
    void RemoveAwakeCondition(std::size_t index);
    void AddExitCondition(ConditionConfig config) { exitConditionConfigs.push_back(std::move(config)); }
    void RemoveExitCondition(std::size_t index);

    // The fields the editor shows for this action's kind, in order.
    std::vector<std::string_view> GetListPropertyAvailable() const;
    // A copy that shares nothing with this record.
    ActionConfig Clone() const { return *this; }
    static const platform::json::FieldTable<ActionConfig>& JsonFields();
};

}  // namespace battle
