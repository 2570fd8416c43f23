#pragma once

#include <memory>

#include "skills/engine/modifiers/ModifierEffects.h"
#include "skills/engine/modifiers/RunSpeedChange.h"
#include "skills/engine/status/TimedModifier.h"

namespace skills {

class BuffMakers;
class ModifierEntity;

// Run speed by a share of the base run speed, the run animation sped up or
// slowed down alike. Run-speed changes of different kinds add up; the sum is
// clamped to the maximum run speed.
class MovementSpeedModifier : public TimedModifier {
public:
    class MovementSpeedInfo {
    public:
        virtual ~MovementSpeedInfo() = default;
        virtual float SuccessRate() const = 0;
        virtual float Duration() const = 0;
        virtual float Bonus() const = 0;
        virtual bool ShouldPlayVfx() const = 0;
        virtual bool IsLifeCycleDependOnParentSkill() const = 0;
    };

    MovementSpeedModifier(std::unique_ptr<const MovementSpeedInfo> info, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::MovementSpeed; }
    float Duration() const override;
    bool IsBuff() const override;
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    // Never by time while tied to its skill, which removes it when it ends.
    bool IsFinish() const override;
    std::vector<std::any> Cookies() const override;

    float BonusInLength() const { return runSpeed.BonusInLength(); }

private:
    void Release(Character& character);

    std::unique_ptr<const MovementSpeedInfo> info;
    ModifierEntity& target;
    RunSpeedChange runSpeed;
    LoopingEffect vfx;
};

// The arena's haste rune.
class ArenaRuneHasteModifier : public MovementSpeedModifier {
public:
    using MovementSpeedModifier::MovementSpeedModifier;
    ModifierType Type() const override { return ModifierType::ArenaRuneHaste; }
};

// The buff kinds this family builds, registered with the buff factory.
void RegisterMovementSpeedBuffs(BuffMakers& makers);

}  // namespace skills
