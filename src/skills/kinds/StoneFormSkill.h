#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "skills/kinds/DefaultSkill.h"
#include "skills/kinds/HitboxDebugShapes.h"

namespace battle {
class MovementComponent;
}

namespace skills {

// The caster turns to stone and smashes straight down to the ground, then
// moves back to where the smash began: the first move-toward-direction
// event of its timeline is the smash, every later one the way back. Its hit
// boxes deal skill damage scaled by the caster's attack; their debug boxes
// outlive the skill by a second.
class StoneFormSkill : public DefaultSkill {
public:
    // How much longer than its hit box a debug box is shown.
    static constexpr float kDebugShapeExtraSeconds = 1.0f;

    explicit StoneFormSkill(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The default cast, then the configured animation. Fails when the
    // caster's entity lacks its movement.
    void OnCast(skills::Character& caster) override;
    // The debug boxes are left to run out.
    void OnFinish(skills::Character&) override {}
    // Walls do not stop a smash.
    void OnProjectileHitObstacles(Projectile&, std::span<Obstacle* const>) override {}
    // The frame's effect at the caster's position; a failure is logged.
    void PlayVfx(EventFrame& ef) override;
    // The first request: straight down to the ground under the caster
    // (horizontal speed stopped); every later one: back to where the smash
    // began. The unit vector from the caster toward that goal.
    Vector3 DirectionTowardTarget(bool ignoreTargetY) override;
    // Keeps the debug boxes on their hit boxes.
    void OnUpdate(float dt) override;
    battle::DamageInfo ConstructDamageInfo(EventFrame& eventFrame, int32_t hitTargetId,
                                           Projectile& projectile) override;
    std::vector<std::shared_ptr<Projectile>> OnLaunchProjectiles(EventFrame& ef) override;

    int32_t DirectionRequestCount() const { return directionRequestCount; }
    Vector3 PositionAtStartOfSmashing() const { return positionAtStartOfSmashing; }
    // The last direction answered.
    Vector3 Direction() const { return direction; }
    const HitboxDebugShapes& DebugShapes() const { return gizmosDrawRequestByProjectiles; }

private:
    // None before the cast.
    battle::MovementComponent* movementComponent = nullptr;
    Vector3 direction;
    int32_t directionRequestCount = 0;
    Vector3 positionAtStartOfSmashing;
    HitboxDebugShapes gizmosDrawRequestByProjectiles;
};

}  // namespace skills
