#pragma once

#include <memory>

#include "battle/control/HeroStateMachine.h"
#include "platform/memory/RecycledBlocks.h"

namespace battle {

// The state machine of a monster or boss, driven by its AI through its
// input: it appears, stands, walks, casts skills, suffers crowd control and
// dies. A monster has no equipped moves, so a skill request interrupts
// nothing and "Skill" is always pushed; a crowd-control effect is acted on
// before a skill request, and also takes the monster out of "Skill". Input
// for moves the machine lacks (dash, jump, attack) is ignored. Made in the
// memory of an ended monster's.
class MonsterStateMachine final : public HeroStateMachine,
                                  public platform::memory::RecycledObject<MonsterStateMachine> {
public:
    // The monster's transitions; "Die" has no row.
    static const TransitionTable& MonsterTransitions();
    // Those transitions as every monster's machine shares them, built on the
    // first ask.
    static const std::shared_ptr<const core::StateMachine::Transitions>& SharedMonsterTransitions();
    // The moves of every monster: none.
    static const skills::EquippedSkills& NoEquippedSkills();
    // Makes what every monster's machine shares (the two above): the monster
    // templates do at the battle's set-up, so the first monster of a wave
    // finds them made.
    static void MakeSharedParts();

    MonsterStateMachine(Key key, UserInput& userInput, Animation& animation, Movement& movement, Event& event,
                        Hero& hero, skills::Character& character);

    void DefineStates(UserInput& userInput, Animation& animation, Movement& movement,
                      std::shared_ptr<core::State> spawnState) override;
    void DefineTransitions() override;
};

}  // namespace battle
