#pragma once

#include <cstdint>
#include <string>

#include "battle/control/Hero.h"
#include "platform/memory/RecycledBlocks.h"

namespace skills {
class Character;
}

namespace battle {

// Which basic attacks and moves a hero's level unlocks; the skill loadout
// rules of the hero roster answer it.
class BasicMoveUnlocks {
public:
    virtual ~BasicMoveUnlocks() = default;

    virtual bool IsComboAttack2Available(int32_t groupId, int32_t subId, int32_t level) const = 0;
    virtual bool IsComboAttack3Available(int32_t groupId, int32_t subId, int32_t level) const = 0;
    virtual bool IsComboAttack4Available(int32_t groupId, int32_t subId, int32_t level) const = 0;
    virtual bool IsDashAttackAvailable(int32_t groupId, int32_t subId, int32_t level) const = 0;
    virtual bool IsJumpAttack1Available(int32_t groupId, int32_t subId, int32_t level) const = 0;
    virtual bool IsJumpAttack2Available(int32_t groupId, int32_t subId, int32_t level) const = 0;
    virtual bool IsDashAvailable(int32_t groupId, int32_t subId, int32_t level) const = 0;
};

// The hero (group id, sub-id) at a level, as its template was built.
struct HeroLevel {
    int32_t groupId = 0;
    int32_t subId = 0;
    int32_t level = 0;
};

// The state machines' Hero of a fighter: its jump charges (also the skill
// engine's casting view), facing and position through its mediator, its
// attack power, and the unlocks of its level. The entity must carry a
// CharacterMediatorComponent and a MovementComponent; unlocks outlives it.
// One per fighter, made in the memory of an ended one.
class CharacterJump final : public Hero, public platform::memory::RecycledObject<CharacterJump> {
public:
    CharacterJump(core::Entity& entity, int32_t maxJumpCharge, HeroLevel hero, const BasicMoveUnlocks& unlocks);

    // The skill character that decides whether a jump may start now; without
    // one nothing holds the hero back.
    void SetSkillCharacter(const skills::Character* character) { skillCharacter = character; }

    bool HasEnoughJumpCharge() const override { return jumpCharge > 0; }
    void ConsumeJumpCharge() override { --jumpCharge; }
    void ConsumeJumpAttack1Charge() override { --remainingJumpAttack1Charge; }
    void RecoverCharge() override;
    int32_t JumpOrder() const override { return maxJumpCharge - jumpCharge; }
    platform::engine::Vector3 Position() const override;
    core::Entity& Entity() const override { return entity; }
    Direction FacingDirection() const override;
    const std::string& Group() const override;
    // The current attack damage, truncated; 0 without an attack component.
    int32_t GetAttackPower() const override;
    void FaceOppositeDirection() override;
    bool IsComboAttack2Available() const override;
    bool IsComboAttack3Available() const override;
    bool IsComboAttack4Available() const override;
    bool IsDashAttackAvailable() const override;
    bool IsJumpAttack1Available() const override;
    bool IsJumpAttack2Available() const override;
    bool IsDashAvailable() const override;
    bool IsJumpAvailable() const override;

private:
    int32_t jumpCharge;
    int32_t maxJumpCharge;
    core::Entity& entity;
    HeroLevel hero;
    const BasicMoveUnlocks& unlocks;
    const skills::Character* skillCharacter = nullptr;
    int32_t maxJumpAttack1Charge = 1;
    int32_t remainingJumpAttack1Charge;
};

}  // namespace battle
