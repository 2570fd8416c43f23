#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "battle/camera/DebugShapes.h"
#include "core/ecs/EntitySystem.h"
#include "core/ecs/IComponent.h"
#include "platform/engine/scene/Component.h"

namespace platform::engine {
class Scene;
}

namespace battle {

// A shape to show for `duration` more seconds. The shape is shared with the
// skill that made it, which moves it with its hit box.
struct GizmoDrawRequest {
    GizmoDrawRequest(std::shared_ptr<IShape> shape, float duration) : shape(std::move(shape)), duration(duration) {}

    std::shared_ptr<IShape> shape;
    float duration;
};

// Draws the shapes it is handed through the renderer of each shape's exact
// type; a shape without one is skipped. Debug shapes are recorded, not
// painted: `drawn` holds the last frame's drawings.
class EngineGizmoRendererComponent final : public platform::engine::Component {
public:
    EngineGizmoRendererComponent();

    void SubmitDraw(std::vector<std::shared_ptr<IShape>> newShapes) { shapes = std::move(newShapes); }
    // What the engine's debug-shape pass calls.
    void DrawGizmos();

    std::vector<std::shared_ptr<IShape>> shapes;
    std::map<std::type_index, std::unique_ptr<IShapeRenderer>> supportedRenderers;
    std::vector<GizmoDrawing> drawn;

protected:
    // The engine's debug-shape pass, once a frame.
    void LateUpdate(float) override { DrawGizmos(); }
};

// The battle's one holder of debug shape requests, on an entity of its own.
// Its renderer lives on a scene object named "GizmoRendererComponent".
class GizmoRendererComponent final : public core::IComponent {
public:
    explicit GizmoRendererComponent(platform::engine::Scene& scene);

    // Hands the renderer the shape of every request, in request order.
    void Render();

    std::vector<GizmoDrawRequest> requests;
    EngineGizmoRendererComponent* renderer;
};

// Ages the requests each step, drops those whose time has gone below 0, and
// renders the rest. The last of the battle systems.
class GizmoDrawSystem final : public core::ComponentProcessingSystem<GizmoDrawSystem, GizmoRendererComponent> {
public:
    explicit GizmoDrawSystem(bool subscribeSimTime) : ComponentProcessingSystem(subscribeSimTime) {}

    using ComponentProcessingSystem::Process;
    void Process(core::Entity& entity, GizmoRendererComponent& gizmos, float deltaTime);
};

}  // namespace battle
