/*
 * Projects two opposite corners of a renderer's extent into a camera's viewport and tests them
 * against the square from 0 to 1. Collect must run before IsVisibleToAnyCamera, and again when
 * cameras come, go or are switched, because that method asks only the pointers kept then. They are
 * not owned and must not outlive their cameras.
 */
#include "platform/render/CameraVisibility.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/render/ShapeRenderer.h"

namespace platform::render {

namespace {

// Half the world extent the renderer covers.
engine::Vector2 HalfExtent(const engine::Renderer& renderer) {
    const auto* shape = dynamic_cast<const ShapeRenderer*>(&renderer);
    // With no extent both corners fall on the centre, so the same test serves for a point.
    if (shape == nullptr) return {0.0f, 0.0f};
    const engine::Vector3 scale = renderer.GetTransform().LossyScale();
    // A mirrored object has a negative scale; without the absolute value its low and high corners
    // would trade places. A size of 2 at a scale of -3 gives a half extent of 3.
    return {std::abs(shape->size.x * scale.x) * 0.5f, std::abs(shape->size.y * scale.y) * 0.5f};
}

// Whether the camera has some of the extent around the centre in its view
// (in front of it, for a perspective camera).
bool SeesExtent(const engine::Camera& camera, engine::Vector3 centre, engine::Vector2 half) {
    const engine::Vector3 low = camera.WorldToViewportPoint({centre.x - half.x, centre.y - half.y, centre.z});
    const engine::Vector3 high = camera.WorldToViewportPoint({centre.x + half.x, centre.y + half.y, centre.z});
    if (!camera.Orthographic() && !(low.z > 0.0f)) return false;
    // Ranges that merely touch the edge of the view count as seen.
    return low.x <= 1.0f && high.x >= 0.0f && low.y <= 1.0f && high.y >= 0.0f;
}

}  // namespace

void CameraVisibility::Collect(const engine::Scene& scene) {
    cameras_.clear();
    cameras_.reserve(scene.Cameras().size());
    for (const engine::Camera* camera : scene.Cameras()) {
        if (camera->IsActiveAndEnabled()) cameras_.push_back(camera);
    }
}

bool CameraVisibility::IsVisibleToAnyCamera(const engine::Renderer& renderer) const {
    // What the renderer covers is measured once, whatever the number of cameras.
    if (!renderer.IsActiveAndEnabled()) return false;
    const int layer = renderer.Owner().Layer();
    const engine::Vector3 centre = renderer.GetTransform().Position();
    const engine::Vector2 half = HalfExtent(renderer);
    return std::any_of(cameras_.begin(), cameras_.end(), [&](const engine::Camera* camera) {
        return camera->DrawsLayer(layer) && SeesExtent(*camera, centre, half);
    });
}

// Needs no Collect. The camera is taken as given: whether it is itself enabled is not asked here.
bool CameraVisibility::IsVisibleTo(const engine::Camera& camera, const engine::Renderer& renderer) {
    if (!renderer.IsActiveAndEnabled() || !camera.DrawsLayer(renderer.Owner().Layer())) return false;
    return SeesExtent(camera, renderer.GetTransform().Position(), HalfExtent(renderer));
}

}  // namespace platform::render
