#include "platform/ui/UiCamera.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/Scene.h"

namespace platform::ui {

engine::Camera& UiCamera::ForLayer(engine::Scene& scene, std::string_view layerName, int screenWidth, int screenHeight) {
    const auto known = std::find(kLayerNames.begin(), kLayerNames.end(), layerName);
    if (known == kLayerNames.end()) throw Error(fmt::format("'{0}' is no interface layer", layerName));
    const int layer = engine::Layers::NameToLayer(layerName);
    if (layer < 0) throw Error(fmt::format("The interface layer '{0}' has no layer number", layerName));
    for (int i = 0; i < scene.RootCount(); ++i) {
        engine::SceneObject* root = scene.GetRoot(i);
        if (root->IsDestroyed() || root->Name() != layerName) continue;
        if (root->HasComponent<UiCamera>()) return *root->GetComponent<engine::Camera>();
    }
    engine::SceneObject& object = scene.CreateObject(std::string(layerName));
    object.SetLayer(layer);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = static_cast<float>(screenHeight) * 0.5f;
    camera.pixelWidth = screenWidth;
    camera.pixelHeight = screenHeight;
    camera.cullingMask = 1u << layer;
    camera.depth = static_cast<float>(known - kLayerNames.begin() + 1);
    object.AddComponent<UiCamera>();
    return camera;
}

engine::Camera& UiCamera::GetCamera() const {
    auto* camera = Owner().GetComponent<engine::Camera>();
    if (camera == nullptr) throw Error(fmt::format("The interface camera '{0}' has no camera", Owner().Name()));
    return *camera;
}

engine::Vector3 UiCamera::ScreenToWorld(engine::Vector2 screen) const {
    const engine::Camera& camera = GetCamera();
    const float height = static_cast<float>(camera.pixelHeight);
    return camera.ScreenToWorldPoint({screen.x, height - screen.y, 0.0f});
}

engine::Vector2 UiCamera::WorldToScreen(engine::Vector3 world) const {
    const engine::Camera& camera = GetCamera();
    const engine::Vector3 screen = camera.WorldToScreenPoint(world);
    return {screen.x, static_cast<float>(camera.pixelHeight) - screen.y};
}

}  // namespace platform::ui
