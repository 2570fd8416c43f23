#include "platform/ui/PanelDepth.h"

#include <algorithm>
#include <optional>

#include "platform/engine/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Panel.h"

namespace platform::ui {

namespace {

constexpr int kDepthWithoutCamera = 10;
constexpr int kDepthWhenAlone = 29;
constexpr int kDepthStep = 30;

// Asks `stop` of the component of kind T (an object's first) on the object
// and on every object below it, depth first in sibling order, until it
// answers true; whether it did. Walked in place: depths are asked for on
// every popup's show, so no list is built for it.
template <class T, class Stop>
bool WalkComponentsUntil(const engine::SceneObject& object, const Stop& stop) {
    if (T* own = object.GetComponent<T>(); own != nullptr && stop(*own)) return true;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (WalkComponentsUntil<T>(*object.GetChild(i), stop)) return true;
    }
    return false;
}

bool IsUnder(const engine::SceneObject& object, const engine::SceneObject& ancestor) {
    for (const engine::SceneObject* at = &object; at != nullptr; at = at->Parent())
        if (at == &ancestor) return true;
    return false;
}

}  // namespace

engine::SceneObject* InterfaceRootOf(const engine::SceneObject& object) {
    const engine::Scene& scene = object.OwnerScene();
    engine::SceneObject* root = nullptr;
    const auto drawsTheLayer = [&](const engine::Camera& camera) {
        if (!camera.DrawsLayer(object.Layer())) return false;
        engine::SceneObject& cameraObject = camera.Owner();
        root = cameraObject.Parent() != nullptr ? cameraObject.Parent() : &cameraObject;
        return true;
    };
    for (int i = 0; i < scene.RootCount(); ++i) {
        if (WalkComponentsUntil<engine::Camera>(*scene.GetRoot(i), drawsTheLayer)) return root;
    }
    return nullptr;
}

int CalculateNextPanelDepth(const engine::SceneObject& object) {
    const engine::SceneObject* root = InterfaceRootOf(object);
    if (root == nullptr) return kDepthWithoutCamera;
    std::optional<int> highest;
    WalkComponentsUntil<Panel>(*root, [&](const Panel& panel) {
        if (!IsUnder(panel.Owner(), object)) highest = std::max(highest.value_or(panel.depth), panel.depth);
        return false;
    });
    return highest ? *highest + kDepthStep : kDepthWhenAlone;
}

void ShowPanelWithNextDepth(Panel& panel) {
    engine::SceneObject& object = panel.Owner();
    int depth = CalculateNextPanelDepth(object);
    panel.depth = depth;
    WalkComponentsUntil<Panel>(object, [&](Panel& other) {
        if (&other != &panel) other.depth = ++depth;
        return false;
    });
}

}  // namespace platform::ui
