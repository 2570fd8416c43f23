/*
 * Advances each matching entity's state machine by the step's delta time, leaving the enabled
 * check to the component; the system starts switched off, so no state moves until enableUpdate is
 * turned on.
 */
#include "battle/animation/CharacterStateMachine.h"

#include "battle/animation/CharacterEvent.h"
#include "battle/input/CharacterInputComponent.h"
#include "core/ecs/Entity.h"

namespace battle {

CharacterStateMachineSystem::CharacterStateMachineSystem(bool subscribeSimTime)
    : EntityProcessingSystemWithTime(
          core::Aspect::All<CharacterStateMachineComponent, CharacterInputComponent, CharacterEventComponent>(),
          subscribeSimTime) {
    enableUpdate = false;
}

void CharacterStateMachineSystem::Process(core::Entity& entity, float deltaTime) {
    entity.GetComponent<CharacterStateMachineComponent>()->Update(deltaTime);
}

}  // namespace battle
