#pragma once

#include <optional>
#include <string>

#include "battle/ai/TimerAction.h"
#include "battle/ai/conditions/AbsCondition.h"
#include "platform/engine/Vector2.h"

// The conditions that keep state from battle events or from the action's
// life-cycle calls.
namespace battle {

// The fighter cast selfSkillId since the action last exited.
class CastSkillSuccessCondition final : public TunedCondition<CastSkillSuccessCondition> {
public:
    using TunedCondition::TunedCondition;
    static const RecordTunables<ConditionConfig, CastSkillSuccessCondition>& Fields();
    void OnExitAction() override { castSuccess = false; }
    bool IsMeetCondition() override { return castSuccess; }

    std::string selfSkillId = "1_1_1001";
    bool castSuccess = false;

protected:
    void SetUp() override;
};

// The fighter cast a hero-numbered skill within the last shortTime
// seconds (counted while the condition is evaluated); with `reverse`, it
// did not.
class UseSkillInAShortTimeCondition final : public TunedCondition<UseSkillInAShortTimeCondition> {
public:
    using TunedCondition::TunedCondition;
    static const RecordTunables<ConditionConfig, UseSkillInAShortTimeCondition>& Fields();
    void OnExcuteOutOfAction(float deltaTime) override;
    bool IsMeetCondition() override { return flag != reverse; }

    bool reverse = false;
    float shortTime = 0.0f;

protected:
    void SetUp() override;

private:
    bool flag = false;
    std::optional<TimerAction> timerAction;
};

// A reaction delay once the action's points are used up: holds a time
// drawn from reactTime after the points reached 0, drawn anew each time.
class ReactTimeCondition final : public TunedCondition<ReactTimeCondition> {
public:
    using TunedCondition::TunedCondition;
    static const RecordTunables<ConditionConfig, ReactTimeCondition>& Fields();
    void OnExcuteOutOfAction(float deltaTime) override;
    bool IsMeetCondition() override { return time <= 0.0f; }

    platform::engine::Vector2 reactTime;

private:
    float time = 0.0f;
    bool set = false;
};

// The fighter's skill selfSkillId hit the current target within
// timeToDealDamageOfSkill seconds of its cast, with no other cast between.
class TargetHitBySkillCondition final : public TunedCondition<TargetHitBySkillCondition> {
public:
    using TunedCondition::TunedCondition;
    static const RecordTunables<ConditionConfig, TargetHitBySkillCondition>& Fields();
    void OnChangeToAwake() override { receivedDamage = false; }
    void OnExcuteOutOfAction(float deltaTime) override { t -= deltaTime; }
    bool IsMeetCondition() override { return receivedDamage; }

    std::string selfSkillId = "1_1_1001";
    float timeToDealDamageOfSkill = 1.0f;

protected:
    void SetUp() override;

private:
    float t = 0.0f;
    bool receivedDamage = false;
};

// The fighter was hit by a fighter of hero group groupId within the last
// holdDuration seconds.
class BeHitByGroupIdCondition final : public TunedCondition<BeHitByGroupIdCondition> {
public:
    using TunedCondition::TunedCondition;
    static const RecordTunables<ConditionConfig, BeHitByGroupIdCondition>& Fields();
    void OnExcuteOutOfAction(float deltaTime) override;
    bool IsMeetCondition() override { return behit; }

    int32_t groupId = 0;
    float holdDuration = 0.2f;

protected:
    void SetUp() override;

private:
    bool behit = false;
    float time = 0.0f;
};

// The running action's points stopped moving (after a short settling
// delay).
class PointUnChangeCondition final : public TunedCondition<PointUnChangeCondition> {
public:
    static constexpr float kSettleDelay = 0.04f;

    using TunedCondition::TunedCondition;
    static const RecordTunables<ConditionConfig, PointUnChangeCondition>& Fields();
    void OnChangeToAwake() override;
    void OnExcute() override;
    void OnExcuteAction(float deltaTime) override;
    void OnExitAction() override { flag = false; }
    bool IsMeetCondition() override { return flag; }

    bool flag = false;

private:
    float previousPoint = 0.0f;
    float delay = 0.0f;
};

// The fighter entered its arcane form and has not left it since.
class OnChangeToArcaneFormCondition final : public TunedCondition<OnChangeToArcaneFormCondition> {
public:
    using TunedCondition::TunedCondition;
    static const RecordTunables<ConditionConfig, OnChangeToArcaneFormCondition>& Fields();
    bool IsMeetCondition() override { return flag; }

protected:
    void SetUp() override;

private:
    bool flag = false;
};

// The fighter came back from its arcane form and has not entered it since.
class OnBackToNormalFormCondition final : public TunedCondition<OnBackToNormalFormCondition> {
public:
    using TunedCondition::TunedCondition;
    static const RecordTunables<ConditionConfig, OnBackToNormalFormCondition>& Fields();
    bool IsMeetCondition() override { return flag; }

protected:
    void SetUp() override;

private:
    bool flag = false;
};

// The fighter that was the target when a form changed last entered its
// arcane form (left it: false); with `reverse`, the opposite.
class TargetInArcaneFormCondition final : public TunedCondition<TargetInArcaneFormCondition> {
public:
    using TunedCondition::TunedCondition;
    static const RecordTunables<ConditionConfig, TargetInArcaneFormCondition>& Fields();
    bool IsMeetCondition() override { return flag != reverse; }

    bool reverse = false;

protected:
    void SetUp() override;

private:
    bool flag = false;
};

}  // namespace battle
