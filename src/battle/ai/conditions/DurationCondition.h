#pragma once

#include "battle/ai/conditions/AbsCondition.h"
#include "battle/ai/config/FloatPair.h"

namespace battle {

// Holds once the action has run for a time drawn at each awake from
// originalDuration (a tenth-step draw); as an exit condition it ends the
// action after that time.
class DurationCondition final : public TunedCondition<DurationCondition> {
public:
    using TunedCondition::TunedCondition;

    void OnChangeToAwake() override;
    void OnExcuteAction(float deltaTime) override { randomDuration -= deltaTime; }
    bool IsMeetCondition() override { return randomDuration <= 0.0f; }

    static const RecordTunables<ConditionConfig, DurationCondition>& Fields();

    PairView originalDuration = kUnitPair;
    float RandomDuration() const { return randomDuration; }

private:
    float randomDuration = 0.0f;
};

}  // namespace battle
