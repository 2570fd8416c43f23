#pragma once

#include "battle/ai/actions/AbsAction.h"

namespace battle {

// Walks towards the target with neither range nor time limit: only its exit
// conditions end it.
class MoveForward2Action : public AbsAction {
public:
    using AbsAction::AbsAction;

    static const RecordTunables<ActionConfig, MoveForward2Action>& Fields();

    void MapValue(const ActionConfig& config) override;
    void OnChangeToAwake(bool cancelAnimation) override;
    bool AwakeCondition() override;
    void OnExcute() override {}
    void OnExcute(float deltaTime) override;
    void OnExit() override;

    bool changeDirectionOneTime = false;
    int32_t dir = 0;

protected:
    // The own facing without a target, else the sign of the x difference
    // (0 at the same x).
    int32_t AimAtTarget() const;
};

// Backs away from the target, facing it.
class MoveBackward2Action final : public MoveForward2Action {
public:
    using MoveForward2Action::MoveForward2Action;

    static const RecordTunables<ActionConfig, MoveBackward2Action>& Fields();

    void MapValue(const ActionConfig& config) override;
    void OnExcute(float deltaTime) override;
    void OnExit() override;

    // Kept from the record; the retreat never turns the fighter.
    bool changeFaceDirection = true;
};

}  // namespace battle
