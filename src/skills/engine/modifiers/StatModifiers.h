#pragma once

#include <memory>

#include "skills/engine/modifiers/BuffModifiers.h"
#include "skills/engine/modifiers/ModifierEffects.h"
#include "skills/engine/modifiers/StatChange.h"
#include "skills/engine/status/ModifierVfxManager.h"
#include "skills/engine/status/TimedModifier.h"

// The modifiers that change attack, defence, magic resistance, critical
// chance and damage, and skill damage while they are on. A share applies to
// the stat as it reads at attach, with the changes of other modifiers in
// force; the amount is remembered and exactly it is given back when the
// modifier is replaced or ends.
namespace skills {

class BuffMakers;
class ModifierEntity;

// The conduct these modifiers share: one change on one stat, given back on
// replacement and on detach.
class SingleStatModifier : public TimedModifier {
public:
    void OnBeReplaced(Character& character) override { GiveBack(); }
    void OnDetach(Character& character) override { GiveBack(); }

    // The amount put on the stat at attach.
    float Amount() const { return change.Amount(); }

protected:
    SingleStatModifier(ModifierEntity& target, FighterStat stat) : target(target), stat(stat) {}
    void Apply(float amount);
    void GiveBack();
    // The stat as it reads now.
    float CurrentStat() const;
    ModifierEntity& Target() const { return target; }

private:
    ModifierEntity& target;
    FighterStat stat;
    StatChange change;
};

// Attack by a share of the current attack.
class AttackModifier : public SingleStatModifier {
public:
    class AttackInfo {
    public:
        virtual ~AttackInfo() = default;
        virtual float SuccessRate() const = 0;
        virtual float Duration() const = 0;
        virtual float Bonus() const = 0;
        virtual bool ShouldPlayVfx() const = 0;
    };

    AttackModifier(std::unique_ptr<const AttackInfo> info, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::Attack; }
    float Duration() const override;
    bool IsBuff() const override;
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    std::vector<std::any> Cookies() const override;

protected:
    // The override form shows no effect.
    AttackModifier(std::unique_ptr<const AttackInfo> info, ModifierEntity& target, bool showsEffect);
    const AttackInfo& Parameters() const { return *info; }

private:
    std::unique_ptr<const AttackInfo> info;
    bool showsEffect;
    LoopingEffect vfx;
};

// The arena's attack rune.
class ArenaRuneAttackModifier : public AttackModifier {
public:
    using AttackModifier::AttackModifier;
    ModifierType Type() const override { return ModifierType::ArenaRuneAttack; }
};

class AttackOverrideModifier : public AttackModifier {
public:
    AttackOverrideModifier(std::unique_ptr<const AttackInfo> info, ModifierEntity& target)
        : AttackModifier(std::move(info), target, false) {}
    ModifierType Type() const override { return ModifierType::AttackOverride; }
};

// The prayer at a player's corpse: attack and defence by absolute amounts.
// Its kind is Attack, so an attack modifier and a prayer replace each other.
class PrayModifier : public TimedModifier {
public:
    class PrayInfo {
    public:
        virtual ~PrayInfo() = default;
        virtual float Duration() const = 0;
        virtual float AttackBonus() const = 0;
        virtual float DefenseBonus() const = 0;
        // Granted through a separate instant heal.
        virtual float HpBonus() const = 0;
    };

    PrayModifier(std::unique_ptr<const PrayInfo> info, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::Attack; }
    float Duration() const override;
    bool IsBuff() const override { return true; }
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    std::vector<std::any> Cookies() const override;

private:
    void Release();

    std::unique_ptr<const PrayInfo> info;
    ModifierEntity& target;
    StatChange attackBonus;
    StatChange defBonus;
    LoopingEffect vfx;
};

// Defence by a share of the current defence.
class DefModifier : public SingleStatModifier {
public:
    class DefInfo {
    public:
        virtual ~DefInfo() = default;
        virtual float SuccessRate() const = 0;
        virtual float Duration() const = 0;
        virtual float Bonus() const = 0;
    };

    DefModifier(std::unique_ptr<const DefInfo> info, ModifierEntity& target);

