/*
 * Watches crowd-control notices on behalf of a wrapped state. Enter subscribes, OnModifierState
 * only raises a flag, and the next Execute turns that flag into the state change, so the machine
 * is moved from its own step and not from inside an event call. Exit unsubscribes and clears what
 * was seen.
 */
#include "battle/control/states/SkillModifierDecorator.h"

#include "battle/control/Event.h"
#include "battle/control/StateName.h"
#include "battle/control/states/ModifierStateNotice.h"
#include "core/NotNullReference.h"
#include "core/fsm/StateMachine.h"

namespace battle {

using CharacterState = skills::Character::CharacterState;

SkillModifierDecorator::SkillModifierDecorator(std::shared_ptr<core::State> origin, skills::Character* character,
                                               Event* event, bool isReplaceCurrentState)
    : origin(std::move(origin)),
      character(character),
      event_(event),
      isReplaceCurrentState(isReplaceCurrentState),
      characterState(CharacterState::Default) {
    core::NotNullReference::Check(this->origin, "origin");
    core::NotNullReference::Check(character, "character");
    core::NotNullReference::Check(event, "event");
    characterState = character->State();
}

SkillModifierDecorator::~SkillModifierDecorator() {
    event_->UnlistenToModifierState(ModifierStateListener(this, &SkillModifierDecorator::OnModifierState));
}

void SkillModifierDecorator::Enter(bool resume, std::string_view fromStateName) {
    // Subscribed before the origin enters, so a change raised during that entry is already heard.
    event_->ListenToModifierState(ModifierStateListener(this, &SkillModifierDecorator::OnModifierState));
    origin->Enter(resume, fromStateName);
}

void SkillModifierDecorator::Execute(float dt, core::StateMachine& stateMachine) {
    if (!isModifierTriggered) {
        origin->Execute(dt, stateMachine);
        return;
    }
    if (isReplaceCurrentState)
        stateMachine.ReplaceCurrentStateBy(StateName::MODIFIER);
    else
        stateMachine.ChangeStateWithHistory(StateName::MODIFIER);
}

void SkillModifierDecorator::Exit() {
    event_->UnlistenToModifierState(ModifierStateListener(this, &SkillModifierDecorator::OnModifierState));
    origin->Exit();
    // The next stay starts from Default without asking the character again, so its first notice of
    // an effect counts as a new one.
    characterState = CharacterState::Default;
    isModifierTriggered = false;
}

void SkillModifierDecorator::OnModifierState(const void*, const EventArgs& args) {
    const auto newState = NewCharacterStateOf(args);
    if (!newState) return;
    // Going from Default to an effect raises the flag; going from that effect to another, or back
    // to Default, leaves it as it is. Once raised, it stays up until Exit.
    if (*newState != CharacterState::Default && characterState == CharacterState::Default) isModifierTriggered = true;
    characterState = *newState;
}

}  // namespace battle
