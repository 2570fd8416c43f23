/*
 * Holds plain value records, one per event kind that needs more parameters than EventFrameConfig's
 * own fields. An event's text is decoded into one of them through its JsonFields table, and game
 * code then reads the public members directly. The records own all their data and hold no link
 * back to the event. Enum values are kept in raw form, as a name or a number, and a caller
 * converts them when it needs the typed value.
 */
#pragma once

// The parameter records of single event-frame kinds, kept as JSON text in
// an EventFrameConfig and decoded right after the template loads. Their
// members are also their JSON keys; the constructors' defaults stand for
// members a text leaves out.

#include <cstdint>
#include <string>
#include <vector>

#include "av/effects/KeyframeCurve.h"
#include "platform/engine/Vector2.h"
#include "platform/json/JsonFwd.h"
#include "skills/engine/events/EventType.h"

namespace skills {

// Must stay copyable and default-constructible: EventFrameConfig::GetVfxConfig returns it by value
// and makes a new one when the event has none.
class VfxConfig {
public:
    bool ignoreCasterDirection = false;
    std::string coordinateOrigin = "CasterPosition";  // a CoordinateOrigin name
    platform::engine::Vector2 offset{};

    // CasterPosition for an empty name; throws core::FormatError for a name
    // CoordinateOrigin lacks.
    CoordinateOrigin CoordinateOriginValue() const;

    static const platform::json::FieldTable<VfxConfig>& JsonFields();
};

class SpawnMonsterConfig {
public:
    int32_t spawnMonsterCount = 0;
    std::string spawnMonsterId;
    float spawnXAxisAmplitude = 0.0f;
    // Both densities start at 1, not 0 like the count and the amplitudes, so a text without these
    // keys still gives a density of one on each axis.
    int32_t spawnXAxisDensity = 1;
    float spawnYAxisAmplitude = 0.0f;
    int32_t spawnYAxisDensity = 1;
    platform::engine::Vector2 offsetPosition{};
    std::string coordinateOrigin = "CasterPosition";  // a CoordinateOrigin name
    float padding = 2.0f;
    bool spawnDrawGizmos = false;  // authoring view state
    // Kept as a number, so decoding does not check that it matches an enumerator.
    int32_t onSpawnMovementType = 0;  // an OnSpawnMovementType
    float onSpawnJumpDurationReachMaxHeight = 0.0f;
    float onSpawnJumpDurationLandGround = 0.0f;
    float onSpawnJumpHeight = 0.0f;
    std::string minionVfxAssetPath;
    float interval = 0.0f;
    float spawnDelay = 0.0f;
    // A text without this key gives 9999, not 0, so a reader cannot take zero to mean that the
    // value was left out.
    float suicideAfterSeconds = 9999.0f;

    // Follows the same rules for empty and unknown names as the VfxConfig accessor.
    CoordinateOrigin CoordinateOriginValue() const;

    static const platform::json::FieldTable<SpawnMonsterConfig>& JsonFields();
};

class MoveConfig {
public:
    bool useCurve = false;
    // Starts as a default-constructed curve, which is also what a JSON null gives.
    av::KeyframeCurve curve;
    float maxSpeed = 0.0f;

    static const platform::json::FieldTable<MoveConfig>& JsonFields();
};

class TeleportConfig {
public:
    float minDistanceToTarget = 0.0f;
    float maxDistanceToTarget = 0.0f;
    float offsetY = 0.0f;
    bool lookAtTarget = false;
    int32_t side = 0;

    static const platform::json::FieldTable<TeleportConfig>& JsonFields();
};

// One entry of CornerJumpConfig's list, pairing a distance threshold with the jump's height and
// its two durations.
class CornerJumpElementConfig {
public:
    float distanceThreshold = 0.0f;
    float height = 0.0f;
    float durationReachMaxHeight = 0.0f;
    float durationLandGround = 0.0f;

    // Gives the duration at a playback speed and leaves the stored value alone: 0.5 at scaleTime 2
    // is 0.25, and at scaleTime 0.5 it is 1. The scale must not be zero, as it is the divisor.
    float DurationReachMaxHeight(float scaleTime) const { return durationReachMaxHeight / scaleTime; }
    float DurationLandGround(float scaleTime) const { return durationLandGround / scaleTime; }

    static const platform::json::FieldTable<CornerJumpElementConfig>& JsonFields();
};

class CornerJumpConfig {
public:
    std::vector<CornerJumpElementConfig> jumpByDistance;
    std::string skillNumber;

    static const platform::json::FieldTable<CornerJumpConfig>& JsonFields();
};

class MoveUsingSpeedConfig {
public:
    std::string animationName;
    bool changeFacingDirection = false;
    float acceleration = 0.0f;
    float maxSpeed = 0.0f;
    float distance = 0.0f;
    float startSpeed = 0.0f;
    float delayMove = 0.0f;

    static const platform::json::FieldTable<MoveUsingSpeedConfig>& JsonFields();
};

class FlyUpwardConfig {
public:
    float duration = 0.0f;

    static const platform::json::FieldTable<FlyUpwardConfig>& JsonFields();
};

class DragConfig {
public:
    float duration = 0.0f;
    float radius = 0.0f;
    platform::engine::Vector2 dragPositionOffset{};

    static const platform::json::FieldTable<DragConfig>& JsonFields();
};

class VfxFollowBoneConfig {
public:
    std::string assetPath;
    float timeToLiveInSeconds = 0.0f;
    // May be empty, which is also the result when the text has no such key.
    std::vector<std::string> boneNames;

    static const platform::json::FieldTable<VfxFollowBoneConfig>& JsonFields();
};

class SfxRandomlyConfig {
public:
    std::vector<std::string> paths;
    bool syncWithTimeScale = false;
    std::string extras;

    static const platform::json::FieldTable<SfxRandomlyConfig>& JsonFields();
};

class ForceStopMoveConfig {
public:
    float durationInSeconds = 0.0f;

    static const platform::json::FieldTable<ForceStopMoveConfig>& JsonFields();
};

class PlayAnimationConfig {
public:
    std::string animationName;

    static const platform::json::FieldTable<PlayAnimationConfig>& JsonFields();
};

class SuicideConfig {
public:
    // Zero both when the key is left out and when the whole text is empty, since an empty suicide
    // text still yields an object.
    float deathDuration = 0.0f;

    static const platform::json::FieldTable<SuicideConfig>& JsonFields();
};

}  // namespace skills
