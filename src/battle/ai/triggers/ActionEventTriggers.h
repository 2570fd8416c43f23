#pragma once

#include "battle/ai/triggers/AbsTrigger.h"

// The triggers that answer the fighter's own actions: one exiting, entering
// its execute state, or running.
namespace battle {

// When the action actionId exits (not by interruption): pointDeduct, and
// with resetCooldown the own local cooldown ends no earlier than newCooldown
// from now.
class AfterActionTrigger final : public TunedTrigger<AfterActionTrigger> {
public:
    using TunedTrigger::TunedTrigger;
    static const RecordTunables<ActionTriggerConfig, AfterActionTrigger>& Fields();
    bool IsTrigger() override { return true; }
    void OnTrigger(float, float&) override {}

    float pointDeduct = 0.0f;
    int32_t actionId = 0;
    bool resetCooldown = false;
    float newCooldown = 0.0f;

protected:
    void Subscribe() override;
};

// When the action actionId enters its execute state: a rate draw, then
// pointDeduct.
class OnExcuteActionTrigger final : public TunedTrigger<OnExcuteActionTrigger> {
public:
    using TunedTrigger::TunedTrigger;
    static const RecordTunables<ActionTriggerConfig, OnExcuteActionTrigger>& Fields();
    bool IsTrigger() override { return true; }
    void OnTrigger(float, float&) override {}

    float rate = 0.0f;
    int32_t actionId = 0;
    float pointDeduct = 0.0f;

protected:
    void Subscribe() override;
};

// On every step the action actionId runs: a float draw from 0 to 100 at
// most rate, then pointDeduct.
class OnRunActionTrigger final : public TunedTrigger<OnRunActionTrigger> {
public:
    using TunedTrigger::TunedTrigger;
    static const RecordTunables<ActionTriggerConfig, OnRunActionTrigger>& Fields();
    bool IsTrigger() override { return true; }
    void OnTrigger(float, float&) override {}

    float rate = 0.0f;
    int32_t actionId = 0;
    float pointDeduct = 0.0f;

protected:
    void Subscribe() override;
};

// When another action of the fighter enters its execute state: fresh
// starting points for the own action.
class ResetPointTrigger final : public AbsTrigger {
public:
    using AbsTrigger::AbsTrigger;
    bool IsTrigger() override { return true; }
    void OnTrigger(float, float&) override {}

protected:
    void Subscribe() override;
};

}  // namespace battle
