#pragma once

#include <stdexcept>
#include <string>

#include "battle/control/UserInput.h"
#include "support/skills/CallLog.h"

namespace battle::testing {

// Controls a test holds by setting fields; consuming a cast request clears
// the skill press and is written to the log as "input.OnSkillCastingRequestConsumed".
class FakeUserInput final : public UserInput {
public:
    explicit FakeUserInput(skills::testing::CallLog& log) : log_(log) {}

    bool IsInputRun() const override { return run; }
    bool IsInputDash() const override { return dash; }
    bool IsInputJump() const override { return jump; }
    bool IsInputAttack() const override { return attack; }
    bool IsInputSkill() const override { return skill; }
    // Fails while no skill button is pressed, as the real input does.
    std::string SkillId() const override {
        if (!skill) throw std::logic_error("no skill button is pressed");
        return skillId;
    }
    bool IsInputRunInOppositeDirection() const override { return runInOppositeDirection; }
    void OnSkillCastingRequestConsumed() override {
        skill = false;
        log_.Add("input.OnSkillCastingRequestConsumed");
    }
    bool IsHoldingAttack() const override { return holdingAttack; }

    // Lets every control go.
    void ReleaseAll() { run = dash = jump = attack = skill = runInOppositeDirection = holdingAttack = false; }

    bool run = false;
    bool dash = false;
    bool jump = false;
    bool attack = false;
    bool skill = false;
    std::string skillId;
    bool runInOppositeDirection = false;
    bool holdingAttack = false;

private:
    skills::testing::CallLog& log_;
};

}  // namespace battle::testing
