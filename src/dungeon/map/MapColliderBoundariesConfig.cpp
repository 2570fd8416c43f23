/*
 * Places points on a map's ground and reports its ceiling height. Awake resolves the named
 * children and then caches the ground boxes sorted by x. The later queries read that cache and
 * pass over boxes whose object has gone, without removing them.
 */
#include "dungeon/map/MapColliderBoundariesConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "config/registry/ConfigDataError.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/Colliders.h"

namespace dungeon {

using platform::engine::ObjectHandle;
using platform::engine::Vector3;
using platform::physics::BoxCollider;

namespace {

// Sorting and the range test share this x. The box needs an owner, so Present is checked first
// wherever cached boxes are read.
float GroundBoxX(const BoxCollider& collider) { return collider.Owner().GetTransform().Position().x; }

}  // namespace

void MapColliderBoundariesConfig::Awake() {
    left = ResolveChild(leftName, "left");
    right = ResolveChild(rightName, "right");
    top = ResolveChild(topName, "top");
    bottom = ResolveChild(bottomName, "bottom");
    // Has to follow the lookups above, because it reads "bottom".
    CollectGroundBoxes();
}

ObjectHandle MapColliderBoundariesConfig::ResolveChild(const std::string& name, const char* field) const {
    // An unnamed child is allowed and leaves an empty handle. Without "bottom" there are no ground
    // boxes and points stay where they are.
    if (name.empty()) return {};
    platform::engine::SceneObject* child = Owner().FindChild(name);
    if (!child) {
        throw config::ConfigDataError(
            fmt::format("MapColliderBoundariesConfig on '{0}': its {1} '{2}' names no child", Owner().Name(), field, name));
    }
    return child->Handle();
}

void MapColliderBoundariesConfig::CollectGroundBoxes() {
    colliders.clear();
    const platform::engine::SceneObject* ground = bottom.Get();
    if (ground == nullptr) return;
    for (auto& box : platform::engine::ComponentsInChildren<BoxCollider>(*ground)) {
        // Checked only here, so a box that is inactive now stays out even if it is enabled later.
        if (box->IsActiveAndEnabled()) colliders.push_back(std::move(box));
    }
    // Boxes with equal x keep the order in which they were found. Moving a box later does not sort
    // the list again.
    std::stable_sort(colliders.begin(), colliders.end(), Comparer);
}

bool MapColliderBoundariesConfig::Present(const GroundBox& box) { return box->HasOwner() && !box->Owner().IsDestroyed(); }

std::vector<MapColliderBoundariesConfig::GroundBox> MapColliderBoundariesConfig::GetColliders() const {
    std::vector<GroundBox> present;
    for (const GroundBox& box : colliders) {
        if (Present(box)) present.push_back(box);
    }
    return present;
}

bool MapColliderBoundariesConfig::IsInRange(Vector3 position, const BoxCollider* collider) {
    // A box at x 10 with size 4 covers 8 to 12, both ends included.
    return collider != nullptr && std::fabs(GroundBoxX(*collider) - position.x) <= collider->Size().x * 0.5f;
}

float MapColliderBoundariesConfig::GetTopPos(const BoxCollider& collider) {
    // With y 2, centre 0.5 and size 3 the top is 2 + 0.5 + 1.5 = 4.
    return collider.Owner().GetTransform().Position().y + collider.Center().y + collider.Size().y * 0.5f;
}

bool MapColliderBoundariesConfig::Comparer(const GroundBox& a, const GroundBox& b) { return GroundBoxX(*a) < GroundBoxX(*b); }

Vector3 MapColliderBoundariesConfig::ClampPositionToGround(Vector3 position) const {
    // Where boxes overlap, the one with the smaller x wins, even if the other is higher.
    for (const GroundBox& box : colliders) {
        if (Present(box) && IsInRange(position, box.get())) return {position.x, GetTopPos(*box), position.z};
    }
    return position;
}

float MapColliderBoundariesConfig::CeilHeight() const {
    const platform::engine::SceneObject* ceiling = top.Get();
    return ceiling ? ceiling->GetTransform().Position().y : 0.0f;
}

}  // namespace dungeon
