#pragma once

#include <cstdint>

#include "battle/damage/DamageEvents.h"
#include "battle/damage/DamageHeals.h"
#include "battle/damage/DamageUtils.h"
#include "battle/damage/HealthComponent.h"
#include "config/enums/BattleMode.h"
#include "core/ecs/EntitySystem.h"

namespace skills {
class BattleRandom;
class ModifierWorld;
}  // namespace skills

namespace battle {

class DamagePresentation;

// Resolves every hit of the battle, once per simulation step, for each entity
// with health in the world's order: it runs the entity's health regeneration,
// then pops its pending hits newest first while the entity lives, computes
// each with the final damage formula, corrects it with the target's
// damage-shaping modifiers and the boss rule, changes the health, applies the
// hit's on-hit modifiers, heals the attacker by its per-hit, per-kill and
// life-steal stats, shows the hit and raises the damage and death events.
// Hits still pending when the entity dies stay where they are, unresolved.
//
// The events belong to this battle's system and start empty: listeners of an
// earlier battle are never called.
class DamageCalculationSystem final : public core::ComponentProcessingSystem<DamageCalculationSystem, HealthComponent> {
public:
    // What the system works with; all of it must outlive the system.
    struct Services {
        // The battle's seeded draws.
        skills::BattleRandom& random;
        // The fighters' battle entities and skill characters, through which
        // on-hit modifiers and heals reach them.
        skills::ModifierWorld& modifierWorld;
        DamagePresentation& presentation;
    };

    // Reads the two display preferences (PlayerPrefsX, whose store must be
    // attached).
    DamageCalculationSystem(config::BattleMode battleMode, bool subscribeSimTime, Services services);

    using ComponentProcessingSystem::Process;
    void Process(core::Entity& entity, HealthComponent& health, float deltaTime);

    // The preference that hides the floating damage numbers; read again when
    // the player toggles it.
    void UpdateDisplayDamageText();
    // The preference that hides the be-hit effects and sounds of ordinary
    // and blocked hits.
    void UpdateDisplayDeathEffects();
    bool IsDisableDamageText() const { return isDisableDamageText; }
    bool IsDisableDeathEffects() const { return isDisableDeathEffects; }

    // An entity killed while it still had health: the death event is raised
    // and, for any entity but the hero, it is marked as killed normally.
    void OnEntityDeathNotBecauseOfZeroHealth(core::Entity& entity) { EntityDie(nullptr, &entity); }

    template <class Listener>
    auto ListenToEntityDeath(Listener&& listener) {
        return events.entityDeathEvent.Add(std::forward<Listener>(listener));
    }
    template <class Listener>
    auto ListenOnDealDamage(Listener&& listener) {
        return events.On_EntityDealDamage.Add(std::forward<Listener>(listener));
    }
    template <class Listener>
    void UnListenOnDealDamage(const Listener& listener) {
        events.On_EntityDealDamage.Remove(listener);
    }
    template <class Listener>
    auto ListenOnBeDealDamage(Listener&& listener) {
        return events.On_EntityBeDealDamage.Add(std::forward<Listener>(listener));
    }
    template <class Listener>
    void UnListenOnBeDealDamage(const Listener& listener) {
        events.On_EntityBeDealDamage.Remove(listener);
    }
    template <class Listener>
    auto ListenToEntityDeathByAttacker(Listener&& listener) {
        return events.onEntityDeathByAttacker.Add(std::forward<Listener>(listener));
    }
    template <class Listener>
    void UnListenToEntityDeathByAttacker(const Listener& listener) {
        events.onEntityDeathByAttacker.Remove(listener);
    }
    template <class Listener>
    auto ListenOnEnityTakeHpChange(Listener&& listener) {
        return events.onEntityTakeHpChange.Add(std::forward<Listener>(listener));
    }
    template <class Listener>
    void UnListenOnEntityTakeHpChange(const Listener& listener) {
        events.onEntityTakeHpChange.Remove(listener);
    }

    // The lists themselves, for listeners that subscribe and unsubscribe
    // directly.
    DamageEvents events;

    config::BattleMode BattleMode() const { return battleMode; }

private:
    void AutoRecoveryHp(core::Entity& entity, HealthComponent& health, float deltaTime);
    // The queued hits, last queued first, while the fighter lives.
    void ResolvePendingDamage(core::Entity& entity, HealthComponent& health);
    void Calculate(DamageInfo& hit, core::Entity* caster, core::Entity& target, HealthComponent& health);
    DamageData GenerateDamageData(const DamageInfo& hit, core::Entity* caster, const HealthComponent& health) const;
    void AdjustByTargetModifiers(DamageInfo& hit, DamageCalculateResult& result);
    void PostDamageCalculation(DamageInfo& hit, core::Entity* caster, core::Entity& target, HealthComponent& health);
    void OnCasterPostDamageCalculation(const DamageInfo& hit, core::Entity* caster);
    void OnAfterTakingHpChange(const DamageInfo& hit, core::Entity* caster, core::Entity& target,
                               HealthComponent& health, float change);
    void PlayHitEffects(const DamageInfo& hit);
    void SetHUDIndicator(const DamageInfo& hit, const HealthComponent& health);
    void EntityDie(core::Entity* attacker, core::Entity* defender);
    skills::Character* CharacterOf(int32_t entityId) const;

    config::BattleMode battleMode;
    Services services;
    DamageHeals heals;
    bool isDisableDamageText = false;
    bool isDisableDeathEffects = false;
};

}  // namespace battle
