#pragma once

#include <memory>
#include <string>

#include "skills/engine/modifiers/HealingModifiers.h"
#include "skills/engine/modifiers/ModifierEffects.h"
#include "skills/engine/modifiers/StatChange.h"
#include "skills/engine/status/ModifierVfxManager.h"
#include "skills/engine/status/TimedModifier.h"

// The heroes' self and party buffs: war cry, wild howl, bless and holy. Each
// bonus is a share of the stat as it reads at attach, times the power of the
// skill that cast the buff (ScalePower). Whatever a bonus added, raising or
// lowering the stat, is given back exactly when the buff is replaced or ends.
namespace skills {

class BuffMakers;
class ModifierEntity;

// Attack and defence, with the war cry's effect sequence.
class WarcryModifier : public TimedModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float DefBonus() const = 0;
        virtual float AtkBonus() const = 0;
        virtual float Duration() const = 0;
        virtual float ScalePower() const = 0;
    };

    WarcryModifier(std::unique_ptr<const Info> info, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::Warcry; }
    float Duration() const override;
    bool IsBuff() const override { return true; }
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override { Release(); }
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override { Release(); }
    std::vector<std::any> Cookies() const override;

    float DeltaAtk() const { return deltaAtk.Amount(); }
    float DeltaDef() const { return deltaDef.Amount(); }

private:
    void Release();

    std::unique_ptr<const Info> info;
    ModifierEntity& target;
    StatChange deltaAtk;
    StatChange deltaDef;
    ModifierVfxManager vfxManager;
};

// A war cry whose skill names its two effects; it shares the war cry's kind,
// so either replaces the other.
class WarcryFxModifier : public TimedModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float DefBonus() const = 0;
        virtual float AtkBonus() const = 0;
        virtual float Duration() const = 0;
        virtual float ScalePower() const = 0;
        virtual std::string StartupFxPath() const = 0;
        virtual std::string ActiveFxPath() const = 0;
        // From the foot pivot.
        virtual Vector3 Offset() const = 0;
        // The local scale of the effects' first child.
        virtual Vector3 Scale() const = 0;
    };

    WarcryFxModifier(std::unique_ptr<const Info> info, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::Warcry; }
    float Duration() const override;
    bool IsBuff() const override { return true; }
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override { Release(); }
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override { Release(); }
    std::vector<std::any> Cookies() const override;

private:
    void Place(LoopingEffect& effect);
    void Release();

    std::unique_ptr<const Info> info;
    ModifierEntity& target;
    StatChange deltaAtk;
    StatChange deltaDef;
    LoopingEffect startupVfx;
    LoopingEffect activeVfx;
};

// Attack, with the wild howl's effect sequence.
class WildHowlModifier : public TimedModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float AtkBonus() const = 0;
        virtual float Duration() const = 0;
        virtual float ScalePower() const = 0;
    };

    WildHowlModifier(std::unique_ptr<const Info> info, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::WildHowl; }
    float Duration() const override;
    bool IsBuff() const override { return true; }
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override { Release(); }
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override { Release(); }
    std::vector<std::any> Cookies() const override;

private:
    void Release();

    std::unique_ptr<const Info> info;
    ModifierEntity& target;
    StatChange deltaAtk;
    ModifierVfxManager vfxManager;
};

// Attack, defence and one healing hit scaled on the maximum health.
class BlessModifier : public TimedModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float AtkBonus() const = 0;
        virtual float DefBonus() const = 0;
        // Fraction of the maximum health.
        virtual float HealBonus() const = 0;
        virtual float ScalePower() const = 0;
        virtual float Duration() const = 0;
    };

    BlessModifier(std::unique_ptr<const Info> info, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::Bless; }
    float Duration() const override;
    bool IsBuff() const override { return true; }
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override { Release(); }
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override { Release(); }
    std::vector<std::any> Cookies() const override;

private:
    void Release();

    std::unique_ptr<const Info> info;
    ModifierEntity& target;
    StatChange deltaAtk;
    StatChange deltaDef;
    ModifierVfxManager vfxManager;
    // Made and attached by the bless itself; never in the fighter's list.
    std::unique_ptr<InstantHpModifierWithText> instantHpModifier;
};

// A cleanse, a damage reduction, attack and one healing hit scaled on the
// attack. The damage reduction is the record's, whatever ScalePower is.
class HolyModifier : public TimedModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float DamageReduction() const = 0;
        virtual float AttackBonus() const = 0;
        // Fraction of the attack before the holy's own change.
        virtual float InstantHp() const = 0;
        virtual float Duration() const = 0;
        virtual float ScalePower() const = 0;
    };

    HolyModifier(std::unique_ptr<const Info> info, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::Holy; }
    float Duration() const override;
    bool IsBuff() const override { return true; }
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override { Release(); }
    // Ends every debuff of the fighter before adding its own changes.
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override { Release(); }
    std::vector<std::any> Cookies() const override;

private:
    void Release();

    std::unique_ptr<const Info> info;
    ModifierEntity& target;
    StatChange deltaAttack;
    StatChange deltaDamageReduction;
    ModifierVfxManager vfxManager;
    std::unique_ptr<InstantHpModifierWithText> instantHpModifier;
};

// The buff kinds this family builds, registered with the buff factory.
void RegisterShoutBuffs(BuffMakers& makers);

}  // namespace skills
