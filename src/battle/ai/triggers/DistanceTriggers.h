#pragma once

#include "battle/ai/triggers/AbsTrigger.h"

// The triggers that lower their action's points per second while a distance
// or position test on the target holds, and the once-per-step approach test.
namespace battle {

// While some fighter of the target list is within range (on x alone with
// ignoreY); no current target is needed.
class CloserThanRangeTrigger final : public PerSecondTrigger<CloserThanRangeTrigger> {
public:
    using PerSecondTrigger::PerSecondTrigger;
    static const RecordTunables<ActionTriggerConfig, CloserThanRangeTrigger>& Fields();
    bool IsTrigger() override;
    float range = 0.0f;
    bool ignoreY = false;
};

// While the target is out of range, or, with ignoreY, some fighter of the
// target list is out of range on x.
class FutherThanRangeTriger final : public PerSecondTrigger<FutherThanRangeTriger> {
public:
    using PerSecondTrigger::PerSecondTrigger;
    static const RecordTunables<ActionTriggerConfig, FutherThanRangeTriger>& Fields();
    bool IsTrigger() override;
    float range = 0.0f;
    bool ignoreY = false;
};

// While the target is within rangeX on x.
class CloserThanRangeXTrigger final : public PerSecondTrigger<CloserThanRangeXTrigger> {
public:
    CloserThanRangeXTrigger(NewMonsterAIComponent& aiComponent, AbsAction& action, const ActionTriggerConfig& config,
                            const AIBattleServices& services)
        : PerSecondTrigger(aiComponent, action, config, services, GapXTest{}) {}
    static const RecordTunables<ActionTriggerConfig, CloserThanRangeXTrigger>& Fields();
    bool IsTrigger() override;
    float rangeX = 0.0f;
};

// While the target is beyond rangeX on x, and while there is no target.
class FutherThanRangeXTrigger final : public PerSecondTrigger<FutherThanRangeXTrigger> {
public:
    FutherThanRangeXTrigger(NewMonsterAIComponent& aiComponent, AbsAction& action, const ActionTriggerConfig& config,
                            const AIBattleServices& services)
        : PerSecondTrigger(aiComponent, action, config, services, GapXTest{}) {}
    static const RecordTunables<ActionTriggerConfig, FutherThanRangeXTrigger>& Fields();
    bool IsTrigger() override;
    float rangeX = 0.0f;
};

// While the target is within rangeX on x but out of range.
class CloserThanRangeXButOutOfRangeTrigger final : public PerSecondTrigger<CloserThanRangeXButOutOfRangeTrigger> {
public:
    using PerSecondTrigger::PerSecondTrigger;
    static const RecordTunables<ActionTriggerConfig, CloserThanRangeXButOutOfRangeTrigger>& Fields();
    bool IsTrigger() override;
    float range = 0.0f;
    float rangeX = 0.0f;
};

// While the target is at least as high as the fighter's head and within
// rangeX on x.
class TargetOnAirTrigger final : public PerSecondTrigger<TargetOnAirTrigger> {
public:
    using PerSecondTrigger::PerSecondTrigger;
    static const RecordTunables<ActionTriggerConfig, TargetOnAirTrigger>& Fields();
    bool IsTrigger() override;
    float rangeX = 0.0f;
};

// While the target holds the attack button in one of its attack clips. A
// target without clips holds no attack.
class TargetHoldAttackTrigger final : public PerSecondTrigger<TargetHoldAttackTrigger> {
public:
    using PerSecondTrigger::PerSecondTrigger;
    static const RecordTunables<ActionTriggerConfig, TargetHoldAttackTrigger>& Fields();
    bool IsTrigger() override;
};

// Once per evaluation while the target is within range: a guarded
// deduction of pointDeduct.
class TargetApproachedTrigger final : public TunedTrigger<TargetApproachedTrigger> {
public:
    using TunedTrigger::TunedTrigger;
    static const RecordTunables<ActionTriggerConfig, TargetApproachedTrigger>& Fields();
    bool IsTrigger() override;
    void OnTrigger(float deltaTime, float& point) override { ReducePoint(pointDeduct); }

    float range = 0.0f;
    float pointDeduct = 0.0f;
};

}  // namespace battle
