#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "config/enums/SkillEnums.h"
#include "skills/engine/EngineTypes.h"
#include "skills/engine/events/BuffValueKinds.h"
#include "skills/engine/modifiers/DamageOverTimeModifiers.h"
#include "skills/engine/modifiers/HoldingModifiers.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/status/TimedModifier.h"

// The modifiers that let a fighter drift: a bubble holds it, poisons it and
// floats it away; a devour adds a pull to its own running, dashing and
// jumping. The caster is read when the modifier is made, in the step of the
// hit or buff.
namespace skills {

class BuffMakers;
class HackToolsForEffector;
class ModifierEntity;

class BubbleModifier : public TimedModifier {
public:
    // Which way the fighter faces the drift.
    enum class DirectionMode : int32_t {
        Default = 0,
        UseCasterPosition = 1,
        UseProjectilePostion = 2,
        UseCasterDirection = 3,
        UseProjectileVelocity = 4,
    };

    class Info {
    public:
        virtual ~Info() = default;
        virtual float SuccessRate() const = 0;
        virtual float Duration() const = 0;
        virtual float DamageInterval() const = 0;
        virtual float DamageScale() const = 0;
        virtual bool ShouldPlayVfx() const = 0;
        // The bubble's effect; empty takes the table's last-hope effect.
        virtual std::string FxPath() const = 0;
        virtual config::DamageType DamageType() const = 0;
        // Drift speed on x (away from the moving direction when positive) and
        // the float gravity.
        virtual Vector2 FloatSpeed() const = 0;
        virtual BubbleModifier::DirectionMode DirectionMode() const = 0;
    };

    // The bubble's record as its inner poison's: no slow.
    class PoisonInfoAdapter : public PoisonModifier::Info {
    public:
        PoisonInfoAdapter(const BubbleModifier::Info& info, HackToolsForEffector& effectTable)
            : info(info), effectTable(effectTable) {}
        float SuccessRate() const override { return info.SuccessRate(); }
        float Duration() const override { return info.Duration(); }
        float MovementSpeedBonus() const override { return 0.0f; }
        float DamageInterval() const override { return info.DamageInterval(); }
        float DamageScale() const override { return info.DamageScale(); }
        bool ShouldPlayVfx() const override { return info.ShouldPlayVfx(); }
        std::string FxPath() const override;
        config::DamageType DamageType() const override { return info.DamageType(); }

    private:
        // The record of the modifier that holds this one, which outlives it.
        const BubbleModifier::Info& info;
        HackToolsForEffector& effectTable;
    };

    // The bubble's record as its inner shackle's: no shackle effect.
    class ShackleInfoAdapter : public ShackleModifier::ShackleInfo {
    public:
        ShackleInfoAdapter(const BubbleModifier::Info& info, HackToolsForEffector& effectTable)
            : info(info), effectTable(effectTable) {}
        float SuccessRate() const override { return info.SuccessRate(); }
        float Duration() const override { return info.Duration(); }
        bool PlayVfx() const override { return false; }
        std::string GetVfxPath() const override;

    private:
        // The record of the modifier that holds this one, which outlives it.
        const BubbleModifier::Info& info;
        HackToolsForEffector& effectTable;
    };

    BubbleModifier(std::unique_ptr<const Info> info, const ModifierEntity& caster, ModifierEntity& target,
                   Vector3 collidedProjectilePosition, Vector3 collidedProjectileVelocity);

    ModifierType Type() const override { return ModifierType::Bubble; }
    float Duration() const override;
    bool IsBuff() const override { return false; }
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    std::vector<std::any> Cookies() const override;

    // The poison lives and ends with the bubble, as its shackle does; the
    // fighter never sees either.
    const PoisonModifier& InnerPoison() const { return poisonModifier; }

private:
    void SetTargetDirection(Character& character);
    void Float(Character& character);

    std::unique_ptr<const Info> info;
    ModifierEntity& target;
    float casterX;
    float casterFacing;
    Vector3 collidedProjectilePosition;
    Vector3 collidedProjectileVelocity;
    PoisonModifier poisonModifier;
    ShackleModifier shackleModifier;
};

class DevourModifier : public TimedModifier {
public:
    using DirectionMode = DevourDirectionMode;

    class Info {
    public:
        virtual ~Info() = default;
        virtual float Duration() const = 0;
        // (right-facing, left-facing) pulls on x of each movement.
        virtual Vector2 RunValue() const = 0;
        virtual Vector2 DashValue() const = 0;
        virtual Vector2 JumpValue() const = 0;
        virtual DevourModifier::DirectionMode DirectionMode() const = 0;
    };

    // The kinds that stop a devour.
    static constexpr std::array MODIFIER_CANNOT_DEVOUR{ModifierType::Knockback, ModifierType::Knockdown,
                                                       ModifierType::Shackle, ModifierType::Freeze};

    DevourModifier(std::unique_ptr<const Info> info, const ModifierEntity& caster, ModifierEntity& target,
                   Vector3 collidedProjectilePosition, Vector3 collidedProjectileVelocity);

    ModifierType Type() const override { return ModifierType::Devour; }
    float Duration() const override;
    bool IsBuff() const override { return false; }
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    // The ids of the velocity modifiers it added.
    std::vector<std::any> Cookies() const override;

    // Neither channelling an active skill nor knocked, shackled or frozen.
    static bool IsCharacterValidToDevour(const Character& character);
    // The pair for the fighter: as configured when the source lies on the
    // fighter's left, traded and negated when it lies on the right.
    Vector2 GetVelocity(Vector2 value, const Character& character) const;

private:
    void AddVelocityModifier(const Character& character, Vector2 configValue, VelocityModifierType type);
    void RemoveVelocityModifiers();

    std::unique_ptr<const Info> info;
    ModifierEntity& target;
    float casterX;
    float casterFacing;
    Vector3 collidedProjectilePosition;
    Vector3 collidedProjectileVelocity;
    Character* character = nullptr;
    std::vector<int32_t> velocityModifiers;
};

// The buff kinds this family builds, registered with the buff factory.
void RegisterDriftBuffs(BuffMakers& makers);

}  // namespace skills
