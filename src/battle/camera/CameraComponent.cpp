/*
 * Keeps the battle's camera settings as plain records and copies them onto the camera package's
 * parts of the scene camera. SetCamera has to come first for anything to reach the screen: until
 * then the part getters return null and the Apply methods do nothing. After that each setter
 * changes its record and applies it again, so the records are the source and the parts the copy.
 * Control requests take a separate path, checked on entry and then held in the queue, or made
 * current directly by SetControl.
 */
#include "battle/camera/CameraComponent.h"

#include <utility>

#include "battle/DungeonBlackBoardName.h"
#include "battle/camera/CameraUtils.h"
#include "core/BlackBoard.h"
#include "platform/camera/Camera2D.h"
#include "platform/camera/Camera2DCinematics.h"
#include "platform/camera/Camera2DNumericBoundaries.h"
#include "platform/camera/Camera2DShake.h"
#include "platform/camera/CameraWindowData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

// The blackboard is kept by reference and read on later calls, so it has to outlive this
// component.
CameraComponent::CameraComponent(const core::BlackBoard& dungeonBlackBoard) : dungeonBlackBoard_(dungeonBlackBoard) {
    // Room for a step's requests, made with the battle: a step seldom brings
    // more than one or two.
    queue.reserve(kRequestsHeld);
    choosing.reserve(kRequestsHeld);
}

// The scene object can outlive this component, and its cinematics may hold a clock that reads
// stepClock_ through this. The plays are stopped and the clock is emptied so that nothing calls
// into a destroyed component. The object is reached through its handle, as the raw camera pointer
// cannot tell whether it is gone, and the part through GetComponent, as Camera2DCinematics() could
// add one and install the clock again.
CameraComponent::~CameraComponent() {
    platform::engine::SceneObject* object = cameraObject_.Get();
    if (!object) return;
    if (auto* cinematics = object->GetComponent<platform::camera::Camera2DCinematics>()) {
        cinematics->Stop();
        cinematics->gameClock = {};
    }
}

template <class Part>
Part* CameraComponent::GetOrAddPart() {
    if (!camera) return nullptr;
    platform::engine::SceneObject& object = camera->Owner();
    if (auto* part = object.GetComponent<Part>()) return part;
    return &object.AddComponent<Part>();
}

// Does not use GetOrAddPart because only a newly added controller gets these starting values; one
// already on the camera keeps its own.
platform::camera::Camera2D* CameraComponent::Camera2D() {
    if (!camera) return nullptr;
    platform::engine::SceneObject& object = camera->Owner();
    if (auto* controller = object.GetComponent<platform::camera::Camera2D>()) return controller;
    auto& controller = object.AddComponent<platform::camera::Camera2D>();
    controller.followHorizontal = true;
    controller.followVertical = true;
    controller.centerTargetOnStart = true;
    controller.zoomWithFOV = true;
    return &controller;
}

platform::camera::Camera2DNumericBoundaries* CameraComponent::Camera2DNumericBoundaries() {
    return GetOrAddPart<platform::camera::Camera2DNumericBoundaries>();
}

platform::camera::Camera2DShake* CameraComponent::Camera2DShake() { return GetOrAddPart<platform::camera::Camera2DShake>(); }

platform::camera::Camera2DCinematics* CameraComponent::Camera2DCinematics() {
    auto* cinematics = GetOrAddPart<platform::camera::Camera2DCinematics>();
    // A clock that is already set is left alone. The lambda holds this, which is why the component
    // must not be moved once a camera is set and why the destructor clears the clock.
    if (cinematics && !cinematics->gameClock) cinematics->gameClock = [this] { return stepClock_; };
    return cinematics;
}

platform::camera::CameraWindowData* CameraComponent::CameraWindowData() {
    return GetOrAddPart<platform::camera::CameraWindowData>();
}

// Smoothing, window and boundaries set before this call are replaced by what the camera carries,
// but an earlier target is kept and applied here.
void CameraComponent::SetCamera(platform::engine::Camera& sceneCamera) {
    camera = &sceneCamera;
    cameraObject_ = sceneCamera.Owner().Handle();
    // Read before the controller is added, so that a camera without package
    // settings gets the records' defaults rather than the new controller's.
    smoothData = CameraUtils::GetCameraSmoothData(sceneCamera);
    windowData = CameraUtils::GetCameraWindowData(sceneCamera);
    boundariesData = CameraUtils::GetCameraBoundariesData(sceneCamera);
    Camera2D();
    ApplyBoundaries();
    ApplyTarget();
    ApplySmooth();
    ApplyWindow();
}

