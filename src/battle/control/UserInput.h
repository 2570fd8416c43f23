#pragma once

#include <string>

namespace battle {

// What a fighter's state machine reads of its controls: which controls are
// held, which skill is asked for, whether a cast request waits. The state
// machine asks SkillId() only while IsInputSkill() is true, and calls
// OnSkillCastingRequestConsumed() when it starts the requested skill.
class UserInput {
public:
    virtual ~UserInput() = default;

    virtual bool IsInputRun() const = 0;
    virtual bool IsInputDash() const = 0;
    virtual bool IsInputJump() const = 0;
    virtual bool IsInputAttack() const = 0;
    virtual bool IsInputSkill() const = 0;
    virtual std::string SkillId() const = 0;
    virtual bool IsInputRunInOppositeDirection() const = 0;
    virtual void OnSkillCastingRequestConsumed() = 0;
    // Whether a skill button is held.
    virtual bool IsHoldingAttack() const = 0;
};

}  // namespace battle
