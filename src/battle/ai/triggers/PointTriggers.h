#pragma once

#include "battle/ai/triggers/AbsTrigger.h"

// The triggers that need no distance or event: a steady fall, forcing the
// points to 0, and a one-time subtraction.
namespace battle {

// Always: pointPerSeconds per second.
class DeductOverTimeTrigger final : public TunedTrigger<DeductOverTimeTrigger> {
public:
    using TunedTrigger::TunedTrigger;
    static const RecordTunables<ActionTriggerConfig, DeductOverTimeTrigger>& Fields();
    bool IsTrigger() override { return true; }
    void OnTrigger(float deltaTime, float& point) override { point -= pointPerSeconds * deltaTime; }

    float pointPerSeconds = 0.0f;
};

// Without a target: the points become 0.
class NoTargetTrigger final : public AbsTrigger {
public:
    using AbsTrigger::AbsTrigger;
    bool IsTrigger() override { return Target() == nullptr; }
    void OnTrigger(float, float& point) override { point = 0.0f; }
};

// Always: the points become 0.
class AlwaysTrueTrigger final : public AbsTrigger {
public:
    using AbsTrigger::AbsTrigger;
    bool IsTrigger() override { return true; }
    void OnTrigger(float, float& point) override { point = 0.0f; }
};

// Once in its life: pointDeduct off the points whatever they are, with an
// error line naming the action kind and the new points.
class OneTimeTrigger final : public TunedTrigger<OneTimeTrigger> {
public:
    using TunedTrigger::TunedTrigger;
    static const RecordTunables<ActionTriggerConfig, OneTimeTrigger>& Fields();
    bool IsTrigger() override { return !hasExcute; }
    void OnTrigger(float deltaTime, float& point) override;

    float pointDeduct = 0.0f;

private:
    bool hasExcute = false;
};

}  // namespace battle
