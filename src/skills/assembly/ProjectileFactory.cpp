/*
 * Reads the damage payload of a firing event frame and builds the projectile that matches its
 * type. CreateProjectile picks a branch by the payload's type value; the helpers check the
 * payload's class and turn its fields into a spawn offset and a target filter, and the branch
 * hands these, with a new collider, to the projectile's constructor. The projectiles share the
 * factory's collision and effect pool. Whichever branch ran, the frame goes into the projectile's
 * extras before the return.
 */
#include "skills/assembly/ProjectileFactory.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "platform/memory/RecycledBlocks.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/MeleeProjectile.h"
#include "skills/kinds/ProjectileExtrasKeys.h"
#include "skills/kinds/projectiles/DefaultBoomerangProjectile.h"
#include "skills/kinds/projectiles/DefaultRangerProjectile.h"
#include "skills/kinds/projectiles/PenetrateRangerProjectile.h"

namespace skills {

using platform::memory::MakeRecycled;

namespace {

// The type value and the payload's class are separate facts, so the cast confirms that they agree
// before a branch reads fields of the derived class. A Melee type on a payload that is not a
// MeleeDamage throws here. The returned reference points into the given payload; nothing is
// copied.
template <class Payload>
const Payload& PayloadAs(const Damage& damage, const char* kind) {
    const auto* payload = dynamic_cast<const Payload*>(&damage);
    if (!payload) {
        throw core::ArgumentError(fmt::format("Damage payload of type '{0}' is not a {1} payload",
                                              helpers::EnumToString(damage.ProjectileType()), kind));
    }
    return *payload;
}

// The values are matched by position, so their order must follow ProjectileTargetFilterParams.
// Every branch passes the payload's MeleeNumberOfHit and MeleeIntervalBetweenHit for the last two
// parameters, the ranged ones too.
ProjectileTargetFilterParams TargetFilterOf(const Damage& damage, int32_t numberOfHit, float intervalBetweenHit) {
    const HitboxParams& hitbox = damage.HitboxParams();
    return {hitbox.Id(),  hitbox.PartId(),    hitbox.RehitRate(), damage.MaxEnemyHitCount(),
            numberOfHit, intervalBetweenHit, hitbox.HitEnemy(),  hitbox.HitAlly()};
}

// Lifts the 2D spawn position into the collider's 3D offset with zero depth: (1.5, 2) becomes
// (1.5, 2, 0).
Vector3 SpawnOffsetOf(const Damage& damage) {
    const Vector2 spawn = damage.GetSpawnPosition();
    return {spawn.x, spawn.y, 0.0f};
}

}  // namespace

std::shared_ptr<Projectile> ProjectileFactory::CreateProjectile(
    Character& character, Skill& skill, EventFrame& ef, core::Entity* projectileEntity, Vector2 velocity,
    float ttl, Vector3 characterPositionAtTheTimeOfFirstProjectileCreation,
    Direction characterFacingDirectionAtTheTimeOfFirstProjectileCreation) {
    const Damage* damage = ef.Damage();
    // Must come before the type is read through the pointer below.
    if (!damage) throw core::ArgumentError("Cannot create projectile of type 'Undefined'");
    std::shared_ptr<Projectile> projectile;
    const ProjectileType type = damage->ProjectileType();
    switch (type) {
        case ProjectileType::Melee:
        case ProjectileType::MeleeSphere: {
            const auto& melee = PayloadAs<MeleeDamage>(*damage, "melee");
            std::shared_ptr<Collider> collider;
            // Both melee types share one payload class and one projectile class and differ here
            // just in the hit area: a rectangle turned by the payload's rotation, or a circle.
            if (type == ProjectileType::Melee) {
                collider = MakeRecycled<DefaultCollider>(SpawnOffsetOf(melee), melee.MeleeDimension(),
                                                             melee.MeleeRotation());
            } else {
                collider = MakeRecycled<DefaultCollider>(SpawnOffsetOf(melee), melee.HitboxRadius());
            }
            projectile = MakeRecycled<MeleeProjectile>(
                character, skill, collision, std::move(collider),
                TargetFilterOf(melee, melee.MeleeNumberOfHit(), melee.MeleeIntervalBetweenHit()),
                melee.MeleeImpactVfxTemplate(), effectPool, melee.TimeToLive(), melee.DelayHandleObstacleCollision(),
                melee.DelayHandleObjectCollision(), characterPositionAtTheTimeOfFirstProjectileCreation,
                melee.MeleeIgnoreHeroPosOnYAxis(), characterFacingDirectionAtTheTimeOfFirstProjectileCreation);
            break;
        }
        case ProjectileType::Ranger:
        case ProjectileType::Falling:
        case ProjectileType::RangerTowardTarget:
        case ProjectileType::RangerCrossingMap:
        case ProjectileType::RangerTowardTarget2: {
            const auto& ranger = PayloadAs<RangerDamage>(*damage, "ranger");
            std::shared_ptr<Collider> collider;
            // Falling gets an unturned rectangle at the payload's spawn offset; the other four
            // types of this branch get a circle with no offset.
            if (type == ProjectileType::Falling) {
                collider = MakeRecycled<DefaultCollider>(SpawnOffsetOf(ranger), ranger.MeleeDimension(), 0.0f);
            } else {
                collider = MakeRecycled<DefaultCollider>(Vector3{}, ranger.RangerProjectileHitboxRadius());
            }
            // Of these five types just Ranger keeps the payload's damage radius: a Falling payload
            // with a radius of 3 still gets ZERO_DAMAGE_RADIUS.
            const float damageRadius = type == ProjectileType::Ranger
                                           ? ranger.RangerProjectileDamageRadius()
                                           : static_cast<float>(DefaultRangerProjectile::ZERO_DAMAGE_RADIUS);
            projectile = MakeRecycled<DefaultRangerProjectile>(
                character, projectileEntity, skill, collision, std::move(collider), velocity, ttl,
                ranger.RangerProjectileDestroyVfxTemplate(), ranger.RangerProjectileImpactVfxTemplate(),
                TargetFilterOf(ranger, ranger.MeleeNumberOfHit(), ranger.MeleeIntervalBetweenHit()),
                ranger.DelayHandleObstacleCollision(), ranger.DelayHandleObjectCollision(), effectPool,
                ranger.DestroyInCenterProjectile(), ranger.DontDestroyOnObstacleHit(), damageRadius,
                DefaultRangerProjectile::DestroyVfxPositioning::AtCollisionPosition);
            break;
        }
        // Unlike the branch above, the damage radius is passed on as the payload gives it,
        // together with the damage reduction multiplier.
        case ProjectileType::RangerPenetrate: {
            const auto& ranger = PayloadAs<RangerDamage>(*damage, "ranger");
            projectile = MakeRecycled<PenetrateRangerProjectile>(
                character, projectileEntity, skill, collision,
                MakeRecycled<DefaultCollider>(Vector3{}, ranger.RangerProjectileHitboxRadius()), velocity, ttl,
                ranger.RangerProjectileDestroyVfxTemplate(), ranger.RangerProjectileImpactVfxTemplate(),
                TargetFilterOf(ranger, ranger.MeleeNumberOfHit(), ranger.MeleeIntervalBetweenHit()),
                ranger.DelayHandleObstacleCollision(), ranger.DelayHandleObjectCollision(), effectPool,
                ranger.DestroyInCenterProjectile(), ranger.DontDestroyOnObstacleHit(),
                ranger.PenetrateProjectileDamageReductionMultiplier(), ranger.RangerProjectileDamageRadius());
            break;
        }
        // This constructor takes no caster and has its own argument order, with ttl, entity and
        // velocity after the filter. Its circle keeps the payload's spawn offset, unlike those of
        // the other flying kinds.
        case ProjectileType::Boomerang: {
            const auto& ranger = PayloadAs<RangerDamage>(*damage, "ranger");
            projectile = MakeRecycled<DefaultBoomerangProjectile>(
                skill, collision,
                MakeRecycled<DefaultCollider>(SpawnOffsetOf(ranger), ranger.RangerProjectileHitboxRadius()),
                TargetFilterOf(ranger, ranger.MeleeNumberOfHit(), ranger.MeleeIntervalBetweenHit()), ttl,
                projectileEntity, ranger.RangerProjectileDestroyVfxTemplate(),
                ranger.RangerProjectileImpactVfxTemplate(), velocity, effectPool, ranger.DelayHandleObjectCollision());
            break;
        }
        // Types without a case end here, so a new ProjectileType needs its own branch before a
        // frame can fire it.
        default:
            throw core::ArgumentError(
                fmt::format("Cannot create projectile of type '{0}'", helpers::EnumToString(type)));
    }
    // Stored as a plain pointer: the projectile does not keep the frame alive.
    projectile->PutExtras(ProjectileExtrasKeys::EVENT_FRAME, &ef);
    return projectile;
}

}  // namespace skills
