/*
 * Runs a scripted camera move through a list of stops. Building a stop places its marker in the
 * scene, and Excute hands the stops to the camera package and starts playback. The package's
 * finished event leads to CinematicFinish, which starts a countdown that Update runs down until
 * Finished turns true. OnExit then reports the end and removes the markers.
 */
#include "battle/camera/CinematicCameraControl.h"

#include <utility>

#include "battle/camera/CameraComponent.h"
#include "core/ecs/Entity.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/memory/RecycledCallable.h"
#include "platform/memory/SpareNames.h"

namespace battle {

// Empty callbacks become functions that do nothing, so they can be called without a check.
CinematicTargetData::CinematicTargetData(platform::engine::Camera& mainCamera, platform::engine::Vector3 targetPos,
                                         float easeInDuration, float holdDuration, float zoom,
                                         platform::tween::EaseType easeType, std::function<void()> onReached,
                                         std::function<void()> onLeftTarget)
    : TargetPos(targetPos),
      EaseInDuration(easeInDuration),
      HoldDuration(holdDuration),
      Zoom(zoom),
      EaseType(easeType),
      onReached(onReached ? std::move(onReached) : [] {}),
      OnLeftTarget(onLeftTarget ? std::move(onLeftTarget) : [] {}) {
    platform::engine::SceneObject& marker =
        mainCamera.Owner().OwnerScene().CreateObject(platform::memory::TakeNameText("CameraTargetData"));
    marker.SetActive(false);
    marker.SetLayer(mainCamera.Owner().Layer());
    marker.GetTransform().SetPosition(targetPos);
    o = marker.Handle();
}

// The target gets the marker's handle, not TargetPos, so changing TargetPos after construction
// does not move the stop. Call it before Clear(), which empties the handle.
platform::camera::CinematicTarget CinematicTargetData::ParseToCinematicTarget() const {
    return {o, EaseInDuration, HoldDuration, Zoom, EaseType, onReached, OnLeftTarget};
}

void CinematicTargetData::Clear() {
    if (auto* marker = o.Get()) platform::engine::SceneObject::Destroy(*marker);
    // Emptying the handle leaves nothing to destroy when the destructor calls Clear() again after
    // OnExit.
    o = {};
}

CinematicCameraControl::CinematicCameraControl(CameraAccessLevel accessLevel,
                                               CinematicStops targetDatas, float endDuration,
                                               platform::tween::EaseType endEaseType, std::function<void()> onFinish,
                                               int playMode)
    : AbsCameraControlData(accessLevel),
      endDuration(endDuration),
      endEaseType(endEaseType),
      targetDatas(std::move(targetDatas)),
      onFinish(onFinish ? std::move(onFinish) : [] {}),
      playMode(playMode) {
    // The parameter of the same name has been moved from, so the check needs the member. Without
    // stops the countdown is ready at once and does not wait for a finished event.
    if (this->targetDatas.empty()) {
        cinematicfinished = true;
        time = endDuration;
    }
}

// Covers a control destroyed without OnExit, such as a queued request that was never chosen.
CinematicCameraControl::~CinematicCameraControl() { StopListening(); }

void CinematicCameraControl::Excute(core::Entity& cameraEntity) {
    cameraComponent = cameraEntity.GetComponent<CameraComponent>();
    auto* cinematics = cameraComponent ? cameraComponent->Camera2DCinematics() : nullptr;
    if (!cinematics) {
        // Without the cinematics component no event would ever come, so the control starts its own
        // countdown and can still end.
        CinematicFinish();  // no camera to move
        return;
    }
    // The callback shares the listener slot instead of capturing this, so an event arriving after
    // the control is gone finds a null pointer and does nothing.
    cinematics->onCinematicFinished = platform::memory::Recycled([listener = listener_] {
        if (*listener) (*listener)->CinematicFinish();
    });
    cinematics->useNumericBoundaries = true;
    cinematics->letterbox = false;
    cinematics->endDuration = endDuration;
    cinematics->endEaseType = endEaseType;
    cinematics->cinematicTargets.clear();
    for (const CinematicTargetData& target : targetDatas) cinematics->cinematicTargets.push_back(target.ParseToCinematicTarget());
    if (playMode == 1)
        cinematics->Play();
    else
        cinematics->PlayTimed();
}

void CinematicCameraControl::CinematicFinish() {
    cinematicfinished = true;
    time = endDuration;
}

// The end needs time strictly below 0: with endDuration 0.5 and steps of 0.25, time goes 0.25, 0,
// -0.25, and the third step finishes. The first check also ends the counting after that.
void CinematicCameraControl::Update(float deltaTime) {
    if (!cinematicfinished || time < 0.0f) return;
    time -= deltaTime;
    if (time < 0.0f) isFinish = true;
}

void CinematicCameraControl::StopListening() { *listener_ = nullptr; }

// Runs on replacement by another control as well as after a normal end, so onFinish does not prove
// that the cinematic played through.
void CinematicCameraControl::OnExit() {
    onFinish();
    StopListening();
    for (CinematicTargetData& target : targetDatas) target.Clear();
}

}  // namespace battle
