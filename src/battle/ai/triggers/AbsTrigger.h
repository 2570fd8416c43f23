#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/ai/config/AIEnums.h"
#include "battle/ai/config/ActionTriggerConfig.h"
#include "battle/ai/config/RecordTunables.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/AIBattleServices.h"
#include "battle/ai/AISubscriptions.h"
#include "platform/memory/RecycledFamily.h"

namespace core {
class Entity;
}

namespace battle {

class NewMonsterAIComponent;

// What lowers one action's points. The AI system polls IsTrigger once per
// step and, when the trigger's level lets it through, calls OnTrigger with
// the action's points; event triggers act in their event's callback instead.
//
// Two phases: the constructor keeps its arguments; Build() copies the
// record's tunables (MapValue) and subscribes to the trigger's events. Every
// subscription is kept as a handle and taken back by OnRemove (or when the
// trigger goes), so the event lists must outlive the trigger. Triggers are
// made by the dozen at each spawn: their memory is recycled.
class AbsTrigger : public platform::memory::RecycledFamily {
public:
    AbsTrigger(NewMonsterAIComponent& aiComponent, AbsAction& action, const ActionTriggerConfig& config,
               const AIBattleServices& services);
    AbsTrigger(const AbsTrigger&) = delete;
    AbsTrigger& operator=(const AbsTrigger&) = delete;
    virtual ~AbsTrigger();

    void Build() {
        MapValue();
        Subscribe();
    }

    virtual void MapValue() { Fields().Apply(*config, *this); }
    virtual bool IsTrigger() = 0;
    virtual void OnTrigger(float deltaTime, float& point) = 0;
    // Takes back every subscription; again later does nothing.
    virtual void OnRemove();

    // The base's tunables, by record field.
    static const RecordTunables<ActionTriggerConfig, AbsTrigger>& Fields();

    const ActionTriggerConfig& GetConfig() const { return *config; }
    AbsAction& GetAction() const { return *action; }

    AITriggerLevel triggerLevel = AITriggerLevel::DEFAULT;

    // Whether IsTrigger only tests the gap on x to the action's target: once
    // a decision keeps that target (AbsAction::TargetIsDecisionsDefault), the
    // test has no effect, so the decision may ask the level first.
    bool TestsOnlyGapXToTarget() const { return testsOnlyGapXToTarget_; }

protected:
    // For the kinds whose IsTrigger is such a test.
    struct GapXTest {};
    AbsTrigger(NewMonsterAIComponent& aiComponent, AbsAction& action, const ActionTriggerConfig& config,
               const AIBattleServices& services, GapXTest)
        : AbsTrigger(aiComponent, action, config, services) {
        testsOnlyGapXToTarget_ = true;
    }

    virtual void Subscribe() {}

    // Subscribes the callback to the list; OnRemove takes it back.
    template <typename List, typename Callback>
    void Listen(List& list, Callback&& callback) {
        subscriptions_.Listen(list, std::forward<Callback>(callback));
    }
    // For subscriptions whose list may go before the trigger.
    void KeepUnsubscribe(std::function<void()> unsubscribe) { subscriptions_.Keep(std::move(unsubscribe)); }

    core::Entity& Self() const;
    // The action's current target; none when it has none.
    core::Entity* Target() const { return action->GetCurrentTarget(false); }
    // The fighters the action scores as targets, in score order.
    const NewMonsterAIComponent::Targets& TargetList() const;
    // Whether the own action may act now.
    bool OwnActionEnabled() const;
    // A rate draw: an integer battle draw from 0 to 99 passes when rate is
    // at least the draw.
    bool RatePasses(float rate) const;
    // Guarded deduction: only while the action's points are above 0.
    void ReducePoint(float value) const;
    // Current health over maximum health in percent; none without health.
    static bool HealthPercent(const core::Entity& entity, float& percent);
    // Maximum health of the own fighter; 0 without health.
    float OwnMaxHealth() const;

    NewMonsterAIComponent* aiComponent;
    AbsAction* action;
    const ActionTriggerConfig* config;
    const AIBattleServices* services;

private:
    AISubscriptions subscriptions_;
    bool testsOnlyGapXToTarget_ = false;
};

// A trigger class whose tunables are its Fields() list (which includes the
// base's): MapValue copies them.
template <typename Derived>
class TunedTrigger : public AbsTrigger {
public:
    using AbsTrigger::AbsTrigger;
    void MapValue() override { Derived::Fields().Apply(*config, static_cast<Derived&>(*this)); }
};

// A trigger that lowers the points by pointPerSeconds per second while its
// test holds.
template <typename Derived>
class PerSecondTrigger : public TunedTrigger<Derived> {
public:
    using TunedTrigger<Derived>::TunedTrigger;
    void OnTrigger(float deltaTime, float& point) override { point -= pointPerSeconds * deltaTime; }

    float pointPerSeconds = 0.0f;
};

// A trigger that acts in its events' callbacks, never in an evaluation.
template <typename Derived>
class EventTrigger : public TunedTrigger<Derived> {
public:
    using TunedTrigger<Derived>::TunedTrigger;
    void OnTrigger(float, float&) override {}
};

}  // namespace battle
