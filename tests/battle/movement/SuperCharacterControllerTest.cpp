/*
 * Runs the character controller in a real scene with a physics world and a test map, and checks
 * where the model ends up and what it reports about ground and ceiling. Most tests let Fighter
 * build a model with its controller, call Move, then read the position back through Where. The
 * expected numbers rest on shared geometry: spheres of radius 0.5 in a column above the model's
 * origin, terrain at height 0, a wall at x 60 and a gate side at x 29.75. A replay at the end
 * compares two long runs bit by bit.
 */
#include "battle/movement/SuperCharacterController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/movement/ColliderConfigData.h"
#include "battle/movement/SuperCollisionType.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/Colliders.h"
#include "support/battle/TestMapColliders.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using platform::engine::Vector3;
using platform::physics::ColliderShape;
using platform::physics::LayerMask;
using platform::physics::PhysicsWorld2D;

// Members are destroyed in reverse order of declaration, so the controllers go before the map they
// point to, and the map before the world and the scene. The world has to exist before a controller
// is built, because construction throws without one.
class SuperCharacterControllerTest : public ::testing::Test {
protected:
    // A fighter's model on "NormalEntity" at the position, with the default
    // collision column (or none) and its own body collider.
    SuperCharacterController& Fighter(Vector3 at, bool configured = true, const char* layer = "NormalEntity") {
        SceneObject& model = scene.CreateObject("Fighter");
        model.SetLayer(LayerMask::NameToLayer(layer));
        model.GetTransform().SetLocalPosition(at);
        auto& body = model.AddComponent<platform::physics::CapsuleCollider>();
        body.SetCenter({0, 1, 0});
        // Stays null for an unconfigured fighter. Such a controller has radius 0 and reports
        // neither ground nor ceiling, so the move guards can be observed without any sphere
        // pushback.
        ColliderConfigData* config = nullptr;
        if (configured) {
            config = &model.AddComponent<ColliderConfigData>();
            // Marks the body as the fighter's own, so that the spheres standing inside it are not
            // pushed out of it.
            config->ownCollider = body.Id();
        }
        models.push_back(&model);
        // Each controller sits behind its own pointer, so the reference returned below stays valid
        // when a later call makes the vector grow. Tests with two fighters rely on this.
        controllers.push_back(std::make_unique<SuperCharacterController>(model, config));
        controllers.back()->SetTerrainGround(&map);
        return *controllers.back();
    }

    Vector3 Where(const SuperCharacterController& controller) const { return controller.ModelTransform().Position(); }

    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    PhysicsWorld2D world{scene};
    test_support::TestMapColliders map{scene};
    std::vector<SceneObject*> models;
    std::vector<std::unique_ptr<SuperCharacterController>> controllers;
};

TEST_F(SuperCharacterControllerTest, ALargeHorizontalMoveStopsShortOfAWall) {
    SuperCharacterController& mover = Fighter({58, 0, 0}, false);
    // 58 + 3 would end at 61, behind the wall at 60; the guard cuts the move to 60 - 0.1. Without
    // spheres nothing pushes the model back any further.
    mover.Move({3, 0, 0});
    EXPECT_NEAR(Where(mover).x, 59.9f, 1e-5f) << "0.1 short of the wall 2 units away";
    SuperCharacterController& small = Fighter({59.05f, 0, 0}, false);
    small.Move({0.9f, 0, 0});
    EXPECT_NEAR(Where(small).x, 59.95f, 1e-5f) << "a move under 1 unit is not guarded";

    SuperCharacterController& configured = Fighter({58, 0.01f, 0});
    configured.Move({-3, 0, 0});
    EXPECT_NEAR(Where(configured).x, 55.0f, 1e-5f) << "nothing in the way";
    // The target is 63. The guard leaves the origin at 59.9, where spheres of radius 0.5 reach
    // 60.4, so the pushback takes another 0.4 and the fighter ends at 60 - 0.5 = 59.5.
    configured.Move({8, 0, 0});
    EXPECT_NEAR(Where(configured).x, 59.5f, 1e-4f) << "stopped 0.1 short, then its spheres pushed out of the wall";
}

