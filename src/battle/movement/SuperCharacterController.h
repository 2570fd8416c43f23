#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "battle/movement/CollisionSphere.h"
#include "battle/movement/SuperGround.h"
#include "platform/engine/Vector3.h"
#include "platform/memory/RecycledBlocks.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace platform::engine {
class SceneObject;
class Transform;
}  // namespace platform::engine

namespace battle {

class ColliderConfigData;
class TerrainGround;

// Moves a fighter's model kinematically: keeps large horizontal moves out of
// walls and fast falls above the terrain, pushes the collision spheres out
// of solid colliders and probes the ground under the feet. The physics world
// is the one of the model's scene. Every layer it swaps while it queries is
// back before the call returns, also when a query throws. One per fighter,
// made in the memory of an ended fighter's.
class SuperCharacterController : public platform::memory::RecycledObject<SuperCharacterController> {
public:
    static constexpr float Tolerance = 0.05f;
    static constexpr float TinyTolerance = 0.01f;
    static constexpr const char* TemporaryLayer = "TempCast";
    static constexpr int MaxPushbackIterations = 2;

    // The configuration may be null: such a controller only translates and
    // never reports ground or a ceiling. Throws platform::Error when the
    // model's scene has no physics world.
    SuperCharacterController(platform::engine::SceneObject& model, ColliderConfigData* colliderConfigData);

    void Move(platform::engine::Vector3 delta);
    bool IsGrounded();
    bool IsCeiling() const;
    void UpdateLayer(int layer);
    void IgnoreCollider(platform::physics::ColliderId collider);

    float radius() const;
    float height() const;
    platform::engine::Vector3 up() const { return {0.0f, 1.0f, 0.0f}; }
    platform::engine::Vector3 down() const;

    // The map's ground the fall guard holds the model above; none by
    // default (the guard then does nothing). It must outlive the controller.
    void SetTerrainGround(const TerrainGround* terrain) { terrainGround = terrain; }

    platform::physics::LayerMask Walkable{};
    const SuperGround* CurrentGround() const { return currentGround.get(); }
    platform::engine::SceneObject& Model() const { return model; }
    const platform::engine::Transform& ModelTransform() const { return *transform; }
    const platform::physics::PhysicsWorld2D& World() const { return world; }
    int TemporaryLayerIndex() const { return temporaryLayerIndex; }

private:
    friend class SuperGround;
    class IgnoredCollidersHidden;

    void CheckAndValidateMaxX(platform::engine::Vector3& delta) const;
    void CheckAndValidateMaxY(platform::engine::Vector3 delta);
    void RecursivePushback(int depth, int maxDepth);
    bool PushOutOf(platform::physics::ColliderId collider, const CollisionSphere& sphere);
    void ProbeGround();
    void PushIgnoredColliders();
    void PopIgnoredColliders();
    // Lists the walkable colliders the pushback asks, as the world lists them
    // with the ignored colliders hidden, in _walkableColliders; -1 when they
    // do not fit (the pushback then asks the world with them hidden). The
    // list is kept while nothing it was made from has changed.
    int ListWalkableColliders();
    int ListWalkableCollidersAnew();

    platform::engine::SceneObject& model;
    platform::physics::PhysicsWorld2D& world;
    std::unique_ptr<SuperGround> currentGround;
    CollisionSphere feet{{}, true, false};
    CollisionSphere body{};
    CollisionSphere head{{}, false, true};
    platform::engine::Transform* transform;
    std::vector<platform::physics::ColliderId> ignoredColliders;
    std::vector<std::pair<platform::physics::ColliderId, int>> ignoredColliderStack;
    // How many IgnoredCollidersHidden guards are alive: only the outermost
    // hides and restores.
    int hiddenDepth = 0;
    int temporaryLayerIndex = -1;
    ColliderConfigData* colliderConfigData;
    const TerrainGround* terrainGround = nullptr;
    bool isUpdateGround = false;
    bool cachedIsGrounded = false;
    std::array<platform::physics::ColliderId, 32> _colliders{};
    std::array<platform::physics::ColliderId, 32> _walkableColliders{};
    // What the kept walkable list was made from: the world's membership and
    // layer changes then, and the mask (the ignored colliders only grow, and
    // IgnoreCollider forgets the list).
    struct WalkableListed {
        bool kept = false;
        uint64_t membership = 0;
        uint64_t layerChanges = 0;
        platform::physics::LayerMask walkable{};
        int count = -1;
    };
    WalkableListed walkableListed_;
};

}  // namespace battle
