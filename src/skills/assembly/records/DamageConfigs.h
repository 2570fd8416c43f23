#pragma once

// The parameter records of the hit of a damage frame, kept as JSON text in
// its ActionFrameConfig.

#include <cstdint>
#include <string>

#include "platform/engine/Vector2.h"
#include "platform/json/JsonFwd.h"
#include "skills/assembly/records/RecordEnums.h"
#include "skills/engine/events/EventType.h"
#include "skills/engine/projectiles/Damage.h"

namespace skills {

// Which hit box of a part this is and whom it hits.
class HitboxConfig {
public:
    int32_t id = 0;
    int32_t partId = -1;  // negative: a free hit box of no part
    int32_t rehitRate = 0;
    CoordinateOrigin spawnAnchor = CoordinateOrigin::CasterPosition;
    bool hitEnemy = true;
    bool hitAlly = false;

    static const platform::json::FieldTable<HitboxConfig>& JsonFields();
};

class RangerProjectileConfig {
public:
    std::string rangerProjectileAssetPath;
    std::string rangerProjectileDirectionSpread = "Single";  // a RangerProjectileDirectionSpread name
    platform::engine::Vector2 rangerProjectileVelocity{};
    platform::engine::Vector2 rangerProjectileRay1{};
    platform::engine::Vector2 rangerProjectileRay2{};
    int32_t rangerProjectileRayCount = 0;
    float rangerProjectileHitboxRadius = 0.0f;
    float rangerProjectileDamageRadius = 0.0f;
    bool rangerProjectileDrawGizmos = false;  // authoring view state
    bool destroyInCenterProjectile = false;
    bool dontDestroyOnObstacleHit = false;
    bool findTargetInFront = false;
    std::string rangerProjectileDestroyVfxAssetPath;
    std::string rangerProjectileImpactVfxAssetPath;
    platform::engine::Vector2 rangerProjectileSpawnPositionRelativeToCharacter{};
    bool rangerProjectileSpawnPositionRelativeToFacingDirection = true;
    float projectileCastingDelay = 0.0f;
    std::string vfxAssetPath;
    std::string coordinateOrigin = "CasterPosition";  // a CoordinateOrigin name
    int32_t xAxisDensity = 1;
    float xAxisAmplitude = 0.0f;
    int32_t yAxisDensity = 1;
    float yAxisAmplitude = 0.0f;
    float waitTimeFromLockToLaunch = 0.0f;
    float penetrateProjectileDamageReductionMultiplier = 1.0f;
    float speed = 0.0f;
    float angleStep = 0.0f;
    int32_t spreadCount = 1;
    float maxAngleFromDownVector = 0.0f;
    int32_t waveCount = 0;
    float waveInterval = 0.0f;
    bool lockTargetPosition = false;
    platform::engine::Vector2 lockTargetOffset{};
    HitboxLockTargetDirection lockTargetDirection = HitboxLockTargetDirection::Global;

    // Single and CasterPosition for empty names; throw for a
    // name the enumeration lacks (core::FormatError).
    RangerProjectileDirectionSpread RangerProjectileDirectionSpreadValue() const;
    CoordinateOrigin CoordinateOriginValue() const;

    static const platform::json::FieldTable<RangerProjectileConfig>& JsonFields();
};

// One trajectory of a projectile; its own parameters stay text until the
// skill is built.
class ProjectileTrajectoryConfig {
public:
    ProjectileTrajectoryType type = ProjectileTrajectoryType::Default;
    std::string configString;

    static const platform::json::FieldTable<ProjectileTrajectoryConfig>& JsonFields();
};

}  // namespace skills
