#pragma once

#include <memory>

#include "core/ListenerHandle.h"
#include "skills/engine/modifiers/ModifierEffects.h"
#include "skills/engine/modifiers/StatChange.h"
#include "skills/engine/status/ModifierVfxManager.h"
#include "skills/engine/status/TimedModifier.h"

// The modifiers that soften the hits a fighter takes, and the instant death.
// Three shift a defensive value while they are on (magic damage barrier,
// dodge chance, damage reduction); three change nothing themselves and are
// read by the damage step through their cookie 0 (reduction by distance,
// percentage reduction, damage block, applied in that order).
namespace skills {

class BuffMakers;
class DodgeShadow;
class ModifierEntity;
class ModifierWorld;

// Takes a share off the fighter's next few hits, then ends.
class DamageBlockModifier : public TimedModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float SuccessRate() const = 0;
        virtual float Duration() const = 0;
        virtual int32_t BlockCount() const = 0;
        // Fraction of a hit's damage taken off.
        virtual float ReductionByPercentage() const = 0;
    };

    DamageBlockModifier(std::unique_ptr<const Info> info, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::DamageBlock; }
    float Duration() const override;
    bool IsBuff() const override { return true; }
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    // Also once it has blocked its last hit: it ends at the next update.
    bool IsFinish() const override;
    std::vector<std::any> Cookies() const override;

    // The damage step counts each blocked hit.
    void OnBeHit() { ++hitCount; }
    int32_t HitCount() const { return hitCount; }

private:
    std::unique_ptr<const Info> info;
    ModifierEntity& target;
    int32_t hitCount = 0;
    LoopingEffect vfx;
};

class MagicDamageBlockModifier : public TimedModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float SuccessRate() const = 0;
        virtual float Duration() const = 0;
        // Added to the magic damage barrier.
        virtual float Bonus() const = 0;
    };

    MagicDamageBlockModifier(std::unique_ptr<const Info> info, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::MagicDamageBlock; }
    float Duration() const override;
    bool IsBuff() const override;
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override { Deactivate(); }
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override { Deactivate(); }
    std::vector<std::any> Cookies() const override;

private:
    void Deactivate();

    std::unique_ptr<const Info> info;
    ModifierEntity& target;
    ModifierVfxManager vfxManager;
    StatChange deltaMagicDamageBlock;
};

class DodgeModifier : public TimedModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float SuccessRate() const = 0;
        virtual float Duration() const = 0;
        // Fraction of the current dodge chance.
        virtual float Bonus() const = 0;
        // Added unchanged.
        virtual float RawBonus() const = 0;
        virtual bool ShouldPlayVfx() const = 0;
    };

    // With effects, the fighter's afterimages are prepared here.
    DodgeModifier(std::unique_ptr<const Info> info, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::Dodge; }
    float Duration() const override;
    bool IsBuff() const override;
    void OnBeReplaced(Character& character) override { Deactivate(); }
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override { Deactivate(); }
    std::vector<std::any> Cookies() const override;

private:
    void Deactivate();

    std::unique_ptr<const Info> info;
    ModifierEntity& target;
    StatChange dodgeBonus;
    skills::DodgeShadow* dodgeShadow = nullptr;
};

class DamageReductionModifier : public TimedModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float SuccessRate() const = 0;
        virtual float Duration() const = 0;
        // Fraction of the base damage reduction.
        virtual float Bonus() const = 0;
        virtual float RawBonus() const = 0;
        virtual bool ShouldPlayVfx() const = 0;
    };

    DamageReductionModifier(std::unique_ptr<const Info> info, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::DamageReduction; }
    float Duration() const override;
    bool IsBuff() const override;
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override { Deactivate(); }
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override { Deactivate(); }
    std::vector<std::any> Cookies() const override;

private:
    void Deactivate();

    std::unique_ptr<const Info> info;
    ModifierEntity& target;
    ModifierVfxManager vfxManager;
    StatChange damageReductionBonus;
};

// Hits from farther than Distance deal a random amount between From and To.
class ReduceDamageByDistanceModifier : public TimedModifier {
public:
    class ReduceDamageByDistanceInfo {
    public:
        virtual ~ReduceDamageByDistanceInfo() = default;
        virtual float Duration() const = 0;
        virtual float Distance() const = 0;
        virtual float From() const = 0;
        virtual float To() const = 0;
    };

    explicit ReduceDamageByDistanceModifier(std::unique_ptr<const ReduceDamageByDistanceInfo> info);

    ModifierType Type() const override { return ModifierType::ReduceDamageByDistance; }
    float Duration() const override;
    bool IsBuff() const override { return true; }
    void OnAttach(Character& character) override {}
    void OnDetach(Character& character) override {}
    std::vector<std::any> Cookies() const override;

private:
    std::unique_ptr<const ReduceDamageByDistanceInfo> info;
};

// Cuts every hit that is not a heal until its time runs out or the fighter's
// next dash ends, whichever comes first; it ends at the update after.
class ReduceDamagePercentageModifier : public TimedModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float Duration() const = 0;
        // Fraction of a hit's damage taken off.
        virtual float Reduction() const = 0;
    };

    ReduceDamagePercentageModifier(std::unique_ptr<const Info> info, ModifierWorld& entityWorld);

    ModifierType Type() const override { return ModifierType::ReduceDamagePercentage; }
    float Duration() const override;
    bool IsBuff() const override { return true; }
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override { Unlisten(); }
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override { Unlisten(); }
    bool IsFinish() const override { return *isFinish; }
    std::vector<std::any> Cookies() const override;

private:
    void Unlisten();

    std::unique_ptr<const Info> info;
    ModifierWorld& entityWorld;
    ModifierEntity* event_ = nullptr;
    core::ListenerHandle dashEndListener;
    // Shared with the dash-end listener, which may outlive the modifier.
    std::shared_ptr<bool> isFinish = std::make_shared<bool>(false);
};

// Kills a fighter whose health has fallen below a share of its maximum.
class InstantDeathModifier : public TimedModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float SuccessRate() const = 0;
        // Fraction of the maximum health.
        virtual float HpPercentThreshold() const = 0;
        virtual bool PlayVfx() const = 0;
    };

    // The record an ancient skill adds to its hits; it always shows its
    // effect.
    class InstantDeathModifierInfo : public Info {
    public:
        InstantDeathModifierInfo(float successRate, float hpPercentThreshold)
            : successRate(successRate), hpPercentThreshold(hpPercentThreshold) {}
        float SuccessRate() const override { return successRate; }
        float HpPercentThreshold() const override { return hpPercentThreshold; }
        bool PlayVfx() const override { return true; }

    private:
        float successRate;
        float hpPercentThreshold;
    };

    InstantDeathModifier(std::unique_ptr<const Info> info, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::InstantDeath; }
    float Duration() const override { return 0.0f; }
    bool IsBuff() const override { return false; }
    void Update(float dt) override {}
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override {}
    bool IsFinish() const override { return true; }
    float TimeRemaining() const override { return 0.0f; }

private:
    void PlayVfx();

    std::unique_ptr<const Info> info;
    ModifierEntity& target;
};

// The buff kinds this family builds, registered with the buff factory.
void RegisterMitigationBuffs(BuffMakers& makers);

}  // namespace skills
