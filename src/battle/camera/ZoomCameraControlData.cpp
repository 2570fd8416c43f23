/*
 * Starts one zoom on the camera's controller and reports done through a shared flag, which the
 * zoom's completion sets. onStart runs from Excute and onFinish from OnExit, not from that
 * completion.
 */
#include "battle/camera/ZoomCameraControlData.h"

#include <utility>

#include "battle/camera/CameraComponent.h"
#include "core/ecs/Entity.h"
#include "platform/camera/Camera2D.h"

namespace battle {

// An empty callback is replaced by one that does nothing, since calling an empty std::function
// throws.
ZoomCameraControlData::ZoomCameraControlData(CameraAccessLevel accessLevel, float zoomAmount, float zoomDuration,
                                             platform::tween::EaseType easeType, std::function<void()> onStart,
                                             std::function<void()> onFinish)
    : AbsCameraControlData(accessLevel),
      zoomAmount(zoomAmount),
      zoomDuration(zoomDuration),
      easeType(easeType),
      onStart(onStart ? std::move(onStart) : [] {}),
      onFinish(onFinish ? std::move(onFinish) : [] {}) {}

void ZoomCameraControlData::Excute(core::Entity& cameraEntity) {
    // Runs before the camera is looked up, so it is called even when there is nothing to zoom.
    onStart();
    auto* camera = cameraEntity.GetComponent<CameraComponent>();
    auto* controller = camera ? camera->Camera2D() : nullptr;
    if (!controller) {
        *isFinish = true;  // no camera to zoom
        return;
    }
    controller->Zoom(zoomAmount, zoomDuration, easeType, [finished = isFinish] { *finished = true; });
}

}  // namespace battle
