#pragma once

#include <memory>
#include <string_view>

#include "battle/control/EventArgs.h"
#include "core/fsm/State.h"
#include "skills/engine/Character.h"

namespace battle {

class Event;

// Hands the fighter over to "Modifier" when a crowd-control effect takes
// hold of it while the wrapped state is current: only a change from no crowd
// control to some does, not one effect following another. The machine then
// pushes "Modifier" above the state (isReplaceCurrentState false) or puts it
// in the state's place.
class SkillModifierDecorator final : public core::State {
public:
    // Throws NullReferenceError "origin is null", "character is null" or
    // "event is null".
    SkillModifierDecorator(std::shared_ptr<core::State> origin, skills::Character* character, Event* event,
                           bool isReplaceCurrentState);
    // Leaves the event lists it may still be on; the event hub outlives the
    // machine.
    ~SkillModifierDecorator() override;
    SkillModifierDecorator(const SkillModifierDecorator&) = delete;
    SkillModifierDecorator& operator=(const SkillModifierDecorator&) = delete;

    std::string_view Name() const override { return origin->Name(); }
    void Execute(float dt, core::StateMachine& stateMachine) override;
    void Enter(bool resume, std::string_view fromStateName) override;
    void Exit() override;

private:
    void OnModifierState(const void* source, const EventArgs& args);

    std::shared_ptr<core::State> origin;
    skills::Character* character;
    Event* event_;
    bool isReplaceCurrentState;
    bool isModifierTriggered = false;
    // The last state seen.
    skills::Character::CharacterState characterState;
};

}  // namespace battle
