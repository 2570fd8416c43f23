#pragma once

#include <cstdint>

#include "battle/ai/actions/AbsAction.h"

namespace battle {

// Glides towards the target while sinking to the height of its head: the
// fighter is displaced at its run speed along x (not at all once within
// randomRange of the target) and by verticalSpeed down while above the head.
class MoveForwardDownAction final : public AbsAction {
public:
    using AbsAction::AbsAction;

    static const RecordTunables<ActionConfig, MoveForwardDownAction>& Fields();

    void MapValue(const ActionConfig& config) override;
    void OnExcute() override;
    void OnExcute(float deltaTime) override;

    float verticalSpeed = 0.0f;
    bool changeDirectionOneTime = false;
    PairView rangeX = kUnitPair;
    // No record field carries it.
    float offsetPositionTargetHead = 0.0f;
    int32_t dir = 0;
    // A plain distance along x, drawn once when the action is built.
    float randomRange = 0.0f;
};

// Glides away from the target's side while climbing back to the height the
// fighter spawned at; the direction is kept from the start.
class MoveForwardUpAction final : public AbsAction {
public:
    using AbsAction::AbsAction;

    static const RecordTunables<ActionConfig, MoveForwardUpAction>& Fields();

    void MapValue(const ActionConfig& config) override;
    void OnExcute() override;
    void OnExcute(float deltaTime) override;

    float verticalSpeed = 0.0f;
    int32_t dir = 0;
};

}  // namespace battle
