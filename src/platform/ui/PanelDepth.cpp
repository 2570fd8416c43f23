#include "platform/ui/PanelDepth.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Panel.h"

namespace platform::ui {

namespace {

constexpr int kDepthWithoutCamera = 10;
constexpr int kDepthWhenAlone = 29;
constexpr int kDepthStep = 30;

bool IsUnder(const engine::SceneObject& object, const engine::SceneObject& ancestor) {
    for (const engine::SceneObject* at = &object; at != nullptr; at = at->Parent())
        if (at == &ancestor) return true;
    return false;
}

}  // namespace

engine::SceneObject* InterfaceRootOf(const engine::SceneObject& object) {
    const engine::Scene& scene = object.OwnerScene();
    for (int i = 0; i < scene.RootCount(); ++i) {
        for (const auto& camera : engine::ComponentsInChildren<engine::Camera>(*scene.GetRoot(i))) {
            if (!camera->DrawsLayer(object.Layer())) continue;
            engine::SceneObject& cameraObject = camera->Owner();
            return cameraObject.Parent() != nullptr ? cameraObject.Parent() : &cameraObject;
        }
    }
    return nullptr;
}

int CalculateNextPanelDepth(const engine::SceneObject& object) {
    const engine::SceneObject* root = InterfaceRootOf(object);
    if (root == nullptr) return kDepthWithoutCamera;
    std::optional<int> highest;
    for (const auto& panel : engine::ComponentsInChildren<Panel>(*root)) {
        if (IsUnder(panel->Owner(), object)) continue;
        highest = std::max(highest.value_or(panel->depth), panel->depth);
    }
    return highest ? *highest + kDepthStep : kDepthWhenAlone;
}

void ShowPanelWithNextDepth(Panel& panel) {
    engine::SceneObject& object = panel.Owner();
    int depth = CalculateNextPanelDepth(object);
    panel.depth = depth;
    for (const auto& other : engine::ComponentsInChildren<Panel>(object))
        if (other.get() != &panel) other->depth = ++depth;
}

}  // namespace platform::ui
