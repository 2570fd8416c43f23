#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/TerrainGround.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::physics {
class BoxCollider;
}

namespace dungeon {

// The root component of a map's terrain-collider template: the map's ends,
// its ceiling and the ground boxes under "bottom", which hold points onto
// the ground for drops, tombs, resurrections and other placements.
//
// The template names four direct children of its object by name: "left"
// and "right" mark the map's horizontal ends, "top" is at the height of the
// ceiling, "bottom" carries the ground's box colliders on itself or on its
// descendants. A name that names no child fails the template's building.
class MapColliderBoundariesConfig final : public platform::engine::Component, public battle::TerrainGround {
public:
    using GroundBox = std::shared_ptr<platform::physics::BoxCollider>;

    platform::engine::ObjectHandle left;
    platform::engine::ObjectHandle right;
    platform::engine::ObjectHandle top;
    platform::engine::ObjectHandle bottom;
    // As the template writes them: the names of the four children.
    std::string leftName;
    std::string rightName;
    std::string topName;
    std::string bottomName;

    // The first ground box, by ascending x, in range of the point: the point
    // moved to that box's top (lifted or lowered); otherwise the point as it
    // is.
    platform::engine::Vector3 ClampPositionToGround(platform::engine::Vector3 position) const override;
    // The y of "top"; 0 without one.
    float CeilHeight() const override;

    // The active box colliders of "bottom" and its descendants by ascending x
    // of their own position, collected when the template comes alive: boxes
    // added later are not seen. Boxes whose object has gone are left out.
    std::vector<GroundBox> GetColliders() const;
    // Whether the box exists and the point lies within half the box's own
    // size along x of the box's x (its centre offset and scale left aside).
    static bool IsInRange(platform::engine::Vector3 position, const platform::physics::BoxCollider* collider);
    // The box's own y plus its centre's y plus half its size along y.
    static float GetTopPos(const platform::physics::BoxCollider& collider);
    // The order of ground boxes: by ascending x of their own position.
    static bool Comparer(const GroundBox& a, const GroundBox& b);

protected:
    void Awake() override;

private:
    platform::engine::ObjectHandle ResolveChild(const std::string& name, const char* field) const;
    // Keeps the active boxes below "bottom", in ground order.
    void CollectGroundBoxes();
    static bool Present(const GroundBox& box);

    // The boxes collected at Awake, gone ones included.
    std::vector<GroundBox> colliders;
};

}  // namespace dungeon
