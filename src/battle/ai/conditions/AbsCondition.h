#pragma once

#include "battle/ai/config/RecordTunables.h"

namespace battle {

class AbsAction;
class NewMonsterAIComponent;
struct ConditionConfig;

// A yes-or-no test of an AI action: its awake conditions decide, with the
// points, whether it may be chosen; its exit conditions end it. Two phases:
// the constructor stores the owners and the record, Build() (called by the
// action right after) copies the record's tunables (MapValue, virtual) and
// lets the class subscribe to what it watches.
class AbsCondition {
public:
    AbsCondition(AbsAction& absAction, NewMonsterAIComponent& newMonsterAiComponent, const ConditionConfig& config)
        : absAction(&absAction), newMonsterAiComponent(&newMonsterAiComponent), conditionConfig(&config) {}
    AbsCondition(const AbsCondition&) = delete;
    AbsCondition& operator=(const AbsCondition&) = delete;
    virtual ~AbsCondition() = default;

    // The second phase of construction.
    void Build() { MapValue(*conditionConfig); }

    virtual void MapValue(const ConditionConfig& config) { Fields().Apply(config, *this); }
    virtual void OnChangeToAwake() = 0;
    virtual void OnExcute() = 0;
    virtual void OnExcuteAction(float deltaTime) = 0;
    virtual void OnExcuteOutOfAction(float deltaTime) = 0;
    virtual void OnExitAction() = 0;
    virtual bool IsMeetCondition() = 0;

    // The base's tunables, by record field.
    static const RecordTunables<ConditionConfig, AbsCondition>& Fields();

    bool require = true;
    bool enable = true;
    bool resetPoint = false;

protected:
    AbsAction* absAction;
    NewMonsterAIComponent* newMonsterAiComponent;
    // The record (its type shares the name the record field would have).
    const ConditionConfig* conditionConfig;
};

}  // namespace battle
