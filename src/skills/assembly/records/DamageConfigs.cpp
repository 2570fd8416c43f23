/*
 * Binds the JSON keys of the hit box, projectile and trajectory records to their members, and
 * converts the enumeration names that the projectile record keeps as strings. ActionFrameConfig
 * decodes its text members into these records, then calls the two conversions once to reject bad
 * names early. The conversions store nothing, so later callers convert the current string again.
 */
#include "skills/assembly/records/DamageConfigs.h"

#include "platform/json/Mapper.h"
#include "skills/assembly/records/RecordText.h"

namespace skills {

using platform::json::FieldTable;

// spawnAnchor is bound as a CoordinateOrigin value, whereas RangerProjectileConfig keeps its
// coordinateOrigin as a name and converts it on request. That is why the hit box has no conversion
// method to call after decoding.
const FieldTable<HitboxConfig>& HitboxConfig::JsonFields() {
    // Built once, on the first call; C++ makes that initialisation safe when several threads
    // arrive together.
    static const auto table = FieldTable<HitboxConfig>("HitboxConfig")
                                  .Field("id", &HitboxConfig::id)
                                  .Field("partId", &HitboxConfig::partId)
                                  .Field("rehitRate", &HitboxConfig::rehitRate)
                                  .Field("spawnAnchor", &HitboxConfig::spawnAnchor)
                                  .Field("hitEnemy", &HitboxConfig::hitEnemy)
                                  .Field("hitAlly", &HitboxConfig::hitAlly);
    return table;
}

// Looks the name up on each call, so a changed string takes effect at once and a bad one can throw
// here even after a successful load. The default "Single" and an empty string give the same value.
RangerProjectileDirectionSpread RangerProjectileConfig::RangerProjectileDirectionSpreadValue() const {
    return records::EnumValueOfName<RangerProjectileDirectionSpread>(rangerProjectileDirectionSpread, "rangerProjectileDirectionSpread");
}

CoordinateOrigin RangerProjectileConfig::CoordinateOriginValue() const {
    // The second argument names the member for the error text; keep it equal to the JSON key so
    // that the message points at the right entry.
    return records::EnumValueOfName<CoordinateOrigin>(coordinateOrigin, "coordinateOrigin");
}

// The two enumeration names are bound as plain strings, so filling the record does not check them;
// that happens in the two methods above. lockTargetDirection is bound as its enumeration type
// instead. A new member needs a line here as well as its declaration, or the mapper has no key for
// it.
const FieldTable<RangerProjectileConfig>& RangerProjectileConfig::JsonFields() {
    using C = RangerProjectileConfig;
    static const auto table =
        FieldTable<C>("RangerProjectileConfig")
            .Field("rangerProjectileAssetPath", &C::rangerProjectileAssetPath)
            .Field("rangerProjectileDirectionSpread", &C::rangerProjectileDirectionSpread)
            .Field("rangerProjectileVelocity", &C::rangerProjectileVelocity)
            .Field("rangerProjectileRay1", &C::rangerProjectileRay1)
            .Field("rangerProjectileRay2", &C::rangerProjectileRay2)
            .Field("rangerProjectileRayCount", &C::rangerProjectileRayCount)
            .Field("rangerProjectileHitboxRadius", &C::rangerProjectileHitboxRadius)
            .Field("rangerProjectileDamageRadius", &C::rangerProjectileDamageRadius)
            .Field("rangerProjectileDrawGizmos", &C::rangerProjectileDrawGizmos)
            .Field("destroyInCenterProjectile", &C::destroyInCenterProjectile)
            .Field("dontDestroyOnObstacleHit", &C::dontDestroyOnObstacleHit)
            .Field("findTargetInFront", &C::findTargetInFront)
            .Field("rangerProjectileDestroyVfxAssetPath", &C::rangerProjectileDestroyVfxAssetPath)
            .Field("rangerProjectileImpactVfxAssetPath", &C::rangerProjectileImpactVfxAssetPath)
            .Field("rangerProjectileSpawnPositionRelativeToCharacter", &C::rangerProjectileSpawnPositionRelativeToCharacter)
            .Field("rangerProjectileSpawnPositionRelativeToFacingDirection",
                   &C::rangerProjectileSpawnPositionRelativeToFacingDirection)
            .Field("projectileCastingDelay", &C::projectileCastingDelay)
            .Field("vfxAssetPath", &C::vfxAssetPath)
            .Field("coordinateOrigin", &C::coordinateOrigin)
            .Field("xAxisDensity", &C::xAxisDensity)
            .Field("xAxisAmplitude", &C::xAxisAmplitude)
            .Field("yAxisDensity", &C::yAxisDensity)
            .Field("yAxisAmplitude", &C::yAxisAmplitude)
            .Field("waitTimeFromLockToLaunch", &C::waitTimeFromLockToLaunch)
            .Field("penetrateProjectileDamageReductionMultiplier", &C::penetrateProjectileDamageReductionMultiplier)
            .Field("speed", &C::speed)
            .Field("angleStep", &C::angleStep)
            .Field("spreadCount", &C::spreadCount)
            .Field("maxAngleFromDownVector", &C::maxAngleFromDownVector)
            .Field("waveCount", &C::waveCount)
            .Field("waveInterval", &C::waveInterval)
            .Field("lockTargetPosition", &C::lockTargetPosition)
            .Field("lockTargetOffset", &C::lockTargetOffset)
            .Field("lockTargetDirection", &C::lockTargetDirection);
    return table;
}

// Serves the elements of the trajectory list that ActionFrameConfig decodes from one text.
// configString is bound as a string, so the JSON inside it is a further level of text: decoding
// the list does not look into it, and a mistake there is not found at that point.
const FieldTable<ProjectileTrajectoryConfig>& ProjectileTrajectoryConfig::JsonFields() {
    static const auto table = FieldTable<ProjectileTrajectoryConfig>("ProjectileTrajectoryConfig")
                                  .Field("type", &ProjectileTrajectoryConfig::type)
                                  .Field("configString", &ProjectileTrajectoryConfig::configString);
    return table;
}

}  // namespace skills
