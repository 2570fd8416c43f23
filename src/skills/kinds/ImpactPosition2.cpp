/*
 * Works out one impact point per hit target by walking from the centre of its body box toward the
 * projectile until the box is left. Show does this on its first call and keeps the points;
 * BodyBoxOf measures a target and caches the box by character id.
 */
#include "skills/kinds/ImpactPosition2.h"

#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "battle/movement/CharacterMediatorComponent.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "skills/engine/Character.h"
#include "skills/engine/projectiles/Projectile.h"

namespace skills {

namespace {

// A quarter-unit probe step from the box's centre toward the point.
Vector2 ImpactProbeStep(Vector3 from, Vector3 toward) {
    // Only x and y count; a difference in z alone gives a zero step.
    const float dx = toward.x - from.x;
    const float dy = toward.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0f) return {};
    return {dx / length / 4.0f, dy / length / 4.0f};
}

}  // namespace

const std::vector<Vector3>& ImpactPosition2::Show() {
    if (!shouldRunLogic) return positions;
    // Set before the work, so later calls return the stored points even when some targets failed.
    shouldRunLogic = false;
    const Vector3 at = projectile.Position();
    for (Character* target : hitTargets) {
        // The try is inside the loop: one target that cannot be measured does not cost the others
        // their points. The result may thus be shorter than the target list.
        try {
            const BodyBox box = BodyBoxOf(*target);
            // The fallback when no step fits inside the box, or when there is no direction to walk
            // in.
            Vector3 point = (at + box.center) * 0.5f;
            const Vector2 step = ImpactProbeStep(box.center, at);
            if (step.x != 0.0f || step.y != 0.0f) {
                // Keeps the last point still inside. With a half-width of 1 and a step of 0.25
                // along x, steps 1 to 4 fit, step 5 reaches 1.25 and stops, and the point lies at
                // 1.0 from the centre. The walk does not stop at the projectile, even when that is
                // inside the box.
                for (int c = 1;; ++c) {
                    const float gx = box.center.x + step.x * static_cast<float>(c);
                    const float gy = box.center.y + step.y * static_cast<float>(c);
                    if (std::fabs(gx - box.center.x) > box.extents.x || std::fabs(gy - box.center.y) > box.extents.y) {
                        break;
                    }
                    point = {gx, gy, at.z};
                }
            }
            positions.push_back(point);
        } catch (const std::exception& error) {
            core::DLog::LogException(error);
        }
    }
    return positions;
}

ImpactPosition2::BodyBox ImpactPosition2::BodyBoxOf(const Character& target) {
    if (const auto cached = cachedCollidersByCharacterIds.find(target.Id());
        cached != cachedCollidersByCharacterIds.end()) {
        return cached->second;
    }
    core::Entity* entity = entityWorld.GetEntity(target.Id());
    auto* mediator = entity != nullptr ? entity->GetComponent<battle::CharacterMediatorComponent>() : nullptr;
    if (mediator == nullptr || mediator->GetSceneObject() == nullptr) {
        // Caught in Show, which logs it; nothing is cached for this target.
        throw core::NullReferenceError(fmt::format("Fighter {0} has no body to place an impact on", target.Id()));
    }
    // Half the collider's size, since the walk measures distances from the centre.
    const BodyBox box{mediator->Position() + mediator->ColliderOriginalCenter(), mediator->ColliderOriginalSize() * 0.5f};
    cachedCollidersByCharacterIds.emplace(target.Id(), box);
    return box;
}

}  // namespace skills
