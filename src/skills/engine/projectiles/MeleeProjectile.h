#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/memory/ObjectList.h"
#include "skills/engine/projectiles/Projectile.h"

namespace skills {

class EffectPool;

// A hitbox that rides with its caster: placed every step at its authored
// offset from the caster, mirrored by the caster's facing. It strikes through
// its strike filter and ends once its own age reaches its time to live.
class MeleeProjectile : public Projectile {
public:
    // The strike filter: a strike passes once intervalBetweenHit has passed
    // since the previous call, takes the first maxEnemyHitCountPerHit
    // characters (nearest the caster first), and there are at most
    // numberOfHit strikes.
    class MaxEnemyHitCountFilter {
    public:
        MaxEnemyHitCountFilter(int32_t maxEnemyHitCountPerHit, int32_t numberOfHit, float intervalBetweenHit)
            : maxEnemyHitCountPerHit(maxEnemyHitCountPerHit),
              numberOfHit(numberOfHit),
              intervalBetweenHit(intervalBetweenHit) {}

        // result gets the characters struck; none when the call does not
        // strike.
        void FilterForThisHit(float elapsedTime, std::span<Character* const> collidedCharacters,
                              std::vector<Character*>& result);
        bool IsMaxNumberOfHitExceeded() const { return strikes >= numberOfHit; }
        // Strikes recorded.
        int32_t NumberOfHit() const { return strikes; }
        bool CheckValidHitTime(float elapsedTime) const;

    private:
        int32_t maxEnemyHitCountPerHit;
        int32_t numberOfHit;
        float intervalBetweenHit;
        int32_t strikes = 0;
        float lastRecognizedElapsedTime = 0.0f;
        bool isFirstHit = true;
    };

    // The per-target filter: each character is taken at most numberOfHit
    // times, at least intervalBetweenHit apart.
    class HitIntervalAndHitCountFilter {
    public:
        HitIntervalAndHitCountFilter(int32_t numberOfHit, float intervalBetweenHit)
            : numberOfHit(numberOfHit), intervalBetweenHit(intervalBetweenHit) {}

        // result gets the characters taken, in input order.
        void TakeAction(float elapsed, std::span<Character* const> collidedCharacters, std::vector<Character*>& result);

    private:
        struct Record {
            Character* character;
            int32_t hitCount;
            float hitTime;
        };

        int32_t numberOfHit;
        float intervalBetweenHit;
        // In the room of ended filters' records.
        platform::memory::ObjectList<Record> charactersAndHits;
    };

    MeleeProjectile(Character& character, skills::Skill& skill, Collision& collision, std::shared_ptr<Collider> collider,
                    ProjectileTargetFilterParams targetFilterParams, std::shared_ptr<const ObjectTemplate> impactVfxTemplate,
                    EffectPool* effectPool, float timeToLive, float delayHandleObstacleCollision,
                    float delayHandleObjectCollision, Vector3 characterPositionAtTheTimeOfFirstProjectileCreation,
                    bool ignoreHeroPosOnYAxis, Direction characterFacingDirectionAtTheTimeOfFirstProjectileCreation);

    std::shared_ptr<Collider> GetCollider() override { return collider; }
    bool ShouldFilterMaxEnemyHitCount() const override { return false; }
    void PickInterestedOnesFrom(std::span<Character* const> collidedCharacters,
                                std::vector<Character*>& result) override;
    void UpdateTrajectory(float dt) override;
    bool IsFinish() const override { return age >= timeToLive; }
    void OnDestroy() override {}
    Vector3 Position() const override;
    Vector3 Velocity() const override { return velocity; }
    float Rotation() const override;
    void SetVelocity(Vector3 value) override { velocity = value; }
    void SetPosition(Vector3 newPosition) override;
    void SetTrajectory(std::unique_ptr<Trajectory> newTrajectory) override { trajectory = std::move(newTrajectory); }
    // Not supported on melee projectiles.
    std::shared_ptr<Trajectory> GetTrajectory() const override;

    void AdjustTimeToLive(float newValue) { timeToLive = newValue; }
    bool IsImpactVfxPlayable() const { return impactVfxTemplate && effectPool; }
    // A failure is logged and play goes on.
    void PlayImpactVfx(Vector3 pos);

private:
    Character& character;
    // The base projectile's collider, shared with it.
    std::shared_ptr<Collider> collider;
    float timeToLive;
    // Shared: a template is loaded once and serves every frame made from it.
    std::shared_ptr<const ObjectTemplate> impactVfxTemplate;
    EffectPool* effectPool;
    bool ignoreHeroPosOnYAxis;
    Vector3 characterPositionAtTheTimeOfFirstProjectileCreation;
    Direction characterFacingDirectionAtTheTimeOfFirstProjectileCreation;
    float age = 0.0f;
    std::unique_ptr<Trajectory> trajectory;
    MaxEnemyHitCountFilter maxEnemyHitCountFilter;
    Vector3 velocity;
};

}  // namespace skills
