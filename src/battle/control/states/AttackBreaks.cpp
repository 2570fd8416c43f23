/*
 * Ends an attack's strike in favour of another state. BreakOrEndStrike tries the recognised jump
 * and then the dash through BreakAttackInto, and failing both lets the strike run to its end.
 * BreakAttackForBackwardsRun has no target to ask for and simply goes back.
 */
#include "battle/control/states/AttackBreaks.h"

#include "battle/control/Hero.h"
#include "battle/control/StateName.h"
#include "battle/control/UserInput.h"
#include "core/fsm/StateMachine.h"
#include "skills/engine/Character.h"

namespace battle {

namespace {

void FaceOppositeDirectionOnBackwardsRun(const UserInput& userInput, Hero& hero) {
    if (userInput.IsInputRun() && userInput.IsInputRunInOppositeDirection()) hero.FaceOppositeDirection();
}

}  // namespace

bool BreakAttackInto(core::StateMachine& stateMachine, std::string_view stateName, const UserInput& userInput,
                     Hero& hero, skills::Character& character) {
    // Asked first, so a refused move leaves the hero's facing and the channelled skill as they
    // were.
    if (!stateMachine.CanChangeTo(stateName)) return false;
    FaceOppositeDirectionOnBackwardsRun(userInput, hero);
    character.InterruptChannelingSkill();
    stateMachine.ReplaceCurrentStateBy(stateName);
    return true;
}

bool BreakOrEndStrike(core::StateMachine& stateMachine, const ComboAttackState::StrikeProgress& strike,
                      const UserInput& userInput, Hero& hero, skills::Character& character) {
    // A refused jump falls through to the dash; strike is not changed here, so the jump stays
    // recognised for a later call.
    if (strike.isJumpInputRecognized && BreakAttackInto(stateMachine, StateName::JUMP_FALL, userInput, hero, character))
        return true;
    if (strike.isDashInputRecognized && BreakAttackInto(stateMachine, StateName::DASH, userInput, hero, character))
        return true;
    if (!strike.isAnimationEnd) return false;
    // A strike that ran its course neither turns the hero nor interrupts the skill.
    stateMachine.GoBackToPreviousState();
    return true;
}

void BreakAttackForBackwardsRun(core::StateMachine& stateMachine, const UserInput& userInput, Hero& hero,
                                skills::Character& character) {
    FaceOppositeDirectionOnBackwardsRun(userInput, hero);
    stateMachine.GoBackToPreviousState();
    character.InterruptChannelingSkill();
}

}  // namespace battle
