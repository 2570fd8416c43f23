/*
 * Plain values that tell a projectile which targets it may hit, how many and how often. The
 * constructors differ in how much they set, and whatever one omits keeps the default given at its
 * member.
 */
#pragma once

#include <cstdint>

namespace skills {

// The target filter every projectile carries, filled from its damage payload
// by the projectile factory.
struct ProjectileTargetFilterParams {
    ProjectileTargetFilterParams() = default;
    // Leaves partId at -1 and rehitRate at 0, which makes a free projectile that hits enemies and
    // not allies.
    ProjectileTargetFilterParams(int32_t maxEnemyHitCount, int32_t numberOfHit, float intervalBetweenHit)
        : maxEnemyHitCount(maxEnemyHitCount), numberOfHit(numberOfHit), intervalBetweenHit(intervalBetweenHit) {}
    ProjectileTargetFilterParams(int32_t hitboxId, int32_t partId, int32_t rehitRate, int32_t maxEnemyHitCount,
                                 int32_t numberOfHit, float intervalBetweenHit)
        : hitboxId(hitboxId),
          partId(partId),
          rehitRate(rehitRate),
          maxEnemyHitCount(maxEnemyHitCount),
          numberOfHit(numberOfHit),
          intervalBetweenHit(intervalBetweenHit) {}
    // The integers stand side by side, so two swapped arguments still compile; keep to this order.
    ProjectileTargetFilterParams(int32_t hitboxId, int32_t partId, int32_t rehitRate, int32_t maxEnemyHitCount,
                                 int32_t numberOfHit, float intervalBetweenHit, bool hitEnemy, bool hitAlly)
        : hitboxId(hitboxId),
          partId(partId),
          rehitRate(rehitRate),
          maxEnemyHitCount(maxEnemyHitCount),
          numberOfHit(numberOfHit),
          intervalBetweenHit(intervalBetweenHit),
          hitEnemy(hitEnemy),
          hitAlly(hitAlly) {}

    // Decides the turn within a part: lower ids filter their targets first.
    int32_t hitboxId = 0;
    // Negative: a free projectile in no part.
    int32_t partId = -1;
    // Frames, at 30 a second.
    int32_t rehitRate = 0;
    // At 0 a part keeps no target for the hitbox, though it still logs them.
    int32_t maxEnemyHitCount = 0;
    int32_t numberOfHit = 0;
    // Seconds.
    float intervalBetweenHit = 0.0f;
    bool hitEnemy = true;
    bool hitAlly = false;
};

}  // namespace skills
