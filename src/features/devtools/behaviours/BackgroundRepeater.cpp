/*
 * Drifts a background tile and moves it ahead once the camera no longer sees it. Start measures
 * the sprite; Update then re-centres that box, tests it against the camera, jumps if needed and
 * drifts last. Without a renderer the tile only drifts.
 */
#include "features/devtools/behaviours/BackgroundRepeater.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/render/ShapeRenderer.h"

namespace features {
namespace {

// Whether some of the box (world units, at depth z) is in the camera's view.
bool CameraSeesBox(const platform::engine::Camera& camera, const platform::engine::Rect& box, float z) {
    const platform::engine::Vector3 low = camera.WorldToViewportPoint({box.x, box.y, z});
    const platform::engine::Vector3 high = camera.WorldToViewportPoint({box.XMax(), box.YMax(), z});
    // Behind a perspective camera the projected coordinates are mirrored, so the range test below
    // would mean nothing. An orthographic view has no such flip.
    if (!camera.Orthographic() && !(low.z > 0.0f)) return false;
    // Touching an edge counts as seen: a box from 1.0 to 1.3 is still in view, one from 1.1 to 1.4
    // is not.
    return low.x <= 1.0f && high.x >= 0.0f && low.y <= 1.0f && high.y >= 0.0f;
}

}  // namespace

void BackgroundRepeater::Start() {
    spriteRenderer = Owner().GetComponent<platform::render::ShapeRenderer>();
    if (spriteRenderer == nullptr) return;
    const platform::engine::Vector3 scale = GetTransform().LossyScale();
    // With a size of 10 and a local scale of 2 this is 20, so a jump covers 32 units.
    spriteWidth = spriteRenderer->size.x * GetTransform().LocalScale().x;
    const platform::engine::Vector3 at = GetTransform().Position();
    spriteBounds = platform::engine::Rect::Centered(
        {at.x, at.y}, {std::abs(spriteRenderer->size.x * scale.x), std::abs(spriteRenderer->size.y * scale.y)});
}

const platform::engine::Camera* BackgroundRepeater::MainCamera() const {
    for (const platform::engine::Camera* camera : Owner().OwnerScene().Cameras()) {
        if (camera->IsActiveAndEnabled() && camera->DrawsLayer(Owner().Layer())) return camera;
    }
    return nullptr;
}

void BackgroundRepeater::Update(float deltaTime) {
    platform::engine::Transform& transform = GetTransform();
    if (spriteRenderer != nullptr) {
        const platform::engine::Vector3 at = transform.Position();
        spriteBounds = platform::engine::Rect::Centered({at.x, at.y}, {spriteBounds.width, spriteBounds.height});
        const platform::engine::Camera* camera = MainCamera();
        if (camera != nullptr && !CameraSeesBox(*camera, spriteBounds, at.z))
            transform.SetPosition(at + platform::engine::Vector3{kJumpWidths * spriteWidth, 0.0f, 0.0f});
    }
    // Reads the position afresh, so the drift adds to a jump made just above.
    transform.SetPosition(transform.Position() + velocity * deltaTime);
}

}  // namespace features
