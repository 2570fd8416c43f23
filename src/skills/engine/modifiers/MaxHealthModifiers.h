#pragma once

#include <memory>

#include "skills/engine/modifiers/ModifierEffects.h"
#include "skills/engine/modifiers/StatChange.h"
#include "skills/engine/modifiers/StatModifiers.h"
#include "skills/engine/status/TimedModifier.h"

// The modifiers that raise a fighter's maximum health while they are on.
// When one ends, the health above the new maximum is cut.
namespace skills {

class BuffMakers;
class ModifierEntity;

// Maximum health by a share of it, with the health refilled when asked. The
// main hero's run record follows the maximum, for the end-of-run star rules.
class MaxHpOverrideModifier : public PercentageOverrideModifier {
public:
    MaxHpOverrideModifier(std::unique_ptr<const Info> info, ModifierEntity& target, bool autoRecoveryFullHp);

    ModifierType Type() const override { return ModifierType::MaxHpOverride; }
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;

private:
    void Release();
    void RecordMaxHpOfRun();

    bool autoRecoveryFullHp;
};

// The arena's health rune: maximum health by a whole share of it and a full
// heal.
class ArenaRuneHealthModifier : public TimedModifier {
public:
    class HpInfo {
    public:
        virtual ~HpInfo() = default;
        virtual float SuccessRate() const = 0;
        virtual float Duration() const = 0;
        virtual float Interval() const = 0;
        virtual float Percent() const = 0;
        virtual float DisableTime() const = 0;
    };

    ArenaRuneHealthModifier(std::unique_ptr<const HpInfo> info, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::ArenaRuneHealth; }
    float Duration() const override;
    bool IsBuff() const override { return true; }
    void Update(float dt) override;
    // A rune replaced by the next gives its health back like one that ends,
    // so runes in a row never pile up.
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    std::vector<std::any> Cookies() const override;

    // The maximum health added: the share cut toward zero to a whole number.
    float HealthBonus() const { return healthBonus.Amount(); }

private:
    void Release();

    std::unique_ptr<const HpInfo> info;
    ModifierEntity& target;
    StatChange healthBonus;
    LoopingEffect vfx;
};

// The record the arena builds for its health rune.
class DefaultRuneHealthInfo : public ArenaRuneHealthModifier::HpInfo {
public:
    DefaultRuneHealthInfo(float duration, float percent) : duration(duration), percent(percent) {}
    float SuccessRate() const override { return 1.0f; }
    float Duration() const override { return duration; }
    float Interval() const override { return 1.0f; }
    float Percent() const override { return percent; }
    float DisableTime() const override { return 5.0f; }

private:
    float duration;
    float percent;
};

// The buff kinds this family builds, registered with the buff factory.
void RegisterMaxHealthBuffs(BuffMakers& makers);

}  // namespace skills
