/*
 * Reads and changes a fighter's stats by routing each one to the component that keeps it. Two
 * tables map stats to the health and attack components; the run speed goes to the movement
 * component, and whatever remains is treated as a knockback or knockdown weight, whose changes are
 * kept here. AddChange records the stat and the holder's handle under an id of its own, and
 * RemoveChange uses that record to reach the same holder again. The tests for a stat's home run in
 * the same order in each method, and they have to agree for a change to be undone where it was
 * made.
 */
#include "battle/fighter/FighterStatsOfEntity.h"

#include <algorithm>
#include <array>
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

// A stat the health component keeps: the component's stat, its reading with
// the changes in force, and its base.
struct HealthStatRow {
    // The member pointers let one piece of code serve every row: current is called on the
    // component and base is read from it as a plain field. A row's kept, current and base must
    // name the same stat, or changes would be added to one stat and read from another.
    FighterStat stat;
    HealthComponent::Stat kept;
    float (HealthComponent::*current)() const;
    float HealthComponent::*base;
};

// A stat belongs in one table at most. This one is searched first, so a stat listed in both would
// never reach the attack component.
constexpr std::array kHealthStats{
    HealthStatRow{FighterStat::Def, HealthComponent::Stat::Def, &HealthComponent::CurDef, &HealthComponent::originalDef},
    HealthStatRow{FighterStat::MagicResist, HealthComponent::Stat::MagicResist, &HealthComponent::CurMagicResist,
                  &HealthComponent::originalMagicResist},
    HealthStatRow{FighterStat::MaxHealth, HealthComponent::Stat::MaxHealth, &HealthComponent::MaxHealth,
                  &HealthComponent::originalMaxHealth},
    HealthStatRow{FighterStat::DodgeChance, HealthComponent::Stat::DodgeChance, &HealthComponent::DodgeChance,
                  &HealthComponent::originalDodgeChance},
    HealthStatRow{FighterStat::MagicDamageBarrier, HealthComponent::Stat::MagicDamageBarrier,
                  &HealthComponent::CurMagicDamageBarrier, &HealthComponent::originalMagicDamageBarrier},
    HealthStatRow{FighterStat::DamageReduction, HealthComponent::Stat::DamageReduction,
                  &HealthComponent::CurDamageReduction, &HealthComponent::originalDamageReduction},
};

// The same for the attack component.
struct AttackStatRow {
    FighterStat stat;
    AttackComponent::Stat kept;
    float (AttackComponent::*current)() const;
    float AttackComponent::*base;
};

constexpr std::array kAttackStats{
    AttackStatRow{FighterStat::Attack, AttackComponent::Stat::AttackDamage, &AttackComponent::CurAttackDamage,
                  &AttackComponent::originalAttackDamage},
    AttackStatRow{FighterStat::CritChance, AttackComponent::Stat::CritChance, &AttackComponent::CurCritChance,
                  &AttackComponent::originalCritChance},
    AttackStatRow{FighterStat::SkillCritChance, AttackComponent::Stat::SkillCritChance,
                  &AttackComponent::CurSkillCritChance, &AttackComponent::originalSkillCritChance},
    AttackStatRow{FighterStat::CritDamageMultiplier, AttackComponent::Stat::CritDamageMul,
                  &AttackComponent::CurCritDamageMul, &AttackComponent::originalCritDamageMul},
    AttackStatRow{FighterStat::SkillDamage, AttackComponent::Stat::SkillDamage, &AttackComponent::CurSkillDamage,
                  &AttackComponent::originalSkillDamage},
};

// Null means that this component does not keep the stat, and the caller goes on to the next
// possible home. The tables are short enough for a plain scan.
template <class Row, std::size_t N>
const Row* KeptStatRow(const std::array<Row, N>& rows, FighterStat stat) {
    for (const Row& row : rows) {
        if (row.stat == stat) return &row;
    }
    return nullptr;
}

}  // namespace

FighterStatsOfEntity::FighterStatsOfEntity(core::EntityWorld& world, int32_t entityId)
    : world(world), entityId(entityId) {}

// Null stands for both a fighter that has left and one without the component. The pointer is
// looked up for each use and not stored, and the same holds for the two lookups below.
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

// Every stat other than KnockbackWeight maps to Knockdown, so callers must first rule out the
// table stats and the run speed.
FighterStatsOfEntity::Weight FighterStatsOfEntity::WeightOf(FighterStat stat) {
    return stat == FighterStat::KnockbackWeight ? Weight::Knockback : Weight::Knockdown;
}

