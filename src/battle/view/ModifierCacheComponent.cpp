/*
 * Turns modifiers and passives into icon kinds and keeps the icon records of one fighter. Modifier
 * records sit in a map keyed by the modifier's address, so two modifiers of the same type have
 * separate records; special records sit in a list and are looked up by kind. The records hold
 * their modifier weakly, so an icon does not prolong the effect, and an entry stays until
 * ForceRemoveModifier erases it.
 */
#include "battle/view/ModifierCacheComponent.h"

#include <algorithm>

#include "skills/engine/status/Modifier.h"

namespace battle {

std::optional<ModifierVisualType> WeaponPassiveIcon(config::WeaponPassiveSkillName passive) {
    using P = config::WeaponPassiveSkillName;
    using V = ModifierVisualType;
    // Weakness and the other passives listed map to the icon of the same name. The rest give an
    // empty optional, not Invalid as in TransferType.
    switch (passive) {
        case P::LastStand: return V::LastStand;
        case P::Blastwave: return V::Blastwave;
        case P::DeadlyHeal: return V::DeadlyHeal;
        case P::AutoHeal: return V::AutoHeal;
        case P::InnateFighter: return V::InnateFighter;
        case P::Weakness: return V::Weakness;
        case P::MagicArt: return V::MagicArt;
        case P::Rage: return V::Rage;
        case P::MagicBarrier: return V::MagicBarrier;
        case P::HardMuscle: return V::HardMuscle;
        case P::ReflectAttack: return V::ReflectAttack;
        case P::Endurance: return V::Endurance;
        case P::LastHope: return V::LastHope;
        case P::NaturalHealing: return V::NaturalHealing;
        case P::AllIn: return V::AllIn;
        case P::BestFriend: return V::BestFriend;
        case P::Mobility: return V::Mobility;
        case P::LegendaryHunter: return V::LegendaryHunter;
        default: return std::nullopt;
    }
}

ModifierVisualType TransferType(skills::ModifierType type) {
    using M = skills::ModifierType;
    using V = ModifierVisualType;
    // Several types can share an icon: Attack and AttackOverride both give V::Attack, and both
    // damage reductions give V::ReduceDmg. A type added to the enum without a case here falls to
    // Invalid.
    switch (type) {
        case M::MovementSpeed: return V::MovementSpeed;
        case M::Attack:
        case M::AttackOverride: return V::Attack;
        case M::Def:
        case M::DefOverride: return V::Def;
        case M::Hp:
        case M::MaxHpOverride: return V::Hp;
        case M::Burn: return V::Burn;
        case M::CritDamageOverride: return V::CritDmg;
        case M::CritRateOverride: return V::CritRate;
        case M::MagicResistOverride: return V::MagicResist;
        case M::ReduceDamageByDistance:
        case M::ReduceDamagePercentage: return V::ReduceDmg;
        case M::Root: return V::Root;
        case M::Stun: return V::Stun;
        case M::Shackle: return V::Shackle;
        case M::Cursed: return V::Cursed;
        case M::Freeze: return V::Freeze;
        case M::Pertrified: return V::Pertrified;
        case M::Scream: return V::Scream;
        case M::Vanish: return V::Vanish;
        case M::Immune: return V::Immue;
        case M::Immaterial: return V::Immaterial;
        case M::ArenaRuneAttack: return V::ArenaRuneAttack;
        case M::ArenaRuneArcane: return V::ArenaRuneArcane;
        case M::ArenaRuneHealth: return V::ArenaRuneHealth;
        case M::ArenaRuneHaste: return V::ArenaRuneHaste;
        default: return V::Invalid;
    }
}

// The modifier must not be null, as its type is read here. That happens once, so Type() still
// answers after the modifier is gone.
DefaultModifierVisualInfo::DefaultModifierVisualInfo(const std::shared_ptr<skills::Modifier>& modifier, bool isPassive)
    : modifier(modifier), isPassive(isPassive), visualType(TransferType(modifier->Type())) {}

float DefaultModifierVisualInfo::TimeRemaining() const {
    // Locking keeps the modifier alive for the length of the call.
    const auto held = modifier.lock();
    return held ? held->TimeRemaining() : 0.0f;
}

DefaultModifierVisualInfo& ModifierCacheComponent::GetModifierVisualInfo(
    const std::shared_ptr<skills::Modifier>& modifier) {
    // A record is built only when the key is missing, so the false does not undo an earlier
    // AddPassive. The returned reference survives later insertions, but not the erasure of its own
    // entry.
    return dict.try_emplace(modifier.get(), modifier, false).first->second;
}

void ModifierCacheComponent::AddPassive(const std::shared_ptr<skills::Modifier>& modifier) {
    // A new record is already made passive by the true; ChangeToPassive is for one that
    // GetModifierVisualInfo made earlier as not passive.
    dict.try_emplace(modifier.get(), modifier, true).first->second.ChangeToPassive();
}

void ModifierCacheComponent::AddSpecialModifierVisualInfo(std::shared_ptr<IModifierVisualInfo> info) {
    // The first record of a kind wins: a second one is dropped along with its remaining time, and
    // the held one is not updated. The info must not be null.
    if (GetSpecialModifier(info->Type()) != nullptr) return;
    specials.push_back(std::move(info));
}

IModifierVisualInfo* ModifierCacheComponent::GetSpecialModifier(ModifierVisualType type) const {
    // ForceAddSpecialModifier can leave two records of one kind; the one added first is found.
    const auto found = std::find_if(specials.begin(), specials.end(), [type](const auto& info) { return info->Type() == type; });
    return found == specials.end() ? nullptr : found->get();
}

void ModifierCacheComponent::RemoveSpecialModifier(const IModifierVisualInfo& info) {
    // Matched by identity, not by kind, so another record of the same kind stays. The erase may
    // destroy the record itself if no one else shares it.
    const auto found = std::find_if(specials.begin(), specials.end(), [&info](const auto& held) { return held.get() == &info; });
    if (found != specials.end()) specials.erase(found);
}

ModifierVisualType SpecialModifierVisualInfo::Transfer(config::PassiveSkillCode code) {
    switch (code) {
        case config::PassiveSkillCode::BonusItemDropRate: return ModifierVisualType::BonusItemDrop;
        case config::PassiveSkillCode::BonusExpGain: return ModifierVisualType::BonusExp;
        case config::PassiveSkillCode::BonusSoulGain: return ModifierVisualType::BonusSoul;
        default: return ModifierVisualType::Invalid;
    }
}

}  // namespace battle
