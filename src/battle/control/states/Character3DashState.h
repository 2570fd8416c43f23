#pragma once

#include <string>
#include <string_view>

#include "battle/control/Event.h"
#include "battle/control/Hero.h"
#include "battle/control/UserInput.h"
#include "battle/control/states/ComboAttackState.h"
#include "core/fsm/State.h"

namespace skills {
class Character;
}

namespace battle {

class Animation;
class Movement;

// Hero 3's "Dash": a ground dash lasts the startup and active time of its
// animation frame, whatever the dash movement does; an air dash (out of a
// jump) ends with the dash movement. Input inside the dash's ignore window is
// not seen. An attack press outside it is kept until the dash can turn into
// the dash attack; after the movement ended a held run goes back, and a jump
// with a charge left turns the dash into a jump.
class Character3DashState final : public core::State {
public:
    using AnimationFrame = ComboAttackState::AnimationFrame;
    using IgnoreInputWindow = ComboAttackState::IgnoreInputWindow;

    // The dash skill plays and moves: animation and movement are not used.
    Character3DashState(UserInput& userInput, Animation& animation, Movement& movement, Event& event_, Hero& hero,
                        skills::Character& character, std::string skillId, AnimationFrame af,
                        IgnoreInputWindow ignoreInputWindow);
    // Leaves the dash-end list; the event hub outlives the machine.
    ~Character3DashState() override;
    Character3DashState(const Character3DashState&) = delete;
    Character3DashState& operator=(const Character3DashState&) = delete;

    std::string_view Name() const override;
    void Execute(float dt, core::StateMachine& stateMachine) override;
    void Enter(bool resume, std::string_view fromStateName) override;
    void Exit() override;
    bool IsFromJumpFallState() const;

private:
    void OnDashEnd(const void* source, const EventArgs& args);

    UserInput& userInput;
    Event& event_;
    Hero& hero;
    skills::Character& character;
    std::string skillId;
    AnimationFrame af;
    IgnoreInputWindow ignoreInputWindow;
    float elapsed = 0.0f;
    // The dash movement has ended.
    bool isDashBrake = false;
    bool isAttackInputRecognized = false;
    std::string fromStateName;
};

}  // namespace battle
