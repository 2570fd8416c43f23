#pragma once

#include <memory>

#include "skills/kinds/DefaultRangerSkill.h"
#include "skills/kinds/projectiles/DefaultRangerProjectile.h"
#include "skills/kinds/trajectories/CasterFollowingTrajectory.h"

namespace skills::Character2 {

// A boomerang path: the shot flies out along its launch velocity, slows to a
// stop at half its time to live, flies back ever faster and ends when its
// time to live is up, back near where it started. Its speed follows the rate
// of the ease-out-circular curve.
class BoomerangTrajectory final : public CasterFollowingTrajectory {
public:
    // Ends the shot when the path does.
    class Ending final : public DefaultRangerProjectile::LifeCycle {
    public:
        explicit Ending(std::shared_ptr<const BoomerangTrajectory> trajectory) : trajectory(std::move(trajectory)) {}
        bool End() const override { return trajectory->End(); }

    private:
        std::shared_ptr<const BoomerangTrajectory> trajectory;
    };

    BoomerangTrajectory(float ttl, Vector2 initialVelocity) : ttl(ttl), initialVelocity(initialVelocity) {}

    void Update(float dt, Projectile& projectile, Vector3 currentPosition) override;
    bool End() const { return finish; }
    float Elapsed() const { return elapsed; }

private:
    float ttl;
    Vector2 initialVelocity;
    float elapsed = 0.0f;
    float lastEasingValue = 0.0f;
    Vector2 previousPosition{};
    bool finish = false;
};

// Hero 2's boomerang: every shot of the skill flies a boomerang path.
class Character2Skill7 final : public DefaultRangerSkill {
public:
    explicit Character2Skill7(const Dependencies& dependencies) : DefaultRangerSkill(dependencies) {}

    // A shot that is no ranged shot keeps its own flight (logged).
    void OnProjectileCreated(Projectile& projectile, core::Entity& entity) override;
};

}  // namespace skills::Character2
