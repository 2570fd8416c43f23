/*
 * Builds hero 3's first-form machine out of the base class's parts: its transition table is the
 * generic one with two rows replaced, and its states are the shared ones except for a dash and a
 * skill decorator of its own. The base Start enters the spawn state first and then calls
 * DefineStates and DefineTransitions, so Machine() already exists when either runs.
 */
#include "battle/control/Character3StateMachine.h"

#include "battle/control/StateArena.h"
#include "battle/control/StateName.h"
#include "battle/control/states/Character3DashState.h"
#include "battle/control/states/Character3SkillDecorator.h"
#include "battle/control/states/IdleState.h"
#include "skills/assembly/EquippedSkills.h"

namespace battle {

const HeroStateMachine::TransitionTable& Character3StateMachine::Character3Transitions() {
    // A row given here replaces the generic one whole, so "ComboAttack1" must repeat the
    // destinations it keeps; "Modifier" shrinks from "Die" and "Skill" to "Die" alone.
    static const TransitionTable table = WithRows(
        HeroTransitions(),
        {{"ComboAttack1", {"ComboAttack2", "Run", "JumpFall", "Dash", "Die", "Modifier", "JumpFall", "Skill"}},
         {"Modifier", {"Die"}}});
    return table;
}

void Character3StateMachine::DefineStates(UserInput& input, Animation& anim, Movement& mover,
                                          std::shared_ptr<core::State> spawnState) {
    core::StateMachine& machine = Machine();
    const auto castingAny = [&](std::shared_ptr<core::State> state) {
        return InSkillDecorator(std::move(state), SkillDecorator::WhiteList::Any());
    };

    machine.DefineState(StateName::SPAWN, std::move(spawnState));
    machine.DefineState(StateName::IDLE, WrapInChain(NewState<IdleState>(input, anim, mover, *hero), false));
    DefineRunState();
    DefineEquippedDashState<Character3DashState>();
    machine.DefineState(StateName::JUMP_FALL,
                        WrapInChain(NewJumpFallState(equippedSkills->Get2ndJump().SkillId(), 0, {},
                                                     kJumpStatesOwnFallOffset),
                                    true));
    machine.DefineState(StateName::DASH_ATTACK_1, InDeathDecorator(castingAny(castingAny(NewDashAttack1State()))));
    DefineJumpAttack1State();
    DefineJumpAttack2State();
    DefineComboStates();
    // Hero 3's own decorator sits between the casting and the death decorators; the generic
    // machine gives "Skill" the death decorator only.
    machine.DefineState(StateName::SKILL, InDeathDecorator(NewState<Character3SkillDecorator>(
                                              castingAny(NewSkillState()), input, *character)));
    // No skill can be cast while held by crowd control.
    machine.DefineState(StateName::MODIFIER, InDeathDecorator(NewModifierState()));
    DefineDieState();
}

void Character3StateMachine::DefineTransitions() {
    static const auto shared = SharedTransitions(Character3Transitions());
    Machine().ShareTransitions(shared);
}

}  // namespace battle
