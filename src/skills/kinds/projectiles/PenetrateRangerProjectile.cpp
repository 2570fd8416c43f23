/*
 * Builds on the default ranged shot but chooses its targets with a hit filter of its own, run on
 * the same clock; once that filter's hits are used up the shot ends, even before its life cycle
 * does.
 */
#include "skills/kinds/projectiles/PenetrateRangerProjectile.h"

namespace skills {

// The base builds its own filter too, but the override of PickInterestedOnesFrom asks only mehcf.
// The destroy effect starts out at the collision place, with no parameter to choose otherwise.
PenetrateRangerProjectile::PenetrateRangerProjectile(
    Character& caster, core::Entity* entity, Skill& skill, Collision& collision, std::shared_ptr<Collider> collider,
    Vector2 velocity, float ttl, std::shared_ptr<const ObjectTemplate> destroyVfxPrefab,
    std::shared_ptr<const ObjectTemplate> impactVfxPrefab, ProjectileTargetFilterParams targetFilterParams,
    float delayHandleObstacleCollision, float delayHandleObjectCollision, EffectPool* effectPool, bool destroyInCenter,
    bool dontDestroyOnObstacleHit, float damageReductionMultiplier, float damageRadius)
    : DefaultRangerProjectile(caster, entity, skill, collision, std::move(collider), velocity, ttl,
                              std::move(destroyVfxPrefab), std::move(impactVfxPrefab), targetFilterParams,
                              delayHandleObstacleCollision, delayHandleObjectCollision, effectPool, destroyInCenter,
                              dontDestroyOnObstacleHit, damageRadius, DestroyVfxPositioning::AtCollisionPosition),
      mehcf(targetFilterParams.maxEnemyHitCount, targetFilterParams.numberOfHit, targetFilterParams.intervalBetweenHit),
      damageReductionMultiplier(damageReductionMultiplier) {}

}  // namespace skills
