/*
 * Implements the common base of the triggers: it keeps the links to the fighter's AI component,
 * the action and the record, and passes target, rate and point questions on to them. Subscriptions
 * made during Build are held here and dropped together.
 */
#include "battle/ai/triggers/AbsTrigger.h"

#include "battle/ai/AIBattleContext.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/config/ActionConfig.h"
#include "battle/damage/HealthComponent.h"
#include "core/ecs/Entity.h"
#include "skills/engine/BattleRandom.h"

namespace battle {

// Only addresses are stored, so all four arguments must outlive the trigger.
AbsTrigger::AbsTrigger(NewMonsterAIComponent& aiComponent, AbsAction& action, const ActionTriggerConfig& config,
                       const AIBattleServices& services)
    : aiComponent(&aiComponent), action(&action), config(&config), services(&services) {}

// Inside a destructor the call reaches this class's OnRemove, not an override; a derived class
// with more to release needs its own destructor.
AbsTrigger::~AbsTrigger() { OnRemove(); }

const RecordTunables<ActionTriggerConfig, AbsTrigger>& AbsTrigger::Fields() {
    static const auto fields = RecordTunables<ActionTriggerConfig, AbsTrigger>().Copy(
        "triggerLevel", &ActionTriggerConfig::triggerLevel, &AbsTrigger::triggerLevel);
    return fields;
}

void AbsTrigger::OnRemove() { subscriptions_.DropAll(); }

core::Entity& AbsTrigger::Self() const { return aiComponent->Self(); }

// A record that overrides its target is scored with its own group and tag lists; others use the
// component's common list.
const NewMonsterAIComponent::Targets& AbsTrigger::TargetList() const {
    const ActionConfig& record = action->GetConfig();
    return record.overrideTarget ? aiComponent->GetTargetList(record.group, record.tag) : aiComponent->GetTargetList();
}

bool AbsTrigger::OwnActionEnabled() const { return action->Enable(); }

bool AbsTrigger::RatePasses(float rate) const { return aiComponent->Context().RatePasses(rate); }

void AbsTrigger::ReducePoint(float value) const { action->ReducePoint(value); }

bool AbsTrigger::HealthPercent(const core::Entity& entity, float& percent) {
    const auto* health = entity.GetComponent<HealthComponent>();
    // Rules out a division by zero; on false, percent keeps its old value. Health 30 of 120 gives
    // 25.
    if (health == nullptr || health->MaxHealth() <= 0.0f) return false;
    percent = health->CurHealth() / health->MaxHealth() * 100.0f;
    return true;
}

float AbsTrigger::OwnMaxHealth() const {
    const auto* health = Self().GetComponent<HealthComponent>();
    return health == nullptr ? 0.0f : health->MaxHealth();
}

}  // namespace battle
