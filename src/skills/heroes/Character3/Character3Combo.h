#pragma once

#include <span>

#include "skills/kinds/DefaultRangerSkill.h"

namespace skills::Character3 {

// Hero 3's combo shots: they play neither the be-hit nor the impact effect
// of the ranged kind; instead every hit shows the monster-hit effect, with a
// debug sphere, on the line from the shot toward the target.
class Character3Combo : public DefaultRangerSkill {
public:
    // The debug sphere of a hit: its radius and how long it is shown.
    static constexpr float kHitMarkRadius = 0.1f;
    static constexpr float kHitMarkDuration = 1.0f;

    explicit Character3Combo(const Dependencies& dependencies) : DefaultRangerSkill(dependencies) {}

    // --- Overrides, in slot order ---
    void OnProjectileHitTargets(Projectile& projectile, std::span<skills::Character* const> hitTargets) override;
    bool ShouldPlayBeHitVfx() override { return false; }
    bool ShouldPlayImpactVfx() override { return false; }

private:
    void MarkHit(Projectile& projectile, const skills::Character& target);
};

}  // namespace skills::Character3
