#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Placing.h"
#include "platform/engine/scene/Scene.h"

namespace GAME_FILE_LOCAL {

using namespace platform::engine;

bool SameBits(Vector3 a, Vector3 b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}

// A child under a scaled and moved parent (by values whose round trip
// through world space is exact), placed once by
// the helpers and once, on a twin, by the transform itself: both must stand
// at the same local values bit for bit, and the child's subtree is marked
// moved exactly when its values changed.
TEST(PlacingTest, MovesAsTheTransformDoesAndMarksNothingWhenAlreadyThere) {
    struct Case {
        const char* label;
        std::function<void(SceneObject&)> place;         // by the helpers
        std::function<void(SceneObject&)> placeDirectly;  // by the transform
        bool moves;
    };
    const Vector3 start{1.5f, -2.0f, 0.0f};
    const Case cases[] = {
        {"placed at a new world point", [](SceneObject& o) { PlaceAt(o, {7.25f, 3.0f, 1.0f}); },
         [](SceneObject& o) { o.GetTransform().SetPosition({7.25f, 3.0f, 1.0f}); }, true},
        {"placed where it stands", [](SceneObject& o) { PlaceAt(o, o.GetTransform().Position()); },
         [](SceneObject& o) { o.GetTransform().SetPosition(o.GetTransform().Position()); }, false},
        {"moved locally to its own position", [&](SceneObject& o) { MoveLocallyTo(o, start); },
         [&](SceneObject& o) { o.GetTransform().SetLocalPosition(start); }, false},
        {"moved locally to a new position", [](SceneObject& o) { MoveLocallyTo(o, {0.0f, 4.0f, 0.0f}); },
         [](SceneObject& o) { o.GetTransform().SetLocalPosition({0.0f, 4.0f, 0.0f}); }, true},
        // -0 and 0 compare equal, but the sign can reach a world value.
        {"moved locally from 0 to -0", [](SceneObject& o) { MoveLocallyTo(o, {1.5f, -2.0f, -0.0f}); },
         [](SceneObject& o) { o.GetTransform().SetLocalPosition({1.5f, -2.0f, -0.0f}); }, true},
        {"moved locally to the world point's local position",
         [](SceneObject& o) { MoveLocallyTo(o, LocalPositionAt(o, {-3.0f, 0.5f, 0.0f})); },
         [](SceneObject& o) { o.GetTransform().SetPosition({-3.0f, 0.5f, 0.0f}); }, true},
    };
    for (const Case& c : cases) {
        ComponentRegistry registry;
        Scene scene{registry};
        const auto makeChain = [&](const char* name) -> SceneObject& {
            SceneObject& parent = scene.CreateObject(name);
            parent.GetTransform().SetLocalPosition({2.0f, 1.0f, 0.0f});
            parent.GetTransform().SetLocalScale({2.0f, 0.5f, 1.0f});
            SceneObject& child = scene.CreateObject("child", &parent);
            child.GetTransform().SetLocalPosition(start);
            scene.CreateObject("grandchild", &child).GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
            return child;
        };
        SceneObject& placed = makeChain("placed");
        SceneObject& twin = makeChain("twin");
        const Transform& grandchild = placed.GetChild(0)->GetTransform();
        const uint64_t before = grandchild.WorldVersion();

        c.place(placed);
        c.placeDirectly(twin);

        EXPECT_TRUE(SameBits(placed.GetTransform().LocalPosition(), twin.GetTransform().LocalPosition())) << c.label;
        EXPECT_TRUE(SameBits(grandchild.Position(), twin.GetChild(0)->GetTransform().Position())) << c.label;
        EXPECT_EQ(grandchild.WorldVersion() != before, c.moves) << c.label;
    }
}

// An object at the root has no parent space: the world point is its local
// position.
TEST(PlacingTest, ARootIsPlacedInWorldCoordinates) {
    ComponentRegistry registry;
    Scene scene{registry};
    SceneObject& root = scene.CreateObject("root");
    EXPECT_TRUE(SameBits(LocalPositionAt(root, {3.0f, -1.0f, 2.0f}), {3.0f, -1.0f, 2.0f}));
    PlaceAt(root, {3.0f, -1.0f, 2.0f});
    EXPECT_TRUE(SameBits(root.GetTransform().LocalPosition(), {3.0f, -1.0f, 2.0f}));
}

}  // namespace GAME_FILE_LOCAL
