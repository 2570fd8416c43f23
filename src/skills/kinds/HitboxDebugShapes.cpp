/*
 * Draws debug boxes over projectiles by sharing each box's shape between a renderer request and
 * the skill's own list. Show creates the pair, FollowShown moves the shapes through the shared
 * pointer, and End finds its requests again by that same pointer.
 */
#include "skills/kinds/HitboxDebugShapes.h"

#include "battle/camera/DebugShapes.h"
#include "battle/camera/GizmoRenderer.h"
#include "core/ecs/Aspect.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/EntityWorld.h"
#include "skills/engine/projectiles/Projectile.h"

namespace skills {

// Returns the first entity's component and null for a null world; the result is looked up anew on
// each call, not kept.
battle::GizmoRendererComponent* HitboxDebugShapes::FindRenderer(core::EntityWorld* entityWorld) {
    if (entityWorld == nullptr) return nullptr;
    for (core::Entity* entity :
         entityWorld->EntityManager().GetEntities(core::Aspect::All<battle::GizmoRendererComponent>())) {
        if (auto* renderer = entity->GetComponent<battle::GizmoRendererComponent>()) return renderer;
    }
    return nullptr;
}

void HitboxDebugShapes::Show(const std::shared_ptr<Projectile>& projectile, Vector2 size, float duration) {
    // The box is flat: its depth is 0.
    auto shape = std::make_shared<battle::CubeShape>(projectile->Position(), Vector3{size.x, size.y, 0.0f},
                                                     kHitboxColor);
    if (battle::GizmoRendererComponent* renderer = Renderer()) renderer->requests.emplace_back(shape, duration);
    // Recorded even without a renderer. The move must come after the request has taken its copy of
    // the pointer.
    shown.push_back({projectile, std::move(shape)});
}

void HitboxDebugShapes::FollowShown() {
    for (const Shown& box : shown) {
        if (const std::shared_ptr<Projectile> projectile = box.projectile.lock()) box.shape->SetPos(projectile->Position());
    }
}

void HitboxDebugShapes::End() {
    // Nothing shown, nothing to end: the renderer is not looked for (the
    // look-up lists the world's entities).
    if (shown.empty()) return;
    battle::GizmoRendererComponent* renderer = Renderer();
    if (renderer == nullptr) return;
    for (battle::GizmoDrawRequest& request : renderer->requests) {
        for (const Shown& box : shown) {
            // The renderer's list may hold requests from elsewhere, so only those with the very
            // same shape object are ended.
            if (request.shape == box.shape) request.duration = 0.0f;
        }
    }
}

}  // namespace skills
