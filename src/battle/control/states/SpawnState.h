#pragma once

#include <string_view>

#include "battle/control/Animation.h"
#include "core/fsm/State.h"

namespace battle {

// The entrance: plays the spawn animation and gives way to "Idle" once it
// has ended. The start state of every fighter's machine.
class SpawnState : public core::State {
public:
    explicit SpawnState(Animation& animation) : animation(animation) {}
    // Leaves the lists it may still be on; the animation and the event hub
    // outlive the machine.
    ~SpawnState() override { SpawnState::Exit(); }
    SpawnState(const SpawnState&) = delete;
    SpawnState& operator=(const SpawnState&) = delete;

    std::string_view Name() const override;
    void Execute(float dt, core::StateMachine& stateMachine) override;
    void Enter(bool resume, std::string_view fromStateName) override;
    void Exit() override;

private:
    void OnSpawnAnimationEnd(Animation& sender, const EventArgs& args);

    Animation& animation;
    bool isSpawnAnimationEnd = false;
};

}  // namespace battle
