#include "platform/render/WorldDrawPass.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/engine/Camera.h"
#include "platform/engine/Rect.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/ShapeRenderer.h"

namespace platform::render {
namespace {

constexpr float kDrawDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

// Where a camera puts the world onto the device: a point's pixel and how
// many pixels a world unit spans at that point's depth.
struct Projection {
    engine::Vector2 pixel;
    float pixelsPerUnit;
};

std::optional<Projection> ProjectOnDevice(const engine::Camera& camera, engine::Vector3 world, const RenderDevice& device) {
    const engine::Vector3 eye = camera.DrawnPosition();
    const float distance = world.z - eye.z;
    if (!camera.orthographic && !(distance > 0.0f)) return std::nullopt;
    const float halfHeight = camera.HalfHeightAt(distance);
    if (!(halfHeight > 0.0f)) return std::nullopt;
    const auto width = static_cast<float>(device.Width());
    const auto height = static_cast<float>(device.Height());
    const float pixelsPerUnit = height / (2.0f * halfHeight);
    // The view turns by the camera's z rotation, so the world turns the other way.
    const float turn = -camera.ViewRotationZ() * kDrawDegreesToRadians;
    const float dx = world.x - eye.x;
    const float dy = world.y - eye.y;
    const float x = dx * std::cos(turn) - dy * std::sin(turn);
    const float y = dx * std::sin(turn) + dy * std::cos(turn);
    return Projection{{width * 0.5f + x * pixelsPerUnit, height * 0.5f - y * pixelsPerUnit}, pixelsPerUnit};
}

}  // namespace

void WorldDrawPass::Draw(const engine::Scene& scene, RenderDevice& device) {
    cameras_.clear();
    shapes_.clear();
    for (int i = 0; i < scene.RootCount(); ++i) Collect(*scene.GetRoot(i));
    // The walk meets objects in tree order; creation order breaks ties. The
    // orders are total, so a sort that needs no buffer keeps them.
    std::sort(cameras_.begin(), cameras_.end(), [](const engine::Camera* a, const engine::Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->Owner().Id() < b->Owner().Id();
    });
    device.BeginFrame(kBackground);
    for (const engine::Camera* camera : cameras_) DrawCamera(*camera, device);
    device.EndFrame();
}

void WorldDrawPass::Collect(const engine::SceneObject& object) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    if (const auto* camera = object.GetComponent<engine::Camera>(); camera && camera->Enabled()) {
        cameras_.push_back(camera);
    }
    if (const auto* shape = object.GetComponent<ShapeRenderer>(); shape && shape->Enabled()) shapes_.push_back(shape);
    for (int i = 0; i < object.ChildCount(); ++i) Collect(*object.GetChild(i));
}

void WorldDrawPass::DrawCamera(const engine::Camera& camera, RenderDevice& device) {
    placed_.clear();
    for (const ShapeRenderer* shape : shapes_) {
        const engine::SceneObject& owner = shape->Owner();
        const float z = shape->GetTransform().Position().z;
        // An object at no depth (NaN) is nowhere: it would break the order.
        if (camera.DrawsLayer(owner.Layer()) && !std::isnan(z)) placed_.push_back({shape, z, owner.Id()});
    }
    std::sort(placed_.begin(), placed_.end(), [](const Placed& a, const Placed& b) {
        if (a.z != b.z) return a.z > b.z;
        if (a.shape->sortingOrder != b.shape->sortingOrder) return a.shape->sortingOrder < b.shape->sortingOrder;
        return a.created < b.created;
    });
    for (const Placed& placed : placed_) {
        const ShapeRenderer& shape = *placed.shape;
        const engine::Transform& transform = shape.GetTransform();
        const auto projection = ProjectOnDevice(camera, transform.Position(), device);
        if (!projection) continue;
        const engine::Vector3 scale = transform.LossyScale();
        const engine::Vector2 size{std::abs(shape.size.x * scale.x) * projection->pixelsPerUnit,
                                   std::abs(shape.size.y * scale.y) * projection->pixelsPerUnit};
        const engine::Rect area = engine::Rect::Centered(projection->pixel, size);
        const engine::Color color = shape.DrawnColor();
        if (shape.shape == ShapeRenderer::Shape::Circle) {
            device.FillCircle(projection->pixel, size.x * 0.5f, color);
        } else {
            device.FillRect(area, color);
        }
        if (!shape.label.text.empty()) {
            TextStyle style;
            style.fontSize = shape.labelSize;
            device.DrawText(std::span<const TextRun>(&shape.label, 1), area, style);
        }
    }
}

}  // namespace platform::render
