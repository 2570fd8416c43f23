/*
 * Copies a collider's current placement into a plain value, so moving the collider afterwards
 * leaves the shape unchanged.
 */
#include "skills/engine/Collision.h"

#include <fmt/format.h>

#include "core/Errors.h"

namespace skills {

HitShape HitShape::Of(const Collider& collider) {
    switch (collider.Shape()) {
        case ColliderShape::Rect:
            return HitShape{ColliderShape::Rect, collider.WorldPosition(), collider.Dimension(), 0.0f,
                            collider.WorldRotation()};
        case ColliderShape::Circle:
            // A circle looks the same at every angle, so the collider's own rotation is dropped.
            return HitShape{ColliderShape::Circle, collider.WorldPosition(), {}, collider.Radius(), 0.0f};
    }
    throw core::ArgumentError(
        fmt::format("Cannot create collider for shape '{0}'", helpers::EnumToString(collider.Shape())));
}

}  // namespace skills
