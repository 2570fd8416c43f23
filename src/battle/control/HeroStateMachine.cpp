/*
 * Runs a hero as a core state machine: Start builds and enters the spawn state, registers the
 * states by name and installs the table of allowed changes; after that Update drives the machine
 * and then the animation. Most states are a plain state wrapped in decorators for crowd control,
 * casting and death. Subclasses reuse the Define and New helpers and WithRows to swap single
 * states or table rows. The inner machine exists only once StartWith has run, so listening,
 * updating and reading the state name all need a started machine.
 */
#include "battle/control/HeroStateMachine.h"

#include <algorithm>

#include "battle/control/Animation.h"
#include "battle/control/StateArena.h"
#include "battle/control/StateName.h"
#include "battle/control/states/ComboAttack2State.h"
#include "battle/control/states/ComboAttack3State.h"
#include "battle/control/states/ComboAttack4State.h"
#include "battle/control/states/DashAttack1State.h"
#include "battle/control/states/DashState.h"
#include "battle/control/states/DieDecorator.h"
#include "battle/control/states/DieState.h"
#include "battle/control/states/IdleState.h"
#include "battle/control/states/JumpAttack1State.h"
#include "battle/control/states/JumpAttack1StateMovement.h"
#include "battle/control/states/JumpAttack2State.h"
#include "battle/control/states/JumpFallState.h"
#include "battle/control/states/RunState.h"
#include "battle/control/states/SkillModifierDecorator.h"
#include "battle/control/states/SkillModifierState.h"
#include "battle/control/states/SkillState.h"
#include "battle/control/states/SpawnState.h"
#include "platform/memory/RecycledBlocks.h"
#include "skills/assembly/EquippedSkills.h"

