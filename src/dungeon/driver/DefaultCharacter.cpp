/*
 * Answers the dungeon model's questions about the hero by passing them on to two battle components
 * it does not own.
 */
#include "dungeon/driver/DefaultCharacter.h"

#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/NotNullReference.h"

namespace dungeon {

DefaultCharacter::DefaultCharacter(const battle::HealthComponent* healthComponent,
                                   const battle::CharacterMediatorComponent* characterMediatorComponent)
    : healthComponent_(healthComponent), characterMediatorComponent_(characterMediatorComponent) {
    // Checked once here, so the methods below can use both pointers without a test.
    core::NotNullReference::Check(healthComponent, "healthComponent");
    core::NotNullReference::Check(characterMediatorComponent, "characterMediatorComponent");
}

platform::engine::Vector3 DefaultCharacter::Position() const { return characterMediatorComponent_->Position(); }

// Read afresh at each call, so a hero whose health comes back is no longer dead.
bool DefaultCharacter::IsDead() const { return !healthComponent_->IsAlive(); }

}  // namespace dungeon
