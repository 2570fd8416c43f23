/*
 * Tests how a map's terrain collider holds points to the ground, and the start speed of the slide
 * that a floor gives a dash. The ground tests fill an inactive root with boxes below "Bottom" and
 * then activate it, at which point the boundaries component looks up its named children. The first
 * query after that gathers the ground boxes, and later queries work on the gathered list. Names
 * and boxes therefore have to be in place before the activation and the first query.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/map/MapColliderBoundariesConfig.h"
#include "dungeon/map/MovementInfluenceByEnvironmentConfig.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "support/core/AllocationCounter.h"
#include "support/core/LogCapture.h"

namespace dungeon {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using platform::engine::Vector3;
using platform::physics::BoxCollider;

// A terrain collider as its template builds it: the boundaries component on
// a root whose children "Left", "Right", "Top" and "Bottom" it names, the
// ground boxes below "Bottom". The root comes alive once it is filled in.
class MapGroundTest : public ::testing::Test {
protected:
    // The names are set while the root is still inactive, because they are resolved when it comes
    // alive. The "Bottom" object is a member and exists by now, so just the other three are made
    // here.
    MapGroundTest() {
        boundaries.leftName = "Left";
        boundaries.rightName = "Right";
        boundaries.topName = "Top";
        boundaries.bottomName = "Bottom";
        scene.CreateObject("Left", &root).GetTransform().SetLocalPosition({-10.0f, 0.0f, 0.0f});
        scene.CreateObject("Right", &root).GetTransform().SetLocalPosition({70.0f, 0.0f, 0.0f});
        scene.CreateObject("Top", &root).GetTransform().SetLocalPosition({0.0f, 19.0f, 0.0f});
    }

    // Lets the root be switched off within its own member initialiser, before the component is
    // added to it; otherwise the component would come alive with its names still unset.
    static SceneObject& Inactive(SceneObject& object) {
        object.SetActive(false);
        return object;
    }

    // A box whose object stands at (x, y); its centre offset and size as given.
    BoxCollider& Box(SceneObject& parent, float x, float y, Vector3 size, Vector3 center = {}) {
        // The position is local to the parent. The parents used here stay at the origin, so it is
        // the world position too.
        SceneObject& object = scene.CreateObject("box", &parent);
        object.GetTransform().SetLocalPosition({x, y, 0.0f});
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetCenter(center);
        return box;
    }

    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::physics::PhysicsWorld2D physics{scene};
    // The order of these members matters: the root must exist and be inactive before the component
    // is added, and "Bottom" needs the root as its parent.
    SceneObject& root = Inactive(scene.CreateObject("collider_1"));
    MapColliderBoundariesConfig& boundaries = root.AddComponent<MapColliderBoundariesConfig>();
    SceneObject& bottom = scene.CreateObject("Bottom", &root);
};

// A box is in range when the point's x is at most half the box's width from its object's x. The
// point then gets the height y + centre y + half the height: for the first box 1 + 0.5 + 1 = 2.5.
// At x 3 both overlapping boxes are in range, and the one at x 0 comes before the one at x 4, so
// the result is 0.5.
TEST_F(MapGroundTest, APointLandsOnTheFirstBoxInRangeByAscendingX) {
    // Created out of order, one a level deeper: the order is by x.
    Box(bottom, 4.0f, 1.0f, {4.0f, 2.0f, 1.0f}, {0.0f, 0.5f, 0.0f});  // x 2..6, top 2.5
    // Its parent is a child of "Bottom", so the search for boxes has to go through the whole
    // subtree.
    Box(scene.CreateObject("Deeper", &bottom), 0.0f, 0.0f, {10.0f, 1.0f, 1.0f});  // x -5..5, top 0.5
    Box(bottom, 20.0f, -1.0f, {2.0f, 1.0f, 1.0f}, {3.0f, 0.0f, 0.0f});  // x 19..21 whatever its centre, top -0.5
    root.SetActive(true);

    struct Case {
        Vector3 point;
        Vector3 expected;
        const char* why;
    };
    const Case cases[] = {
        {{3.0f, 5.0f, 0.2f}, {3.0f, 0.5f, 0.2f}, "two boxes overlap: the one of smaller x decides, lowered onto it"},
        {{5.0f, -3.0f, 0.0f}, {5.0f, 0.5f, 0.0f}, "exactly half a width away is in range; lifted onto it"},
        {{5.01f, 0.0f, 0.0f}, {5.01f, 2.5f, 0.0f}, "a little farther is the next box's"},
        {{22.5f, 3.0f, 0.0f}, {22.5f, 3.0f, 0.0f}, "the centre offset does not widen the range"},
        {{20.5f, 3.0f, 0.0f}, {20.5f, -0.5f, 0.0f}, "the top adds the centre's y"},
        {{40.0f, 7.0f, 1.0f}, {40.0f, 7.0f, 1.0f}, "no box under the point: unchanged"},
    };
    for (const Case& c : cases) {
        // Only y may change. The cases with z 0.2 and 1.0 show that depth passes through, on a hit
        // as well as on a miss.
        const Vector3 clamped = boundaries.ClampPositionToGround(c.point);
        EXPECT_FLOAT_EQ(clamped.x, c.expected.x) << c.why;
        EXPECT_FLOAT_EQ(clamped.y, c.expected.y) << c.why;
        EXPECT_FLOAT_EQ(clamped.z, c.expected.z) << c.why;
    }
    // The ceiling is the height of the "Top" child, 19 as the fixture placed it.
    EXPECT_FLOAT_EQ(boundaries.CeilHeight(), 19.0f);
    EXPECT_NE(boundaries.left.Get(), nullptr);
    EXPECT_NE(boundaries.right.Get(), nullptr);
}

// The width is 2, so the range reaches 1 to each side. With the scale of 4 it would reach 4 and x
// 1.5 would be inside. A null box is out of range and must not crash.
TEST_F(MapGroundTest, TheRangeIsTheBoxsOwnSizeNotItsScaledOne) {
    BoxCollider& box = Box(bottom, 0.0f, 0.0f, {2.0f, 1.0f, 1.0f});
    box.Owner().GetTransform().SetLocalScale({4.0f, 1.0f, 1.0f});
    root.SetActive(true);
    EXPECT_TRUE(MapColliderBoundariesConfig::IsInRange({1.0f, 0.0f, 0.0f}, &box));
    EXPECT_FALSE(MapColliderBoundariesConfig::IsInRange({1.5f, 0.0f, 0.0f}, &box));
    EXPECT_FALSE(MapColliderBoundariesConfig::IsInRange({0.0f, 0.0f, 0.0f}, nullptr));
}

// The list is made by the first query and not made again. Boxes added afterwards stay unknown,
// while boxes that are destroyed drop out.
TEST_F(MapGroundTest, TheBoxesAreTheActiveOnesOfTheFirstCall) {
    Box(bottom, 0.0f, 0.0f, {10.0f, 1.0f, 1.0f});
    BoxCollider& hidden = Box(bottom, 30.0f, 0.0f, {10.0f, 1.0f, 1.0f});
    hidden.Owner().SetActive(false);
    BoxCollider& leaving = Box(bottom, 50.0f, 0.0f, {10.0f, 1.0f, 1.0f});
    root.SetActive(true);
    // This call gathers the list: three boxes exist, one is inactive, so two are kept. It has to
    // come before the box at x 70 is added.
    ASSERT_EQ(boundaries.GetColliders().size(), 2u);

    Box(bottom, 70.0f, 0.0f, {10.0f, 1.0f, 1.0f});
    EXPECT_FLOAT_EQ(boundaries.ClampPositionToGround({70.0f, 4.0f, 0.0f}).y, 4.0f) << "a box added later is not seen";
    EXPECT_FLOAT_EQ(boundaries.ClampPositionToGround({30.0f, 4.0f, 0.0f}).y, 4.0f) << "an inactive box is no ground";

    SceneObject::Destroy(leaving.Owner());
    // Destroy only marks the object; the flush removes it. The list must then skip the dead box
    // and not hand out a dangling pointer.
    scene.FlushDestroyed();
    EXPECT_EQ(boundaries.GetColliders().size(), 1u) << "a box that has gone is left out";
    EXPECT_FLOAT_EQ(boundaries.ClampPositionToGround({50.0f, 4.0f, 0.0f}).y, 4.0f);
}

// Clamping must not touch the heap once the list exists. The call before the count is taken pays
// for gathering the boxes.
TEST_F(MapGroundTest, HoldingAPointToTheGroundAllocatesNothingOnceTheBoxesAreKnown) {
    Box(bottom, 0.0f, 0.0f, {10.0f, 1.0f, 1.0f});
    Box(bottom, 10.0f, 0.0f, {10.0f, 1.0f, 1.0f});
    root.SetActive(true);
    boundaries.ClampPositionToGround({0.0f, 3.0f, 0.0f});
    const size_t before = testsupport::AllocationCount();
    // Steps through x from -6 to 15. The first point lies outside both boxes and the others on one
    // or both, so misses and hits are both covered.
    for (float x = -6.0f; x < 16.0f; x += 1.0f) boundaries.ClampPositionToGround({x, 3.0f, 0.0f});
    EXPECT_EQ(testsupport::AllocationCount(), before);
}

// The log capture has to be open before the activation, since that is when the names are looked up
// and the error is written.
TEST_F(MapGroundTest, AChildNameThatNamesNothingFailsTheBuilding) {
    test_support::LogCapture log;
    boundaries.bottomName = "Ground";
    root.SetActive(true);
    EXPECT_TRUE(log.HasError("MapColliderBoundariesConfig on 'collider_1': its bottom 'Ground' names no child"));
}

// The speed is 2 * distance / duration, the start speed of a slide that slows evenly to rest over
// that distance. A distance of 1 in 0.5 s gives 4, and no distance gives 0.
TEST(MovementInfluenceTest, ADashOnTheFloorKeepsTheSpeedTheSlideStartsWith) {
    struct Case {
        float distance, duration, speed;
    };
    for (const Case& c : {Case{0.7f, 0.3f, 2.0f * 0.7f / 0.3f}, Case{1.0f, 0.5f, 4.0f}, Case{0.0f, 0.3f, 0.0f}}) {
        MovementInfluenceByEnvironmentConfig influence;
        influence.settings.influenceDistance = c.distance;
        influence.settings.influenceDuration = c.duration;
        EXPECT_NEAR(influence.GetStartSpeed(), c.speed, 1e-5f) << c.distance << " over " << c.duration;
    }
    // Without any settings the influence is off, although its distance and duration already hold
    // usable values.
    const MovementInfluenceByEnvironmentConfig defaults;
    EXPECT_FALSE(defaults.EnableInfluence());
    EXPECT_FLOAT_EQ(defaults.settings.influenceDuration, 0.3f);
    EXPECT_FLOAT_EQ(defaults.settings.influenceDistance, 0.7f);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dungeon
