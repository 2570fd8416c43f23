#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/tween/EaseType.h"

namespace platform::engine {
class Camera;
class SceneObject;
}  // namespace platform::engine

namespace platform::camera {

class Camera2DCinematics;
class Camera2DNumericBoundaries;
class Camera2DShake;
class CameraWindowData;

// A followed object, pulling the view by its influence per axis.
struct CameraTarget {
    engine::ObjectHandle target;
    float targetInfluenceH = 1.0f;
    float targetInfluenceV = 1.0f;
    engine::Vector2 targetOffset{};
};

// Drives the engine camera on its object, in the x-y plane, only when told:
// ManualUpdate(deltaTime) follows the targets' weighted centre on the axes
// switched on (smoothness is the time constant of the glide, in seconds; 0
// follows at once), keeps the followed point inside the camera window when
// there is one, plays the cinematic, zooms, keeps the view inside the
// numeric boundaries and advances the shake, using the extensions on the
// same object. The view's size is its half height at z = 0; zooming changes
// the field of view (or the orthographic size).
class Camera2D : public engine::Component {
public:
    bool followHorizontal = true;
    bool followVertical = true;
    float horizontalFollowSmoothness = 0.0f;
    float verticalFollowSmoothness = 0.0f;
    engine::Vector2 overallOffset{};
    // At the first update with a target, jump to it instead of gliding.
    bool centerTargetOnStart = true;
    bool zoomWithFOV = true;

    std::vector<CameraTarget>& CameraTargets() { return targets_; }
    const std::vector<CameraTarget>& CameraTargets() const { return targets_; }
    CameraTarget& AddCameraTarget(engine::SceneObject& target, float targetInfluenceH = 1.0f,
                                  float targetInfluenceV = 1.0f, engine::Vector2 targetOffset = {});
    // Every entry of that object.
    void RemoveCameraTarget(const engine::SceneObject& target);
    void RemoveAllCameraTargets() { targets_.clear(); }

    // Moves the view onto the targets' centre at once (boundaries applied).
    void CenterOnTargets();
    // Makes the view's half height smaller by amount (larger for a negative
    // amount) over duration seconds; done runs inside the update that ends
    // it. A new zoom replaces one under way, whose callback is dropped.
    void Zoom(float amount, float duration, tween::EaseType easeType, std::function<void()> done = {});
    bool IsZooming() const { return zooming_; }

    void ManualUpdate(float deltaTime);

    // The camera on the same object; throws platform::Error without one.
    engine::Camera& GameCamera() const;
    // The half height the view shows at z = 0, and its half width.
    float ViewHalfHeight() const;
    float ViewHalfWidth() const;

private:
    // The components of this object an update asks for. An object's
    // components are only ever added to its list, never taken out of it (they
    // go with the object), so the answers stand while the object holds as
    // many components as when they were found.
    struct OwnComponents {
        int componentCount = -1;  // -1: not looked up yet
        engine::Camera* camera = nullptr;
        Camera2DNumericBoundaries* boundaries = nullptr;
        CameraWindowData* window = nullptr;
        Camera2DCinematics* cinematics = nullptr;
        Camera2DShake* shake = nullptr;
    };
    const OwnComponents& Own() const;

    // The targets' weighted centre per axis, false on an axis no live target pulls.
    // Takes the view as it is as the followed one, once.
    void StartFollowing();
    bool TargetsCentre(engine::Vector2& centre, bool& hasX, bool& hasY) const;
    void SetViewHalfHeight(float halfHeight);
    engine::Vector2 Bounded(engine::Vector2 centre, float halfHeight) const;
    void Follow(float deltaTime);

    std::vector<CameraTarget> targets_;
    bool centred_ = false;
    bool followInitialised_ = false;
    engine::Vector2 followPosition_{};
    float followHalfHeight_ = 0.0f;
    bool zooming_ = false;
    float zoomFrom_ = 0.0f;
    float zoomTo_ = 0.0f;
    float zoomDuration_ = 0.0f;
    float zoomElapsed_ = 0.0f;
    tween::EaseType zoomEase_ = tween::EaseType::Linear;
    std::function<void()> zoomDone_;
    mutable OwnComponents own_;
};

}  // namespace platform::camera
