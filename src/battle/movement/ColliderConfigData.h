#pragma once

#include <vector>

#include "battle/movement/CollisionSphere.h"
#include "platform/engine/scene/Component.h"
#include "platform/memory/ObjectList.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace battle {

// A character's collision shape, on its model: a radius and a column of
// spheres (feet, body, head) pushed out of solid colliders.
class ColliderConfigData : public platform::engine::Component {
public:
    bool debugSpheres = false;
    // In a block of its size's class, so that a copy made after others
    // ended takes the memory their columns left.
    platform::memory::ObjectList<CollisionSphere> spheres{
        {{0.0f, 0.5f}, true, false},
        {{0.0f, 1.0f}, false, false},
        {{0.0f, 1.5f}, false, true},
    };
    // The character's own collider, which its queries do not see.
    platform::physics::ColliderId ownCollider = platform::physics::kNoCollider;
    float radius = 0.5f;
    CollisionSphere head{{}, false, true};
    CollisionSphere body{};
    CollisionSphere feet{{}, true, false};

    const CollisionSphere& GetHeadSphere() const { return head; }
    const CollisionSphere& GetBodySphere() const { return body; }
    const CollisionSphere& GetFeetSphere() const { return feet; }

    bool HasFeetSphere() const;
    bool HasHeadSphere() const;

protected:
    // Takes the feet, head and body spheres from the column (the last
    // match of each wins) and clears the editor drawing.
    void Awake() override;
};

// Lets templates name "ColliderConfigData": fields "radius" and the column
// "sphere0.x", "sphere0.y", "sphere0.feet", "sphere0.head", then sphere1 and
// on while "sphereN.y" is there (no sphere0 keeps the default column).
void RegisterColliderConfigData(platform::engine::ComponentRegistry& registry);

}  // namespace battle
