#pragma once

#include <memory>
#include <optional>

#include "battle/ai/FighterControls.h"
#include "battle/ai/TimerAction.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/actions/EvadeSkillLogics.h"

// The actions that dash and jump a fighter through its controls.
namespace battle {

// Dashes towards the target; not while the target is within
// noTargetInRangeX (0: no such test), and ends once it comes that close.
class DashAction final : public AbsAction {
public:
    using AbsAction::AbsAction;
    static const RecordTunables<ActionConfig, DashAction>& Fields();

    void MapValue(const ActionConfig& config) override;
    void OnChangeToAwake(bool cancelAnimation) override;
    bool IsEnable() const override;
    void OnExcute() override;
    void OnExcute(float deltaTime) override;
    void OnExit() override;
    bool IsExit() const override;
    bool AwakeCondition() override;

    bool checkisInFrontOf = false;
    float noTargetInRangeX = 0.0f;
    PairView originalDuration;

private:
    bool TargetTooClose() const;

    std::unique_ptr<DashEvadeSkillLogic> dashEvadeSkillLogic;
};

// Dashes away from the target (towards it with approachTarget), turning
// back within distanceToEdgeChangeDirection of the camera's bounds; a side
// set for the next awake replaces the one it would pick.
class DashLeftTargetAction final : public AbsAction {
public:
    using AbsAction::AbsAction;
    static const RecordTunables<ActionConfig, DashLeftTargetAction>& Fields();

    void MapValue(const ActionConfig& config) override;
    void SetDirection(int32_t direction);
    void OnChangeToAwake(bool cancelAnimation) override;
    bool IsEnable() const override { return GetCurrentTarget(false) != nullptr; }
    void OnExcute() override;
    void OnExcute(float deltaTime) override;
    void OnExit() override;
    bool IsExit() const override;

    float distanceToEdgeChangeDirection = kCameraEdgeDistance;
    bool approachTarget = false;
    float rateApproach = 0.0f;
    PairView originalDuration;
    bool fixDirection = false;
    int32_t overrideDirection = 1;

private:
    std::unique_ptr<DashEvadeSkillLogic> dashEvadeSkillLogic;
};

// Runs at the target, jumps first with enableJump, dashes and attacks
// while the target is within reach; ends when the dash is over.
class DashAttackAction final : public AbsAction {
public:
    static constexpr float kDashDelay = 0.06f;
    static constexpr float kJumpDashDelay = 0.15f;
    static constexpr float kAttackDelay = 0.04f;
    static constexpr float kExitDelay = 0.02f;
    static constexpr float kDashHoldTime = 0.4f;
    static constexpr float kJumpHoldTime = 0.04f;
    static constexpr float kDefaultRangeY = 1.5f;

    DashAttackAction(NewMonsterAIComponent& aiComponent, const ActionConfig& config);
    static const RecordTunables<ActionConfig, DashAttackAction>& Fields();

    void MapValue(const ActionConfig& config) override;
    void OnChangeToAwake(bool cancelAnimation) override;
    void OnExcute() override;
    void OnExcute(float deltaTime) override;
    void OnExit() override;
    bool IsExit() const override;

    bool enableJump = false;
    float hasTargetInRangeX = 0.0f;
    float hasTargetInRangeY = kDefaultRangeY;

private:
    float delayDash = 9999.0f;
    float delayAttack = 9999.0f;
    float delayExit = 0.2f;
    float timeReleaseDash = 0.0f;
    bool hasDash = false;
    bool enableExit = false;
    bool hasJump = false;
    int32_t direction = 1;
    TimerAction timerReleasejump;
};

// Hops towards a target beyond a range drawn in every step, rate percent
// of the times it could; a missed roll resets its points.
class DashJumpAction final : public AbsAction {
public:
    using AbsAction::AbsAction;
    static const RecordTunables<ActionConfig, DashJumpAction>& Fields();

    void MapValue(const ActionConfig& config) override;
    void OnChangeToAwake(bool cancelAnimation) override;
    void OnExcute() override;
    void OnExcute(float deltaTime) override;
    void OnExit() override;
    bool IsExit() const override;
    bool AwakeCondition() override;

    float rate = 100.0f;
    PairView rangeX;
    PairView originalDuration;
    // Squared.
    float randomRange = 0.0f;

private:
    void DrawRange();

    std::unique_ptr<DashJumpEvadeSkillLogic> dashJump;
};

// Jumps twice: presses at 0 and 0.3 s, each let go 0.04 s later.
class DouleJumpAction final : public AbsAction {
public:
    using AbsAction::AbsAction;

    void OnExcute() override;
    void OnExcute(float deltaTime) override;

private:
    TimerAction firstRelease, secondJump, secondRelease;
};

// Jumps twice and attacks at the second jump's release; ends on landing
// or without a target.
class DoubleJumpAttackAction final : public AbsAction {
public:
    using AbsAction::AbsAction;

    void OnExcute() override;
    void OnExcute(float deltaTime) override;
    void OnExit() override;
    bool IsExit() const override;

private:
    TimerAction firstRelease, secondJump, secondRelease, attack;
};

}  // namespace battle
