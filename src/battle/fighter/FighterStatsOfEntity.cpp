#include "battle/fighter/FighterStatsOfEntity.h"

#include <algorithm>
#include <optional>

#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/movement/MovementComponent.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"

namespace battle {

namespace {

using skills::FighterStat;

// Where a stat is kept: in the health component, in the attack component, in
// the movement, or among the weights kept beside them.
enum class StatHome { Health, Attack, Movement, Weight };

struct StatPlace {
    StatHome home;
    HealthComponent::Stat health = HealthComponent::Stat::MaxHealth;
    AttackComponent::Stat attack = AttackComponent::Stat::AttackDamage;
};

StatPlace PlaceOf(FighterStat stat) {
    switch (stat) {
        case FighterStat::Attack:
            return {StatHome::Attack, {}, AttackComponent::Stat::AttackDamage};
        case FighterStat::CritChance:
            return {StatHome::Attack, {}, AttackComponent::Stat::CritChance};
        case FighterStat::SkillCritChance:
            return {StatHome::Attack, {}, AttackComponent::Stat::SkillCritChance};
        case FighterStat::CritDamageMultiplier:
            return {StatHome::Attack, {}, AttackComponent::Stat::CritDamageMul};
        case FighterStat::SkillDamage:
            return {StatHome::Attack, {}, AttackComponent::Stat::SkillDamage};
        case FighterStat::Def:
            return {StatHome::Health, HealthComponent::Stat::Def};
        case FighterStat::MagicResist:
            return {StatHome::Health, HealthComponent::Stat::MagicResist};
        case FighterStat::MaxHealth:
            return {StatHome::Health, HealthComponent::Stat::MaxHealth};
        case FighterStat::DodgeChance:
            return {StatHome::Health, HealthComponent::Stat::DodgeChance};
        case FighterStat::MagicDamageBarrier:
            return {StatHome::Health, HealthComponent::Stat::MagicDamageBarrier};
        case FighterStat::DamageReduction:
            return {StatHome::Health, HealthComponent::Stat::DamageReduction};
        case FighterStat::RunSpeed:
            return {StatHome::Movement};
        case FighterStat::KnockbackWeight:
        case FighterStat::KnockdownWeight:
            return {StatHome::Weight};
    }
    return {StatHome::Weight};
}

float CurrentOfHealth(const HealthComponent& health, FighterStat stat) {
    switch (stat) {
        case FighterStat::Def:
            return health.CurDef();
        case FighterStat::MagicResist:
            return health.CurMagicResist();
        case FighterStat::MaxHealth:
            return health.MaxHealth();
        case FighterStat::DodgeChance:
            return health.DodgeChance();
        case FighterStat::MagicDamageBarrier:
            return health.CurMagicDamageBarrier();
        default:
            return health.CurDamageReduction();
    }
}

float BaseOfHealth(const HealthComponent& health, FighterStat stat) {
    switch (stat) {
        case FighterStat::Def:
            return health.originalDef;
        case FighterStat::MagicResist:
            return health.originalMagicResist;
        case FighterStat::MaxHealth:
            return health.originalMaxHealth;
        case FighterStat::DodgeChance:
            return health.originalDodgeChance;
        case FighterStat::MagicDamageBarrier:
            return health.originalMagicDamageBarrier;
        default:
            return health.originalDamageReduction;
    }
}

float CurrentOfAttack(const AttackComponent& attack, FighterStat stat) {
    switch (stat) {
        case FighterStat::CritChance:
            return attack.CurCritChance();
        case FighterStat::SkillCritChance:
            return attack.CurSkillCritChance();
        case FighterStat::CritDamageMultiplier:
            return attack.CurCritDamageMul();
        case FighterStat::SkillDamage:
            return attack.CurSkillDamage();
        default:
            return attack.CurAttackDamage();
    }
}

float BaseOfAttack(const AttackComponent& attack, FighterStat stat) {
    switch (stat) {
        case FighterStat::CritChance:
            return attack.originalCritChance;
        case FighterStat::SkillCritChance:
            return attack.originalSkillCritChance;
        case FighterStat::CritDamageMultiplier:
            return attack.originalCritDamageMul;
        case FighterStat::SkillDamage:
            return attack.originalSkillDamage;
        default:
            return attack.originalAttackDamage;
    }
}

}  // namespace

FighterStatsOfEntity::FighterStatsOfEntity(core::EntityWorld& world, int32_t entityId)
    : world(world), entityId(entityId) {}

HealthComponent* FighterStatsOfEntity::Health() const {
    core::Entity* entity = world.GetEntity(entityId);
    return entity != nullptr ? entity->GetComponent<HealthComponent>() : nullptr;
}

AttackComponent* FighterStatsOfEntity::Attack() const {
    core::Entity* entity = world.GetEntity(entityId);
    return entity != nullptr ? entity->GetComponent<AttackComponent>() : nullptr;
}

MovementComponent* FighterStatsOfEntity::Movement() const {
    core::Entity* entity = world.GetEntity(entityId);
    return entity != nullptr ? entity->GetComponent<MovementComponent>() : nullptr;
}

float FighterStatsOfEntity::BaseWeight(FighterStat stat) const {
    const HealthComponent* health = Health();
    if (health == nullptr) return 0.0f;
    const config::EntityAbilities& abilities = health->StatConfig();
    return static_cast<float>(stat == FighterStat::KnockbackWeight ? abilities.KnockbackWeight
                                                                   : abilities.KnockdownWeight);
}

float FighterStatsOfEntity::Current(FighterStat stat) const {
    switch (PlaceOf(stat).home) {
        case StatHome::Health: {
            const HealthComponent* health = Health();
            return health != nullptr ? CurrentOfHealth(*health, stat) : 0.0f;
        }
        case StatHome::Attack: {
            const AttackComponent* attack = Attack();
            return attack != nullptr ? CurrentOfAttack(*attack, stat) : 0.0f;
        }
        case StatHome::Movement: {
            const MovementComponent* movement = Movement();
            return movement != nullptr ? movement->RunSpeed() : 0.0f;
        }
        case StatHome::Weight:
            return weights.Apply(stat == FighterStat::KnockbackWeight ? Weight::Knockback : Weight::Knockdown,
                                 BaseWeight(stat));
    }
    return 0.0f;
}

float FighterStatsOfEntity::Base(FighterStat stat) const {
    switch (PlaceOf(stat).home) {
        case StatHome::Health: {
            const HealthComponent* health = Health();
            return health != nullptr ? BaseOfHealth(*health, stat) : 0.0f;
        }
        case StatHome::Attack: {
            const AttackComponent* attack = Attack();
            return attack != nullptr ? BaseOfAttack(*attack, stat) : 0.0f;
        }
        case StatHome::Movement: {
            const MovementComponent* movement = Movement();
            return movement != nullptr ? movement->OriginalRunSpeed() : 0.0f;
        }
        case StatHome::Weight:
            return BaseWeight(stat);
    }
    return 0.0f;
}

skills::StatChangeId FighterStatsOfEntity::AddChange(FighterStat stat, float amount) {
    const StatPlace place = PlaceOf(stat);
    std::optional<StatChangeHandle> handle;
    switch (place.home) {
        case StatHome::Health:
            if (HealthComponent* health = Health()) handle = health->AddChange(place.health, amount);
            break;
        case StatHome::Attack:
            if (AttackComponent* attack = Attack()) handle = attack->AddChange(place.attack, amount);
            break;
        case StatHome::Movement:
            if (MovementComponent* movement = Movement()) handle = movement->AddRunSpeedModifier(amount).id;
            break;
        case StatHome::Weight:
            handle = weights.Add(stat == FighterStat::KnockbackWeight ? Weight::Knockback : Weight::Knockdown, amount);
            break;
    }
    // A change the fighter has nowhere to keep still gets an id, which
    // removes nothing.
    changes.push_back(Change{++lastId, stat, handle});
    return lastId;
}

bool FighterStatsOfEntity::RemoveChange(skills::StatChangeId id) {
    const auto found = std::find_if(changes.begin(), changes.end(), [id](const Change& c) { return c.id == id; });
    if (found == changes.end()) return false;
    const Change change = *found;
    changes.erase(found);
    if (!change.handle) return true;
    const StatChangeHandle handle = *change.handle;
    switch (PlaceOf(change.stat).home) {
        case StatHome::Health:
            if (HealthComponent* health = Health()) health->RemoveChange(handle);
            break;
        case StatHome::Attack:
            if (AttackComponent* attack = Attack()) attack->RemoveChange(handle);
            break;
        case StatHome::Movement:
            if (MovementComponent* movement = Movement()) movement->RemoveRunSpeedModifier(handle);
            break;
        case StatHome::Weight:
            weights.Remove(handle);
            break;
    }
    return true;
}

}  // namespace battle
