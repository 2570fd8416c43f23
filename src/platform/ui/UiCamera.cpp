/*
 * Makes one camera per interface layer and converts points between the screen and the world
 * through it. ForLayer finds or creates a camera by layer name, Drawing searches the scene for one
 * that shows a given object, and the two conversions run the same steps in opposite directions
 * over the camera's viewport rectangle. Screen y runs down and viewport y runs up, so both
 * conversions flip it.
 */
#include "platform/ui/UiCamera.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace platform::ui {

engine::Camera& UiCamera::ForLayer(engine::Scene& scene, std::string_view layerName, int screenWidth, int screenHeight) {
    const auto known = std::find(kLayerNames.begin(), kLayerNames.end(), layerName);
    if (known == kLayerNames.end()) throw Error(fmt::format("'{0}' is no interface layer", layerName));
    const int layer = engine::Layers::NameToLayer(layerName);
    if (layer < 0) throw Error(fmt::format("The interface layer '{0}' has no layer number", layerName));
    for (int i = 0; i < scene.RootCount(); ++i) {
        engine::SceneObject* root = scene.GetRoot(i);
        // Objects already marked destroyed can still be among the roots; reusing one would hand
        // out a camera about to vanish.
        if (root->IsDestroyed() || root->Name() != layerName) continue;
        // An existing camera is returned as it stands, so the screen size passed in matters only
        // when the camera is made.
        if (root->HasComponent<UiCamera>()) return *root->GetComponent<engine::Camera>();
    }
    engine::SceneObject& object = scene.CreateObject(std::string(layerName));
    object.SetLayer(layer);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    // Half the height makes one unit one pixel: a 1080-pixel screen gives 540, which spans 1080
    // units.
    camera.SetOrthographicSize(static_cast<float>(screenHeight) * 0.5f);
    camera.SetPixelSize(screenWidth, screenHeight);
    camera.cullingMask = 1u << layer;
    // Follows the order of the names: UI0 gets 1 and UI4 gets 5.
    camera.depth = static_cast<float>(known - kLayerNames.begin() + 1);
    object.AddComponent<UiCamera>();
    return camera;
}

engine::Camera& UiCamera::GetCamera() const {
    auto* camera = Owner().GetComponent<engine::Camera>();
    if (camera == nullptr) throw Error(fmt::format("The interface camera '{0}' has no camera", Owner().Name()));
    return *camera;
}

namespace {

// The camera's viewport rectangle; the whole screen when it is empty.
engine::Rect DrawnRect(const engine::Camera& camera) {
    const engine::Rect& rect = camera.rect;
    return rect.width > 0.0f && rect.height > 0.0f ? rect : engine::Rect{0.0f, 0.0f, 1.0f, 1.0f};
}

const UiCamera* DrawingUnder(const engine::SceneObject& object, const engine::SceneObject& root) {
    // An inactive object rules out its whole subtree.
    if (!root.ActiveInHierarchy()) return nullptr;
    if (const auto* camera = root.GetComponent<UiCamera>(); camera != nullptr && camera->Enabled()) {
        if (camera->GetCamera().DrawsLayer(object.Layer())) return camera;
    }
    // Reached also when this object has a camera that does not draw the layer, as a child may hold
    // one that does.
    for (int i = 0; i < root.ChildCount(); ++i) {
        if (const UiCamera* found = DrawingUnder(object, *root.GetChild(i))) return found;
    }
    return nullptr;
}

}  // namespace

const UiCamera* UiCamera::Drawing(const engine::Scene& scene, const engine::SceneObject& object) {
    const UiCamera* camera = nullptr;
    for (int i = 0; i < scene.RootCount() && camera == nullptr; ++i) camera = DrawingUnder(object, *scene.GetRoot(i));
    return camera;
}

std::optional<engine::Vector3> UiCamera::ViewportPointOf(const engine::Scene& scene,
                                                         const engine::SceneObject& object) {
    const UiCamera* camera = Drawing(scene, object);
    if (camera == nullptr) return std::nullopt;
    return camera->GetCamera().WorldToViewportPoint(object.GetTransform().Position());
}

// Touches and screen points follow the part of the screen the camera draws
// on (its viewport rectangle), as the interface's drawing does.
engine::Vector3 UiCamera::ScreenToWorld(engine::Vector2 screen) const {
    const engine::Camera& camera = GetCamera();
    // A size of 0 is taken as 1 to keep the divisions below defined.
    const float width = camera.PixelWidth() > 0 ? static_cast<float>(camera.PixelWidth()) : 1.0f;
    const float height = camera.PixelHeight() > 0 ? static_cast<float>(camera.PixelHeight()) : 1.0f;
    const engine::Rect on = DrawnRect(camera);
    const float u = (screen.x / width - on.x) / on.width;
    // On an 800 by 600 camera with the full rectangle, the screen point (400, 150) gives u 0.5 and
    // v 0.75.
    const float v = ((height - screen.y) / height - on.y) / on.height;
    return camera.ViewportToWorldPoint({u, v, 0.0f});
}

engine::Vector2 UiCamera::WorldToScreen(engine::Vector3 world) const {
    const engine::Camera& camera = GetCamera();
    const engine::Vector3 viewport = camera.WorldToViewportPoint(world);
    const engine::Rect on = DrawnRect(camera);
    const auto width = static_cast<float>(camera.PixelWidth());
    const auto height = static_cast<float>(camera.PixelHeight());
    // The same example backwards: viewport (0.5, 0.75) gives x 400 and y 600 - 450 = 150.
    return {(on.x + viewport.x * on.width) * width, height - (on.y + viewport.y * on.height) * height};
}

}  // namespace platform::ui