    // Always "Def", whatever a subclass's kind.
    std::string Name() const override;
    ModifierType Type() const override { return ModifierType::Def; }
    float Duration() const override;
    bool IsBuff() const override;
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    std::vector<std::any> Cookies() const override;

protected:
    const DefInfo& Parameters() const { return *info; }

private:
    std::unique_ptr<const DefInfo> info;
    LoopingEffect vfx;
};

// The override forms raise a stat by a share of it; they count as buffs
// only from a share of 1 up.
class PercentageOverrideModifier : public SingleStatModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float Duration() const = 0;
        virtual float Percentage() const = 0;
    };

    float Duration() const override;
    bool IsBuff() const override;
    void OnAttach(Character& character) override;
    std::vector<std::any> Cookies() const override;

protected:
    PercentageOverrideModifier(std::unique_ptr<const Info> info, ModifierEntity& target, FighterStat stat);

private:
    std::unique_ptr<const Info> info;
};

// The record of a share override read from a buff through one of the hero's
// adjustments; the maximum-health override reads its buff alike.
template <class Record>
class ShareFromBuff : public PercentageOverrideModifier::Info, OnAdjustedBuff<Record> {
public:
    using OnAdjustedBuff<Record>::OnAdjustedBuff;
    float Duration() const override { return this->buff->Duration(); }
    float Percentage() const override { return this->Adjusted(this->buff->Values().percentage); }
};

class DefOverrideModifier : public PercentageOverrideModifier {
public:
    DefOverrideModifier(std::unique_ptr<const Info> info, ModifierEntity& target)
        : PercentageOverrideModifier(std::move(info), target, FighterStat::Def) {}
    ModifierType Type() const override { return ModifierType::DefOverride; }
};

class MagicResistOverrideModifier : public PercentageOverrideModifier {
public:
    MagicResistOverrideModifier(std::unique_ptr<const Info> info, ModifierEntity& target)
        : PercentageOverrideModifier(std::move(info), target, FighterStat::MagicResist) {}
    ModifierType Type() const override { return ModifierType::MagicResistOverride; }
};

// Critical damage multiplier by an absolute amount.
class CritDamageModifier : public SingleStatModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float Duration() const = 0;
        virtual float DamageMultiplier() const = 0;
    };

    CritDamageModifier(std::unique_ptr<const Info> info, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::CritDamageOverride; }
    float Duration() const override;
    bool IsBuff() const override;
    void OnAttach(Character& character) override;
    std::vector<std::any> Cookies() const override;

private:
    std::unique_ptr<const Info> info;
};

// A chance by an absolute amount: the critical chance or the skill critical
// chance.
class CritRateModifier : public SingleStatModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float Duration() const = 0;
        virtual float Rate() const = 0;
    };

    float Duration() const override;
    bool IsBuff() const override;
    void OnAttach(Character& character) override;
    std::vector<std::any> Cookies() const override;

protected:
    CritRateModifier(std::unique_ptr<const Info> info, ModifierEntity& target, FighterStat stat);

private:
    std::unique_ptr<const Info> info;
};

class CritRateOverrideModifier : public CritRateModifier {
public:
    CritRateOverrideModifier(std::unique_ptr<const Info> info, ModifierEntity& target)
        : CritRateModifier(std::move(info), target, FighterStat::CritChance) {}
    ModifierType Type() const override { return ModifierType::CritRateOverride; }
};

class SkillCritRateModifier : public CritRateModifier {
public:
    SkillCritRateModifier(std::unique_ptr<const Info> info, ModifierEntity& target)
        : CritRateModifier(std::move(info), target, FighterStat::SkillCritChance) {}
    ModifierType Type() const override { return ModifierType::SkillCritRate; }
};

// Skill damage by a share of the base attack; it adds to the power of the
// skills cast while it is on.
class SkillDamageModifier : public SingleStatModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float SuccessRate() const = 0;
        virtual float Duration() const = 0;
        virtual float Bonus() const = 0;
        virtual bool ShouldPlayVfx() const = 0;
    };

    SkillDamageModifier(std::unique_ptr<const Info> info, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::SkillDamage; }
    float Duration() const override;
    bool IsBuff() const override;
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    std::vector<std::any> Cookies() const override;

private:
    std::unique_ptr<const Info> info;
    ModifierVfxManager vfxManager;
};

// The buff kinds this family builds, registered with the buff factory.
void RegisterStatBuffs(BuffMakers& makers);

}  // namespace skills
