#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::camera {

// Lets templates name the engine's "Camera" (fields "orthographic",
// "orthographicSize", "fieldOfView", "depth") and the camera package's settings:
// "Camera2D" ("followHorizontal", "followVertical",
// "horizontalFollowSmoothness", "verticalFollowSmoothness",
// "centerTargetOnStart", "zoomWithFOV"), "Camera2DNumericBoundaries"
// ("useNumericBoundaries", and per side "useLeftBoundary"/"leftBoundary",
// right, top and bottom alike) and "CameraWindowData" ("width", "height",
// "enabled").
void RegisterCameraComponents(engine::ComponentRegistry& registry);

}  // namespace platform::camera