TEST_F(SuperCharacterControllerTest, AFastFallEndsOnTheTerrain) {
    SuperCharacterController& plain = Fighter({5, 1, 0}, false);
    // Unguarded, the model would end at 1 - 1.5 = -0.5. The shorter fall further down does go
    // through the terrain, to 0.5 - 0.9 = -0.4.
    plain.Move({0, -1.5f, 0});
    EXPECT_FLOAT_EQ(Where(plain).y, 0.0f);
    SuperCharacterController& slow = Fighter({8, 0.5f, 0}, false);
    slow.Move({0, -0.9f, 0});
    EXPECT_FLOAT_EQ(Where(slow).y, -0.4f) << "a fall of at most 1 unit is not guarded";
    EXPECT_FALSE(plain.IsGrounded()) << "without a configuration it never reports ground";
    EXPECT_FALSE(plain.IsCeiling());
}

TEST_F(SuperCharacterControllerTest, FlatGroundStraightBelowGroundsWithinTheProbeDistance) {
    // The probe starts 0.05 above the feet sphere, whose bottom is the model's
    // origin, with a radius 0.0025 smaller: its distance is the gap + 0.0525.
    struct Case {
        float gap;
        bool grounded;
    };
    // The middle gaps bracket the limit: 0.06 gives a distance of 0.1125 and grounds, 0.08 gives
    // 0.1325 and does not. At a gap of 1 the ground is still found and measured, only too far away
    // to stand on.
    for (const Case c : {Case{0.0f, true}, Case{0.06f, true}, Case{0.08f, false}, Case{1.0f, false}}) {
        // Starts 0.01 above the wanted gap, because the downward move that triggers the probe uses
        // up that much.
        SuperCharacterController& fighter = Fighter({5, c.gap + 0.01f, 0});
        EXPECT_FALSE(fighter.IsGrounded()) << "airborne until the first vertical move";
        fighter.Move({0, -0.01f, 0});
        EXPECT_EQ(fighter.IsGrounded(), c.grounded) << "gap " << c.gap;
        const SuperGround& ground = *fighter.CurrentGround();
        ASSERT_TRUE(ground.PrimaryGround().has_value());
        EXPECT_NEAR(ground.Distance(), c.gap + 0.0525f, 1e-4f);
        EXPECT_EQ(ground.PrimaryNormal(), (Vector3{0, 1, 0}));
        EXPECT_FALSE(ground.NearGround() || ground.FarGround() || ground.StepGround() || ground.FlushGround())
            << "ground straight below needs no more probing";
        EXPECT_EQ(ground.GroundTransform(), &map.Ground().GetTransform());
    }
}

TEST_F(SuperCharacterControllerTest, OnlyMovesWithAVerticalPartExamineTheGroundAgain) {
    SuperCharacterController& fighter = Fighter({5, 0.01f, 0});
    fighter.Move({0, -0.01f, 0});
    ASSERT_TRUE(fighter.IsGrounded());
    // Lifts the model behind the controller's back, which makes the stored answer stale. The
    // sideways move leaves it stale; the move down probes again from 2.9 and finds the terrain too
    // far away.
    models.back()->GetTransform().SetLocalPosition({5, 3, 0});
    fighter.Move({0.5f, 0, 0});
    EXPECT_TRUE(fighter.IsGrounded()) << "a horizontal move keeps the last answer";
    fighter.Move({0, -0.1f, 0});
    EXPECT_FALSE(fighter.IsGrounded());
}

TEST_F(SuperCharacterControllerTest, ACeilingCountsWithinOneRadiusAboveTheHead) {
    // The head sphere sits 1.5 above the origin; the ray reaches 0.5 further.
    world.Add(ColliderShape::Box({0, 1.9f + 0.5f, 0}, {2, 1, 1}), LayerMask::NameToLayer("HardBlock"), false);
    world.Add(ColliderShape::Box({10, 2.1f + 0.5f, 0}, {2, 1, 1}), LayerMask::NameToLayer("HardBlock"), false);
    // Half the height of 1 was added to each centre, so the undersides lie at 1.9 and 2.1. The ray
    // ends at 1.5 + 0.5 = 2.0, which meets the first box and misses the second.
    EXPECT_TRUE(Fighter({0, 0, 0}).IsCeiling());
    EXPECT_FALSE(Fighter({10, 0, 0}).IsCeiling());
    EXPECT_FALSE(Fighter({0, 0, 0}, false).IsCeiling()) << "no configuration, no ceiling";
}

