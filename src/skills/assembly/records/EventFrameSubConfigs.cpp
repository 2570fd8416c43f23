/*
 * Tells the JSON mapper how to fill and write the parameter records of single event kinds, by
 * pairing a text key with the member that holds its value. A record that contains other records,
 * as CornerJumpConfig does, relies on the element's own table. The tables are function-local
 * statics: the first call builds one, concurrent first calls still build it once, and later calls
 * share it read-only. Only the two origin accessors interpret a decoded value; the rest of the
 * code leaves members as the text gave them.
 */
#include "skills/assembly/records/EventFrameSubConfigs.h"

#include "platform/json/Mapper.h"
#include "skills/assembly/records/KeyframeCurveText.h"
#include "skills/assembly/records/RecordText.h"

namespace skills {

using platform::json::FieldTable;

// Translates the stored name anew on each call and keeps no result, so a changed coordinateOrigin
// takes effect at once. Filling the string accepts whatever text it is given; an unknown name
// shows up here. The default "CasterPosition" gives CoordinateOrigin::CasterPosition.
CoordinateOrigin VfxConfig::CoordinateOriginValue() const {
    return records::EnumValueOfName<CoordinateOrigin>(coordinateOrigin, "coordinateOrigin");
}

// The key literals are the stored format, while the member pointers are ordinary C++ names.
// Renaming a member is harmless as long as its literal stays; changing a literal cuts off texts
// already written with the old key.
const FieldTable<VfxConfig>& VfxConfig::JsonFields() {
    static const auto table = FieldTable<VfxConfig>("VfxConfig")
                                  .Field("ignoreCasterDirection", &VfxConfig::ignoreCasterDirection)
                                  .Field("coordinateOrigin", &VfxConfig::coordinateOrigin)
                                  .Field("offset", &VfxConfig::offset);
    return table;
}

// Shares its lookup with VfxConfig, so both records accept the same set of origin names.
CoordinateOrigin SpawnMonsterConfig::CoordinateOriginValue() const {
    return records::EnumValueOfName<CoordinateOrigin>(coordinateOrigin, "coordinateOrigin");
}

// Two enums travel differently here: coordinateOrigin as a name, onSpawnMovementType as its
// number. Renumbering OnSpawnMovementType would therefore change what stored texts mean, while
// renumbering CoordinateOrigin would not.
const FieldTable<SpawnMonsterConfig>& SpawnMonsterConfig::JsonFields() {
    using C = SpawnMonsterConfig;
    // The mapper knows only the members listed here. One added to the class without an entry would
    // keep its default whatever the text says.
    static const auto table = FieldTable<C>("SpawnMonsterConfig")
                                  .Field("spawnMonsterCount", &C::spawnMonsterCount)
                                  .Field("spawnMonsterId", &C::spawnMonsterId)
                                  .Field("spawnXAxisAmplitude", &C::spawnXAxisAmplitude)
                                  .Field("spawnXAxisDensity", &C::spawnXAxisDensity)
                                  .Field("spawnYAxisAmplitude", &C::spawnYAxisAmplitude)
                                  .Field("spawnYAxisDensity", &C::spawnYAxisDensity)
                                  .Field("offsetPosition", &C::offsetPosition)
                                  .Field("coordinateOrigin", &C::coordinateOrigin)
                                  .Field("padding", &C::padding)
                                  .Field("spawnDrawGizmos", &C::spawnDrawGizmos)
                                  .Field("onSpawnMovementType", &C::onSpawnMovementType)
                                  .Field("onSpawnJumpDurationReachMaxHeight", &C::onSpawnJumpDurationReachMaxHeight)
                                  .Field("onSpawnJumpDurationLandGround", &C::onSpawnJumpDurationLandGround)
                                  .Field("onSpawnJumpHeight", &C::onSpawnJumpHeight)
                                  .Field("minionVfxAssetPath", &C::minionVfxAssetPath)
                                  .Field("interval", &C::interval)
                                  .Field("spawnDelay", &C::spawnDelay)
                                  .Field("suicideAfterSeconds", &C::suicideAfterSeconds);
    return table;
}

// The curve entry needs the KeyframeCurve codec from KeyframeCurveText.h, so that include must
// stay although nothing here names it. The codec does not look at useCurve: a curve that is
// present must be valid even when useCurve is false.
const FieldTable<MoveConfig>& MoveConfig::JsonFields() {
    static const auto table = FieldTable<MoveConfig>("MoveConfig")
                                  .Field("useCurve", &MoveConfig::useCurve)
                                  .Field("curve", &MoveConfig::curve)
                                  .Field("maxSpeed", &MoveConfig::maxSpeed);
    return table;
}

// An empty teleport text never reaches this table; the event then holds a default TeleportConfig,
// with both distances at 0 and lookAtTarget false.
const FieldTable<TeleportConfig>& TeleportConfig::JsonFields() {
    static const auto table = FieldTable<TeleportConfig>("TeleportConfig")
                                  .Field("minDistanceToTarget", &TeleportConfig::minDistanceToTarget)
                                  .Field("maxDistanceToTarget", &TeleportConfig::maxDistanceToTarget)
                                  .Field("offsetY", &TeleportConfig::offsetY)
                                  .Field("lookAtTarget", &TeleportConfig::lookAtTarget)
                                  .Field("side", &TeleportConfig::side);
    return table;
}

// Used for the entries of CornerJumpConfig's jumpByDistance list, not for a text of its own in
// EventFrameConfig.
const FieldTable<CornerJumpElementConfig>& CornerJumpElementConfig::JsonFields() {
    using C = CornerJumpElementConfig;
    static const auto table = FieldTable<C>("CornerJumpElementConfig")
                                  .Field("distanceThreshold", &C::distanceThreshold)
                                  .Field("height", &C::height)
                                  .Field("durationReachMaxHeight", &C::durationReachMaxHeight)
                                  .Field("durationLandGround", &C::durationLandGround);
    return table;
}

// The list entry works because its element type has a JsonFields table. Nothing here sorts the
// list or compares the thresholds of its entries.
const FieldTable<CornerJumpConfig>& CornerJumpConfig::JsonFields() {
    static const auto table = FieldTable<CornerJumpConfig>("CornerJumpConfig")
                                  .Field("jumpByDistance", &CornerJumpConfig::jumpByDistance)
                                  .Field("skillNumber", &CornerJumpConfig::skillNumber);
    return table;
}

// Both startSpeed and maxSpeed are taken as written; the table sets no order between them.
const FieldTable<MoveUsingSpeedConfig>& MoveUsingSpeedConfig::JsonFields() {
    using C = MoveUsingSpeedConfig;
    static const auto table = FieldTable<C>("MoveUsingSpeedConfig")
                                  .Field("animationName", &C::animationName)
                                  .Field("changeFacingDirection", &C::changeFacingDirection)
                                  .Field("acceleration", &C::acceleration)
                                  .Field("maxSpeed", &C::maxSpeed)
                                  .Field("distance", &C::distance)
                                  .Field("startSpeed", &C::startSpeed)
                                  .Field("delayMove", &C::delayMove);
    return table;
}

// One key is enough for a record: a text giving duration 1.5 yields an object with 1.5, while an
// empty text leaves the event's pointer null.
const FieldTable<FlyUpwardConfig>& FlyUpwardConfig::JsonFields() {
    static const auto table = FieldTable<FlyUpwardConfig>("FlyUpwardConfig").Field("duration", &FlyUpwardConfig::duration);
    return table;
}

const FieldTable<DragConfig>& DragConfig::JsonFields() {
    static const auto table = FieldTable<DragConfig>("DragConfig")
                                  .Field("duration", &DragConfig::duration)
                                  .Field("radius", &DragConfig::radius)
                                  .Field("dragPositionOffset", &DragConfig::dragPositionOffset);
    return table;
}

// The boneNames list holds plain strings, so a name that matches no bone is not noticed while
// decoding.
const FieldTable<VfxFollowBoneConfig>& VfxFollowBoneConfig::JsonFields() {
    static const auto table = FieldTable<VfxFollowBoneConfig>("VfxFollowBoneConfig")
                                  .Field("assetPath", &VfxFollowBoneConfig::assetPath)
                                  .Field("timeToLiveInSeconds", &VfxFollowBoneConfig::timeToLiveInSeconds)
                                  .Field("boneNames", &VfxFollowBoneConfig::boneNames);
    return table;
}

// The extras member stays an undecoded string, whereas paths becomes a list with one element per
// sound path.
const FieldTable<SfxRandomlyConfig>& SfxRandomlyConfig::JsonFields() {
    static const auto table = FieldTable<SfxRandomlyConfig>("SfxRandomlyConfig")
                                  .Field("paths", &SfxRandomlyConfig::paths)
                                  .Field("syncWithTimeScale", &SfxRandomlyConfig::syncWithTimeScale)
                                  .Field("extras", &SfxRandomlyConfig::extras);
    return table;
}

// The unit is part of this key, unlike the "duration" of DragConfig and FlyUpwardConfig, so the
// two spellings cannot stand in for each other.
const FieldTable<ForceStopMoveConfig>& ForceStopMoveConfig::JsonFields() {
    static const auto table =
        FieldTable<ForceStopMoveConfig>("ForceStopMoveConfig").Field("durationInSeconds", &ForceStopMoveConfig::durationInSeconds);
    return table;
}

// MoveUsingSpeedConfig has an "animationName" key too; they do not clash, because each table
// serves one record type.
const FieldTable<PlayAnimationConfig>& PlayAnimationConfig::JsonFields() {
    static const auto table =
        FieldTable<PlayAnimationConfig>("PlayAnimationConfig").Field("animationName", &PlayAnimationConfig::animationName);
    return table;
}

// An empty suicide text skips this table and gives a default object, whose deathDuration is 0.
const FieldTable<SuicideConfig>& SuicideConfig::JsonFields() {
    static const auto table = FieldTable<SuicideConfig>("SuicideConfig").Field("deathDuration", &SuicideConfig::deathDuration);
    return table;
}

}  // namespace skills
