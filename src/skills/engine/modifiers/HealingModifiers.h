#pragma once

#include <memory>
#include <string>

#include "skills/engine/modifiers/ModifierEffects.h"
#include "skills/engine/status/TimedModifier.h"

// The modifiers that give health back: an instant heal written straight into
// the health, an instant heal made as a healing hit (so the heal number
// shows and the damage step sees it), and a heal over time.
namespace skills {

class BuffMakers;
class ModifierEntity;

// Heals in full at attach and ends at the fighter's next update, so several
// arriving in one tick each heal although the later ones replace the
// earlier ones.
class InstantHpModifier : public TimedModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        // Fraction of the maximum health.
        virtual float Percentage() const = 0;
        virtual float Point() const = 0;
        // A one-shot effect; may be empty.
        virtual std::string EffectPath() const = 0;
    };

    InstantHpModifier(std::unique_ptr<const Info> info, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::InstantHp; }
    float Duration() const override { return 0.0f; }
    bool IsBuff() const override { return true; }
    void Update(float dt) override {}
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override {}
    bool IsFinish() const override { return true; }
    float TimeRemaining() const override { return 0.0f; }
    std::vector<std::any> Cookies() const override;

private:
    std::unique_ptr<const Info> info;
    ModifierEntity& target;
};

class InstantHpModifierWithText : public TimedModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float Percentage() const = 0;
        virtual float Point() const = 0;
        virtual std::string EffectPath() const = 0;
    };

    // The plain record most callers use, filled by chained setters.
    class HpModiferInfo : public Info {
    public:
        float Percentage() const override { return percent; }
        float Point() const override { return point; }
        std::string EffectPath() const override { return effectPath; }
        HpModiferInfo& SetPercent(float value);
        HpModiferInfo& SetPoint(float value);
        HpModiferInfo& SetEffectPath(std::string value);

    private:
        float percent = 0.0f;
        float point = 0.0f;
        std::string effectPath;
    };

    InstantHpModifierWithText(std::unique_ptr<const Info> info, ModifierEntity& target, bool playFx, bool enableHUd);

    ModifierType Type() const override { return ModifierType::InstantHp; }
    float Duration() const override { return 0.0f; }
    bool IsBuff() const override { return true; }
    void Update(float dt) override {}
    // One healing hit for a share of the maximum health, one for the points;
    // a target that cannot be hit at that moment drops them.
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override {}
    bool IsFinish() const override { return true; }
    float TimeRemaining() const override { return 0.0f; }
    std::vector<std::any> Cookies() const override;

private:
    void Heal(float amount);

    std::unique_ptr<const Info> info;
    ModifierEntity& target;
    bool playFx;
    bool enableHud;
};

// A healing hit of a whole share of the maximum health every interval.
class HpModifier : public TimedModifier {
public:
    class HpInfo {
    public:
        virtual ~HpInfo() = default;
        virtual float SuccessRate() const = 0;
        virtual float Duration() const = 0;
        virtual float Interval() const = 0;
        // Fraction of the maximum health per heal.
        virtual float Percent() const = 0;
    };

    HpModifier(std::unique_ptr<const HpInfo> info, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::Hp; }
    float Duration() const override;
    bool IsBuff() const override { return true; }
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    std::vector<std::any> Cookies() const override;

private:
    std::unique_ptr<const HpInfo> info;
    ModifierEntity& target;
    float elapsedSinceLastAddHp = 0.0f;
    LoopingEffect vfx;
};

// The buff kinds this family builds, registered with the buff factory.
void RegisterHealingBuffs(BuffMakers& makers);

}  // namespace skills