TEST_F(SuperCharacterControllerTest, ACorpseWalksThroughGatesAndTheLivingDoNot) {
    SuperCharacterController& living = Fighter({28, 0.0f, 0});
    SuperCharacterController& corpse = Fighter({28, 0.0f, 0}, true, "Corpse");
    EXPECT_TRUE(living.Walkable.Contains(LayerMask::NameToLayer("Gate")));
    EXPECT_FALSE(corpse.Walkable.Contains(LayerMask::NameToLayer("Gate")));
    // Steps of 0.2 are too short for the guard, so the pushback alone holds the living fighter.
    // Six steps bring it to 29.2; the seventh reaches 29.4, where its spheres overlap the gate at
    // 29.75 by 0.15, and it is put back to 29.25. The corpse covers the full 20 * 0.2 = 4 units.
    for (int step = 0; step < 20; ++step) {
        living.Move({0.2f, 0, 0});
        corpse.Move({0.2f, 0, 0});
    }
    EXPECT_NEAR(Where(living).x, 29.25f, 1e-4f) << "held one radius before the gate";
    EXPECT_NEAR(Where(corpse).x, 32.0f, 1e-4f);
    living.UpdateLayer(LayerMask::NameToLayer("Corpse"));
    EXPECT_FALSE(living.Walkable.Contains(LayerMask::NameToLayer("Gate")));
}

TEST_F(SuperCharacterControllerTest, ASphereInsideABoxIsPushedOutThroughTheNearestSide) {
    world.Add(ColliderShape::Box({10, 5, 0}, {2, 2, 1}), LayerMask::NameToLayer("HardBlock"), false);
    // The feet sphere's centre is 0.2 inside the left side: pushed by
    // radius + 0.2 to the left; the other spheres then only touch.
    SuperCharacterController& fighter = Fighter({9.2f, 4, 0});
    // A move of zero still runs the pushback, and nothing else shifts the model. The box spans x 9
    // to 11, so the push is 0.5 + 0.2 = 0.7, from 9.2 to 8.5.
    fighter.Move({0, 0, 0});
    EXPECT_NEAR(Where(fighter).x, 8.5f, 1e-5f);
    EXPECT_FLOAT_EQ(Where(fighter).y, 4.0f);

    // From outside, a sphere overlapping a side is pushed back to touch it.
    SuperCharacterController& outside = Fighter({11.3f, 4, 0});
    outside.Move({0, 0, 0});
    EXPECT_NEAR(Where(outside).x, 11.5f, 1e-5f);
}

// The walkable colliders are kept between moves: a collider made walkable by
// its object's layer alone pushes at the next move, and a fighter's own
// collider on a walkable layer never pushes it.
TEST_F(SuperCharacterControllerTest, EachPushbackFindsTheCollidersWalkableThen) {
    SuperCharacterController& fighter = Fighter({10, 4, 0}, true, "HardBlock");
    fighter.Move({0, 0, 0});
    EXPECT_EQ(Where(fighter), (Vector3{10, 4, 0})) << "its own collider";
    SceneObject& crate = scene.CreateObject("Crate");
    crate.SetLayer(LayerMask::NameToLayer("NormalEntity"));
    crate.GetTransform().SetLocalPosition({11.3f, 5, 0});
    crate.AddComponent<platform::physics::BoxCollider>().SetSize({2, 2, 1});
    fighter.Move({0, 0, 0});
    EXPECT_EQ(Where(fighter), (Vector3{10, 4, 0})) << "a crate on no walkable layer";
    // Only the layer changes; no collider is added, removed or switched. The crate's left side is
    // at 11.3 - 1 = 10.3 and the spheres reach 10.5, so the fighter moves back by 0.2.
    crate.SetLayer(LayerMask::NameToLayer("SoftBlock"));
    fighter.Move({0, 0, 0});
    EXPECT_NEAR(Where(fighter).x, 9.8f, 1e-5f) << "pushed back to touch the crate's side";
    EXPECT_EQ(models.back()->Layer(), LayerMask::NameToLayer("HardBlock"));
}

