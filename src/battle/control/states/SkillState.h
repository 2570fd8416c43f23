#pragma once

#include <string>
#include <string_view>

#include "battle/control/EventArgs.h"
#include "battle/control/states/ComboAttackState.h"
#include "core/fsm/State.h"

namespace skills {
class Character;
}  // namespace skills

namespace battle {

class Event;
class Movement;
class UserInput;

// "Skill": casts the requested skill on entering and stays while the fighter
// channels it. Crowd control during the channelling hands over to
// "Modifier". Inside the skill's input-ignore window every input is ignored;
// outside it an interruptible skill gives way to a jump, a run backwards or
// another castable skill, and a skill that allows it lets the fighter jump or
// run without leaving the state. When the channelling ends, the machine goes
// back to the state below.
class SkillState final : public core::State {
public:
    // Throws NullReferenceError "userInput is null", "character is null",
    // "event is null" or "movement is null".
    SkillState(UserInput* userInput, skills::Character* character, Event* event, Movement* movement);
    // Leaves the event lists it may still be on; the event hub outlives the
    // machine.
    ~SkillState() override;
    SkillState(const SkillState&) = delete;
    SkillState& operator=(const SkillState&) = delete;

    std::string_view Name() const override;
    void Execute(float dt, core::StateMachine& stateMachine) override;
    void Enter(bool resume, std::string_view fromStateName) override;
    void Exit() override;

private:
    void OnModifierState(const void* source, const EventArgs& args);
    void OnFallEnd(const void* source, const EventArgs& args);
    // The changes an interruptible channelled skill allows; true when the
    // step ends here.
    bool InterruptChannelling(core::StateMachine& stateMachine);
    // Casts the skill and takes its input-ignore window.
    void Cast(const std::string& id);

    UserInput* userInput;
    skills::Character* character;
    Event* event_;
    Movement* movement;
    ComboAttackState::IgnoreInputWindow ignoreInputWindow;
    bool isModifierAdded = false;
    // Seconds since the first cast in this state.
    float elapsed = 0.0f;
    // The first skill cast in this state.
    std::string skillId;
    bool isStateChangedToModifier = false;
};

}  // namespace battle
