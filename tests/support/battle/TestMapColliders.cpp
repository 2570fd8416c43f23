/*
 * Builds the test map out of box colliders and answers ground clamping by arithmetic on the same
 * constants, without asking the physics world.
 */
#include "support/battle/TestMapColliders.h"

#include <algorithm>

#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/LayerMask.h"
#include "support/platform/GameLayers.h"

namespace test_support {

using platform::engine::Scene;
using platform::engine::SceneObject;
using platform::engine::Vector3;

namespace {

SceneObject& AddBlock(Scene& scene, const char* name, const char* layer, Vector3 center, Vector3 size) {
    SceneObject& block = scene.CreateObject(name);
    block.SetLayer(platform::physics::LayerMask::NameToLayer(layer));
    block.GetTransform().SetLocalPosition(center);
    block.AddComponent<platform::physics::BoxCollider>().SetSize(size);
    return block;
}

}  // namespace

TestMapColliders::TestMapColliders(Scene& scene) {
    // Must come before the blocks, whose layers are looked up by name.
    LoadGameLayers();
    // Centre x is (-10 + 60) / 2 = 25 and the width 70; a height of 1 centred on -0.5 puts the top
    // at 0.
    ground_ = &AddBlock(scene, "Ground", "Default", {(kLeft + kRight) * 0.5f, -0.5f, 0.0f}, {kRight - kLeft, 1.0f, 1.0f});
    // Centred half a width outside the map, so the inner face lies on kLeft. In height it spans 9
    // - 10 = -1 to 9 + 10 = 19, which is kCeil.
    AddBlock(scene, "LeftWall", "HardBlock", {kLeft - 0.5f, 9.0f, 0.0f}, {1.0f, 20.0f, 1.0f});
    AddBlock(scene, "RightWall", "HardBlock", {kRight + 0.5f, 9.0f, 0.0f}, {1.0f, 20.0f, 1.0f});
    gate_ = &AddBlock(scene, "Gate", "Gate", {kGateX, 5.0f, 0.0f}, {kGateHalfWidth * 2.0f, 10.0f, 1.0f});
}

Vector3 TestMapColliders::ClampPositionToGround(Vector3 position) const {
    return {std::clamp(position.x, kLeft, kRight), 0.0f, position.z};
}

}  // namespace test_support
