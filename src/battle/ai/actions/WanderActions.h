#pragma once

#include "battle/ai/actions/AbsAction.h"

namespace battle {

// The walks that do not chase a target: a fixed direction, a search, a run
// around the target.

// Walks in a fixed direction (right when moveRight) until its exit
// conditions end it.
class MoveAction final : public AbsAction {
public:
    using AbsAction::AbsAction;

    static const RecordTunables<ActionConfig, MoveAction>& Fields();

    void MapValue(const ActionConfig& config) override;
    bool AwakeCondition() override { return AbsAction::AwakeCondition() && !IsFighterInSkillState(); }
    void OnExcute() override {}
    void OnExcute(float deltaTime) override;
    void OnExit() override;

    bool moveRight = true;
};

// Wanders until it has a target: walks right, turns left at the right edge
// of the camera's bounds, turns right again at the left edge and keeps on.
class SeekAction final : public AbsAction {
public:
    using AbsAction::AbsAction;

    void OnExcute() override { changeFaceCount = 0; }
    void OnExcute(float deltaTime) override;
    void OnExit() override { SendJoystickEnd(); }
    // Holds once the target choice, updated now, finds a target.
    bool IsExit() const override { return GetCurrentTarget(true) != nullptr; }
    bool IsRequireTarget() const override { return false; }

    int32_t changeFaceCount = 0;
    static constexpr int32_t directions[3] = {1, -1, 1};
};

// Runs towards the target or away from it, by a battle coin drawn at the
// start; running away, it turns back within 4 units of the camera's bounds.
class RunAroundAction final : public AbsAction {
public:
    using AbsAction::AbsAction;


    void OnExcute() override;
    void OnExcute(float) override { SendJoystickMove(direction, true); }
    void OnExit() override { SendJoystickEnd(); }

    int32_t direction = 1;
};

}  // namespace battle
