#pragma once

#include <memory>

#include "platform/memory/RecycledBlocks.h"
#include "skills/engine/modifiers/ModifierEffects.h"
#include "skills/engine/modifiers/RunSpeedChange.h"
#include "skills/engine/modifiers/StatChange.h"
#include "skills/engine/status/TimedModifier.h"

// The modifiers that hinder without a damage over time: a shock slows and
// adds a pure hit on top of each skill hit its carrier takes; a curse slows,
// changes attack and gives the cursed look.
namespace skills {

class ModifierEntity;

class ShockModifier : public TimedModifier {
public:
    class ShockInfo {
    public:
        virtual ~ShockInfo() = default;
        virtual float SuccessRate() const = 0;
        virtual float Duration() const = 0;
        virtual float MovementSpeedBonus() const = 0;
        // Fraction of the damage taken added as a pure hit.
        virtual float AdditionalDamageAmplifier() const = 0;
    };

    ShockModifier(std::unique_ptr<const ShockInfo> shockInfo, const ModifierEntity& caster, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::Shock; }
    float Duration() const override;
    bool IsBuff() const override { return false; }
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    std::vector<std::any> Cookies() const override;
    // The added hit reports nothing back, so it never shocks again.
    void OnTargetTakingDamage(float damage) override;

private:
    void Release(Character& character);

    std::unique_ptr<const ShockInfo> info;
    ModifierEntity& target;
    int32_t casterId;
    RunSpeedChange runSpeed;
    LoopingEffect vfx;
};

class CurseModifier : public TimedModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float Duration() const = 0;
        virtual float SuccessRate() const = 0;
        virtual float MovementSpeedBonus() const = 0;
        // Fraction of the current attack.
        virtual float AttackBonus() const = 0;
        virtual bool ShouldPlayVfx() const = 0;
    };

    CurseModifier(std::unique_ptr<const Info> info, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::Cursed; }
    float Duration() const override;
    bool IsBuff() const override { return false; }
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    std::vector<std::any> Cookies() const override;

    float AttackBonus() const { return attackBonus.Amount(); }

private:
    void Release(Character& character);

    std::unique_ptr<const Info> info;
    ModifierEntity& target;
    RunSpeedChange runSpeed;
    StatChange attackBonus;
    LoopingEffect vfx;
};

// The curse record other modifiers build (a frost at every stack), in the
// memory of ended ones.
class DefaultCursedInfo : public CurseModifier::Info, public platform::memory::RecycledObject<DefaultCursedInfo> {
public:
    DefaultCursedInfo(float duration, float successRate, float movementSpeedBonus, float attackBonus, bool playVfx)
        : duration(duration),
          successRate(successRate),
          movementSpeedBonus(movementSpeedBonus),
          attackBonus(attackBonus),
          playVfx(playVfx) {}
    float Duration() const override { return duration; }
    float SuccessRate() const override { return successRate; }
    float MovementSpeedBonus() const override { return movementSpeedBonus; }
    float AttackBonus() const override { return attackBonus; }
    bool ShouldPlayVfx() const override { return playVfx; }

private:
    float duration;
    float successRate;
    float movementSpeedBonus;
    float attackBonus;
    bool playVfx;
};

}  // namespace skills
