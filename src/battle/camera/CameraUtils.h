#pragma once

#include "battle/camera/CameraData.h"

namespace platform::engine {
class Camera;
}

namespace battle {

// The battle camera's settings as the camera's package components hold them
// (a camera template's "Camera2D", "CameraWindowData" and
// "Camera2DNumericBoundaries"); each falls back to the records' defaults
// when the camera lacks that part.
struct CameraUtils {
    static CameraSmoothData GetCameraSmoothData(const platform::engine::Camera& camera);
    static CameraWindowData GetCameraWindowData(const platform::engine::Camera& camera);
    // The overall switch stays on.
    static CameraBoundariesData GetCameraBoundariesData(const platform::engine::Camera& camera);
};

}  // namespace battle
