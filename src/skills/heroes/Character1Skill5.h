#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "skills/kinds/DefaultMeleeSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace battle {
class CharacterMediatorComponent;
class MovementComponent;
}  // namespace battle

namespace skills {

// When the hero's run speed ramps during hero 1's stop-and-go skill, on the
// skill's own clock (seconds since its first update), from the skill
// configuration's extras. Absent keys read 0 or empty.
struct Character1Skill5MovementInfo {
    float phase1StartTime = 0.0f;
    float phase1DurationInSeconds = 0.0f;
    std::string phase1Anim;
    float phase2StartTime = 0.0f;
    float phase2DurationInSeconds = 0.0f;
    std::string phase2Anim;

    static const platform::json::FieldTable<Character1Skill5MovementInfo>& JsonFields();
};

// Hero 1's melee skill during which the hero may move: cast on the ground it
// stops the hero's run, phase 1 ramps the run speed from 0 up to full and
// phase 2 back down to 0, each phase playing its animation once when it
// begins. Where the phases overlap, phase 1 holds; between and after them
// the last ramp value stays. The skill holds at most one run-speed modifier
// and gives it back however it ends: finished, interrupted, its caster dead,
// or gone with its battle.
class Character1Skill5 : public DefaultMeleeSkill {
public:
    // Fails with core::ArgumentError when the extras are no movement info.
    explicit Character1Skill5(const Dependencies& dependencies);
    ~Character1Skill5() override;

    // --- Overrides, in slot order ---
    bool IsMoveable() const override { return true; }
    // Not while jumping, nor from the start of phase 2 on.
    bool IsJumpable() const override { return !isJumping && !isBeingInRecovery; }
    void OnJumpBegin() override { isJumping = true; }
    void OnJumpEnd() override { isJumping = false; }
    void OnFinish(skills::Character& caster) override;
    void Interrupt() override;
    void OnDeath(skills::Character* attacker) override;
    void OnUpdate(float dt) override;

    // Removes the held run-speed modifier, if the caster is still there.
    void RemoveRunSpeedModifierIfAny();

    const Character1Skill5MovementInfo& Info() const { return info; }
    float Elapsed() const { return elapsed; }
    // The value of the held modifier; none when nothing is held.
    std::optional<float> HeldRunSpeedModifier() const;

private:
    // None once the caster's entity has gone.
    battle::MovementComponent* MovementOfCaster() const;
    void Hold(battle::MovementComponent& movement, float value);
    void PlayOnce(bool& played, const std::string& animation);

    Character1Skill5MovementInfo info;
    // The caster's entity id, taken at the first update.
    std::optional<int32_t> casterId;
    float elapsed = 0.0f;
    float originalMovementSpeed = 0.0f;
    bool isJumping = false;
    bool isBeingInRecovery = false;
    struct HeldModifier {
        int32_t id = 0;
        float value = 0.0f;
    };
    std::optional<HeldModifier> runSpeedModifier;
    bool animPhase1Played = false;
    bool animPhase2Played = false;
};

}  // namespace skills
