/*
 * Carries out the effect of each challenge buff at the moment it is attached. Attack and defence
 * go through Apply with a share of the fighter's base stat, while berserk, bloodlust and sacrifice
 * write to the hero entity's components and skip one that is absent.
 */
#include "features/dailychallenge/battle/ChallengeModifiers.h"

#include <algorithm>

#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "core/ecs/EntityManager.h"
#include "skills/engine/modifiers/ModifierEntity.h"

namespace features {

namespace {

// The hero's attack up by a share of its base attack.
void RaiseAttack(core::Entity& hero, float share) {
    // The share is taken of the original attack, so buffs add up without compounding: from 100,
    // two shares of 0.2 give 120 and then 140, not 144.
    if (auto* attack = hero.GetComponent<battle::AttackComponent>())
        attack->SetCurAttackDamage(attack->CurAttackDamage() + attack->originalAttackDamage * share);
}

// The hero takes that share more damage: its damage reduction falls by the
// share of what it lets through at base.
void RaiseDamageTaken(core::Entity& hero, float share) {
    // With a base reduction of 0.2 the hero lets 0.8 through; a share of 0.25 lowers the reduction
    // by 0.2, so 1.0 gets through, a quarter more.
    if (auto* health = hero.GetComponent<battle::HealthComponent>())
        health->AddDamageReduction(-(1.0f - health->originalDamageReduction) * share);
}

}  // namespace

void ChallengeAttackModifier::OnAttach(skills::Character&) {
    Apply(Target().Stats().Base(skills::FighterStat::Attack) * Parameters().Bonus());
}

void ChallengeDefenseModifier::OnAttach(skills::Character&) {
    Apply(Target().Stats().Base(skills::FighterStat::Def) * Parameters().Bonus());
}

void ChallengeBerserkModifier::OnAttach(skills::Character&) {
    RaiseAttack(hero, info.AtkBonus());
    RaiseDamageTaken(hero, info.DmgReceiveBonus());
}

void ChallengeBloodlustModifier::OnAttach(skills::Character&) {
    if (auto* attack = hero.GetComponent<battle::AttackComponent>())
        attack->SetCurHpPerHit(attack->CurHpPerHit() + info.HpPerHitBonus());
    RaiseDamageTaken(hero, info.DmgReceiveBonus());
}

void ChallengeSacrificeModifier::OnAttach(skills::Character&) {
    RaiseAttack(hero, info.AtkBonus());
    if (auto* health = hero.GetComponent<battle::HealthComponent>()) {
        // From an original maximum of 1000, a reduction of 0.3 gives 700, 400 and 100; a fourth
        // would go below zero and stops at 1.
        health->SetMaxHealth(std::max(1.0f, health->MaxHealth() - health->originalMaxHealth * info.MaxHpReduction()));
        // Setting the health to itself clamps it to the new maximum, so this has to follow
        // SetMaxHealth.
        health->SetCurHealth(health->CurHealth());
    }
    fighter.RefreshHealthBar();
}

}  // namespace features
