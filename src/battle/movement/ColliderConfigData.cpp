/*
 * Picks the feet, body and head spheres out of a character's collision column, and registers the
 * reader that builds the component from template fields.
 */
#include "battle/movement/ColliderConfigData.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

bool ColliderConfigData::HasFeetSphere() const {
    return std::any_of(spheres.begin(), spheres.end(), [](const CollisionSphere& sphere) { return sphere.isFeet; });
}

bool ColliderConfigData::HasHeadSphere() const {
    return std::any_of(spheres.begin(), spheres.end(), [](const CollisionSphere& sphere) { return sphere.isHead; });
}

// A sphere flagged both feet and head fills both roles, and one with neither flag is the body. The
// default column gives feet at y 0.5, body at 1.0 and head at 1.5. A role with no sphere keeps the
// value it had.
void ColliderConfigData::Awake() {
    for (const CollisionSphere& sphere : spheres) {
        if (sphere.isFeet) feet = sphere;
        if (sphere.isHead) head = sphere;
        if (!sphere.isFeet && !sphere.isHead) body = sphere;
    }
    debugSpheres = false;
}

void RegisterColliderConfigData(platform::engine::ComponentRegistry& registry) {
    registry.Register("ColliderConfigData", [](platform::engine::SceneObject& object,
                                               const platform::engine::ComponentFields& fields) {
        const float radius = fields.Float("radius", 0.5f);
        // Written as a negated test so that NaN is refused too, and placed before AddComponent so
        // that a bad radius adds nothing.
        if (!(radius > 0.0f)) throw platform::Error(fmt::format("field 'radius' must be above 0, not {0}", radius));
        // Counting stops at the first missing y: with sphere0.y, sphere1.y and sphere3.y given,
        // the column has 2 spheres and sphere3 is ignored.
        std::size_t columnSize = 0;
        while (fields.Has(fmt::format("sphere{0}.y", columnSize))) ++columnSize;
        auto& config = object.AddComponent<ColliderConfigData>();
        config.radius = radius;
        if (columnSize == 0) return;
        // Read into the component's own list, which has the room of the
        // default column.
        config.spheres.clear();
        config.spheres.reserve(columnSize);
        for (std::size_t i = 0; i < columnSize; ++i) {
            const auto key = [i](const char* name) { return fmt::format("sphere{0}.{1}", i, name); };
            config.spheres.push_back({{fields.Float(key("x"), 0.0f), fields.Float(key("y"), 0.0f)},
                                      fields.Bool(key("feet"), false),
                                      fields.Bool(key("head"), false)});
        }
    });
}

}  // namespace battle
