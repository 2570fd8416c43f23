#pragma once

#include <string>
#include <string_view>

#include "battle/control/Animation.h"
#include "battle/control/Event.h"
#include "battle/control/Hero.h"
#include "battle/control/Movement.h"
#include "battle/control/UserInput.h"
#include "core/fsm/State.h"

namespace skills {
class Character;
}

namespace battle {

// A dash: its skill moves the fighter; the state goes back when the dash
// movement ends, or turns it into a jump, a dash attack (before the brake
// part of the dash animation), a jump attack in the air, or stops it when
// the run is held the other way.
class DashState : public core::State {
public:
    DashState(UserInput& userInput, Animation& animation, Movement& movement, Event& event_, Hero& hero,
              skills::Character& character, std::string skillId)
        : userInput(userInput), animation(animation), movement(movement), event_(event_), hero(hero),
          character(character), skillId(std::move(skillId)) {}
    // Leaves the lists it may still be on; the animation and the event hub
    // outlive the machine.
    ~DashState() override { Unsubscribe(); }
    DashState(const DashState&) = delete;
    DashState& operator=(const DashState&) = delete;

    std::string_view Name() const override;
    void Execute(float dt, core::StateMachine& stateMachine) override;
    void Enter(bool resume, std::string_view fromStateName) override;
    void Exit() override;

private:
    // The first move the input asks for that the machine allows; false when none.
    bool ChangeByInput(core::StateMachine& stateMachine);
    void Unsubscribe();
    void OnDashBrakeBegin(Animation& sender, const EventArgs& args);
    void OnDashEnd(const void* source, const EventArgs& args);

    UserInput& userInput;
    Animation& animation;
    Movement& movement;
    Event& event_;
    Hero& hero;
    skills::Character& character;
    std::string skillId;
    bool isDashEnd = false;
    bool isDashBrake = false;
};

}  // namespace battle
