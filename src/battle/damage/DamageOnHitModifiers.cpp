/*
 * Turns the status lists of one landed hit into modifiers offered to the target's skill character.
 * ApplyOnHitModifiers looks up both parties once, bundles them in OnHitParties and passes each
 * list to RollFirst, which rolls, checks the target and only then calls a builder. The builders
 * differ in the parties and hit data their modifier is constructed from, and a null result drops
 * the status. The order of the calls is also the order of the battle draws, so moving one shifts
 * the random sequence for everything after it.
 */
#include "battle/damage/DamageOnHitModifiers.h"

#include <memory>

#include "battle/damage/DamageInfo.h"
#include "battle/damage/LentModifierInfo.h"
#include "platform/memory/RecycledBlocks.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/status/Rule.h"

namespace battle {

namespace {

// Lives for one ApplyOnHitModifiers call, since it only refers to the hit and the random source.
// The three pointers may be null, and targetCharacter is null whenever target is.
struct OnHitParties {
    const DamageInfo& hit;
    skills::BattleRandom& random;
    skills::ModifierEntity* caster;
    skills::ModifierEntity* target;
    skills::Character* targetCharacter;
};

// Rolls the first record of the list and, on success and when make can build
// it, offers the modifier make builds. make answers null when a party it needs
// is missing.
template <bool kRolls = true, class List, class Make>
void RollFirst(const OnHitParties& parties, const List& list, Make&& make) {
    // An empty list takes no draw, so the kinds a hit lacks leave the random sequence alone.
    if (list.empty()) return;
    // Later records are ignored: a list of three rolls and applies only its first.
    const auto& info = list[0];
    // The discarded branch is not compiled, so a record type without SuccessRate can still be used
    // with kRolls false.
    if constexpr (kRolls) {
        if (!parties.random.RandomHit(info->SuccessRate())) return;
    }
    // Checked after the roll, so a missing target does not change how many draws the hit takes.
    // The builders rely on this check when they dereference the target.
    if (parties.target == nullptr || parties.targetCharacter == nullptr) return;
    std::shared_ptr<skills::Modifier> modifier = make(info);
    if (modifier) parties.targetCharacter->AddModifier(std::move(modifier));
}

// Statuses are made in the memory of ended ones of their size, so a battle
// that has warmed up allocates none for the statuses its hits apply.
template <class Modifier, class Info>
std::shared_ptr<skills::Modifier> WithTarget(const OnHitParties& parties, const std::shared_ptr<const Info>& info) {
    return platform::memory::MakeRecycled<Modifier>(Lend(info), *parties.target);
}

// For modifiers constructed from the caster first and the target second. Without a caster the
// status is dropped, though its draw is already spent.
template <class Modifier, class Info>
std::shared_ptr<skills::Modifier> WithCasterAndTarget(const OnHitParties& parties,
                                                      const std::shared_ptr<const Info>& info) {
    if (parties.caster == nullptr) return nullptr;
    return platform::memory::MakeRecycled<Modifier>(Lend(info), *parties.caster, *parties.target);
}

// Like WithCasterAndTarget, but also passes where the projectile collided and how fast it was
// moving.
template <class Modifier, class Info>
std::shared_ptr<skills::Modifier> Drifting(const OnHitParties& parties, const std::shared_ptr<const Info>& info) {
    if (parties.caster == nullptr) return nullptr;
    return platform::memory::MakeRecycled<Modifier>(Lend(info), *parties.caster, *parties.target,
                                          parties.hit.collidedProjectilePosition,
                                          parties.hit.collidedProjectileVelocity);
}

// Both macros need p and h in the calling scope. Modifier is the macro's parameter here, so
// skills::Modifier expands to a concrete class such as skills::FreezeModifier.
#define BATTLE_ON_HIT_WITH_TARGET(list, Modifier) \
    RollFirst(p, h.list, [&](const auto& info) { return WithTarget<skills::Modifier>(p, info); })
#define BATTLE_ON_HIT_WITH_CASTER(list, Modifier) \
    RollFirst(p, h.list, [&](const auto& info) { return WithCasterAndTarget<skills::Modifier>(p, info); })

}  // namespace

void ApplyOnHitModifiers(const DamageInfo& hit, skills::BattleRandom& random, skills::ModifierWorld& modifierWorld) {
    skills::ModifierEntity* target = modifierWorld.GetEntity(hit.targetId);
    const OnHitParties p{hit, random, modifierWorld.GetEntity(hit.casterId), target,
                         target ? target->SkillCharacter() : nullptr};
    const DamageInfo& h = hit;

    // Written out because this constructor takes the target before the caster, the reverse of
    // WithCasterAndTarget.
    RollFirst(p, h.screamInfos, [&](const auto& info) -> std::shared_ptr<skills::Modifier> {
        if (p.caster == nullptr) return nullptr;
        return platform::memory::MakeRecycled<skills::ScreamModifier>(Lend(info), *p.target, *p.caster);
    });
    BATTLE_ON_HIT_WITH_TARGET(freezeInfos, FreezeModifier);
    BATTLE_ON_HIT_WITH_TARGET(cursedInfos, CurseModifier);
    BATTLE_ON_HIT_WITH_TARGET(shackleInfos, ShackleModifier);
    BATTLE_ON_HIT_WITH_TARGET(stunInfos, StunModifier);
    RollFirst(p, h.knockdownInfos, [&](const auto& info) -> std::shared_ptr<skills::Modifier> {
        if (p.caster == nullptr) return nullptr;
        // The weight is tested inside the builder, hence after the roll: a hit too weak for this
        // target still uses up its draw.
        if (!skills::Rule::CheckKnockdownApplicable(info->Level(),
                                                    p.target->Stats().Current(skills::FighterStat::KnockdownWeight))) {
            return nullptr;
        }
        return platform::memory::MakeRecycled<skills::KnockdownModifier>(Lend(info), hit.collidedProjectilePosition,
                                                               hit.collidedProjectileVelocity, *p.caster, *p.target);
    });
    RollFirst(p, h.knockbackInfos, [&](const auto& info) -> std::shared_ptr<skills::Modifier> {
        if (p.caster == nullptr) return nullptr;
        if (!skills::Rule::CheckKnockbackApplicable(info->Level(),
                                                    p.target->Stats().Current(skills::FighterStat::KnockbackWeight))) {
            return nullptr;
        }
        // Takes the collision position but, unlike the knockdown, no velocity.
        return platform::memory::MakeRecycled<skills::KnockbackModifier>(Lend(info), hit.collidedProjectilePosition,
                                                               *p.caster, *p.target);
    });
    BATTLE_ON_HIT_WITH_TARGET(movementSpeedInfos, MovementSpeedModifier);
    BATTLE_ON_HIT_WITH_TARGET(attackInfos, AttackModifier);
    BATTLE_ON_HIT_WITH_TARGET(defInfos, DefModifier);
    BATTLE_ON_HIT_WITH_CASTER(burnInfos, BurnModifier);
    BATTLE_ON_HIT_WITH_CASTER(coldBurnInfos, ColdBurnModifier);
    BATTLE_ON_HIT_WITH_CASTER(shockInfos, ShockModifier);
    BATTLE_ON_HIT_WITH_CASTER(bleedInfos, BleedModifier);
    BATTLE_ON_HIT_WITH_CASTER(bloodBondInfos, BloodBondModifier);
    BATTLE_ON_HIT_WITH_TARGET(silentInfos, SilentModifier);
    BATTLE_ON_HIT_WITH_TARGET(deathInfos, InstantDeathModifier);
    BATTLE_ON_HIT_WITH_TARGET(damageReductionInfos, DamageReductionModifier);
    BATTLE_ON_HIT_WITH_CASTER(poisonInfos, PoisonModifier);
    BATTLE_ON_HIT_WITH_TARGET(frostInfos, FrostModifier);
    RollFirst</*kRolls=*/false>(p, h.devourInfos,
                                [&](const auto& info) { return Drifting<skills::DevourModifier>(p, info); });
    RollFirst(p, h.bubbleInfos, [&](const auto& info) { return Drifting<skills::BubbleModifier>(p, info); });
    BATTLE_ON_HIT_WITH_TARGET(hpInfos, HpModifier);
}

#undef BATTLE_ON_HIT_WITH_TARGET
#undef BATTLE_ON_HIT_WITH_CASTER

}  // namespace battle
