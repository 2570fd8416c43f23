#include "battle/control/HeroStateMachine.h"

#include "battle/control/Animation.h"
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
    // The start state is registered as it was entered, death decorator included.
    auto spawnState = std::make_shared<DieDecorator>(std::make_shared<SpawnState>(animation), event_);
    StartWith(spawnState);
    DefineStates(*userInput, animation, *movement, std::move(spawnState));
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

std::shared_ptr<core::State> HeroStateMachine::WrapInChain(std::shared_ptr<core::State> state,
                                                          bool isReplaceCurrentState) const {
    auto modifier = std::make_shared<SkillModifierDecorator>(std::move(state), character, event_, isReplaceCurrentState);
    auto skill = std::make_shared<SkillDecorator>(std::move(modifier), userInput, character,
                                                  SkillDecorator::WhiteList::Any(), equippedSkills);
    return std::make_shared<DieDecorator>(std::move(skill), event_);
}

void HeroStateMachine::DefineStates(UserInput& input, Animation& anim, Movement& mover,
                                    std::shared_ptr<core::State> spawnState) {
    core::StateMachine& machine = *stateMachine;
    Event& events = *event_;
    const skills::EquippedSkills& equipped = *equippedSkills;
    const auto makeCombo = [&]<class ComboState>(int32_t order) {
        const skills::EquippedSkill& slot = equipped.GetCombo(order);
        return std::make_shared<ComboState>(input, anim, mover, events, *hero, *character, slot.SkillId(),
                                            slot.IgnoreInputWindow(), slot.AnimationFrame());
    };
    const skills::EquippedSkill& dashAttack = equipped.GetDashAtk();
    const skills::EquippedSkill& jumpAttack1 = equipped.GetJumpAtk(1);
    const skills::EquippedSkill& jumpAttack2 = equipped.GetJumpAtk(2);

    machine.DefineState(StateName::SPAWN, std::move(spawnState));
    machine.DefineState(StateName::IDLE, WrapInChain(std::make_shared<IdleState>(input, anim, mover, *hero), false));
    machine.DefineState(StateName::RUN,
                        WrapInChain(std::make_shared<RunState>(input, anim, mover, *hero, *character), true));
    machine.DefineState(StateName::DASH, WrapInChain(std::make_shared<DashState>(input, anim, mover, events, *hero,
                                                                                 *character, equipped.GetDash().SkillId()),
                                                     true));
    machine.DefineState(StateName::JUMP_FALL,
                        WrapInChain(std::make_shared<JumpFallState>(input, anim, mover, events, *hero, *character,
                                                                    equipped.GetJump().SkillId(), std::string(), 0,
                                                                    std::vector<std::string>(),
                                                                    JumpToFallAnimationOffset()),
                                    true));
    machine.DefineState(
        StateName::DASH_ATTACK_1,
        std::make_shared<DieDecorator>(
            std::make_shared<SkillDecorator>(
                std::make_shared<DashAttack1State>(input, anim, mover, events, *hero, *character,
                                                   dashAttack.SkillId(), dashAttack.AnimationFrame()),
                &input, character, SkillDecorator::WhiteList::Any(), equippedSkills),
            event_));
    machine.DefineState(StateName::JUMP_ATTACK_1,
                        WrapInChain(std::make_shared<JumpAttack1State>(
                                        input, anim, mover, events, *hero, *character, jumpAttack1.SkillId(),
                                        jumpAttack1.AnimationFrame(), jumpAttack1.IgnoreInputWindow()),
                                    true));
    machine.DefineState(StateName::JUMP_ATTACK_2,
                        WrapInChain(std::make_shared<JumpAttack2State>(input, anim, mover, events, *hero, *character,
                                                                       jumpAttack2.SkillId(),
                                                                       jumpAttack2.AnimationFrame()),
                                    true));
    machine.DefineState(StateName::COMBO_ATTACK_2, WrapInChain(makeCombo.operator()<ComboAttack2State>(1), true));
    machine.DefineState(StateName::COMBO_ATTACK_3, WrapInChain(makeCombo.operator()<ComboAttack3State>(2), true));
    machine.DefineState(StateName::COMBO_ATTACK_4, WrapInChain(makeCombo.operator()<ComboAttack4State>(3), true));
    machine.DefineState(StateName::SKILL,
                        std::make_shared<DieDecorator>(std::make_shared<SkillState>(&input, character, event_, &mover),
                                                       event_));
    machine.DefineState(
        StateName::MODIFIER,
        std::make_shared<DieDecorator>(
            std::make_shared<SkillDecorator>(std::make_shared<SkillModifierState>(&input, &anim, &mover, event_, character),
                                             &input, character, WhiteList(), equippedSkills),
            event_));
    machine.DefineState(StateName::DIE, std::make_shared<DieState>(&anim, event_));
}

float HeroStateMachine::JumpToFallAnimationOffset() const { return JumpFallState::kDefaultJumpToFallAnimationOffset; }

void HeroStateMachine::DefineTransitions() { DefineTransitionTable(HeroTransitions()); }

void HeroStateMachine::DefineTransitionTable(const TransitionTable& table) {
    for (const auto& [from, destinations] : table) stateMachine->DefineTransition(from, destinations);
}

}  // namespace battle
