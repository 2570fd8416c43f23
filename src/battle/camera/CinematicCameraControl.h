#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/camera/AbsCameraControlData.h"
#include "platform/camera/Camera2DCinematics.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/memory/ObjectList.h"
#include "platform/memory/RecycledBlocks.h"
#include "platform/tween/EaseType.h"

namespace platform::engine {
class Camera;
class SceneObject;
}  // namespace platform::engine

namespace battle {

// One stop of a cinematic, marked by an inactive scene object named
// "CameraTargetData" on the camera's layer at the stop's point. The marker
// goes with Clear() or with the stop.
class CinematicTargetData {
public:
    CinematicTargetData(platform::engine::Camera& mainCamera, platform::engine::Vector3 targetPos,
                        float easeInDuration = 1.0f, float holdDuration = 1.0f, float zoom = 1.0f,
                        platform::tween::EaseType easeType = platform::tween::EaseType::EaseOut,
                        std::function<void()> onReached = {}, std::function<void()> onLeftTarget = {});
    ~CinematicTargetData() { Clear(); }
    CinematicTargetData(CinematicTargetData&&) = default;
    CinematicTargetData& operator=(CinematicTargetData&&) = default;

    platform::engine::SceneObject* O() const { return o.Get(); }
    platform::camera::CinematicTarget ParseToCinematicTarget() const;
    // Destroys the marker.
    void Clear();

    platform::engine::Vector3 TargetPos;
    float EaseInDuration;
    float HoldDuration;
    float Zoom;
    platform::tween::EaseType EaseType;
    std::function<void()> onReached;
    std::function<void()> OnLeftTarget;
    platform::engine::ObjectHandle o;
};

// A cinematic's stops, in blocks ended lists left.
using CinematicStops = platform::memory::ObjectList<CinematicTargetData>;

// Plays the camera package's cinematic through the stops, then stays
// current for endDuration more seconds after the cinematic reports its end.
// Play mode 1 times the stops by the step, any other by the game clock.
class CinematicCameraControl final : public AbsCameraControlData,
                                     public platform::memory::RecycledObject<CinematicCameraControl> {
public:
    CinematicCameraControl(CameraAccessLevel accessLevel, CinematicStops targetDatas,
                           float endDuration, platform::tween::EaseType endEaseType,
                           std::function<void()> onFinish = {}, int playMode = 1);
    ~CinematicCameraControl() override;

    void Excute(core::Entity& cameraEntity) override;
    void Update(float deltaTime) override;
    bool Finished() const override { return isFinish; }
    void OnExit() override;
    void CinematicFinish();

    float endDuration;
    platform::tween::EaseType endEaseType;
    CinematicStops targetDatas;
    bool isFinish = false;
    CameraComponent* cameraComponent = nullptr;
    std::function<void()> onFinish;
    float time = 0.0f;
    bool cinematicfinished = false;
    int playMode;

private:
    // The cinematic's finished event reaches this control no more.
    void StopListening();

    // What the cinematic's finished event reaches; emptied when the control goes.
    std::shared_ptr<CinematicCameraControl*> listener_ =
        platform::memory::MakeRecycled<CinematicCameraControl*>(this);
};

}  // namespace battle
