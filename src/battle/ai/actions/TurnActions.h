#pragma once

#include "battle/ai/TimerAction.h"
#include "battle/ai/actions/AbsAction.h"

namespace battle {

// Turns the fighter on the spot and lets the stick go 0.1 s later. A
// fighter held to the ground wakes only while grounded.
class StandingTurnAction : public AbsAction {
public:
    static constexpr float kReleaseDelay = 0.1f;

    StandingTurnAction(NewMonsterAIComponent& aiComponent, const ActionConfig& config);

    bool AwakeCondition() override;
    void OnChangeToAwake(bool) override { timerAction.Reset(); }
    void OnExcute(float deltaTime) override { timerAction.Update(deltaTime); }

protected:
    TimerAction timerAction;
};

// Faces the target, or turns its back to it (turnBack).
class RotateAction final : public StandingTurnAction {
public:
    using StandingTurnAction::StandingTurnAction;

    static const RecordTunables<ActionConfig, RotateAction>& Fields();

    void MapValue(const ActionConfig& config) override;
    void OnExcute() override;
    using StandingTurnAction::OnExcute;

    bool turnBack = false;
};

// Faces a fixed direction (right when turnRight).
class TurnAction final : public StandingTurnAction {
public:
    using StandingTurnAction::StandingTurnAction;

    static const RecordTunables<ActionConfig, TurnAction>& Fields();

    void MapValue(const ActionConfig& config) override;
    void OnExcute() override { TurnTo(turnRight ? 1 : -1); }
    using StandingTurnAction::OnExcute;

    bool turnRight = true;
};

}  // namespace battle
