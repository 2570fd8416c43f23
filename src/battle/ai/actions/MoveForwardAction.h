#pragma once

#include "battle/ai/actions/AbsAction.h"

namespace battle {

// Walks towards the target until it is within a range drawn once (the
// squares of `range` interpolated) or until a walking time drawn at each
// awake runs out; never wakes closer than minRange.
class MoveForwardAction : public AbsAction {
public:
    using AbsAction::AbsAction;

    // Its own tunables, beside those of its base.
    static const RecordTunables<ActionConfig, MoveForwardAction>& Fields();

    void MapValue(const ActionConfig& config) override;
    void OnChangeToAwake(bool cancelAnimation) override;
    bool IsEnable() const override;
    void OnExcute() override { moveTime = randomDuration; }
    void OnExcute(float deltaTime) override;
    void OnExit() override;
    bool IsExit() const override;
    bool AwakeCondition() override;

    virtual bool CheckMinRangeToEnable() const { return true; }
    virtual bool ExitCondition() const;
    virtual bool EnableCondition() const;

    bool changeDirectionOneTime = false;
    PairView range;
    PairView originalDuration;
    // Squared stop range, drawn once.
    float randomRange = 0.0f;
    float randomDuration = 0.0f;
    float moveTime = 0.0f;
    // Squared.
    float minRange = 0.2f;
    int32_t dir = 0;

protected:
    core::Entity* Target() const { return GetCurrentTarget(false); }
};

// Backs away from the target while it is within the drawn range.
class MoveBackwardAction final : public MoveForwardAction {
public:
    using MoveForwardAction::MoveForwardAction;

    static const RecordTunables<ActionConfig, MoveBackwardAction>& Fields();

    void MapValue(const ActionConfig& config) override;
    void OnExcute(float deltaTime) override;
    void OnExit() override;
    bool CheckMinRangeToEnable() const override { return false; }
    bool ExitCondition() const override;
    bool EnableCondition() const override;

    bool changeFaceDirection = true;
};

}  // namespace battle