// The walkable colliders kept from one move to the next are listed again
// after each change of the world's colliders and after a collider is
// ignored: each move pushes against the colliders as they are then.
TEST_F(SuperCharacterControllerTest, TheWalkableCollidersKeptBetweenMovesFollowEveryChange) {
    SuperCharacterController& fighter = Fighter({10, 4, 0});
    SceneObject& model = *models.back();
    // Lets the controller gather its walkable colliders while there is no crate, so the first step
    // already meets a kept list that has gone out of date.
    fighter.Move({0, 0, 0});
    const ColliderShape crate = ColliderShape::Box({11.3f, 5, 0}, {2, 2, 1});
    const int hardBlock = LayerMask::NameToLayer("HardBlock");
    platform::physics::ColliderId first = platform::physics::kNoCollider;
    platform::physics::ColliderId second = platform::physics::kNoCollider;
    struct Step {
        const char* change;
        std::function<void()> make;
        bool pushed;
    };
    // The steps build on each other and must run in this order; the lambdas capture the ids by
    // reference, so later steps see what earlier ones stored. The second crate has the shape and
    // place of the ignored one and still pushes, so ignoring goes by id.
    const std::vector<Step> steps{
        {"a crate is added", [&] { first = world.Add(crate, hardBlock, false); }, true},
        {"the crate is disabled", [&] { world.SetEnabled(first, false); }, false},
        {"the crate is enabled again", [&] { world.SetEnabled(first, true); }, true},
        {"the crate is ignored", [&] { fighter.IgnoreCollider(first); }, false},
        {"a second crate is added", [&] { second = world.Add(crate, hardBlock, false); }, true},
        {"the second crate is removed", [&] { world.Remove(second); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        // Every step starts at 10 again; after a push the fighter would stand at 9.8, already
        // clear of the crate.
        model.GetTransform().SetLocalPosition({10, 4, 0});
        step.make();
        fighter.Move({0, 0, 0});
        EXPECT_NEAR(Where(fighter).x, step.pushed ? 9.8f : 10.0f, 1e-5f);
    }
}

// Inside a collider, the cast over the temporary layer counts the fighter's
// own collider too (hidden there with it); a second fighter's body on a
// walkable layer pushes like a wall. Both keep their layers.
TEST_F(SuperCharacterControllerTest, AFighterInsideAnotherOnAWalkableLayerIsPushedOut) {
    Fighter({10, 4, 0}, true, "HardBlock");
    SuperCharacterController& second = Fighter({10.2f, 4, 0}, true, "HardBlock");
    // The result is the first body's centre at 10, plus 0.5 for that body and 0.5 for the moving
    // fighter's sphere.
    second.Move({0, 0, 0});
    EXPECT_NEAR(Where(second).x, 11.0f, 1e-5f) << "out to touch the first one's body";
    EXPECT_FLOAT_EQ(Where(second).y, 4.0f);
    EXPECT_EQ(models[0]->Layer(), LayerMask::NameToLayer("HardBlock"));
    EXPECT_EQ(models[1]->Layer(), LayerMask::NameToLayer("HardBlock"));
}

TEST_F(SuperCharacterControllerTest, NearALedgeOnlySteadySupportGrounds) {
    // A platform on the ground from x 40 to 44, its top at y 1. Beyond the
    // edge, the contact on the corner counts while it is within half a radius
    // of the centre (flat ground beyond the corner).
    world.Add(ColliderShape::Box({42, 0.5f, 0}, {4, 1, 1}), LayerMask::NameToLayer("HardBlock"), false);
    // The edge is at 44 and half a radius is 0.25. At 44.2 the corner lies 0.2 from the centre and
    // carries the fighter; at 44.3 it lies 0.3 away and does not.
    SuperCharacterController& steady = Fighter({44.2f, 0.96f, 0});
    steady.Move({0, -0.01f, 0});
    ASSERT_TRUE(steady.CurrentGround()->FarGround().has_value());
    EXPECT_TRUE(steady.IsGrounded());
    SuperCharacterController& overhanging = Fighter({44.3f, 0.96f, 0});
    overhanging.Move({0, -0.01f, 0});
    ASSERT_TRUE(overhanging.CurrentGround()->PrimaryGround().has_value());
    // The ground is found and close by, so it is the overhang that is refused and not the gap.
    EXPECT_LT(overhanging.CurrentGround()->Distance(), 0.12f);
    EXPECT_FALSE(overhanging.IsGrounded());
}

TEST_F(SuperCharacterControllerTest, NothingBelowLogsTheEscapeAndStaysAirborne) {
    test_support::LogCapture log;
    SuperCharacterController& fighter = Fighter({80, 3, 0});
    fighter.Move({0, -0.5f, 0});
    EXPECT_FALSE(fighter.IsGrounded());
    EXPECT_TRUE(log.HasError("[SuperCharacterComponent]: No ground was found below the player; player has escaped level"));
}

TEST_F(SuperCharacterControllerTest, MissingFeetOrHeadSpheresAreLogged) {
    test_support::LogCapture log;
    SceneObject& model = scene.CreateObject("Odd");
    auto& config = model.AddComponent<ColliderConfigData>();
    // One sphere, flagged as neither feet nor head. The errors come from the constructor, so the
    // log capture has to exist before the controller.
    config.spheres = {{{0, 1}, false, false}};
    SuperCharacterController controller(model, &config);
    EXPECT_TRUE(log.HasError("[SuperCharacterController] Feet not found on controller"));
    EXPECT_TRUE(log.HasError("[SuperCharacterController] Head not found on controller"));
    EXPECT_NE(scene.FindRoot("DefaultSuperCollisionType"), nullptr);
    EXPECT_FLOAT_EQ(SuperCollisionType::Default(scene).StandAngle, 80.0f);
}

TEST_F(SuperCharacterControllerTest, TheSizeComesFromTheConfiguration) {
    SuperCharacterController& fighter = Fighter({0, 0, 0});
    EXPECT_FLOAT_EQ(fighter.radius(), 0.5f);
    EXPECT_FLOAT_EQ(fighter.height(), 2.0f) << "head to feet 1, plus two radii";
    EXPECT_EQ(fighter.down(), (Vector3{0, -1, 0}));
    EXPECT_FLOAT_EQ(Fighter({0, 0, 0}, false).radius(), 0.0f);
}

TEST_F(SuperCharacterControllerTest, EveryLayerSwappedDuringAMoveIsBackAfterIt) {
    SuperCharacterController& fighter = Fighter({29.1f, 0.2f, 0});
    SceneObject& model = *models.back();
    const int layer = model.Layer();
    // Before any push this ends at x 29.4 and y -0.1, overlapping the gate and the terrain in one
    // move. A layer left swapped would change what later casts can hit.
    fighter.Move({0.3f, -0.3f, 0});
    EXPECT_EQ(model.Layer(), layer);
    EXPECT_EQ(map.Gate().Layer(), LayerMask::NameToLayer("Gate"));
    EXPECT_EQ(map.Ground().Layer(), 0);
}

TEST(SuperCharacterControllerWorld, AModelInASceneWithoutAPhysicsWorldIsRefused) {
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene(registry);
    SceneObject& model = scene.CreateObject("Nowhere");
    EXPECT_THROW(SuperCharacterController(model, nullptr), platform::Error);
}

}  // namespace
}  // namespace battle