namespace battle {

// Each row lists the states its first name may change to. "Idle" and "Run" enter the combo at
// "ComboAttack2", which DefineComboStates builds from equipped combo 1. "JumpFall" names itself,
// so it can be entered again from within.
const HeroStateMachine::TransitionTable& HeroStateMachine::HeroTransitions() {
    static const TransitionTable table = {
        {"Spawn", {"Idle", "Die"}},
        {"Idle", {"Run", "Dash", "JumpFall", "ComboAttack2", "Skill", "Modifier", "Die"}},
        {"Run", {"Idle", "Dash", "JumpFall", "ComboAttack2", "Modifier", "Die", "Skill"}},
        {"JumpFall", {"JumpFall", "Dash", "JumpAttack1", "Modifier", "Die", "Skill"}},
        {"Dash", {"JumpFall", "DashAttack1", "Modifier", "Die", "JumpAttack1", "Skill"}},
        {"DashAttack1", {"JumpFall", "Die", "Skill"}},
        {"JumpAttack1", {"JumpAttack2", "Modifier", "Die", "Skill", "Dash"}},
        {"JumpAttack2", {"Modifier", "Die", "Skill"}},
        {"ComboAttack1", {"ComboAttack2", "Run", "JumpFall", "Dash", "Die", "Modifier"}},
        {"ComboAttack2", {"ComboAttack3", "Run", "JumpFall", "Dash", "Die", "Modifier", "ComboAttack2", "Skill"}},
        {"ComboAttack3", {"ComboAttack4", "Run", "JumpFall", "Dash", "Die", "Modifier", "ComboAttack2", "Skill"}},
        {"ComboAttack4", {"ComboAttack2", "Die", "Modifier", "JumpFall", "Dash", "Skill"}},
        {"Modifier", {"Die", "Skill"}},
        {"Skill", {"Modifier", "Die"}},
    };
    return table;
}

// The states' arena (one block of some 4 KiB per fighter) takes the memory
// of an ended machine's.
HeroStateMachine::HeroStateMachine(Key, UserInput& userInput, Animation& animation, Movement& movement, Event& event_,
                                   Hero& hero, skills::Character& character,
                                   const skills::EquippedSkills& equippedSkills)
    : userInput(&userInput),
      animation(animation),
      movement(&movement),
      event_(&event_),
      hero(&hero),
      character(&character),
      equippedSkills(&equippedSkills),
      stateArena(platform::memory::MakeRecycled<StateArena>()) {}

// Sets just the animation and the arena. The Start below dereferences userInput and movement, so a
// machine made this way needs a Start of its own.
HeroStateMachine::HeroStateMachine(Key, Animation& animation)
    : animation(animation), stateArena(platform::memory::MakeRecycled<StateArena>()) {}

void HeroStateMachine::Start() {
    // The start state is registered as it was entered, death decorator included.
    auto spawnState = NewState<DieDecorator>(NewState<SpawnState>(animation), event_);
    // The machine must exist before DefineStates registers states on it. Passing a copy of the
    // pointer here leaves spawnState intact for the move in the next call.
    StartWith(spawnState);
    DefineStates(*userInput, animation, *movement, std::move(spawnState));
    DefineTransitions();
}

// Replaces a machine held before, along with the listeners added to it, so listeners belong after
// the start.
void HeroStateMachine::StartWith(std::shared_ptr<core::State> startState) {
    stateMachine.emplace(std::move(startState), Debug());
}

void HeroStateMachine::ListenToStateTransition(core::StateMachine::TransitionListener listener) {
    stateMachine->ListenToStateTransition(listener);
}

void HeroStateMachine::ListenToPreStateTransition(core::StateMachine::TransitionListener listener) {
    stateMachine->ListenToPreStateTransition(listener);
}

void HeroStateMachine::Update(float dt) {
    // The states step first, so the animation advances by the same dt after they have made their
    // choices for this step.
    stateMachine->Update(dt);
    animation.Update(dt);
}

std::string_view HeroStateMachine::GetCurrentStateName() const { return stateMachine->GetCurrentStateName(); }

// Walks back through the machine's history until "Idle" is current. It also stops when one history
// entry is left or after kMaxStepsBackToIdle steps, so the caller cannot take for granted that the
// hero ends in "Idle"; if it already stands there, nothing happens.
void HeroStateMachine::ChangeToIdleState() {
    core::StateMachine& machine = *stateMachine;
    for (int step = 0; step < kMaxStepsBackToIdle && machine.GetCurrentStateName() != StateName::IDLE &&
                       machine.History().size() > 1;
         ++step)
        machine.GoBackToPreviousState();
}

// Wraps from the inside out: the state, then crowd control, then casting of any skill, then death
// as the outermost layer. The flag goes to the crowd-control decorator alone; "Idle" passes false,
// the other states wrapped in this file pass true.
std::shared_ptr<core::State> HeroStateMachine::WrapInChain(std::shared_ptr<core::State> state,
                                                          bool isReplaceCurrentState) const {
    auto modifier = NewState<SkillModifierDecorator>(std::move(state), character, event_, isReplaceCurrentState);
    return InDeathDecorator(InSkillDecorator(std::move(modifier), SkillDecorator::WhiteList::Any()));
}

std::shared_ptr<core::State> HeroStateMachine::InDeathDecorator(std::shared_ptr<core::State> state) const {
    return NewState<DieDecorator>(std::move(state), event_);
}

// The white list says which skills may be cast from the wrapped state: Any() for the ordinary
// states, WhiteList() for "Modifier".
std::shared_ptr<core::State> HeroStateMachine::InSkillDecorator(std::shared_ptr<core::State> state,
                                                               SkillDecorator::WhiteList whiteList) const {
    return NewState<SkillDecorator>(std::move(state), userInput, character, std::move(whiteList), equippedSkills);
}

void HeroStateMachine::DefineRunState() {
    Machine().DefineState(StateName::RUN,
                          WrapInChain(NewState<RunState>(*userInput, animation, *movement, *hero, *character), true));
}

void HeroStateMachine::DefineJumpAttack1State() {
    // Attack orders count from 1. This first attack also receives the slot's ignore-input window,
    // which the second one is not given.
    const skills::EquippedSkill& jumpAttack1 = equippedSkills->GetJumpAtk(1);
    Machine().DefineState(
        StateName::JUMP_ATTACK_1,
        WrapInChain(NewState<JumpAttack1State>(*userInput, animation, *movement, *event_, *hero, *character,
                                               jumpAttack1.SkillId(), jumpAttack1.AnimationFrame(),
                                               jumpAttack1.IgnoreInputWindow()),
                    true));
}

void HeroStateMachine::DefineJumpAttack2State() {
    const skills::EquippedSkill& jumpAttack2 = equippedSkills->GetJumpAtk(2);
    Machine().DefineState(
        StateName::JUMP_ATTACK_2,
        WrapInChain(NewState<JumpAttack2State>(*userInput, animation, *movement, *event_, *hero, *character,
                                               jumpAttack2.SkillId(), jumpAttack2.AnimationFrame()),
                    true));
}

void HeroStateMachine::DefineComboStates() {
    // ComboState appears in no parameter and cannot be deduced, hence the explicit operator()
    // calls below.
    const auto makeCombo = [&]<class ComboState>(int32_t order) {
        const skills::EquippedSkill& slot = equippedSkills->GetCombo(order);
        return NewState<ComboState>(*userInput, animation, *movement, *event_, *hero, *character, slot.SkillId(),
                                    slot.IgnoreInputWindow(), slot.AnimationFrame());
    };
    core::StateMachine& machine = Machine();
    // Equipped orders run one behind the state names: combo 1 makes "ComboAttack2", combo 2
    // "ComboAttack3" and combo 3 "ComboAttack4". A slot moved without its name would play the
    // wrong step's skill and timing.
    machine.DefineState(StateName::COMBO_ATTACK_2, WrapInChain(makeCombo.operator()<ComboAttack2State>(1), true));
    machine.DefineState(StateName::COMBO_ATTACK_3, WrapInChain(makeCombo.operator()<ComboAttack3State>(2), true));
    machine.DefineState(StateName::COMBO_ATTACK_4, WrapInChain(makeCombo.operator()<ComboAttack4State>(3), true));
}

// Only death wraps the skill state; the crowd-control and casting decorators of WrapInChain are
// left out, though the table does allow "Skill" to change to "Modifier".
void HeroStateMachine::DefineSkillState() { Machine().DefineState(StateName::SKILL, InDeathDecorator(NewSkillState())); }

void HeroStateMachine::DefineDieState() {
    // Registered without decorators: the table has no row leading out of "Die", so there is no
    // death, casting or crowd control left to react to.
    Machine().DefineState(StateName::DIE, NewState<DieState>(&animation, event_));
}

HeroStateMachine::EquippedMove HeroStateMachine::EquippedDash() const {
    const skills::EquippedSkill& dash = equippedSkills->GetDash();
    return {dash.SkillId(), dash.AnimationFrame(), dash.IgnoreInputWindow()};
}

// The first jump's skill is taken from the equipped moves for every hero; the second jump's skill,
// the skipped take-off frames, the animations to queue behind and the fall offset are the caller's
// choice.
std::shared_ptr<core::State> HeroStateMachine::NewJumpFallState(std::string jump2ndSkillId,
                                                               int32_t skippedFramesOfAnimation,
                                                               std::vector<std::string> animationToQueue,
                                                               float jumpToFallAnimationOffset) const {
    return NewState<JumpFallState>(*userInput, animation, *movement, *event_, *hero, *character,
                                   equippedSkills->GetJump().SkillId(), std::move(jump2ndSkillId),
                                   skippedFramesOfAnimation, std::move(animationToQueue), jumpToFallAnimationOffset);
}

std::shared_ptr<core::State> HeroStateMachine::NewDashAttack1State() const {
    const skills::EquippedSkill& dashAttack = equippedSkills->GetDashAtk();
    return NewState<DashAttack1State>(*userInput, animation, *movement, *event_, *hero, *character,
                                      dashAttack.SkillId(), dashAttack.AnimationFrame());
}

std::shared_ptr<core::State> HeroStateMachine::NewSkillState() const {
    return NewState<SkillState>(userInput, character, event_, movement);
}

std::shared_ptr<core::State> HeroStateMachine::NewModifierState() const {
    return NewState<SkillModifierState>(userInput, &animation, movement, event_, character);
}

void HeroStateMachine::DefineStates(UserInput& input, Animation& anim, Movement& mover,
                                    std::shared_ptr<core::State> spawnState) {
    core::StateMachine& machine = Machine();
    const skills::EquippedSkills& equipped = *equippedSkills;

    machine.DefineState(StateName::SPAWN, std::move(spawnState));
    machine.DefineState(StateName::IDLE, WrapInChain(NewState<IdleState>(input, anim, mover, *hero), false));
    DefineRunState();
    machine.DefineState(StateName::DASH, WrapInChain(NewState<DashState>(input, anim, mover, *event_, *hero, *character,
                                                                         equipped.GetDash().SkillId()),
                                                     true));
    // The offset comes from a virtual method, so hero 4 turns to the fall 0.4 s before the top
    // without redefining this state.
    machine.DefineState(StateName::JUMP_FALL, WrapInChain(NewJumpFallState({}, 0, {}, JumpToFallAnimationOffset()), true));
    // No crowd-control decorator here, which agrees with the "DashAttack1" row: it allows
    // "JumpFall", "Die" and "Skill" but not "Modifier".
    machine.DefineState(StateName::DASH_ATTACK_1,
                        InDeathDecorator(InSkillDecorator(NewDashAttack1State(), SkillDecorator::WhiteList::Any())));
    DefineJumpAttack1State();
    DefineJumpAttack2State();
    DefineComboStates();
    DefineSkillState();
    // WhiteList() is virtual and decides what can be cast while held; hero 4 narrows it to a
    // single skill.
    machine.DefineState(StateName::MODIFIER, InDeathDecorator(InSkillDecorator(NewModifierState(), WhiteList())));
    DefineDieState();
}

float HeroStateMachine::JumpToFallAnimationOffset() const { return JumpFallState::kDefaultJumpToFallAnimationOffset; }

void HeroStateMachine::DefineTransitions() {
    // Built on first use and then shared read-only by the machines that use this table, so a new
    // fighter does not copy it.
    static const auto shared = SharedTransitions(HeroTransitions());
    stateMachine->ShareTransitions(shared);
}

std::shared_ptr<const core::StateMachine::Transitions> HeroStateMachine::SharedTransitions(
    const TransitionTable& table) {
    auto transitions = std::make_shared<core::StateMachine::Transitions>();
    // Turns the ordered rows into the core machine's lookup by state name; if a name came twice,
    // the later row would win.
    for (const auto& [from, destinations] : table) transitions->insert_or_assign(from, destinations);
    return transitions;
}

// Takes the table by value, so the caller's static table stays unchanged. A row whose name is
// already there has its destinations replaced, not merged: {"Modifier", {"Die"}} laid over
// {"Modifier", {"Die", "Skill"}} leaves "Die" alone. A new name is appended.
HeroStateMachine::TransitionTable HeroStateMachine::WithRows(TransitionTable table, const TransitionTable& rows) {
    for (const auto& row : rows) {
        const auto same = std::find_if(table.begin(), table.end(), [&](const auto& r) { return r.first == row.first; });
        if (same == table.end())
            table.push_back(row);
        else
            same->second = row.second;
    }
    return table;
}

}  // namespace battle
