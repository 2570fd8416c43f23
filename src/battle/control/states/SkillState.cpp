/*
 * Casts through the character and then polls it every step to learn whether the channelling goes
 * on. Enter subscribes and makes the first cast; the event handlers only set flags or notify the
 * character, and Execute makes the state changes. Its checks run in a fixed order: crowd control,
 * the ignore window, interruption, the end of channelling, then movement during the channelling.
 * Exit unsubscribes and clears the flags and the clock for the next entry.
 */
#include "battle/control/states/SkillState.h"

#include "battle/control/Event.h"
#include "battle/control/Movement.h"
#include "battle/control/StateName.h"
#include "battle/control/UserInput.h"
#include "battle/control/states/ModifierStateNotice.h"
#include "battle/control/states/StateMoves.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/fsm/StateMachine.h"
#include "skills/engine/Character.h"
#include "skills/engine/Skill.h"

namespace battle {

SkillState::SkillState(UserInput* userInput, skills::Character* character, Event* event, Movement* movement)
    : userInput(userInput), character(character), event_(event), movement(movement) {
    core::NotNullReference::Check(userInput, "userInput");
    core::NotNullReference::Check(character, "character");
    core::NotNullReference::Check(event, "event");
    core::NotNullReference::Check(movement, "movement");
}

SkillState::~SkillState() {
    event_->UnlistenToModifierState(ModifierStateListener(this, &SkillState::OnModifierState));
    event_->UnlistenToFallEnd(FallEndListener(this, &SkillState::OnFallEnd));
}

std::string_view SkillState::Name() const { return StateName::SKILL; }

void SkillState::Enter(bool, std::string_view) {
    // Both subscriptions come before the cast, so a notice raised by the cast itself is not
    // missed.
    event_->ListenToModifierState(ModifierStateListener(this, &SkillState::OnModifierState));
    event_->ListenToFallEnd(FallEndListener(this, &SkillState::OnFallEnd));
    skillId = userInput->SkillId();
    Cast(skillId);
}

void SkillState::Execute(float dt, core::StateMachine& stateMachine) {
    // Time is added before the window is tested: with steps of 0.02 the first test sees 0.02, not
    // 0.
    elapsed += dt;
    const bool channelling = character->IsChanneling();
    // Tested before the ignore window, which holds back input but must not delay the handover to
    // crowd control.
    if (channelling && isModifierAdded && isStateChangedToModifier) {
        stateMachine.ReplaceCurrentStateBy(StateName::MODIFIER);
        return;
    }
    if (channelling && ignoreInputWindow.IsIgnore(elapsed)) return;
    if (channelling && character->IsChannelingSkillInterruptible() && InterruptChannelling(stateMachine)) return;
    if (!channelling) {
        stateMachine.GoBackToPreviousState();
        return;
    }
    // Reached only while channelling, outside the window and with no interruption. Jump wins when
    // jump and run are both held and the skill allows the jump; if it does not, the run is still
    // tried.
    if (userInput->IsInputJump() && character->IsChannelingSkillJumpable()) {
        movement->Jump();
        character->NotifyJumpBegin();
    } else if (userInput->IsInputRun() && character->IsChannelingSkillMoveable()) {
        movement->Run();
    }
}

bool SkillState::InterruptChannelling(core::StateMachine& stateMachine) {
    if (userInput->IsInputJump()) {
        character->InterruptChannelingSkill();
        stateMachine.GoBackToPreviousState();
        // Below a state that may not jump (or in a machine without jumps)
        // the jump only ends the skill.
        TryPushState(stateMachine, StateName::JUMP_FALL);
        return true;
    }
    if (userInput->IsInputRun() && userInput->IsInputRunInOppositeDirection()) {
        movement->Run();
        character->InterruptChannelingSkill();
        stateMachine.GoBackToPreviousState();
        return true;
    }
    if (!userInput->IsInputSkill()) return false;
    const std::string requested = userInput->SkillId();
    // Asking for the skill already being channelled ends the step without a new cast. The request
    // is not consumed here, and movement is skipped for this step.
    if (requested == character->ShowChannelingSkillId()) {
        core::DLog::Log("Skill to cast is the same as channeling skill. Skip casting");
        return true;
    }
    // False lets Execute go on to the jump and run checks. skillId keeps the id from Enter even
    // after another skill was cast below, so the skill that opened this state is not cast again
    // from here.
    if (requested == skillId || !character->IsSkillCastable(requested)) return false;
    character->InterruptChannelingSkill();
    Cast(requested);
    // One press casts once: the state below must not cast it again.
    userInput->OnSkillCastingRequestConsumed();
    return true;
}

void SkillState::Cast(const std::string& id) {
    // The window must have at least two entries. Each cast overwrites the previous window, which
    // is why Exit does not reset it.
    const auto window = character->CastSkill(id)->InputIgnoreWindow();
    ignoreInputWindow = {window[0], window[1]};
}

void SkillState::Exit() {
    event_->UnlistenToModifierState(ModifierStateListener(this, &SkillState::OnModifierState));
    event_->UnlistenToFallEnd(FallEndListener(this, &SkillState::OnFallEnd));
    isStateChangedToModifier = false;
    isModifierAdded = false;
    elapsed = 0.0f;
}

void SkillState::OnModifierState(const void*, const EventArgs& args) {
    isModifierAdded = true;
    const auto newState = NewCharacterStateOf(args);
    if (newState && *newState != skills::Character::CharacterState::Default) isStateChangedToModifier = true;
}

// Closes the jump that Execute announced with NotifyJumpBegin; it runs for any fall that ends
// while this state is subscribed.
void SkillState::OnFallEnd(const void*, const EventArgs&) { character->NotifyJumpEnd(); }

}  // namespace battle
