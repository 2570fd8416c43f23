/*
 * Copies the settings of the camera package's components into the battle's own records. Each
 * getter starts from a default record and overwrites it only if the component sits on the camera's
 * owner object. The records are returned by value, so editing one leaves the camera as it was.
 */
#include "battle/camera/CameraUtils.h"

#include "platform/camera/Camera2D.h"
#include "platform/camera/Camera2DNumericBoundaries.h"
#include "platform/camera/CameraWindowData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

CameraSmoothData CameraUtils::GetCameraSmoothData(const platform::engine::Camera& camera) {
    CameraSmoothData smooth;
    if (const auto* controller = camera.Owner().GetComponent<platform::camera::Camera2D>()) {
        smooth.SetEnableFollowX(controller->followHorizontal)
            .SetEnableFollowY(controller->followVertical)
            .SetSmoothX(controller->horizontalFollowSmoothness)
            .SetSmoothY(controller->verticalFollowSmoothness);
    }
    return smooth;
}

// The unqualified CameraWindowData is the battle's record, while the component looked up is the
// package's type of the same name. Without that component the result is 0 wide and 30 high.
CameraWindowData CameraUtils::GetCameraWindowData(const platform::engine::Camera& camera) {
    CameraWindowData window;
    if (const auto* extension = camera.Owner().GetComponent<platform::camera::CameraWindowData>())
        window.SetData(extension->width, extension->height);
    return window;
}

// A side's position is copied even when its use flag is off, so callers must check isUse before
// relying on it.
CameraBoundariesData CameraUtils::GetCameraBoundariesData(const platform::engine::Camera& camera) {
    CameraBoundariesData boundaries;
    if (const auto* extension = camera.Owner().GetComponent<platform::camera::Camera2DNumericBoundaries>()) {
        boundaries.SetLeftPoint(extension->useLeftBoundary, extension->leftBoundary)
            .SetRightPoint(extension->useRightBoundary, extension->rightBoundary)
            .SetTopPoint(extension->useTopBoundary, extension->topBoundary)
            .SetBottomPoint(extension->useBottomBoundary, extension->bottomBoundary);
    }
    return boundaries;
}

}  // namespace battle
