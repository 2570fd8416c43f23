#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "skills/engine/projectiles/MeleeProjectile.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/projectiles/ProjectileBody.h"

namespace core {
class Entity;
}

namespace skills {

class EffectPool;

// A shot that flies at a constant velocity, bent by its trajectory when it
// has one. Each enemy is hit at most numberOfHit times, intervalBetweenHit
// apart on the shot's own clock; a damage radius adds the fighters around
// the place of the first hit. It ends when its life cycle says so (by
// default when its time to live has run out).
class DefaultRangerProjectile : public Projectile {
public:
    static constexpr int32_t ZERO_DAMAGE_RADIUS = 0;

    // When the shot is over.
    class LifeCycle {
    public:
        virtual ~LifeCycle() = default;
        virtual bool End() const = 0;
    };

    // Over once the shot has flown timeToLive seconds.
    class TimeToLiveLifeCycle final : public LifeCycle {
    public:
        TimeToLiveLifeCycle(const DefaultRangerProjectile& drp, float timeToLive) : drp(drp), timeToLive(timeToLive) {}
        bool End() const override { return drp.ElapsedTime() >= timeToLive; }

    private:
        const DefaultRangerProjectile& drp;
        float timeToLive;
    };

    // Where the destroy effect shows.
    enum class DestroyVfxPositioning : int32_t { AtProjectileCenter = 0, AtCollisionPosition = 1 };

    // entity (may be null) carries the shot; effectPool (may be null) gives
    // the destroy and impact effects.
    DefaultRangerProjectile(Character& caster, core::Entity* entity, Skill& skill, Collision& collision,
                            std::shared_ptr<Collider> collider, Vector2 velocity, float ttl,
                            std::shared_ptr<const ObjectTemplate> destroyVfxPrefab,
                            std::shared_ptr<const ObjectTemplate> impactVfxPrefab,
                            ProjectileTargetFilterParams targetFilterParams, float delayHandleObstacleCollision,
                            float delayHandleObjectCollision, EffectPool* effectPool, bool destroyInCenter,
                            bool dontDestroyOnObstacleHit, float damageRadius, DestroyVfxPositioning dvp);

    void FindAdditionalCollidedCharacters(std::vector<Character*>& result) override;
    std::shared_ptr<Collider> GetCollider() override { return collider; }
    void PickInterestedOnesFrom(std::span<Character* const> collidedCharacters,
                                std::vector<Character*>& result) override;
    void UpdateTrajectory(float dt) override;
    bool IsFinish() const override { return alteredLifeCycle ? alteredLifeCycle->End() : timeToLive.End(); }
    void OnDestroy() override;
    Vector3 Position() const override;
    Vector3 Velocity() const override { return {velocity.x, velocity.y, 0.0f}; }
    float Rotation() const override;
    void SetVelocity(Vector3 value) override { velocity = {value.x, value.y}; }
    void SetPosition(Vector3 newPosition) override { body.SetPosition(newPosition); }
    void SetTrajectory(std::unique_ptr<Trajectory> newTrajectory) override;
    std::shared_ptr<Trajectory> GetTrajectory() const override { return trajectory; }

    // The ranged skill then keeps the shot alive on obstacles.
    bool DontDestroyOnObstacleHit() const { return dontDestroyOnObstacleHit; }
    void SetDestroyVfxPositioning(DestroyVfxPositioning value) { dvp = value; }
    // A null life cycle is ignored.
    void AlterLifeCycle(std::unique_ptr<LifeCycle> newLifeCycle);
    float ElapsedTime() const { return elapsed; }
    // The shot's scene object; none without a mediator.
    platform::engine::SceneObject* GetGameObject() const { return body.GetGameObject(); }
    // Nothing without an impact template; turned to the caster's facing.
    void PlayImpactVfx(Vector3 atPosition);
    Vector2 FlyDirectionFromLastUpdate() const { return flyDirectionFromLastUpdate; }

private:
    void PlayDestroyVfx();

    Character& caster;
    ProjectileBody body;
    std::shared_ptr<Collider> collider;
    Vector2 velocity;
    bool destroyInCenter;
    bool dontDestroyOnObstacleHit;
    std::shared_ptr<const ObjectTemplate> destroyVfxPrefab;
    std::shared_ptr<const ObjectTemplate> impactVfxPrefab;
    EffectPool* effectPool;
    float damageRadius;
    DestroyVfxPositioning dvp;
    std::shared_ptr<Trajectory> trajectory;
    float elapsed = 0.0f;
    // Where the last movement step ended.
    Vector3 pos;
    MeleeProjectile::HitIntervalAndHitCountFilter filter;
    // Made at the first splash, where the main collider was then.
    std::shared_ptr<Collider> damageRadiusCollider;
    // Its own life cycle, held in place, until AlterLifeCycle gives another.
    TimeToLiveLifeCycle timeToLive;
    std::unique_ptr<LifeCycle> alteredLifeCycle;
    Vector2 flyDirectionFromLastUpdate;
};

}  // namespace skills
