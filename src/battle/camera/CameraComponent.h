#pragma once

#include <cstddef>
#include <memory>
#include <typeindex>
#include <vector>

#include "battle/camera/AbsCameraControlData.h"
#include "battle/camera/CameraAccessLevel.h"
#include "battle/camera/CameraData.h"
#include "core/ecs/IComponent.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace core {
class BlackBoard;
class Entity;
}  // namespace core

namespace platform::camera {
class Camera2D;
class Camera2DCinematics;
class Camera2DNumericBoundaries;
class Camera2DShake;
class CameraWindowData;
}  // namespace platform::camera

namespace platform::engine {
class Camera;
class SceneObject;
}  // namespace platform::engine

namespace battle {

// The battle camera: the scene camera that the camera package drives, what
// it follows, its smoothing, window and boundaries, the requests for camera
// controls added this step and the control that runs. The camera system
// (layer 20) runs it.
//
// It reads the hero (a core::Entity* under DungeonBlackBoardName::
// MAIN_CHARACTER) from the battle's blackboard.
class CameraComponent : public core::IComponent {
public:
    explicit CameraComponent(const core::BlackBoard& dungeonBlackBoard);
    // Moved only before a camera is set (into the entity).
    CameraComponent(CameraComponent&&) = default;
    ~CameraComponent() override;

    std::vector<std::unique_ptr<AbsCameraControlData>> queue;
    // The step's requests while the camera system chooses among them: kept
    // with the component, so that taking them out of the queue leaves both
    // lists their room.
    std::vector<std::unique_ptr<AbsCameraControlData>> choosing;
    static constexpr std::size_t kRequestsHeld = 4;
    std::unique_ptr<AbsCameraControlData> remote;
    platform::engine::Camera* camera = nullptr;
    float targetLeftBoundary = -1.0f;
    bool hasTargetLeftBoundary = false;
    bool isShaking = false;
    CameraSmoothData smoothData;
    CameraBoundariesData boundariesData;
    battle::CameraWindowData windowData;
    platform::engine::ObjectHandle target;

    // False for a kind of control this camera refuses; otherwise the
    // request's own answer.
    bool IsRequestValid(const AbsCameraControlData& request) const;
    // This camera never takes a control of that kind (a mode's camera that
    // must not move for it).
    void RefuseControlKind(std::type_index kind) { refusedKinds_.push_back(kind); }

    // The camera package's parts on the camera, each added when missing;
    // null while no camera is set. The controller is added following both
    // axes, centring on its target at start and zooming by field of view.
    platform::camera::Camera2D* Camera2D();
    platform::camera::Camera2DNumericBoundaries* Camera2DNumericBoundaries();
    platform::camera::Camera2DShake* Camera2DShake();
    // Timed plays of its cinematics follow the camera's step clock.
    platform::camera::Camera2DCinematics* Camera2DCinematics();
    platform::camera::CameraWindowData* CameraWindowData();

    // Takes the scene camera and its package settings (see CameraUtils),
    // then applies boundaries, target, smoothing and window.
    void SetCamera(platform::engine::Camera& sceneCamera);
    // With smoothChangeLeftBoundary the new left side is eased in: the left
    // bound follows the view's left edge until the view has passed it.
    void SetBoundaries(const CameraBoundariesData& boundaries, bool smoothChangeLeftBoundary);
    void SetSmooth(const CameraSmoothData& smooth);
    void SetCameraWindow(const battle::CameraWindowData& window);
    CameraBoundariesData GetBoundaries() const { return boundariesData.Clone(); }
    // Ignored while a control of a higher level runs.
    void SetTarget(platform::engine::SceneObject* newTarget, CameraAccessLevel accessLevel);

    // Queues the request when the camera takes it; drops it otherwise.
    void AddControl(std::unique_ptr<AbsCameraControlData> request);
    // Makes the request current and starts it, skipping the queue.
    void SetControl(std::unique_ptr<AbsCameraControlData> request, core::Entity& cameraEntity);
    // Drops the current control without its exit.
    void RemoveControl() { remote.reset(); }

    // The hero, or null while the battle has none.
    core::Entity* MainCharacter() const;
    // Seconds of steps the camera has run.
    float StepClock() const { return stepClock_; }
    void AdvanceStepClock(float deltaTime) { stepClock_ += deltaTime; }

private:
    template <class Part>
    Part* GetOrAddPart();
    void ApplyBoundaries();
    void ApplyTarget();
    void ApplySmooth();
    void ApplyWindow();

    const core::BlackBoard& dungeonBlackBoard_;
    std::vector<std::type_index> refusedKinds_;
    float stepClock_ = 0.0f;
    // The camera's object, to take the step clock back from its cinematics.
    platform::engine::ObjectHandle cameraObject_;
};

}  // namespace battle
