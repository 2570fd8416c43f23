/*
 * Lets a skill request cut in on a wrapped state while the machine still sees a state with the
 * wrapped name. Execute asks IsSkillRequested first, and a refusal passes the step to the origin.
 * An accepted request goes through InterruptOwnMoves, then the change to the skill state, then the
 * consumption of the input. Enter and Exit go straight to the origin, so its own setup and cleanup
 * still happen.
 */
#include "battle/control/states/SkillDecorator.h"

#include <algorithm>
#include <exception>

#include "battle/control/StateName.h"
#include "battle/control/UserInput.h"
#include "core/NotNullReference.h"
#include "core/fsm/StateMachine.h"
#include "skills/assembly/EquippedSkills.h"
#include "skills/engine/Character.h"

namespace battle {

const std::array<std::string_view, 9> SkillDecorator::STATE_NAMES = {
    StateName::DASH,           StateName::DASH_ATTACK_1,  StateName::COMBO_ATTACK,
    StateName::COMBO_ATTACK_1, StateName::COMBO_ATTACK_2, StateName::COMBO_ATTACK_3,
    StateName::COMBO_ATTACK_4, StateName::JUMP_ATTACK_1,  StateName::JUMP_ATTACK_2,
};

SkillDecorator::WhiteList SkillDecorator::WhiteList::Any() { return WhiteList(true, {}); }

SkillDecorator::WhiteList SkillDecorator::WhiteList::One(std::string skillId) {
    return WhiteList(false, {std::move(skillId)});
}

SkillDecorator::WhiteList SkillDecorator::WhiteList::None() { return WhiteList(false, {}); }

// With None() both halves fail for every id; with One() the id must match exactly, case included.
bool SkillDecorator::WhiteList::Contains(std::string_view skillId) const {
    return any || std::find(skillIds.begin(), skillIds.end(), skillId) != skillIds.end();
}

SkillDecorator::SkillDecorator(std::shared_ptr<core::State> origin, UserInput* userInput, skills::Character* character,
                               WhiteList whiteList, const skills::EquippedSkills* equippedSkills)
    : origin(std::move(origin)),
      userInput(userInput),
      character(character),
      equippedSkills(equippedSkills),
      whiteList(std::move(whiteList)) {
    // The parameter of the same name has been moved from by now, so the check has to read the
    // member.
    core::NotNullReference::Check(this->origin, "Origin state");
    core::NotNullReference::Check(userInput, "user input");
    core::NotNullReference::Check(character, "character");
}

void SkillDecorator::Execute(float dt, core::StateMachine& stateMachine) {
    if (!IsSkillRequested(stateMachine)) {
        origin->Execute(dt, stateMachine);
        return;
    }
    const bool interrupted = InterruptOwnMoves();
    const std::string_view current = stateMachine.GetCurrentStateName();
    const bool isOwnMove = std::find(STATE_NAMES.begin(), STATE_NAMES.end(), current) != STATE_NAMES.end();
    // Both conditions count. A combo step interrupted while it is the current state is replaced,
    // so the end of the skill does not lead back to it. If a move was interrupted while RUN is
    // current, RUN stays in the history below the skill state.
    if (interrupted && isOwnMove)
        stateMachine.ReplaceCurrentStateBy(StateName::SKILL);
    else
        stateMachine.ChangeStateWithHistory(StateName::SKILL);
    // SkillState::Enter reads the skill id from this same input, so the request is consumed only
    // after the state change has been asked for.
    userInput->OnSkillCastingRequestConsumed();
}

bool SkillDecorator::IsSkillRequested(const core::StateMachine& stateMachine) const {
    if (!userInput->IsInputSkill()) return false;
    const std::string skillId = userInput->SkillId();
    // A machine without a skill state, or whose current row forbids it,
    // leaves the request to the wrapped state.
    return whiteList.Contains(skillId) && character->IsSkillCastable(skillId) &&
           stateMachine.CanChangeTo(StateName::SKILL);
}

bool SkillDecorator::InterruptOwnMoves() {
    if (!equippedSkills) return false;
    bool interrupted = false;
    const auto interruptIfOngoing = [&](const std::string& skillId) {
        // Fetched again for each move, so the check sees what earlier interruptions have left
        // running.
        const auto ongoing = character->OngoingSkills();
        if (std::find(ongoing.begin(), ongoing.end(), skillId) == ongoing.end()) return;
        character->InterruptSkill(skillId);
        interrupted = true;
    };
    // A move the fighter lacks ends the scan: the moves after it stay as
    // they are.
    try {
        interruptIfOngoing(equippedSkills->GetDash().SkillId());
        interruptIfOngoing(equippedSkills->GetDashAtk().SkillId());
        interruptIfOngoing(equippedSkills->GetJumpAtk(1).SkillId());
        interruptIfOngoing(equippedSkills->GetJumpAtk(2).SkillId());
        // Combo orders start at 1 and include the count: a count of 4 checks 1 to 4, a count of 0
        // checks none.
        for (int32_t order = 1; order <= equippedSkills->ComboCount(); ++order)
            interruptIfOngoing(equippedSkills->GetCombo(order).SkillId());
    } catch (const std::exception&) {
    }
    return interrupted;
}

}  // namespace battle
