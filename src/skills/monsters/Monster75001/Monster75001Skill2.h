#pragma once

#include "skills/heroes/Character2/Character2Skill5.h"

namespace skills::Monster75001 {

// Monster 75001's rain: hero 2's projectile rain, centred on the enemy
// nearest to the monster (on the monster without one), its drops falling
// nose first.
class Monster75001Skill2 : public Character2::Character2Skill5 {
public:
    explicit Monster75001Skill2(const Dependencies& dependencies) : Character2Skill5(dependencies) {}

    // --- Overrides, in slot order ---
    // The rain's handling; a plain ranged drop turns its view's up against
    // its velocity.
    void OnProjectileCreated(Projectile& projectile, core::Entity& entity) override;
    // The nearest enemy's position, or the caster's; remembered.
    Vector2 CenterPivot() override;

    // The centre last asked for.
    Vector2 CenterPivotAtCasting() const { return centerPivotAtCasting; }

private:
    Vector2 centerPivotAtCasting{};
};

}  // namespace skills::Monster75001
