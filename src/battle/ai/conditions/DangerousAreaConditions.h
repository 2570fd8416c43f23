#pragma once

#include "battle/ai/conditions/AbsCondition.h"
#include "battle/ai/conditions/DangerousArea.h"

// The conditions on the areas the target's big skills will hit. Each keeps
// its own areas, aged while it is evaluated as an awake condition.
namespace battle {

template <typename Derived>
class DangerousAreaCondition : public TunedCondition<Derived> {
public:
    DangerousAreaCondition(AbsAction& action, NewMonsterAIComponent& ai, const ConditionConfig& config)
        : TunedCondition<Derived>(action, ai, config), dangerousArea(action, ai, this->subscriptions) {}

    void OnExcuteOutOfAction(float deltaTime) override { dangerousArea.Update(deltaTime); }
    const DangerousArea& Areas() const { return dangerousArea; }

protected:
    DangerousArea dangerousArea;
};

// Some area reaches along x at least as far from the fighter as its target.
class DangerousAreaBeforeCondition final : public DangerousAreaCondition<DangerousAreaBeforeCondition> {
public:
    using DangerousAreaCondition::DangerousAreaCondition;
    static const RecordTunables<ConditionConfig, DangerousAreaBeforeCondition>& Fields();
    bool IsMeetCondition() override { return Reversed(dangerousArea.HasDangerousAreaBefore(), reverse); }

    bool reverse = false;
};

// The fighter stands in some area.
class InDangerousAreaCondition final : public DangerousAreaCondition<InDangerousAreaCondition> {
public:
    using DangerousAreaCondition::DangerousAreaCondition;
    static const RecordTunables<ConditionConfig, InDangerousAreaCondition>& Fields();
    bool IsMeetCondition() override { return Reversed(dangerousArea.IsInDangerousArea(), reverse); }

    bool reverse = false;
};

// Every area has run out since the action woke or the last area came.
class FinishAllDanagerousAreaCondition final : public DangerousAreaCondition<FinishAllDanagerousAreaCondition> {
public:
    FinishAllDanagerousAreaCondition(AbsAction& action, NewMonsterAIComponent& ai, const ConditionConfig& config);
    static const RecordTunables<ConditionConfig, FinishAllDanagerousAreaCondition>& Fields();
    void OnChangeToAwake() override { flag = false; }
    bool IsMeetCondition() override { return flag; }

    bool flag = false;
};

}  // namespace battle
