/*
 * Fills the hero machine's virtual slots with a monster's smaller set of states and transitions.
 * The base enters the spawn state first and only then asks for the definitions, so they are added
 * to a core machine that already exists and is already in "Spawn". Standing and running carry the
 * full set of decorators, casting and crowd control fewer, and death none. The transition table
 * and the empty move set are function-local statics, built once and then read by every monster's
 * machine.
 */
#include "battle/control/MonsterStateMachine.h"

#include "battle/control/StateArena.h"
#include "battle/control/StateName.h"
#include "battle/control/states/DieDecorator.h"
#include "battle/control/states/DieState.h"
#include "battle/control/states/IdleState.h"
#include "battle/control/states/RunState.h"
#include "battle/control/states/SkillDecorator.h"
#include "battle/control/states/SkillModifierDecorator.h"
#include "battle/control/states/SkillModifierState.h"
#include "battle/control/states/SkillState.h"
#include "skills/assembly/EquippedSkills.h"

namespace battle {

const HeroStateMachine::TransitionTable& MonsterStateMachine::MonsterTransitions() {
    // The names are spelled out here but come from StateName in DefineStates, so renaming a state
    // means changing both places.
    static const TransitionTable table = {
        {"Spawn", {"Idle", "Die"}},
        {"Idle", {"Run", "Skill", "Die", "Modifier"}},
        {"Run", {"Idle", "Skill", "Die", "Modifier"}},
        {"Skill", {"Idle", "Die", "Modifier"}},
        {"Modifier", {"Die"}},
    };
    return table;
}

const skills::EquippedSkills& MonsterStateMachine::NoEquippedSkills() {
    // The base keeps a pointer to the equipped skills it is given, so this object has to outlive
    // every machine; a static does.
    static const skills::EquippedSkills none;
    return none;
}

MonsterStateMachine::MonsterStateMachine(Key key, UserInput& userInput, Animation& animation, Movement& movement,
                                         Event& event, Hero& hero, skills::Character& character)
    : HeroStateMachine(key, userInput, animation, movement, event, hero, character, NoEquippedSkills()) {}

void MonsterStateMachine::DefineStates(UserInput& input, Animation& anim, Movement& mover,
                                       std::shared_ptr<core::State> spawnState) {
    // The crowd-control decorator sits outside the skill decorator, the other
    // way round from the hero's.
    const auto walking = [&](std::shared_ptr<core::State> state, bool isReplaceCurrentState) {
        // Built from the inside out: the state goes into the skill decorator, that into the
        // crowd-control decorator, and the death decorator ends up outermost.
        auto casting =
            NewState<SkillDecorator>(std::move(state), &input, character, SkillDecorator::WhiteList::Any(), nullptr);
        auto held = NewState<SkillModifierDecorator>(std::move(casting), character, event_, isReplaceCurrentState);
        return NewState<DieDecorator>(std::move(held), event_);
    };
    core::StateMachine& machine = Machine();
    machine.DefineState(StateName::SPAWN, std::move(spawnState));
    machine.DefineState(StateName::IDLE, walking(NewState<IdleState>(input, anim, mover, *hero), false));
    machine.DefineState(StateName::RUN, walking(NewState<RunState>(input, anim, mover, *hero, *character), true));
    // No skill decorator here, unlike "Idle" and "Run": while a skill is being cast, only death
    // and crowd control are handled around the state.
    auto skill = NewState<SkillState>(&input, character, event_, &mover);
    machine.DefineState(
        StateName::SKILL,
        NewState<DieDecorator>(NewState<SkillModifierDecorator>(skill, character, event_, true), event_));
    machine.DefineState(
        StateName::MODIFIER,
        NewState<DieDecorator>(NewState<SkillModifierState>(&input, &anim, &mover, event_, character), event_));
    machine.DefineState(StateName::DIE, NewState<DieState>(&anim, event_));
}

const std::shared_ptr<const core::StateMachine::Transitions>& MonsterStateMachine::SharedMonsterTransitions() {
    static const auto shared = SharedTransitions(MonsterTransitions());
    return shared;
}

void MonsterStateMachine::MakeSharedParts() {
    // The results are dropped on purpose, since the first call alone runs each static's
    // initialiser.
    SharedMonsterTransitions();
    NoEquippedSkills();
}

void MonsterStateMachine::DefineTransitions() { Machine().ShareTransitions(SharedMonsterTransitions()); }

}  // namespace battle
