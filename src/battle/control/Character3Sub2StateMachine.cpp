/*
 * Builds a reduced machine without a spawn phase: Start enters the decorated idle state, then
 * registers that same object as "Idle" beside run, dash, skill, crowd control and death. The
 * transition table still has rows for jump and attack states, though none of those states is
 * defined here.
 */
#include "battle/control/Character3Sub2StateMachine.h"

#include <exception>

#include "battle/control/Character3StateMachine.h"
#include "battle/control/StateArena.h"
#include "battle/control/StateName.h"
#include "battle/control/states/Character3DashState.h"
#include "battle/control/states/IdleState.h"
#include "core/DLog.h"

namespace battle {

const HeroStateMachine::TransitionTable& Character3Sub2StateMachine::Character3Sub2Transitions() {
    // Starts from hero 3's table, so its "ComboAttack1" and "Modifier" rows carry over and just
    // this one row differs.
    static const TransitionTable table = WithRows(Character3StateMachine::Character3Transitions(),
                                                  {{"JumpAttack1", {"JumpAttack2", "Modifier", "Die", "Skill"}}});
    return table;
}

void Character3Sub2StateMachine::Start() {
    // Death, crowd control and casting count from the first step.
    auto idleState = WrapInChain(NewState<IdleState>(*userInput, animation, *movement, *hero), false);
    StartWith(idleState);
    // A definition that fails, such as the dash of a hero without one, is logged and raised again,
    // so the caller still sees Start fail.
    try {
        DefineStates(*userInput, animation, *movement, std::move(idleState));
        DefineTransitions();
    } catch (const std::exception& error) {
        core::DLog::LogError(error.what());
        throw;
    }
}

void Character3Sub2StateMachine::DefineStates(UserInput&, Animation&, Movement&,
                                              std::shared_ptr<core::State> startState) {
    core::StateMachine& machine = Machine();
    machine.DefineState(StateName::IDLE, std::move(startState));
    DefineRunState();
    DefineEquippedDashState<Character3DashState>();
    DefineSkillState();
    machine.DefineState(StateName::MODIFIER, InDeathDecorator(NewModifierState()));
    DefineDieState();
}

void Character3Sub2StateMachine::DefineTransitions() {
    static const auto shared = SharedTransitions(Character3Sub2Transitions());
    Machine().ShareTransitions(shared);
}

}  // namespace battle
