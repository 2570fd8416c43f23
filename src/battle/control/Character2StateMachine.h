#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/control/HeroStateMachine.h"

namespace battle {

// Hero 2's machine: the generic hero's moves with hero 2's own states (a
// dash that remembers where it came from, a second jump attack that never
// chains, a jump out of a dash that skips the take-off frames its jump skill
// names, a fall that waits behind the air skills' animations) and no casting
// while held by crowd control.
class Character2StateMachine final : public HeroStateMachine {
public:
    // The generic table with "Modifier" only able to change to "Die".
    static const TransitionTable& Character2Transitions();
    // The animations the fall loop waits behind when the jump resumes.
    static const std::vector<std::string>& AnimationsToQueueFallBehind();

    // A jump skill without a jump event frame, or a missing equipped move,
    // makes Start fail.
    Character2StateMachine(Key key, UserInput& userInput, Animation& animation, Movement& movement, Event& event_,
                           Hero& hero, skills::Character& character, const skills::EquippedSkills& equippedSkills)
        : HeroStateMachine(key, userInput, animation, movement, event_, hero, character, equippedSkills) {}

protected:
    // Builds hero 2's machine only: enters the decorated "Spawn", then
    // defines hero 2's states and transitions.
    void Start() override;

private:
    void DefineCharacter2States(std::shared_ptr<core::State> spawnState);
    void DefineCharacter2Transitions();
    // The frame of the jump skill's first jump event: how far into the
    // take-off animation a jump out of a dash starts.
    int32_t JumpOutOfDashSkippedFrames() const;
};

}  // namespace battle
