#pragma once

#include "skills/kinds/projectiles/DefaultRangerProjectile.h"

namespace skills {

// A shot that passes through enemies: every intervalBetweenHit seconds it
// may hit up to maxEnemyHitCount of the enemies it touches, nearest the
// caster first, and it ends after numberOfHit hits (or when its life cycle
// does). The ranged skill weakens each later hit by damageReductionMultiplier.
class PenetrateRangerProjectile final : public DefaultRangerProjectile {
public:
    PenetrateRangerProjectile(Character& caster, core::Entity* entity, Skill& skill, Collision& collision,
                              std::shared_ptr<Collider> collider, Vector2 velocity, float ttl,
                              std::shared_ptr<const ObjectTemplate> destroyVfxPrefab,
                              std::shared_ptr<const ObjectTemplate> impactVfxPrefab,
                              ProjectileTargetFilterParams targetFilterParams, float delayHandleObstacleCollision,
                              float delayHandleObjectCollision, EffectPool* effectPool, bool destroyInCenter,
                              bool dontDestroyOnObstacleHit, float damageReductionMultiplier, float damageRadius);

    bool ShouldFilterMaxEnemyHitCount() const override { return false; }
    void PickInterestedOnesFrom(std::span<Character* const> collidedCharacters,
                                std::vector<Character*>& result) override {
        mehcf.FilterForThisHit(ElapsedTime(), collidedCharacters, result);
    }
    bool IsFinish() const override { return mehcf.IsMaxNumberOfHitExceeded() || DefaultRangerProjectile::IsFinish(); }

    // Hits recognised so far.
    int32_t NumberOfHit() const { return mehcf.NumberOfHit(); }
    float DamageReductionMultiplier() const { return damageReductionMultiplier; }

private:
    MeleeProjectile::MaxEnemyHitCountFilter mehcf;
    float damageReductionMultiplier;
};

}  // namespace skills
