#pragma once

#include <any>
#include <memory>
#include <vector>

#include "skills/engine/modifiers/StatModifiers.h"
#include "skills/engine/status/TimedModifier.h"

namespace core {
class Entity;
}

namespace features {

// The status effects of the buffs a daily-challenge hero takes between
// rounds. Each adds its effect once, when attached, computed from the
// hero's base values, and takes nothing back when replaced or detached, so a
// buff taken again adds on top of the earlier ones for the rest of the run.

// Attack by a share of the base attack.
class ChallengeAttackModifier final : public skills::AttackModifier {
public:
    ChallengeAttackModifier(std::unique_ptr<const AttackInfo> info, skills::ModifierEntity& target)
        : AttackModifier(std::move(info), target, false) {}

    skills::ModifierType Type() const override { return skills::ModifierType::ChallengeAttack; }
    void OnBeReplaced(skills::Character&) override {}
    void OnAttach(skills::Character& character) override;
    void OnDetach(skills::Character&) override {}
};

// Defence by a share of the base defence, without the defence effect.
class ChallengeDefenseModifier final : public skills::DefModifier {
public:
    ChallengeDefenseModifier(std::unique_ptr<const DefInfo> info, skills::ModifierEntity& target)
        : DefModifier(std::move(info), target) {}

    skills::ModifierType Type() const override { return skills::ModifierType::ChallengeDefense; }
    void OnBeReplaced(skills::Character&) override {}
    void OnAttach(skills::Character& character) override;
    void OnDetach(skills::Character&) override {}
    bool ShouldPlayVfx() const { return false; }
};

// What the three challenge-only modifiers share: a buff of one kind that
// lasts its duration, with its parameter record as its one cookie.
template <class Info, skills::ModifierType Kind>
class ChallengeModifier : public skills::TimedModifier {
public:
    const Info info;

    skills::ModifierType Type() const override { return Kind; }
    float Duration() const override { return info.Duration(); }
    bool IsBuff() const override { return true; }
    void OnDetach(skills::Character&) override {}
    std::vector<std::any> Cookies() const override { return {&info}; }

protected:
    ChallengeModifier(Info info, core::Entity& hero) : info(info), hero(hero) {}

    core::Entity& hero;
};

struct ChallengeBerserkInfo {
    float atkBonus = 0.0f;
    float dmgReceiveBonus = 0.0f;
    float duration = 0.0f;

    float AtkBonus() const { return atkBonus; }
    float DmgReceiveBonus() const { return dmgReceiveBonus; }
    float Duration() const { return duration; }
};

struct ChallengeBloodlustInfo {
    float hpPerHitBonus = 0.0f;
    float dmgReceiveBonus = 0.0f;
    float duration = 0.0f;

    float HpPerHitBonus() const { return hpPerHitBonus; }
    float DmgReceiveBonus() const { return dmgReceiveBonus; }
    float Duration() const { return duration; }
};

struct ChallengeSacrificeInfo {
    float atkBonus = 0.0f;
    float maxHpReduction = 0.0f;
    float duration = 0.0f;

    float AtkBonus() const { return atkBonus; }
    float MaxHpReduction() const { return maxHpReduction; }
    float Duration() const { return duration; }
};

// Attack up by a share of the base attack; the damage reduction falls by
// (1 - base reduction) x dmgReceiveBonus, so the hero takes that share more.
class ChallengeBerserkModifier final
    : public ChallengeModifier<ChallengeBerserkInfo, skills::ModifierType::ChallengeBerserk> {
public:
    using Info = ChallengeBerserkInfo;
    ChallengeBerserkModifier(Info info, core::Entity& hero) : ChallengeModifier(info, hero) {}
    void OnAttach(skills::Character& character) override;
};

// Health per hit up by an amount; the damage reduction falls as berserk's.
class ChallengeBloodlustModifier final
    : public ChallengeModifier<ChallengeBloodlustInfo, skills::ModifierType::ChallengeBloodlust> {
public:
    using Info = ChallengeBloodlustInfo;
    ChallengeBloodlustModifier(Info info, core::Entity& hero) : ChallengeModifier(info, hero) {}
    void OnAttach(skills::Character& character) override;
};

// Attack up by a share of the base attack; the maximum health down by a
// share of the base maximum, never below 1, the health clamped to it and
// the health bar shown again.
class ChallengeSacrificeModifier final
    : public ChallengeModifier<ChallengeSacrificeInfo, skills::ModifierType::ChallengeSacrifice> {
public:
    using Info = ChallengeSacrificeInfo;
    ChallengeSacrificeModifier(Info info, core::Entity& hero, skills::ModifierEntity& fighter)
        : ChallengeModifier(info, hero), fighter(fighter) {}
    void OnAttach(skills::Character& character) override;

private:
    skills::ModifierEntity& fighter;
};

}  // namespace features
