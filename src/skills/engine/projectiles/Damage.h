#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "helpers/EnumNames.h"
#include "platform/memory/RecycledBlocks.h"
#include "skills/engine/EngineTypes.h"
#include "skills/engine/events/EventType.h"

// The payload of damage frames: what hitboxes (projectiles) a skill makes when
// the frame fires, and the small records that hang off it. Plain data; the
// projectile factory turns it into projectiles. Positions in world units,
// times in seconds unless a field says frames (30 a second), angles in
// degrees, chances as fractions.
namespace skills {

enum class ProjectileType : int32_t {
    Undefined = -1,
    Melee = 0,
    Ranger = 1,
    Falling = 2,
    Boomerang = 3,
    RangerTowardTarget = 4,
    RangerCrossingMap = 5,
    RangerTowardTarget2 = 6,
    RangerPenetrate = 7,
    MeleeSphere = 8,
};

constexpr auto EnumNames(ProjectileType) {
    using enum ProjectileType;
    return helpers::MakeEnumNames<ProjectileType>("ProjectileType", {{Undefined, "Undefined"},
                                                                     {Melee, "Melee"},
                                                                     {Ranger, "Ranger"},
                                                                     {Falling, "Falling"},
                                                                     {Boomerang, "Boomerang"},
                                                                     {RangerTowardTarget, "RangerTowardTarget"},
                                                                     {RangerCrossingMap, "RangerCrossingMap"},
                                                                     {RangerTowardTarget2, "RangerTowardTarget2"},
                                                                     {RangerPenetrate, "RangerPenetrate"},
                                                                     {MeleeSphere, "MeleeSphere"}});
}

enum class HitboxLockTargetDirection : int32_t { Global = 0, CasterDirection = 1, TargetDirection = 2 };

enum class ProjectileTrajectoryType : int32_t { Default = 0, Jump = 1, Cannon = 2, Ball = 3 };

enum class RangerProjectileDirectionSpread : int32_t { Single = 0, Multiple = 1, ThreeSixty = 2 };

// Identity and targeting of a hitbox.
class HitboxParams {
public:
    HitboxParams(int32_t id, int32_t partId, int32_t rehitRate, int32_t maxEnemyHitCount, bool hitEnemy, bool hitAlly)
        : id(id), partId(partId), rehitRate(rehitRate), maxEnemyHitCount(maxEnemyHitCount), hitEnemy(hitEnemy), hitAlly(hitAlly) {}

    // Orders the hitboxes of one part.
    int32_t Id() const { return id; }
    // Negative: a free hitbox that belongs to no part.
    int32_t PartId() const { return partId; }
    // Frames a target waits before the part may hit it again; 0 or less: never again.
    int32_t RehitRate() const { return rehitRate; }
    int32_t MaxEnemyHitCount() const { return maxEnemyHitCount; }
    bool HitEnemy() const { return hitEnemy; }
    bool HitAlly() const { return hitAlly; }

private:
    int32_t id;
    int32_t partId;
    int32_t rehitRate;
    int32_t maxEnemyHitCount;
    bool hitEnemy;
    bool hitAlly;
};

// Where a hitbox spawns. For melee hitboxes the x axis of spawnPosition points
// away from the caster's facing: it is placed at -x * facing, so a negative x
// lies in front of the caster.
class HitboxPositionParams {
public:
    HitboxPositionParams(CoordinateOrigin spawnAnchor, Vector2 spawnPosition, bool lockedByFacingDirection)
        : spawnAnchor(spawnAnchor), spawnPosition(spawnPosition), lockedByFacingDirection(lockedByFacingDirection) {}

    CoordinateOrigin SpawnAnchor() const { return spawnAnchor; }
    Vector2 SpawnPosition() const { return spawnPosition; }
    // Honoured by the ranged launchers with the CasterPosition anchor only.
    bool LockedByFacingDirection() const { return lockedByFacingDirection; }
    void SetSpawnAnchor(CoordinateOrigin anchor) { spawnAnchor = anchor; }
    void SetSpawnPosition(Vector2 position) { spawnPosition = position; }

private:
    CoordinateOrigin spawnAnchor;
    Vector2 spawnPosition;
    bool lockedByFacingDirection;
};

using ModifierConfigList = std::vector<ModifierConfig>;

// The status effects a frame's hits put on enemies and on allies. The lists
// are shared by every copy of the record, never copied.
class HitboxModifiers {
public:
    HitboxModifiers(std::shared_ptr<const ModifierConfigList> modifierConfigs,
                    std::shared_ptr<const ModifierConfigList> allyModifierConfigs)
        : modifierConfigs(std::move(modifierConfigs)), allyModifierConfigs(std::move(allyModifierConfigs)) {}

