#include "battle/templates/CharacterControlsComponent.h"

#include "battle/animation/CharacterStateMachine.h"
#include "battle/control/Animation.h"
#include "battle/control/presentation/EffectsPlayer.h"
#include "battle/movement/CharacterJump.h"
#include "battle/movement/CharacterMove.h"
#include "core/ecs/Entity.h"

namespace battle {

CharacterControlsComponent::CharacterControlsComponent(core::Entity& entity) : entity(&entity) {}
CharacterControlsComponent::CharacterControlsComponent(CharacterControlsComponent&&) noexcept = default;
CharacterControlsComponent& CharacterControlsComponent::operator=(CharacterControlsComponent&&) noexcept = default;

void CharacterControlsComponent::RefillAfterFall(const void*, const EventArgs&) {
    jump->RecoverCharge();
    move->ReturnToOriginalRunSpeed();
}

CharacterControlsComponent::~CharacterControlsComponent() {
    if (!animation && !move && !jump) return;  // moved from
    if (auto* machine = entity->GetComponent<CharacterStateMachineComponent>()) machine->heroStateMachine.reset();
}

}  // namespace battle
