#include "battle/control/HeroStateMachine.h"

#include "battle/control/Animation.h"
#include "battle/control/StateName.h"
#include "battle/control/states/DashState.h"
#include "battle/control/states/IdleState.h"
#include "battle/control/states/JumpFallState.h"
#include "battle/control/states/RunState.h"
#include "battle/control/states/SpawnState.h"
#include "skills/assembly/EquippedSkills.h"

namespace battle {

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

HeroStateMachine::HeroStateMachine(Key, UserInput& userInput, Animation& animation, Movement& movement, Event& event_,
                                   Hero& hero, skills::Character& character,
                                   const skills::EquippedSkills& equippedSkills)
    : userInput(&userInput), animation(animation), movement(&movement), event_(&event_), hero(&hero),
      character(&character), equippedSkills(&equippedSkills) {}

HeroStateMachine::HeroStateMachine(Key, Animation& animation) : animation(animation) {}

void HeroStateMachine::Start() {
    auto spawnState = std::make_shared<SpawnState>(animation);
    StartWith(spawnState);
    DefineStates(*userInput, animation, *movement, spawnState);
    DefineTransitions();
}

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
    stateMachine->Update(dt);
    animation.Update(dt);
}

std::string_view HeroStateMachine::GetCurrentStateName() const { return stateMachine->GetCurrentStateName(); }

void HeroStateMachine::ChangeToIdleState() {
    core::StateMachine& machine = *stateMachine;
    for (int step = 0; step < kMaxStepsBackToIdle && machine.GetCurrentStateName() != StateName::IDLE &&
                       machine.History().size() > 1;
         ++step)
        machine.GoBackToPreviousState();
}

void HeroStateMachine::DefineStates(UserInput& input, Animation& anim, Movement& mover,
                                    std::shared_ptr<core::State> spawnState) {
    core::StateMachine& machine = *stateMachine;
    machine.DefineState(StateName::SPAWN, std::move(spawnState));
    machine.DefineState(StateName::IDLE, std::make_shared<IdleState>(input, anim, mover, *hero));
    machine.DefineState(StateName::RUN, std::make_shared<RunState>(input, anim, mover, *hero, *character));
    machine.DefineState(StateName::DASH, std::make_shared<DashState>(input, anim, mover, *event_, *hero, *character,
                                                                     equippedSkills->GetDash().SkillId()));
    machine.DefineState(StateName::JUMP_FALL,
                        std::make_shared<JumpFallState>(input, anim, mover, *event_, *hero, *character,
                                                        equippedSkills->GetJump().SkillId(), std::string(), 0,
                                                        std::vector<std::string>(), JumpToFallAnimationOffset()));
}

void HeroStateMachine::DefineTransitions() { DefineTransitionTable(HeroTransitions()); }

void HeroStateMachine::DefineTransitionTable(const TransitionTable& table) {
    for (const auto& [from, destinations] : table) stateMachine->DefineTransition(from, destinations);
}

}  // namespace battle
