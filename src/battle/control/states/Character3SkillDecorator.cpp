/*
 * Watches the character's running skills before handing a step to the wrapped state, and may use
 * up the step itself. Cutting the dash is tried first, then the follow-up to a finished blast; the
 * wrapped state runs only if neither acted. Two flags carry the blast's progress from step to step
 * until Exit clears them.
 */
#include "battle/control/states/Character3SkillDecorator.h"

#include <algorithm>
#include <string>

#include "battle/control/StateName.h"
#include "battle/control/UserInput.h"
#include "core/fsm/StateMachine.h"
#include "skills/engine/Character.h"

namespace battle {

bool Character3SkillDecorator::IsOngoing(std::string_view skillId) const {
    const auto ongoing = character.OngoingSkills();
    return std::find(ongoing.begin(), ongoing.end(), skillId) != ongoing.end();
}

void Character3SkillDecorator::Execute(float dt, core::StateMachine& stateMachine) {
    // The blast counts while it is channelled, so one blast flows into one ray.
    if (character.ShowChannelingSkillId() == ARCANE_BLAST_SKILL_ID) isArcaneBlastSkillOngoing = true;
    // A step that cuts the dash returns before the follow-up check, so a blast that has just ended
    // is handled in the next step.
    if (IsOngoing(ARCANE_DASH_SKILL_ID) && CutArcaneDash(stateMachine)) return;
    if (FollowUpArcaneBlast()) return;
    origin->Execute(dt, stateMachine);
}

bool Character3SkillDecorator::CutArcaneDash(core::StateMachine& stateMachine) {
    const std::string dashId(ARCANE_DASH_SKILL_ID);
    if (userInput.IsInputRunInOppositeDirection()) {
        stateMachine.GoBackToPreviousState();
        character.InterruptSkill(dashId);
        return true;
    }
    if (!userInput.IsInputSkill()) return false;
    const std::string requested = userInput.SkillId();
    if ((requested != ARCANE_RAY_SKILL_ID && requested != ARCANE_BLAST_SKILL_ID) ||
        !character.IsSkillCastable(requested))
        return false;
    character.InterruptSkill(dashId);
    // Entered again, the state casts the requested skill; one press casts once.
    origin->Exit();
    // Exit and Enter go straight to the wrapped state, so the machine sees no state change and
    // this decorator's blast flags survive. The request is consumed only afterwards and is still
    // pending during Enter.
    origin->Enter(false, StateName::SKILL);
    userInput.OnSkillCastingRequestConsumed();
    return true;
}

bool Character3SkillDecorator::FollowUpArcaneBlast() {
    if (isArcaneBlastSkillOngoing && !character.IsChanneling()) {
        isArcaneBlastSkillOngoing = false;
        isArcaneBlastJustFinishChanneling = true;
    }
    if (!isArcaneBlastJustFinishChanneling) return false;
    // Cleared before the conditions are tested, so the ray gets a single try: if attack is not
    // held in this step, holding it later does not cast the ray.
    isArcaneBlastJustFinishChanneling = false;
    const std::string rayId(ARCANE_RAY_SKILL_ID);
    if (!userInput.IsHoldingAttack() || !character.IsSkillCastable(rayId)) return false;
    character.CastSkill(rayId);
    return true;
}

void Character3SkillDecorator::Exit() {
    origin->Exit();
    isArcaneBlastSkillOngoing = false;
    isArcaneBlastJustFinishChanneling = false;
}

}  // namespace battle
