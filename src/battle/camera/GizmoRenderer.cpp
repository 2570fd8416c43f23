/*
 * Keeps timed debug shapes and records their drawings. The battle step ages the requests and hands
 * over the surviving shapes, while the engine's LateUpdate turns those shapes into drawings on its
 * own schedule.
 */
#include "battle/camera/GizmoRenderer.h"

#include <algorithm>

#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

// A new shape type needs an entry here, or its shapes are skipped.
EngineGizmoRendererComponent::EngineGizmoRendererComponent() {
    supportedRenderers.emplace(typeid(CubeShape), std::make_unique<CubeRenderer>());
    supportedRenderers.emplace(typeid(SphereShape), std::make_unique<SphereRenderer>());
    supportedRenderers.emplace(typeid(LineShape), std::make_unique<LineRenderer>());
}

void EngineGizmoRendererComponent::DrawGizmos() {
    drawn.clear();
    for (const auto& owned : shapes) {
        const auto& shape = *owned;
        // Applied to a polymorphic reference, typeid gives the object's actual type, such as
        // CubeShape, not IShape. The shape pointer must not be null.
        const auto renderer = supportedRenderers.find(typeid(shape));
        if (renderer != supportedRenderers.end()) renderer->second->render(shape, drawn);
    }
}

GizmoRendererComponent::GizmoRendererComponent(platform::engine::Scene& scene)
    : renderer(&scene.CreateObject("GizmoRendererComponent").AddComponent<EngineGizmoRendererComponent>()) {}

void GizmoRendererComponent::Render() {
    renderer->shapes.clear();
    for (const GizmoDrawRequest& request : requests) renderer->shapes.push_back(request.shape);
}

// A request at exactly 0 is still shown: 0.5 seconds with steps of 0.25 renders at 0.25 and 0,
// then is dropped at -0.25.
void GizmoDrawSystem::Process(core::Entity&, GizmoRendererComponent& gizmos, float deltaTime) {
    std::erase_if(gizmos.requests, [deltaTime](GizmoDrawRequest& request) {
        request.duration -= deltaTime;
        return request.duration < 0.0f;
    });
    gizmos.Render();
}

}  // namespace battle
