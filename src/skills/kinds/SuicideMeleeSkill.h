#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "skills/kinds/DefaultSkill.h"
#include "skills/kinds/HitboxDebugShapes.h"

namespace battle {
class CharacterMediatorComponent;
class MovementComponent;
}  // namespace battle

namespace skills {

// The caster charges its nearest enemy (or, with none in reach, straight
// ahead) and dies by instant kill as soon as its hit box touches an enemy,
// once that hit is dealt, or an obstacle; a caster that was airborne when it
// cast dies as soon as it lands. Its hit boxes deal skill damage scaled by
// the caster's attack.
class SuicideMeleeSkill : public DefaultSkill {
public:
    // How much longer than its hit box a debug box is shown, unless the
    // frame's damage asks for its true length.
    static constexpr float kDebugShapeExtraSeconds = 1.0f;
    // The shortest a true-length debug box is shown for a hit box without a
    // time to live.
    static constexpr float kTrueDebugShapeMinimumSeconds = 0.03f;

    explicit SuicideMeleeSkill(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The default cast, then the configured animation (a failure is
    // logged). Fails when the caster's entity lacks its movement or
    // mediator.
    void OnCast(skills::Character& caster) override;
    // Ends the debug boxes.
    void OnFinish(skills::Character& caster) override;
    // The default each-hit handling, then the caster dies.
    void OnProjectileHitTargets(Projectile& projectile, std::span<skills::Character* const> hitTargets) override;
    // The caster dies.
    void OnProjectileHitObstacles(Projectile& projectile, std::span<Obstacle* const> hitObstacles) override;
    bool ReactsToObstacleTouch(const Projectile&) const override { return true; }
    // The default interruption, then the debug boxes end.
    void Interrupt() override;
    void PlayVfx(EventFrame&) override {}
    // Toward the nearest enemy in all three axes, or along the caster's
    // facing without one; the horizontal speed is stopped and the caster
    // faces the way it charges.
    Vector3 DirectionTowardTarget(bool ignoreTargetY) override;
    // A caster airborne at the cast dies on its first grounded update; then
    // the debug boxes keep to their hit boxes.
    void OnUpdate(float dt) override;
    battle::DamageInfo ConstructDamageInfo(EventFrame& eventFrame, int32_t hitTargetId,
                                           Projectile& projectile) override;
    std::vector<std::shared_ptr<Projectile>> OnLaunchProjectiles(EventFrame& ef) override;

    // The suicide frame of the timeline, as the default skill handles it.
    using DefaultSkill::Suicide;
    // The caster's health switches to death by instant kill (while its
    // entity is still there), then the skill interrupts itself.
    void Suicide();

    bool IsFlying() const { return isFlying; }
    // The last direction answered.
    Vector3 Direction() const { return direction; }
    const HitboxDebugShapes& DebugShapes() const { return gizmosDrawRequestByProjectiles; }

private:
    HitboxDebugShapes gizmosDrawRequestByProjectiles;
    Vector3 direction;
    // None before the cast.
    battle::MovementComponent* movementComponent = nullptr;
    battle::CharacterMediatorComponent* characterMediatorComponent = nullptr;
    bool isFlying = false;
};

}  // namespace skills
