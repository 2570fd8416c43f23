#pragma once

#include "battle/TerrainGround.h"
#include "platform/engine/Vector3.h"

namespace platform::engine {
class Scene;
class SceneObject;
}  // namespace platform::engine

namespace test_support {

// The test map's terrain as collider objects of a scene (whose physics world
// must exist): the ground's top at y 0 from x -10 to 60 ("Ground", layer
// "Default"), a wall beyond each end ("LeftWall", "RightWall", "HardBlock",
// 20 high) and a gate 0.5 wide centred on x 30 ("Gate", layer "Gate", 10
// high). Its ground clamp holds x inside the map and puts y on the ground.
// Names the game's layers first.
class TestMapColliders final : public battle::TerrainGround {
public:
    static constexpr float kLeft = -10.0f;
    static constexpr float kRight = 60.0f;
    static constexpr float kGateX = 30.0f;
    static constexpr float kGateHalfWidth = 0.25f;
    static constexpr float kCeil = 19.0f;

    explicit TestMapColliders(platform::engine::Scene& scene);

    platform::engine::Vector3 ClampPositionToGround(platform::engine::Vector3 position) const override;
    // The top of the walls.
    float CeilHeight() const override { return kCeil; }

    platform::engine::SceneObject& Ground() const { return *ground_; }
    platform::engine::SceneObject& Gate() const { return *gate_; }

private:
    platform::engine::SceneObject* ground_;
    platform::engine::SceneObject* gate_;
};

}  // namespace test_support
