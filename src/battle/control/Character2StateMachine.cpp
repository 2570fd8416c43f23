/*
 * Assembles a hero's state machine from shared hero states, a few states of its own and a
 * transition table. Start enters the spawn state, then registers the states under their StateName,
 * then attaches the transitions. The equipped skills must be in place before Start, because
 * several states take their skill ids and frames from them.
 */
#include "battle/control/Character2StateMachine.h"

#include <fmt/format.h>

#include "battle/control/StateArena.h"
#include "battle/control/StateName.h"
#include "battle/control/states/Character2DashState.h"
#include "battle/control/states/Character2IdleState.h"
#include "battle/control/states/Character2JumpAttack2State.h"
#include "battle/control/states/JumpAttack1StateMovement.h"
#include "battle/control/states/SpawnState.h"
#include "core/Errors.h"
#include "skills/assembly/EquippedSkills.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/events/EventType.h"

namespace battle {

// Built on the first call and returned by reference, so all callers read one table. The row given
// here lists Die as the target from Modifier.
const HeroStateMachine::TransitionTable& Character2StateMachine::Character2Transitions() {
    static const TransitionTable table = WithRows(HeroTransitions(), {{"Modifier", {"Die"}}});
    return table;
}

const std::vector<std::string>& Character2StateMachine::AnimationsToQueueFallBehind() {
    static const std::vector<std::string> names = {"Skill3_Air", "Skill4_Air"};
    return names;
}

void Character2StateMachine::Start() {
    auto spawnState = InDeathDecorator(NewState<SpawnState>(animation));
    // Passes the pointer before the next line moves it away; the machine thus starts with the same
    // state that is registered as SPAWN.
    StartWith(spawnState);
    DefineCharacter2States(std::move(spawnState));
    DefineCharacter2Transitions();
}

// Runs while the states are being defined, so a jump skill without a config or without a Jump
// event ends Start with an exception, after the spawn state was already started.
int32_t Character2StateMachine::JumpOutOfDashSkippedFrames() const {
    const skills::EquippedSkill& jump = equippedSkills->GetJump();
    if (const skills::SkillConfig* config = jump.Sc()) {
        const auto frames = config->FindAllEventFrameConfigsOf(static_cast<int32_t>(skills::EventType::Jump));
        // Takes the list's first entry without comparing frames: entries at 6 and 4, in that
        // order, would give 6.
        if (!frames.empty()) return frames.front()->frame;
    }
    throw core::InvalidOperationError(fmt::format("Jump skill {0} has no jump event frame", jump.SkillId()));
}

void Character2StateMachine::DefineCharacter2States(std::shared_ptr<core::State> spawnState) {
    core::StateMachine& machine = Machine();
    const skills::EquippedSkill& jumpAttack2 = equippedSkills->GetJumpAtk(2);

    machine.DefineState(StateName::SPAWN, std::move(spawnState));
    machine.DefineState(StateName::IDLE,
                        WrapInChain(NewState<Character2IdleState>(*userInput, animation, *movement, *hero), false));
    DefineRunState();
    DefineEquippedDashState<Character2DashState>();
    machine.DefineState(StateName::JUMP_FALL,
                        WrapInChain(NewJumpFallState({}, JumpOutOfDashSkippedFrames(), AnimationsToQueueFallBehind(),
                                                     kJumpStatesOwnFallOffset),
                                    true));
    machine.DefineState(StateName::DASH_ATTACK_1,
                        InDeathDecorator(InSkillDecorator(NewDashAttack1State(), SkillDecorator::WhiteList::Any())));
    DefineJumpAttack1State();
    machine.DefineState(
        StateName::JUMP_ATTACK_2,
        WrapInChain(NewState<Character2JumpAttack2State>(*userInput, animation, *movement, *event_, *hero, *character,
                                                         jumpAttack2.SkillId(), jumpAttack2.AnimationFrame(),
                                                         jumpAttack2.IgnoreInputWindow()),
                    true));
    DefineComboStates();
    DefineSkillState();
    // No skill can be cast while held by crowd control.
    machine.DefineState(StateName::MODIFIER, InDeathDecorator(NewModifierState()));
    DefineDieState();
}

void Character2StateMachine::DefineCharacter2Transitions() {
    // One table for all machines of this class, built at the first call, so it must not depend on
    // anything that differs between them.
    static const auto shared = SharedTransitions(Character2Transitions());
    Machine().ShareTransitions(shared);
}

}  // namespace battle
