#pragma once

#include "dungeon/environment/Environment.h"

namespace battle {
class CharacterMediatorComponent;
class HealthComponent;
}  // namespace battle

namespace dungeon {

// The hero as the dungeon model sees it: where its mediator stands, and dead
// once its health is not above 0. The components must outlive it.
class DefaultCharacter final : public Character {
public:
    // Null throws "{0} is null" ("healthComponent", "characterMediatorComponent").
    DefaultCharacter(const battle::HealthComponent* healthComponent,
                     const battle::CharacterMediatorComponent* characterMediatorComponent);

    platform::engine::Vector3 Position() const override;
    bool IsDead() const override;

private:
    const battle::HealthComponent* healthComponent_;
    const battle::CharacterMediatorComponent* characterMediatorComponent_;
};

}  // namespace dungeon