    const std::shared_ptr<const ModifierConfigList>& ModifierConfigs() const { return modifierConfigs; }
    const std::shared_ptr<const ModifierConfigList>& AllyModifierConfigs() const { return allyModifierConfigs; }

private:
    // Shared: the lists come from the configuration and serve every clone of the frame.
    std::shared_ptr<const ModifierConfigList> modifierConfigs;
    std::shared_ptr<const ModifierConfigList> allyModifierConfigs;
};

// Aiming of ranged payloads at a target.
class HitboxLockTargetParams {
public:
    HitboxLockTargetParams(bool enabledLockTargetPosition, Vector2 lockTargetOffset,
                           HitboxLockTargetDirection lockTargetDirection)
        : enabledLockTargetPosition(enabledLockTargetPosition),
          lockTargetOffset(lockTargetOffset),
          lockTargetDirection(lockTargetDirection) {}

    bool EnabledLockTargetPosition() const { return enabledLockTargetPosition; }
    Vector2 LockTargetOffset() const { return lockTargetOffset; }
    HitboxLockTargetDirection LockTargetDirection() const { return lockTargetDirection; }

private:
    bool enabledLockTargetPosition;
    Vector2 lockTargetOffset;
    HitboxLockTargetDirection lockTargetDirection;
};

// The configuration of one custom trajectory kind; each kind has its own.
class ITrajectoryConfig {
public:
    virtual ~ITrajectoryConfig() = default;
};

// A custom motion; the configuration object is shared by every copy.
class ProjectileTrajectoryParams {
public:
    ProjectileTrajectoryParams(ProjectileTrajectoryType type, std::shared_ptr<const ITrajectoryConfig> config)
        : type(type), config(std::move(config)) {}

    ProjectileTrajectoryType Type() const { return type; }
    const std::shared_ptr<const ITrajectoryConfig>& Config() const { return config; }
    bool IsDefaultTrajectory() const { return type == ProjectileTrajectoryType::Default; }

private:
    ProjectileTrajectoryType type;
    // Shared: a trajectory configuration serves every clone of the frame.
    std::shared_ptr<const ITrajectoryConfig> config;
};

// The fields every damage payload has, in skill-data order.
struct DamageFields {
    ProjectileType projectileType = ProjectileType::Undefined;
    // Projectiles made per firing.
    int32_t projectileCount = 1;
    bool shouldTriggerOnHitTarget = false;
    bool shouldTriggerOnHitTargetWithFirstHitOnly = false;
    bool isWindbox = false;
    float damageMultiplier = 1.0f;
    float timeToLive = 0.0f;
    float delayHandleObstacleCollision = 0.0f;
    float delayHandleObjectCollision = 0.0f;
    HitboxParams hitboxParams{0, -1, 0, 0, true, false};
    HitboxPositionParams hitboxPositionParams{CoordinateOrigin::CasterPosition, {}, false};
    HitboxModifiers hitboxModifiers{nullptr, nullptr};
    ProjectileTrajectoryParams trajectoryParams{ProjectileTrajectoryType::Default, nullptr};
};

// The fields a melee payload adds.
struct MeleeDamageFields {
    Vector2 meleeDimension;
    // Turn of the rectangle, mirrored with facing.
    float meleeRotation = 0.0f;
    float hitboxRadius = 0.0f;
    // Strikes a free hitbox may deal; hitboxes of a part follow its rehit rule.
    int32_t meleeNumberOfHit = 0;
    float meleeIntervalBetweenHit = 0.0f;
    std::vector<std::string> meleeIgnoreWhileSkillIdsAreUsing;
    // Shared: templates are loaded once and serve every frame made from them.
    std::shared_ptr<const ObjectTemplate> meleeNotificationVfxTemplate;
    std::shared_ptr<const ObjectTemplate> meleeImpactVfxTemplate;
    float ignoreDefChance = 0.0f;
    bool meleeIgnoreHeroPosOnYAxis = false;
    bool standstillAfterCreation = false;
    bool showTrueGizmo = false;
};

// The fields a ranged payload adds (flying, falling, boomerang, penetrating).
struct RangerDamageFields {
    // Shared: templates are loaded once and serve every frame made from them.
    std::shared_ptr<const ObjectTemplate> rangerProjectileTemplate;
    RangerProjectileDirectionSpread rangerProjectileDirectionSpread = RangerProjectileDirectionSpread::Single;
    // Units per second; x mirrored to the caster's facing.
    Vector2 rangerProjectileVelocity;
    Vector2 rangerProjectileRay1;
    Vector2 rangerProjectileRay2;
    int32_t rangerProjectileRayCount = 0;
    float rangerProjectileHitboxRadius = 0.0f;
    float rangerProjectileDamageRadius = 0.0f;
    bool destroyInCenterProjectile = false;
    bool dontDestroyOnObstacleHit = false;
    bool findTargetInFront = false;
    // Shared: templates are loaded once and serve every frame made from them.
    std::shared_ptr<const ObjectTemplate> rangerProjectileDestroyVfxTemplate;
    std::shared_ptr<const ObjectTemplate> rangerProjectileImpactVfxTemplate;
    float projectileCastingDelay = 0.0f;
    // Shared: templates are loaded once and serve every frame made from them.
    std::shared_ptr<const ObjectTemplate> vfxTemplate;
    CoordinateOrigin coordinateOrigin = CoordinateOrigin::CasterPosition;
    int32_t xAxisDensity = 1;
    float xAxisAmplitude = 0.0f;
    int32_t yAxisDensity = 1;
    float yAxisAmplitude = 0.0f;
    Vector2 meleeDimension;
    int32_t meleeNumberOfHit = 0;
    float meleeIntervalBetweenHit = 0.0f;
    float speed = 0.0f;
    float angleStep = 0.0f;
    int32_t spreadCount = 0;
    float maxAngleFromDownVector = 0.0f;
    float waitTimeFromLockToLaunch = 0.0f;
    float penetrateProjectileDamageReductionMultiplier = 1.0f;
    bool showTrueGizmo = false;
    HitboxLockTargetParams lockTargetParams{false, {}, HitboxLockTargetDirection::Global};
};

// The base payload, enough for every kind of projectile.
class Damage {
public:
    explicit Damage(DamageFields fields) : base(std::move(fields)) {}
    virtual ~Damage() = default;

