#include "skills/assembly/ProjectileFactory.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/MeleeProjectile.h"

namespace skills {

namespace {

template <class Payload>
const Payload& PayloadAs(const Damage& damage, const char* kind) {
    const auto* payload = dynamic_cast<const Payload*>(&damage);
    if (!payload) {
        throw core::ArgumentError(fmt::format("Damage payload of type '{0}' is not a {1} payload",
                                              helpers::EnumToString(damage.ProjectileType()), kind));
    }
    return *payload;
}

ProjectileTargetFilterParams TargetFilterOf(const Damage& damage, int32_t numberOfHit, float intervalBetweenHit) {
    const HitboxParams& hitbox = damage.HitboxParams();
    return {hitbox.Id(),  hitbox.PartId(),    hitbox.RehitRate(), damage.MaxEnemyHitCount(),
            numberOfHit, intervalBetweenHit, hitbox.HitEnemy(),  hitbox.HitAlly()};
}

Vector3 SpawnOffsetOf(const Damage& damage) {
    const Vector2 spawn = damage.GetSpawnPosition();
    return {spawn.x, spawn.y, 0.0f};
}

}  // namespace

std::shared_ptr<Projectile> ProjectileFactory::CreateProjectile(
    Character& character, Skill& skill, const EventFrame& ef, platform::engine::SceneObject* /*projectileEntity*/,
    Vector2 /*velocity*/, float /*ttl*/, Vector3 characterPositionAtTheTimeOfFirstProjectileCreation,
    Direction characterFacingDirectionAtTheTimeOfFirstProjectileCreation) {
    const Damage* damage = ef.Damage();
    if (!damage) throw core::ArgumentError("Cannot create projectile of type 'Undefined'");
    std::shared_ptr<Projectile> projectile;
    switch (damage->ProjectileType()) {
        case ProjectileType::Melee:
        case ProjectileType::MeleeSphere: {
            const auto& melee = PayloadAs<MeleeDamage>(*damage, "melee");
            std::shared_ptr<Collider> collider;
            if (damage->ProjectileType() == ProjectileType::Melee) {
                collider = std::make_shared<DefaultCollider>(SpawnOffsetOf(melee), melee.MeleeDimension(),
                                                             melee.MeleeRotation());
            } else {
                collider = std::make_shared<DefaultCollider>(SpawnOffsetOf(melee), melee.HitboxRadius());
            }
            projectile = std::make_shared<MeleeProjectile>(
                character, skill, collision, std::move(collider),
                TargetFilterOf(melee, melee.MeleeNumberOfHit(), melee.MeleeIntervalBetweenHit()),
                melee.MeleeImpactVfxTemplate(), effectPool, melee.TimeToLive(), melee.DelayHandleObstacleCollision(),
                melee.DelayHandleObjectCollision(), characterPositionAtTheTimeOfFirstProjectileCreation,
                melee.MeleeIgnoreHeroPosOnYAxis(), characterFacingDirectionAtTheTimeOfFirstProjectileCreation);
            break;
        }
        default:
            // The flying, falling, boomerang and penetrating kinds have no
            // projectile class in the skill engine yet.
            throw core::ArgumentError(fmt::format("Cannot create projectile of type '{0}'",
                                                  helpers::EnumToString(damage->ProjectileType())));
    }
    projectile->PutExtras("EventFrame", &ef);
    return projectile;
}

}  // namespace skills
