#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"

namespace GAME_FILE_LOCAL {

using namespace platform::engine;

bool SameBits(Vector3 a, Vector3 b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}

// A child, with a child of its own, under a scaled and moved parent (by
// values whose round trip through world space is exact). Each case sets the
// child's transform once its world values are kept: the grandchild's world
// version changes exactly when a value changed, and its world position is
// the one a new chain built with the child's final local values has.
TEST(TransformTest, ASetMarksTheSubtreeMovedExactlyWhenAValueChanges) {
    struct Case {
        const char* label;
        std::function<void(Transform&)> set;
        bool moves;
    };
    const Vector3 start{1.5f, -2.0f, 0.0f};
    const Case cases[] = {
        {"placed at a new world point", [](Transform& t) { t.SetPosition({7.25f, 3.0f, 1.0f}); }, true},
        {"placed where it stands", [](Transform& t) { t.SetPosition(t.Position()); }, false},
        {"placed at the local position of a world point",
         [](Transform& t) { t.SetLocalPosition(t.LocalPositionFor({-3.0f, 0.5f, 0.0f})); }, true},
        {"moved locally to its own position", [&](Transform& t) { t.SetLocalPosition(start); }, false},
        {"moved locally to a new position", [](Transform& t) { t.SetLocalPosition({0.0f, 4.0f, 0.0f}); }, true},
        // -0 and 0 compare equal, but the sign can reach a world value.
        {"moved locally from 0 to -0", [](Transform& t) { t.SetLocalPosition({1.5f, -2.0f, -0.0f}); }, true},
        {"scaled by its own scale", [](Transform& t) { t.SetLocalScale(t.LocalScale()); }, false},
        {"scaled anew", [](Transform& t) { t.SetLocalScale({-1.0f, 1.0f, 1.0f}); }, true},
        {"turned to its own rotation", [](Transform& t) { t.SetLocalRotationZ(t.LocalRotationZ()); }, false},
        {"turned anew", [](Transform& t) { t.SetLocalRotationZ(90.0f); }, true},
        {"given its own angles", [](Transform& t) { t.SetLocalEulerAngles(t.LocalEulerAngles()); }, false},
        {"turned about the vertical axis", [](Transform& t) { t.SetLocalEulerAngles({0.0f, 180.0f, 0.0f}); }, true},
    };
    for (const Case& c : cases) {
        ComponentRegistry registry;
        Scene scene{registry};
        const auto makeChain = [&](const char* name, const Transform* like) -> SceneObject& {
            SceneObject& parent = scene.CreateObject(name);
            parent.GetTransform().SetLocalPosition({2.0f, 1.0f, 0.0f});
            parent.GetTransform().SetLocalScale({2.0f, 0.5f, 1.0f});
            SceneObject& child = scene.CreateObject("child", &parent);
            Transform& transform = child.GetTransform();
            transform.SetLocalPosition(like ? like->LocalPosition() : start);
            if (like) {
                transform.SetLocalScale(like->LocalScale());
                transform.SetLocalEulerAngles(like->LocalEulerAngles());
            }
            scene.CreateObject("grandchild", &child).GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
            return child;
        };
        SceneObject& set = makeChain("set", nullptr);
        const Transform& grandchild = set.GetChild(0)->GetTransform();
        const Vector3 keptBefore = grandchild.Position();
        const uint64_t before = grandchild.WorldVersion();

        c.set(set.GetTransform());

        const SceneObject& fresh = makeChain("fresh", &set.GetTransform());
        EXPECT_EQ(grandchild.WorldVersion() != before, c.moves) << c.label;
        EXPECT_TRUE(SameBits(grandchild.Position(), fresh.GetChild(0)->GetTransform().Position())) << c.label;
        if (!c.moves) {
            EXPECT_TRUE(SameBits(grandchild.Position(), keptBefore)) << c.label;
        }
    }
}

// An object at the root has no parent space: the world point is its local
// position.
TEST(TransformTest, ARootIsPlacedInWorldCoordinates) {
    ComponentRegistry registry;
    Scene scene{registry};
    SceneObject& root = scene.CreateObject("root");
    EXPECT_TRUE(SameBits(root.GetTransform().LocalPositionFor({3.0f, -1.0f, 2.0f}), {3.0f, -1.0f, 2.0f}));
    root.GetTransform().SetPosition({3.0f, -1.0f, 2.0f});
    EXPECT_TRUE(SameBits(root.GetTransform().LocalPosition(), {3.0f, -1.0f, 2.0f}));
}

}  // namespace GAME_FILE_LOCAL
