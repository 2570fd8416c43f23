#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::camera {

// Lets templates name the engine's "Camera" (fields "orthographic",
// "orthographicSize", "fieldOfView", "depth"), the widget kit's "UiCamera"
// (no fields: the camera beside it draws and hit-tests interface, one unit a
// pixel, so its orthographic size is half the screen's height) and the
// camera package's settings:
// "Camera2D" ("followHorizontal", "followVertical",
// "horizontalFollowSmoothness", "verticalFollowSmoothness",
// "centerTargetOnStart", "zoomWithFOV"), "Camera2DNumericBoundaries"
// ("useNumericBoundaries", and per side "useLeftBoundary"/"leftBoundary",
// right, top and bottom alike) and "CameraWindowData" ("width", "height",
// "enabled").
void RegisterCameraComponents(engine::ComponentRegistry& registry);

}  // namespace platform::camera