// The weights come from the stat configuration held by the health component, so a fighter without
// that component has a base weight of 0.
float FighterStatsOfEntity::BaseWeight(FighterStat stat) const {
    const HealthComponent* health = Health();
    if (health == nullptr) return 0.0f;
    const config::EntityAbilities& abilities = health->StatConfig();
    return static_cast<float>(stat == FighterStat::KnockbackWeight ? abilities.KnockbackWeight
                                                                   : abilities.KnockdownWeight);
}

// Takes the first home that matches. CritChance, for example, is not in the health table, is found
// in the attack table, and is read through CurCritChance, or as 0 without an attack component.
float FighterStatsOfEntity::Current(FighterStat stat) const {
    if (const HealthStatRow* row = KeptStatRow(kHealthStats, stat)) {
        const HealthComponent* health = Health();
        return health != nullptr ? (health->*row->current)() : 0.0f;
    }
    if (const AttackStatRow* row = KeptStatRow(kAttackStats, stat)) {
        const AttackComponent* attack = Attack();
        return attack != nullptr ? (attack->*row->current)() : 0.0f;
    }
    if (stat == FighterStat::RunSpeed) {
        const MovementComponent* movement = Movement();
        return movement != nullptr ? movement->RunSpeed() : 0.0f;
    }
    // Only the weights get this far; their changes are not held by a component, so they are
    // applied to the base here.
    return weights.Apply(WeightOf(stat), BaseWeight(stat));
}

// Follows the same route as Current but reads the original values, so changes in force do not
// show.
float FighterStatsOfEntity::Base(FighterStat stat) const {
    if (const HealthStatRow* row = KeptStatRow(kHealthStats, stat)) {
        const HealthComponent* health = Health();
        return health != nullptr ? health->*row->base : 0.0f;
    }
    if (const AttackStatRow* row = KeptStatRow(kAttackStats, stat)) {
        const AttackComponent* attack = Attack();
        return attack != nullptr ? attack->*row->base : 0.0f;
    }
    if (stat == FighterStat::RunSpeed) {
        const MovementComponent* movement = Movement();
        return movement != nullptr ? movement->OriginalRunSpeed() : 0.0f;
    }
    return BaseWeight(stat);
}

// Ids count up from 1 across all stats, since lastId starts at 0 and is raised before use. An
// Attack change followed by a RunSpeed change gets ids 1 and 2, whatever handles the two
// components gave out. The id 0 therefore matches no recorded change at the start.
skills::StatChangeId FighterStatsOfEntity::AddChange(FighterStat stat, float amount) {
    std::optional<StatChangeHandle> handle;
    if (const HealthStatRow* row = KeptStatRow(kHealthStats, stat)) {
        if (HealthComponent* health = Health()) handle = health->AddChange(row->kept, amount);
    } else if (const AttackStatRow* row = KeptStatRow(kAttackStats, stat)) {
        if (AttackComponent* attack = Attack()) handle = attack->AddChange(row->kept, amount);
    } else if (stat == FighterStat::RunSpeed) {
        if (MovementComponent* movement = Movement()) handle = movement->AddRunSpeedModifier(amount).id;
    } else {
        handle = weights.Add(WeightOf(stat), amount);
    }
    // A change the fighter has nowhere to keep still gets an id, which
    // removes nothing.
    changes.push_back(Change{++lastId, stat, handle});
    return lastId;
}

// Returns false for an id that is unknown or already removed, so removing twice is harmless. True
// means the record was found, even if no component held the change.
bool FighterStatsOfEntity::RemoveChange(skills::StatChangeId id) {
    const auto found = std::find_if(changes.begin(), changes.end(), [id](const Change& c) { return c.id == id; });
    if (found == changes.end()) return false;
    // Copied because erasing invalidates the iterator, and the stat and handle are still needed
    // below.
    const Change change = *found;
    changes.erase(found);
    if (!change.handle) return true;
    const StatChangeHandle handle = *change.handle;
    // A handle has meaning only for the holder that issued it, so the stat decides where it goes,
    // as in AddChange. If the component has gone since, the change went with it and dropping the
    // record is enough.
    if (KeptStatRow(kHealthStats, change.stat) != nullptr) {
        if (HealthComponent* health = Health()) health->RemoveChange(handle);
    } else if (KeptStatRow(kAttackStats, change.stat) != nullptr) {
        if (AttackComponent* attack = Attack()) attack->RemoveChange(handle);
    } else if (change.stat == FighterStat::RunSpeed) {
        if (MovementComponent* movement = Movement()) movement->RemoveRunSpeedModifier(handle);
    } else {
        weights.Remove(handle);
    }
    return true;
}

}  // namespace battle
