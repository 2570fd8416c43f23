#pragma once

#include <cstdint>
#include <string>

#include "battle/movement/MovementTypes.h"
#include "platform/engine/Vector3.h"
#include "skills/engine/casting/Conditions.h"

namespace core {
class Entity;
}

namespace battle {

// What the state machines ask of a hero beyond its movement: jump charges,
// where it is and which way it faces, its attack power and which attacks
// its level unlocks. HasEnoughJumpCharge (at least one charge left) comes
// first, from the skill engine's casting view of a hero.
class Hero : public skills::JumpChargeHolder {
public:
    virtual void ConsumeJumpCharge() = 0;
    virtual void ConsumeJumpAttack1Charge() = 0;
    virtual void RecoverCharge() = 0;
    // 0 on the ground, 1 or more for jumps in the air.
    virtual int32_t JumpOrder() const = 0;
    virtual platform::engine::Vector3 Position() const = 0;
    virtual core::Entity& Entity() const = 0;
    virtual Direction FacingDirection() const = 0;
    virtual const std::string& Group() const = 0;
    virtual int32_t GetAttackPower() const = 0;
    virtual void FaceOppositeDirection() = 0;
    virtual bool IsComboAttack2Available() const = 0;
    virtual bool IsComboAttack3Available() const = 0;
    virtual bool IsComboAttack4Available() const = 0;
    virtual bool IsDashAttackAvailable() const = 0;
    virtual bool IsJumpAttack1Available() const = 0;
    virtual bool IsJumpAttack2Available() const = 0;
    virtual bool IsDashAvailable() const = 0;
    virtual bool IsJumpAvailable() const = 0;
};

}  // namespace battle
