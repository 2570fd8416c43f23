#pragma once

#include "battle/ai/AISubscriptions.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/config/RecordTunables.h"
#include "platform/memory/RecycledFamily.h"

namespace core {
class Entity;
}

namespace battle {

class NewMonsterAIComponent;
struct ConditionConfig;

// A yes-or-no test of an AI action: its awake conditions decide, with the
// points, whether it may be chosen; its exit conditions end it. Two phases:
// the constructor stores the owners and the record, Build() (called by the
// action right after) copies the record's tunables (MapValue, virtual) and
// runs the class's own set-up (SetUp, virtual: its subscriptions and first
// draws). The
// subscriptions last until the fighter's AI is removed (DropSubscriptions)
// or the condition goes. A fighter's conditions take the memory of ended
// fighters' ones.
class AbsCondition : public platform::memory::RecycledFamily {
public:
    AbsCondition(AbsAction& absAction, NewMonsterAIComponent& newMonsterAiComponent, const ConditionConfig& config)
        : absAction(&absAction), newMonsterAiComponent(&newMonsterAiComponent), conditionConfig(&config) {}
    AbsCondition(const AbsCondition&) = delete;
    AbsCondition& operator=(const AbsCondition&) = delete;
    virtual ~AbsCondition() = default;

    // The second phase of construction.
    void Build() {
        MapValue(*conditionConfig);
        SetUp();
    }
    // Takes back every subscription; again later does nothing.
    void DropSubscriptions() { subscriptions.DropAll(); }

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
    virtual void SetUp() {}

    core::Entity& Self() const;
    // The action's current target; none when it has none.
    core::Entity* Target() const { return absAction->GetCurrentTarget(false); }
    // The answer t, negated when reversed.
    static bool Reversed(bool t, bool reverse) { return t != reverse; }

    AISubscriptions subscriptions;
    AbsAction* absAction;
    NewMonsterAIComponent* newMonsterAiComponent;
    // The record (its type shares the name the record field would have).
    const ConditionConfig* conditionConfig;
};

// A condition class whose own tunables are its Fields() list: MapValue
// copies the base's and then those.
template <typename Derived>
class TunedCondition : public AbsCondition {
public:
    using AbsCondition::AbsCondition;
    void MapValue(const ConditionConfig& config) override {
        AbsCondition::MapValue(config);
        Derived::Fields().Apply(config, static_cast<Derived&>(*this));
    }
    void OnChangeToAwake() override {}
    void OnExcute() override {}
    void OnExcuteAction(float) override {}
    void OnExcuteOutOfAction(float) override {}
    void OnExitAction() override {}
};

// The Fields() of a class with no tunables of its own.
template <typename Condition>
const RecordTunables<ConditionConfig, Condition>& NoTunables() {
    static const auto fields = RecordTunables<ConditionConfig, Condition>();
    return fields;
}

}  // namespace battle