    skills::ProjectileType ProjectileType() const { return base.projectileType; }
    int32_t ProjectileCount() const { return base.projectileCount; }
    bool ShouldTriggerOnHitTarget() const { return base.shouldTriggerOnHitTarget; }
    bool ShouldTriggerOnHitTargetWithFirstHitOnly() const { return base.shouldTriggerOnHitTargetWithFirstHitOnly; }
    bool IsWindbox() const { return base.isWindbox; }
    float DamageMultiplier() const { return base.damageMultiplier; }
    float TimeToLive() const { return base.timeToLive; }
    float DelayHandleObstacleCollision() const { return base.delayHandleObstacleCollision; }
    float DelayHandleObjectCollision() const { return base.delayHandleObjectCollision; }
    const skills::HitboxParams& HitboxParams() const { return base.hitboxParams; }
    skills::HitboxPositionParams& HitboxPositionParams() { return base.hitboxPositionParams; }
    const skills::HitboxPositionParams& HitboxPositionParams() const { return base.hitboxPositionParams; }
    const skills::HitboxModifiers& HitboxModifiers() const { return base.hitboxModifiers; }
    const ProjectileTrajectoryParams& TrajectoryParams() const { return base.trajectoryParams; }

    int32_t MaxEnemyHitCount() const { return base.hitboxParams.MaxEnemyHitCount(); }
    Vector2 GetSpawnPosition() const { return base.hitboxPositionParams.SpawnPosition(); }
    CoordinateOrigin GetSpawnAnchor() const { return base.hitboxPositionParams.SpawnAnchor(); }
    bool IsSpawnPositionLockedByFacingDirection() const { return base.hitboxPositionParams.LockedByFacingDirection(); }

    void SetTimeToLive(float time) { base.timeToLive = time; }
    void SetSpawnPosition(Vector2 position) { base.hitboxPositionParams.SetSpawnPosition(position); }
    void SetSpawnAnchor(CoordinateOrigin anchor) { base.hitboxPositionParams.SetSpawnAnchor(anchor); }
    // Skills that fire several copies of a hitbox set the count before launch.
    void SetProjectileCount(int32_t count) { base.projectileCount = count; }

    const DamageFields& BaseFields() const { return base; }

private:
    DamageFields base;
};

// Hitboxes that ride with the caster.
class MeleeDamage : public Damage, public platform::memory::RecycledObject<MeleeDamage> {
public:
    MeleeDamage(DamageFields fields, MeleeDamageFields melee) : Damage(std::move(fields)), melee(std::move(melee)) {}

