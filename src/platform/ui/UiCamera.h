#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Component.h"

namespace platform::engine {
class Camera;
class Scene;
class SceneObject;
}  // namespace platform::engine

namespace platform::ui {

// Marks a camera that draws and hit-tests interface: an orthographic camera
// of one unit a pixel, the screen's middle at its object's position, y up.
// Screen points are pixels from the top left, y down, as touches arrive.
class UiCamera : public engine::Component {
public:
    // The interface layers, lowest first; each has its own camera, drawn
    // over those before it.
    static constexpr std::array<std::string_view, 5> kLayerNames{"UI0", "UI", "UI2", "UI3", "UI4"};

    // The camera of that interface layer, made on first use as a root object
    // named after the layer. Throws platform::Error for a name that is no
    // interface layer or has no layer number.
    static engine::Camera& ForLayer(engine::Scene& scene, std::string_view layerName, int screenWidth, int screenHeight);

    // The camera on the same object.
    engine::Camera& GetCamera() const;
    engine::Vector3 ScreenToWorld(engine::Vector2 screen) const;
    engine::Vector2 WorldToScreen(engine::Vector3 world) const;

    // The enabled interface camera under an active root of the scene that
    // draws the object's layer; null when none does.
    static const UiCamera* Drawing(const engine::Scene& scene, const engine::SceneObject& object);
    // The object's position as a viewport point of the camera that draws
    // it ((0, 0) bottom left, (1, 1) top right); none when no camera does.
    static std::optional<engine::Vector3> ViewportPointOf(const engine::Scene& scene,
                                                          const engine::SceneObject& object);
};

}  // namespace platform::ui