namespace battle {
namespace GAME_FILE_LOCAL {

// A recorded run over the test map (runs, jumps, a fall onto a ledge, a push
// against the gate), played in a fresh scene: every position and ground
// answer, as bits.
std::vector<uint32_t> PlayRecordedRun() {
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene(registry);
    PhysicsWorld2D world(scene);
    test_support::TestMapColliders map(scene);
    world.Add(ColliderShape::Box({20, 0.75f, 0}, {3, 1.5f, 1}, 12), LayerMask::NameToLayer("HardBlock"), false);
    SceneObject& model = scene.CreateObject("Runner");
    model.SetLayer(LayerMask::NameToLayer("NormalEntity"));
    model.GetTransform().SetLocalPosition({12, 3, 0});
    SuperCharacterController controller(model, &model.AddComponent<ColliderConfigData>());
    controller.SetTerrainGround(&map);
    std::vector<uint32_t> bits;
    float vertical = 0.0f;
    for (int step = 0; step < 600; ++step) {
        // The first half asks for 300 * 0.09 = 27 units from x 12, far past the gate, which holds
        // the runner back; the second half walks the other way.
        const float run = step < 300 ? 0.09f : -0.05f;
        // Jumps every 90 steps, grounded or not. The speed is positive here, so the next line
        // takes off 0.012 at once and the first upward move is 0.238.
        if (step % 90 == 0) vertical = 0.25f;
        // On the ground the fall speed is held at -0.01 and not at 0, because a move without a
        // vertical part would not probe again and would keep the last ground answer.
        vertical = controller.IsGrounded() && vertical < 0.0f ? -0.01f : vertical - 0.012f;
        controller.Move({run, vertical, 0});
        const Vector3 at = controller.ModelTransform().Position();
        bits.push_back(std::bit_cast<uint32_t>(at.x));
        bits.push_back(std::bit_cast<uint32_t>(at.y));
        bits.push_back(controller.IsGrounded() ? 1u : 0u);
    }
    return bits;
}

TEST(SuperCharacterControllerReplay, TheSameRunGivesBitIdenticalPositions) {
    const std::vector<uint32_t> first = PlayRecordedRun();
    EXPECT_EQ(first, PlayRecordedRun());
    // Two runs that never land would be equal as well, so this makes sure ground handling was part
    // of the comparison. The value 1 is the ground flag; as position bits it would be a denormal
    // of about 1.4e-45.
    EXPECT_NE(std::count(first.begin(), first.end(), 1u), 0) << "the run touches ground";
}

}  // namespace
}  // namespace battle
