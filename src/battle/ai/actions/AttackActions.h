#pragma once

#include "battle/ai/TimerAction.h"
#include "battle/ai/actions/AbsAction.h"

namespace battle {

// Holds the attack button, turned to the target, while its exit conditions
// keep it running; without exit conditions it ends before its first tick.
class AttackAction final : public AbsAction {
public:
    using AbsAction::AbsAction;

    void OnExcute() override { TurnTo(DirectionToTarget(GetCurrentTarget(false))); }
    void OnExcute(float) override { SendInput(ActionType::ATTACK); }
    void OnExit() override { SendInput(ActionType::ATTACK_RELEASE); }
};

// Jumps and attacks in the air: lasts at least 0.1 s, then until landing,
// and lets the jump go 0.4 s after each start.
class MeleeAttackOnAirAction final : public AbsAction {
public:
    static constexpr float kMinimumTime = 0.1f;
    static constexpr float kJumpHoldTime = 0.4f;

    using AbsAction::AbsAction;

    void OnExcute() override;
    void OnExcute(float deltaTime) override;
    void OnExit() override;
    bool IsExit() const override;

    float t = 0.0f;
    bool enableExit = false;

private:
    TimerAction timerAction;
};

// Sends one configured input at its start and another at its exit, turned
// to (or away from) the target on request.
class CustomAction final : public AbsAction {
public:
    using AbsAction::AbsAction;

    static const RecordTunables<ActionConfig, CustomAction>& Fields();

    // A joystick move needs a direction this action cannot give: such a
    // record is refused.
    void MapValue(const ActionConfig& config) override;
    void OnExcute() override;
    void OnExcute(float) override {}
    void OnExit() override;

    bool changeDirectionToTarget = false;
    bool changeDirectionMoveLeftTarget = false;
    ActionType actionType = ActionType::NONE;
    ActionType actionTypeExit = ActionType::NONE;
};

}  // namespace battle