// In the smooth case only the left position waits; the other sides and the left side's on/off flag
// apply now. With the left at 10 and a new left of 25, the record keeps 10 and targetLeftBoundary
// becomes 25. The old position has to be read before the record is overwritten.
void CameraComponent::SetBoundaries(const CameraBoundariesData& boundaries, bool smoothChangeLeftBoundary) {
    const float currentLeft = boundariesData.left.position;
    boundariesData = boundaries;
    if (smoothChangeLeftBoundary) {
        hasTargetLeftBoundary = true;
        targetLeftBoundary = boundaries.left.position;
        boundariesData.left.position = currentLeft;
    }
    ApplyBoundaries();
}

void CameraComponent::SetSmooth(const CameraSmoothData& smooth) {
    smoothData = smooth;
    ApplySmooth();
}

void CameraComponent::SetCameraWindow(const battle::CameraWindowData& window) {
    windowData = window;
    ApplyWindow();
}

// An equal level is enough: while a Skill control runs, a Manual call is ignored, but Skill and
// God calls go through. Requests still in the queue do not count. Null clears the target.
void CameraComponent::SetTarget(platform::engine::SceneObject* newTarget, CameraAccessLevel accessLevel) {
    if (remote && remote->AccessLevel > accessLevel) return;
    target = newTarget ? newTarget->Handle() : platform::engine::ObjectHandle();
    ApplyTarget();
}

bool CameraComponent::IsRequestValid(const AbsCameraControlData& request) const {
    // typeid on the reference gives the request's actual class. The comparison is exact, so a
    // class derived from a refused kind is not refused by it.
    const std::type_index kind = typeid(request);
    for (const std::type_index& refused : refusedKinds_)
        if (refused == kind) return false;
    return request.IsValid(*this);
}

void CameraComponent::AddControl(std::unique_ptr<AbsCameraControlData> request) {
    if (request && IsRequestValid(*request)) queue.push_back(std::move(request));
}

// The replaced control is destroyed without its OnExit. The new one becomes current before Excute
// runs, so a SetTarget call made from inside Excute is already measured against the new control's
// level.
void CameraComponent::SetControl(std::unique_ptr<AbsCameraControlData> request, core::Entity& cameraEntity) {
    remote = std::move(request);
    if (remote) remote->Excute(cameraEntity);
}

core::Entity* CameraComponent::MainCharacter() const {
    return dungeonBlackBoard_.GetEntry<core::Entity*>(DungeonBlackBoardName::MAIN_CHARACTER);
}

void CameraComponent::ApplyBoundaries() {
    auto* bounds = Camera2DNumericBoundaries();
    if (!bounds) return;
    bounds->useNumericBoundaries = boundariesData.enable;
    bounds->useLeftBoundary = boundariesData.left.isUse;
    bounds->leftBoundary = boundariesData.left.position;
    bounds->useRightBoundary = boundariesData.right.isUse;
    bounds->rightBoundary = boundariesData.right.position;
    bounds->useTopBoundary = boundariesData.top.isUse;
    bounds->topBoundary = boundariesData.top.position;
    bounds->useBottomBoundary = boundariesData.bottom.isUse;
    bounds->bottomBoundary = boundariesData.bottom.position;
}

// Clears first, so that the camera follows at most this one object. If the target has been
// destroyed its handle yields null and the camera is left with no target.
void CameraComponent::ApplyTarget() {
    auto* controller = Camera2D();
    if (!controller) return;
    controller->RemoveAllCameraTargets();
    if (auto* object = target.Get()) controller->AddCameraTarget(*object);
}

// Overrides the follow flags that Camera2D() gives a new controller, so the record decides which
// axes are followed.
void CameraComponent::ApplySmooth() {
    auto* controller = Camera2D();
    if (!controller) return;
    controller->followHorizontal = smoothData.followX;
    controller->followVertical = smoothData.followY;
    controller->horizontalFollowSmoothness = smoothData.smoothX;
    controller->verticalFollowSmoothness = smoothData.smoothY;
}

void CameraComponent::ApplyWindow() {
    auto* window = CameraWindowData();
    if (!window) return;
    window->width = windowData.width;
    window->height = windowData.height;
}

}  // namespace battle
