/*
 * Defines the landing handler and the special members of the component that owns a fighter's
 * controls.
 */
#include "battle/templates/CharacterControlsComponent.h"

#include "battle/control/Animation.h"
#include "battle/control/presentation/EffectsPlayer.h"
#include "battle/movement/CharacterJump.h"
#include "battle/movement/CharacterMove.h"

namespace battle {

// Defaulted here, where the owned types are complete; the header only forward-declares them, and
// unique_ptr needs the full type to delete.
CharacterControlsComponent::CharacterControlsComponent() = default;
CharacterControlsComponent::CharacterControlsComponent(CharacterControlsComponent&&) noexcept = default;
CharacterControlsComponent& CharacterControlsComponent::operator=(CharacterControlsComponent&&) noexcept = default;

// Expects jump and move to be set already.
void CharacterControlsComponent::RefillAfterFall(const void*, const EventArgs&) {
    jump->RecoverCharge();
    move->ReturnToOriginalRunSpeed();
}

CharacterControlsComponent::~CharacterControlsComponent() = default;

}  // namespace battle
