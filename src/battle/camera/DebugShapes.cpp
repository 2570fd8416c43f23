/*
 * Turns debug shapes into drawing records, with one renderer per shape type. The renderers cast
 * without checking, so the caller must pair each with its own shape type, as the lookup by exact
 * type in EngineGizmoRendererComponent does.
 */
#include "battle/camera/DebugShapes.h"

#include "skills/engine/EngineErrors.h"

namespace battle {

void LineShape::SetRotation(float) { throw skills::NotImplementedError("LineShape.SetRotation is not implemented"); }

void CubeRenderer::render(const IShape& shape, std::vector<GizmoDrawing>& out) {
    const auto& cube = static_cast<const CubeShape&>(shape);
    // Ids start at 0, and the default of -1 means no hit box. The opacity changes on a copy, so
    // the shape keeps its colour.
    const bool tagged = cube.hitboxId >= 0;
    platform::engine::Color color = cube.color;
    if (tagged) color.a = 0.3f;
    out.push_back({GizmoDrawing::Kind::Box, cube.pos, cube.size, color, cube.rotate, tagged});
}

void SphereRenderer::render(const IShape& shape, std::vector<GizmoDrawing>& out) {
    const auto& sphere = static_cast<const SphereShape&>(shape);
    out.push_back({GizmoDrawing::Kind::Sphere, sphere.pos, {sphere.radius, 0.0f, 0.0f}, sphere.color, 0.0f, false});
}

void LineRenderer::render(const IShape& shape, std::vector<GizmoDrawing>& out) {
    const auto& line = static_cast<const LineShape&>(shape);
    out.push_back({GizmoDrawing::Kind::Line, line.from, line.to, line.color, 0.0f, false});
}

}  // namespace battle
