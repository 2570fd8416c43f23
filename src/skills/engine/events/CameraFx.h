/*
 * Describes camera effects as small value objects: a base that carries a kind tag, and a derived
 * class per kind that holds its settings. Each derived constructor passes its own tag to the base,
 * so code holding a CameraFx can read Type() and cast to the matching class. Nothing here moves a
 * camera or checks a range; values are stored as given.
 */
#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"
#include "skills/engine/EngineTypes.h"

namespace skills {

// A new kind needs a value here, an entry in EnumNames below and a derived class that passes the
// value to CameraFx.
enum class CameraFxType : int32_t {
    Shake = 0,
    SlowMotion = 1,
    ZoomToTarget = 2,
    CinematicMoveToRelativePosition = 3,
};

// The parameter is unnamed because only its type counts: it selects this overload among the
// EnumNames functions of the other enums.
constexpr auto EnumNames(CameraFxType) {
    using enum CameraFxType;
    return helpers::MakeEnumNames<CameraFxType>("CameraFxType",
                                                {{Shake, "Shake"},
                                                 {SlowMotion, "SlowMotion"},
                                                 {ZoomToTarget, "ZoomToTarget"},
                                                 {CinematicMoveToRelativePosition, "CinematicMoveToRelativePosition"}});
}

enum class CameraZoomToTargetType : int32_t { Caster = 0 };

constexpr auto EnumNames(CameraZoomToTargetType) {
    return helpers::MakeEnumNames<CameraZoomToTargetType>("CameraZoomToTargetType",
                                                          {{CameraZoomToTargetType::Caster, "Caster"}});
}

// The camera effect of a CameraFx frame; one derived record per kind.
class CameraFx {
public:
    explicit CameraFx(CameraFxType type) : type(type) {}
    // Virtual so that a derived effect can be deleted through a CameraFx pointer; it also makes
    // dynamic_cast from the base possible.
    virtual ~CameraFx() = default;

    CameraFxType Type() const { return type; }

private:
    // Has no setter, so the tag keeps matching the derived class that chose it.
    CameraFxType type;
};

class CameraShake : public CameraFx {
public:
    // The arguments from duration to randomness are neighbouring numbers that convert into one
    // another implicitly, so a call with two of them swapped still compiles. The same goes for
    // configId and cameraAccessLevel.
    CameraShake(Vector2 strength, float duration, int32_t vibrato, float smoothness, float randomness,
                bool useRandomInitialAngel, Vector3 rotation, int32_t configId, int32_t cameraAccessLevel)
        : CameraFx(CameraFxType::Shake),
          strength(strength),
          duration(duration),
          vibrato(vibrato),
          smoothness(smoothness),
          randomness(randomness),
          useRandomInitialAngel(useRandomInitialAngel),
          rotation(rotation),
          configId(configId),
          cameraAccessLevel(cameraAccessLevel) {}

    Vector2 Strength() const { return strength; }
    float Duration() const { return duration; }
    int32_t Vibrato() const { return vibrato; }
    float Smoothness() const { return smoothness; }
    float Randomness() const { return randomness; }
    bool UseRandomInitialAngel() const { return useRandomInitialAngel; }
    Vector3 Rotation() const { return rotation; }
    int32_t ConfigId() const { return configId; }
    int32_t CameraAccessLevel() const { return cameraAccessLevel; }
    // Changes the shake in place, so everyone holding this same object reads the new level from
    // then on.
    void SetCameraAccessLevel(int32_t level) { cameraAccessLevel = level; }

private:
    Vector2 strength;
    float duration;
    int32_t vibrato;
    float smoothness;
    float randomness;
    bool useRandomInitialAngel;
    Vector3 rotation;
    int32_t configId;
    int32_t cameraAccessLevel;
};

class CameraSlowMotion : public CameraFx {
public:
    // Both arguments are floats, with the scale first and the duration second.
    CameraSlowMotion(float timeScale, float duration)
        : CameraFx(CameraFxType::SlowMotion), timeScale(timeScale), duration(duration) {}

    float TimeScale() const { return timeScale; }
    float Duration() const { return duration; }

private:
    float timeScale;
    float duration;
};

class CameraZoomToTarget : public CameraFx {
public:
    // zoomLevel stands between the holding and end durations, and all four trailing arguments are
    // floats, so check the order at each call.
    CameraZoomToTarget(CameraZoomToTargetType targetType, Vector2 offset, bool followTargetFacingDirection,
                       float easingDuration, float holdingDuration, float zoomLevel, float endDuration)
        : CameraFx(CameraFxType::ZoomToTarget),
          targetType(targetType),
          offset(offset),
          followTargetFacingDirection(followTargetFacingDirection),
          easingDuration(easingDuration),
          holdingDuration(holdingDuration),
          zoomLevel(zoomLevel),
          endDuration(endDuration) {}

    CameraZoomToTargetType TargetType() const { return targetType; }
    Vector2 Offset() const { return offset; }
    bool FollowTargetFacingDirection() const { return followTargetFacingDirection; }
    float EasingDuration() const { return easingDuration; }
    float HoldingDuration() const { return holdingDuration; }
    float ZoomLevel() const { return zoomLevel; }
    float EndDuration() const { return endDuration; }

private:
    CameraZoomToTargetType targetType;
    Vector2 offset;
    bool followTargetFacingDirection;
    float easingDuration;
    float holdingDuration;
    float zoomLevel;
    float endDuration;
};

// easeType is the camera package's ease: EaseInOut 0, EaseOut 1, EaseIn 2,
// Linear 3, EaseOutCirc 4.
class CameraCinematicMoveToRelativePosition : public CameraFx {
public:
    CameraCinematicMoveToRelativePosition(Vector2 relativePos, int32_t easeType, float durationInSeconds)
        : CameraFx(CameraFxType::CinematicMoveToRelativePosition),
          relativePos(relativePos),
          easeType(easeType),
          durationInSeconds(durationInSeconds) {}

    Vector2 RelativePos() const { return relativePos; }
    int32_t EaseType() const { return easeType; }
    float DurationInSeconds() const { return durationInSeconds; }

private:
    Vector2 relativePos;
    // A plain integer, so a number outside the listed eases is stored too; 3, for example, selects
    // Linear.
    int32_t easeType;
    float durationInSeconds;
};

}  // namespace skills
