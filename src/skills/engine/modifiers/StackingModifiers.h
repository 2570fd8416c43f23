#pragma once

#include <memory>

#include "skills/engine/modifiers/HinderingModifiers.h"
#include "skills/engine/modifiers/HoldingModifiers.h"
#include "skills/engine/status/TimedModifier.h"

// The modifiers that escalate when they land again on a fighter that
// carries them: a newcomer replaces only the ongoing one of its kind, and
// takes its count over.
namespace skills {

class ModifierEntity;

// Frosts that land while a frost holds count up: the first slows (stack 1),
// each following one replaces the previous (taking its slow or freeze away)
// and slows again until the count reaches FreezeStack; from then on every
// further frost freezes the fighter for FreezeDuration. A frost that runs
// out resets the count.
class FrostModifier : public TimedModifier {
public:
    enum class State : int32_t { Slow = 0, Freeze = 1 };

    class Info {
    public:
        virtual ~Info() = default;
        virtual float Duration() const = 0;
        virtual float FreezeDuration() const = 0;
        virtual float SuccessRate() const = 0;
        // Fraction of the base run speed.
        virtual float MovementSpeedBonus() const = 0;
        virtual int32_t FreezeStack() const = 0;
    };

    FrostModifier(std::unique_ptr<const Info> info, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::Frost; }
    // FreezeDuration while freezing, else Duration.
    float Duration() const override;
    bool IsBuff() const override { return false; }
    void OnReplaceOtherModifiers(Character& character, std::span<const std::shared_ptr<Modifier>> others) override;
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    // The record, then the stack (int).
    std::vector<std::any> Cookies() const override;

    State CurrentState() const { return state; }
    int32_t Stack() const { return stack; }

private:
    void Release(Character& character);

    std::unique_ptr<const Info> info;
    ModifierEntity& target;
    // Shared with the fighter, which runs them as its own modifiers.
    std::shared_ptr<CurseModifier> curseModifier;
    std::shared_ptr<FreezeModifier> freezeModifier;
    State state = State::Slow;
    int32_t stack = 1;
};

// Screams that land while a scream holds cycle: the first curses (level 1);
// the next replaces it (the curse taken back) and freezes the fighter (level
// 2); the next removes that freeze and strikes once (level 1 again); and so
// on, freezing and striking in turn. A scream after the previous one ran out
// curses again.
class ScreamModifier : public TimedModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float Duration() const = 0;
        virtual float SuccessRate() const = 0;
        virtual float MovementSpeedBonus() const = 0;
        // Fraction of the current attack.
        virtual float AttackBonus() const = 0;
        // The strike: this times the caster's attack.
        virtual float DamageMultiplier() const = 0;
    };

    // The caster is read here: the strike uses its attack of this step.
    ScreamModifier(std::unique_ptr<const Info> info, ModifierEntity& target, const ModifierEntity& caster);

    ModifierType Type() const override { return ModifierType::Scream; }
    float Duration() const override;
    bool IsBuff() const override { return false; }
    void Update(float dt) override;
    void OnReplaceOtherModifiers(Character& character, std::span<const std::shared_ptr<Modifier>> others) override;
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    // The record, then the scream level (int).
    std::vector<std::any> Cookies() const override;

    // Element 1 of a scream's cookies; 1 when there is none.
    static int32_t ScreamLevel(const std::vector<std::any>& cookies);
    bool IsCursing() const { return cursed; }
    bool IsFreezing() const { return freeze; }
    bool IsStriking() const { return dealDamage; }

private:
    std::unique_ptr<const Info> info;
    ModifierEntity& target;
    int32_t casterId;
    float casterAttack;
    // Its own curse, never handed to the fighter.
    std::unique_ptr<CurseModifier> curseModifier;
    // Shared with the fighter, which runs it as its own modifier.
    std::shared_ptr<FreezeModifier> freezeModifier;
    bool cursed = true;
    bool freeze = false;
    bool dealDamage = false;
    int32_t screamLevel = 1;
};

}  // namespace skills