    Vector2 MeleeDimension() const { return melee.meleeDimension; }
    float MeleeRotation() const { return melee.meleeRotation; }
    float HitboxRadius() const { return melee.hitboxRadius; }
    int32_t MeleeNumberOfHit() const { return melee.meleeNumberOfHit; }
    float MeleeIntervalBetweenHit() const { return melee.meleeIntervalBetweenHit; }
    const std::vector<std::string>& MeleeIgnoreWhileSkillIdsAreUsing() const { return melee.meleeIgnoreWhileSkillIdsAreUsing; }
    const std::shared_ptr<const ObjectTemplate>& MeleeNotificationVfxTemplate() const { return melee.meleeNotificationVfxTemplate; }
    const std::shared_ptr<const ObjectTemplate>& MeleeImpactVfxTemplate() const { return melee.meleeImpactVfxTemplate; }
    float IgnoreDefChance() const { return melee.ignoreDefChance; }
    bool MeleeIgnoreHeroPosOnYAxis() const { return melee.meleeIgnoreHeroPosOnYAxis; }
    bool StandstillAfterCreation() const { return melee.standstillAfterCreation; }
    bool ShowTrueGizmo() const { return melee.showTrueGizmo; }

    const MeleeDamageFields& MeleeFields() const { return melee; }

private:
    MeleeDamageFields melee;
};

// Flying, falling, boomerang and penetrating projectiles.
class RangerDamage : public Damage, public platform::memory::RecycledObject<RangerDamage> {
public:
    RangerDamage(DamageFields fields, RangerDamageFields ranger) : Damage(std::move(fields)), ranger(std::move(ranger)) {}

    const std::shared_ptr<const ObjectTemplate>& RangerProjectileTemplate() const { return ranger.rangerProjectileTemplate; }
    skills::RangerProjectileDirectionSpread RangerProjectileDirectionSpread() const { return ranger.rangerProjectileDirectionSpread; }
    Vector2 RangerProjectileVelocity() const { return ranger.rangerProjectileVelocity; }
    Vector2 RangerProjectileRay1() const { return ranger.rangerProjectileRay1; }
    Vector2 RangerProjectileRay2() const { return ranger.rangerProjectileRay2; }
    int32_t RangerProjectileRayCount() const { return ranger.rangerProjectileRayCount; }
    float RangerProjectileHitboxRadius() const { return ranger.rangerProjectileHitboxRadius; }
    float RangerProjectileDamageRadius() const { return ranger.rangerProjectileDamageRadius; }
    bool DestroyInCenterProjectile() const { return ranger.destroyInCenterProjectile; }
    bool DontDestroyOnObstacleHit() const { return ranger.dontDestroyOnObstacleHit; }
    bool FindTargetInFront() const { return ranger.findTargetInFront; }
    const std::shared_ptr<const ObjectTemplate>& RangerProjectileDestroyVfxTemplate() const { return ranger.rangerProjectileDestroyVfxTemplate; }
    const std::shared_ptr<const ObjectTemplate>& RangerProjectileImpactVfxTemplate() const { return ranger.rangerProjectileImpactVfxTemplate; }
    float ProjectileCastingDelay() const { return ranger.projectileCastingDelay; }
    const std::shared_ptr<const ObjectTemplate>& VfxTemplate() const { return ranger.vfxTemplate; }
    skills::CoordinateOrigin CoordinateOrigin() const { return ranger.coordinateOrigin; }
    int32_t XAxisDensity() const { return ranger.xAxisDensity; }
    float XAxisAmplitude() const { return ranger.xAxisAmplitude; }
    int32_t YAxisDensity() const { return ranger.yAxisDensity; }
    float YAxisAmplitude() const { return ranger.yAxisAmplitude; }
    Vector2 MeleeDimension() const { return ranger.meleeDimension; }
    int32_t MeleeNumberOfHit() const { return ranger.meleeNumberOfHit; }
    float MeleeIntervalBetweenHit() const { return ranger.meleeIntervalBetweenHit; }
    float Speed() const { return ranger.speed; }
    float AngleStep() const { return ranger.angleStep; }
    int32_t SpreadCount() const { return ranger.spreadCount; }
    float MaxAngleFromDownVector() const { return ranger.maxAngleFromDownVector; }
    float WaitTimeFromLockToLaunch() const { return ranger.waitTimeFromLockToLaunch; }
    float PenetrateProjectileDamageReductionMultiplier() const { return ranger.penetrateProjectileDamageReductionMultiplier; }
    bool ShowTrueGizmo() const { return ranger.showTrueGizmo; }
    const HitboxLockTargetParams& LockTargetParams() const { return ranger.lockTargetParams; }

    void SetRangerProjectileVelocity(Vector2 velocity) { ranger.rangerProjectileVelocity = velocity; }
    void SetCoordinateOrigin(skills::CoordinateOrigin origin) { ranger.coordinateOrigin = origin; }

    const RangerDamageFields& RangerFields() const { return ranger; }

private:
    RangerDamageFields ranger;
};

}  // namespace skills
