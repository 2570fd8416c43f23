#pragma once

#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/config/FloatPair.h"

namespace battle {

// An empty action that can be entered directly; ends by its conditions.
class InteruptAction : public AbsAction {
public:
    using AbsAction::AbsAction;

    void OnExcute() override {}
    void OnExcute(float) override {}
    // Points to 0 and awake, the animation cancelled.
    void Enter();
};

// Stands facing the target for originalDuration's high end, unless a
// ranger; ends early once the target comes within noTargetInRangeX.
class VulnerableAction final : public InteruptAction {
public:
    static constexpr int32_t kRangerHeroGroup = 3;

    using InteruptAction::InteruptAction;
    static const RecordTunables<ActionConfig, VulnerableAction>& Fields();

    void MapValue(const ActionConfig& config) override;
    void OnChangeToAwake(bool cancelAnimation) override;
    bool IsEnable() const override;
    void OnExcute() override;
    void OnExcute(float deltaTime) override { vulnerableTime -= deltaTime; }
    void OnExit() override {}
    bool IsExit() const override;
    bool AwakeCondition() override;

    float rate = 100.0f;
    float noTargetInRangeX = 0.0f;
    PairView originalDuration = kUnitPair;
    float VulnerableTime() const { return vulnerableTime; }

private:
    bool TargetInNoTargetRange() const;

    float vulnerableTime = 0.0f;
};

// Stuns its own fighter for a tenth-step draw of originalDuration and ends
// after the same time.
class StunAction final : public AbsAction {
public:
    static constexpr float kAnimTransitionTime = 0.3f;

    using AbsAction::AbsAction;
    static const RecordTunables<ActionConfig, StunAction>& Fields();

    void MapValue(const ActionConfig& config) override;
    void OnChangeToAwake(bool cancelAnimation) override;
    void OnExcute() override;
    void OnExcute(float deltaTime) override { time -= deltaTime; }
    void OnExit() override { time = 0.0f; }
    bool IsExit() const override { return time <= 0.0f; }
    void ResetTime() { time = randomDuration; }

    bool playFx = false;
    PairView originalDuration = kUnitPair;
    float RandomDuration() const { return randomDuration; }

private:
    float time = 0.0f;
    float randomDuration = 0.0f;
};

// Waits for originalDuration's high end.
class ImmunityAction final : public AbsAction {
public:
    using AbsAction::AbsAction;
    static const RecordTunables<ActionConfig, ImmunityAction>& Fields();

    void MapValue(const ActionConfig& config) override;
    void OnExcute() override {}
    void OnExcute(float deltaTime) override { time += deltaTime; }
    void OnExit() override { time = 0.0f; }
    bool IsExit() const override;

    PairView originalDuration = kUnitPair;

private:
    float time = 0.0f;
};

}  // namespace battle
