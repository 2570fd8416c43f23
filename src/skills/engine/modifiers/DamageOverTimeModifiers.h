#pragma once

#include <memory>
#include <string>

#include "config/enums/SkillEnums.h"
#include "platform/memory/RecycledBlocks.h"
#include "skills/engine/modifiers/ModifierEffects.h"
#include "skills/engine/modifiers/RunSpeedChange.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "skills/engine/status/ModifierVfxManager.h"
#include "skills/engine/status/TimedModifier.h"

// The modifiers that deal a fixed damage at a fixed interval: burn and bleed,
// and cold burn and poison, which also slow the run. The damage per tick is
// fixed when the modifier is made, from the caster's attack then; each tick
// is a hit handed to the target's health, resolved by the damage step like
// any skill hit. At most one tick falls due per update, time beyond one
// interval carrying over; a tick due in the update that ends the duration is
// still dealt.
namespace skills {

class BuffMakers;
class ModifierEntity;

class BurnModifier : public TimedModifier {
public:
    class BurnInfo {
    public:
        virtual ~BurnInfo() = default;
        virtual float SuccessRate() const = 0;
        virtual float Duration() const = 0;
        virtual float Interval() const = 0;
        // Fraction of the caster's attack per tick.
        virtual float DamageScale() const = 0;
        virtual bool ShouldPlayVfx() const = 0;
    };

    BurnModifier(std::unique_ptr<const BurnInfo> info, const ModifierEntity& caster, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::Burn; }
    float Duration() const override;
    bool IsBuff() const override { return false; }
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    std::vector<std::any> Cookies() const override;
    // The damage type of the ticks.
    virtual config::DamageType ShowDamageType() const { return config::DamageType::Magical; }

    float DamagePerTick() const { return damage; }

protected:
    ModifierEntity& Target() const { return target; }

private:
    std::unique_ptr<const BurnInfo> info;
    ModifierEntity& target;
    int32_t casterId;
    float damage;
    float elapsedSinceLastBurn = 0.0f;
    LoopingEffect vfx;
};

// A burn with its own kind, damage type and effect sequence; a fighter can
// burn and bleed at once.
class BleedModifier : public BurnModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float SuccessRate() const = 0;
        virtual float Duration() const = 0;
        virtual float Interval() const = 0;
        virtual float DamageScale() const = 0;
        virtual config::DamageType ShowDamageType() const = 0;
    };

    // The bleed's record seen as a burn's: no burn effect. One per bleed,
    // in the memory an ended bleed's left.
    class BurnInfoAdapter : public BurnInfo, public platform::memory::RecycledObject<BurnInfoAdapter> {
    public:
        explicit BurnInfoAdapter(const Info& info) : info(info) {}
        float SuccessRate() const override { return info.SuccessRate(); }
        float Duration() const override { return info.Duration(); }
        float Interval() const override { return info.Interval(); }
        float DamageScale() const override { return info.DamageScale(); }
        bool ShouldPlayVfx() const override { return false; }

    private:
        // The record of the modifier that holds this one, which outlives it.
        const Info& info;
    };

    BleedModifier(std::unique_ptr<const Info> info, const ModifierEntity& caster, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::Bleed; }
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override;
    void OnDetach(Character& character) override;
    std::vector<std::any> Cookies() const override;
    config::DamageType ShowDamageType() const override { return info->ShowDamageType(); }

private:
    std::unique_ptr<const Info> info;
    ModifierVfxManager vfxManager;
};

// A burn that also slows the run.
class ColdBurnModifier : public TimedModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float SuccessRate() const = 0;
        virtual float Duration() const = 0;
        // Fraction of the base run speed; negative slows.
        virtual float MovementSpeedBonus() const = 0;
        virtual float BurnInterval() const = 0;
        virtual float BurnDamageScale() const = 0;
        virtual bool ShouldPlayVfx() const = 0;
    };

    ColdBurnModifier(std::unique_ptr<const Info> info, const ModifierEntity& caster, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::ColdBurn; }
    float Duration() const override;
    bool IsBuff() const override { return false; }
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    std::vector<std::any> Cookies() const override;

    virtual EffectPathIndex GetBurnVfx() const { return EffectPathIndex::ColdBurn; }
    // The effect table's path (valid while the table is), or a path the
    // modifier holds.
    virtual const std::string& GetEffectPath() const;
    virtual config::DamageType GetDamageType() const { return config::DamageType::Magical; }

    float DamagePerTick() const { return damage; }

protected:
    ModifierEntity& Target() const { return target; }

private:
    // The interval counter, the effect's place and the tick.
    void UpdateBurn(float dt);
    void Release(Character& character);

    std::unique_ptr<const Info> info;
    ModifierEntity& target;
    int32_t casterId;
    float damage;
    float elapsedSinceLastBurn = 0.0f;
    LoopingEffect burnVfx;
    RunSpeedChange runSpeed;
};

// A cold burn with its own kind, effect and damage type.
class PoisonModifier : public ColdBurnModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float SuccessRate() const = 0;
        virtual float Duration() const = 0;
        virtual float MovementSpeedBonus() const = 0;
        virtual float DamageInterval() const = 0;
        virtual float DamageScale() const = 0;
        virtual bool ShouldPlayVfx() const = 0;
        // The effect template; empty takes the table's poison effect.
        virtual std::string FxPath() const = 0;
        virtual config::DamageType DamageType() const = 0;
    };

    // The poison's record seen as a cold burn's; one per poison, in the
    // memory an ended poison's left.
    class ColdBurnInfoAdapter : public ColdBurnModifier::Info,
                                public platform::memory::RecycledObject<ColdBurnInfoAdapter> {
    public:
        explicit ColdBurnInfoAdapter(const PoisonModifier::Info& info) : info(info) {}
        float SuccessRate() const override { return info.SuccessRate(); }
        float Duration() const override { return info.Duration(); }
        float MovementSpeedBonus() const override { return info.MovementSpeedBonus(); }
        float BurnInterval() const override { return info.DamageInterval(); }
        float BurnDamageScale() const override { return info.DamageScale(); }
        bool ShouldPlayVfx() const override { return info.ShouldPlayVfx(); }

    private:
        // The record of the modifier that holds this one, which outlives it.
        const PoisonModifier::Info& info;
    };

    PoisonModifier(std::unique_ptr<const Info> info, const ModifierEntity& caster, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::Poison; }
    EffectPathIndex GetBurnVfx() const override { return EffectPathIndex::Poison; }
    // Its record's path, else the table's poison path.
    const std::string& GetEffectPath() const override;
    config::DamageType GetDamageType() const override { return info->DamageType(); }

private:
    std::unique_ptr<const Info> info;
    // The record's path, as last asked.
    mutable std::string recordPath;
};

// The buff kinds this family builds, registered with the buff factory.
void RegisterDamageOverTimeBuffs(BuffMakers& makers);

}  // namespace skills
