#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/json/JsonFwd.h"
#include "skills/engine/EngineTypes.h"
#include "skills/engine/events/CameraFx.h"

// The camera effect of a skill's camera event or of a camera modifier rule,
// as skill data describes it: one class per kind, held through the abstract
// base, so a stored effect always carries a type hint naming its class.
namespace skills {

class CameraFxConfig {
public:
    virtual ~CameraFxConfig() = 0;

    // The kind `cameraFxType` names, by the enumeration's exact names. Throws
    // core::NullReferenceError when it is null and core::FormatError naming
    // the field when it names no kind (the empty text among them).
    CameraFxType CameraFxTypeValue() const;

    // The name of a CameraFxType value; each class's constructor sets its own.
    std::optional<std::string> cameraFxType;

    static const platform::json::FieldTable<CameraFxConfig>& JsonFields();

protected:
    explicit CameraFxConfig(CameraFxType kind);
    CameraFxConfig(CameraFxConfig&&) noexcept = default;
    CameraFxConfig& operator=(CameraFxConfig&&) noexcept = default;
};

class CameraShakeConfig : public CameraFxConfig {
public:
    CameraShakeConfig() : CameraFxConfig(CameraFxType::Shake) {}

    Vector2 cameraFxStrength{};
    float cameraFxDuration = 0.0f;
    int32_t cameraFxVibrato = 0;
    float cameraFxSmoothness = 0.0f;
    float cameraFxRandomness = 0.0f;
    bool cameraFxUseRandomInitialAngel = false;
    Vector3 cameraFxRotation{};

    static const platform::json::FieldTable<CameraShakeConfig>& JsonFields();
};

class CameraSlowMotionConfig : public CameraFxConfig {
public:
    CameraSlowMotionConfig() : CameraFxConfig(CameraFxType::SlowMotion) {}

    float timeScale = 0.0f;
    // The frame (30 a second) at which the slow motion ends.
    int32_t endFrame = 0;
    float duration = 0.0f;

    static const platform::json::FieldTable<CameraSlowMotionConfig>& JsonFields();
};

class CameraZoomToTargetConfig : public CameraFxConfig {
public:
    CameraZoomToTargetConfig() : CameraFxConfig(CameraFxType::ZoomToTarget) {}

    // The target `targetType` names, as CameraFxTypeValue() reads its field.
    CameraZoomToTargetType TargetTypeValue() const;

    // The name of a CameraZoomToTargetType value.
    std::optional<std::string> targetType = "Caster";
    Vector2 offset{};
    bool followTargetFacingDirection = false;
    float easingDuration = 0.0f;
    float holdingDuration = 0.0f;
    float zoomLevel = 0.0f;
    float endDuration = 0.0f;

    static const platform::json::FieldTable<CameraZoomToTargetConfig>& JsonFields();
};

class CameraCinematicMoveToRelativePositionConfig : public CameraFxConfig {
public:
    CameraCinematicMoveToRelativePositionConfig() : CameraFxConfig(CameraFxType::CinematicMoveToRelativePosition) {}

    // The easing function number, as the camera package numbers them.
    int32_t EaseTypeValue() const { return easeType; }

    Vector2 relativePos{};
    int32_t easeType = 0;
    float durationInSeconds = 0.0f;

    static const platform::json::FieldTable<CameraCinematicMoveToRelativePositionConfig>& JsonFields();
};

// How a camera effect is stored: inside this wrapper, so that it sits in a
// member declared with its base class and keeps its type hint.
class CameraFxConfigWrapper {
public:
    CameraFxConfigWrapper() = default;
    explicit CameraFxConfigWrapper(std::unique_ptr<CameraFxConfig> cameraFxConfig)
        : cameraFxConfig(std::move(cameraFxConfig)) {}

    std::unique_ptr<CameraFxConfig> cameraFxConfig;

    static const platform::json::FieldTable<CameraFxConfigWrapper>& JsonFields();
};

// Registers the camera effect classes with the type registry of
// CameraFxConfig under their hint texts. Start-up and every reader of skill
// records call it; calling it again does nothing.
void RegisterCameraFxConfigTypes();

}  // namespace skills
