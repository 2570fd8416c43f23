#pragma once

#include <cstdint>
#include <optional>

#include "battle/movement/MovementComponent.h"
#include "skills/heroes/Character4/Character4MeleeSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace battle {
class CharacterMediatorComponent;
}

namespace skills::Character4 {

// A melee skill the hero may run through: its run speed drops to zero when
// cast on the ground, climbs back to full over phase 1 and falls to zero over
// phase 2. The skill holds at most one run-speed change at a time and gives
// it back whenever the cast ends (finish, interruption, death, or the skill
// going with its battle).
class Character4Skill2 : public Character4MeleeSkill {
public:
    // Seconds of the skill's own clock; a key the extras lack reads 0.
    struct Character4Skill2MovementInfo {
        float phase1StartTime = 0.0f;
        float phase1DurationInSeconds = 0.0f;
        float phase2StartTime = 0.0f;
        float phase2DurationInSeconds = 0.0f;

        static const platform::json::FieldTable<Character4Skill2MovementInfo>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no
    // Character4Skill2MovementInfo.
    explicit Character4Skill2(const Dependencies& dependencies);
    ~Character4Skill2() override;

    // --- Overrides, in slot order ---
    bool IsMoveable() const override { return true; }
    bool IsInterruptibleWhileChanneling() const override { return false; }
    void OnFinish(skills::Character& caster) override;
    void Interrupt() override;
    void OnDeath(skills::Character* attacker) override;
    // The melee update, then the ramp: phase 1 wins where the windows
    // overlap (both closed at their ends); outside them the held change
    // stays as it is.
    void OnUpdate(float dt) override;

    void RemoveRunSpeedModifierIfAny();

    const Character4Skill2MovementInfo& Info() const { return info; }
    bool IsBeingInRecovery() const { return isBeingInRecovery; }

private:
    battle::MovementComponent* Movement() const;
    // Gives back the held change, then holds one of `value`.
    void HoldRunSpeedModifier(float value);

    Character4Skill2MovementInfo info;
    std::optional<int32_t> casterId;
    battle::CharacterMediatorComponent* characterMediatorComponent = nullptr;
    float elapsed = 0.0f;
    float originalMovementSpeed = 0.0f;
    bool isBeingInRecovery = false;
    std::optional<battle::MovementComponent::RunSpeedModifier> runSpeedModifier;
};

}  // namespace skills::Character4
