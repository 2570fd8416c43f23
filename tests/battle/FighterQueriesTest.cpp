/*
 * Places fighters in a real entity world and scene, then asks the battle helpers about facing,
 * distance, hit boxes and the map's edge. The fixture puts the world on the board, which lets a
 * helper be asked by entity id as well as by pointer. Position and facing come from each fighter's
 * mediator component, so an entity without one serves as a failing input. The tables of cases feed
 * the parameterised suites, and each case's name becomes part of its test's name.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/camera/CameraComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/BlackBoard.h"
#include "core/ecs/Bag.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::engine::Vector2;

class FighterQueries : public ::testing::Test {
protected:
    // The constructor body runs after all members are built, so the address of world is valid here
    // although world is declared last.
    FighterQueries() { board.SetEntry<core::EntityWorld*>(DungeonBlackBoardName::ENTITY_WORLD, &world); }

    // The entity comes first because its id makes the scene object's name distinct. Callers hold
    // the returned reference while they create more fighters, so they rely on entities staying in
    // place as the world grows.
    core::Entity& Fighter(float x, float y, Direction facing) {
        core::Entity& entity = world.CreateEntity();
        auto& model = scene.CreateObject("Fighter" + std::to_string(entity.Id()));
        // The facing is set on what AddComponent returns, not on the temporary passed in.
        entity.AddComponent(CharacterMediatorComponent({x, y, 0.0f}, model, "Default")).SetDirection(facing);
        return entity;
    }

    // The order of these members matters: the scene is built from the registry and the physics
    // world from the scene, and they are destroyed in reverse.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::physics::PhysicsWorld2D physics{scene};
    core::BlackBoard board;
    core::EntityWorld world;
};

// targetX is read against a source at x 5, so 7 lies to its right and 3 to its left.
struct FrontCase {
    const char* name;
    Direction facing;
    float targetX;
    bool inFront;
};

// Uses WithParamInterface because FighterQueries already derives from Test; TestWithParam would
// bring in a second Test base.
class TargetInFront : public FighterQueries, public ::testing::WithParamInterface<FrontCase> {};

TEST_P(TargetInFront, DependsOnTheSideTheSourceFaces) {
    core::Entity& source = Fighter(5.0f, 0.0f, GetParam().facing);
    core::Entity& target = Fighter(GetParam().targetX, 0.0f, Direction::Left);
    EXPECT_EQ(BattleUtils::IsTargetInFrontOf(&source, &target), GetParam().inFront);
}

// An equal x counts as in front for either facing. The last argument turns each case's name into a
// test suffix, so names must be unique and hold only characters googletest accepts there.
INSTANTIATE_TEST_SUITE_P(Cases, TargetInFront,
                         ::testing::Values(FrontCase{"RightAhead", Direction::Right, 7.0f, true},
                                           FrontCase{"RightBehind", Direction::Right, 3.0f, false},
                                           FrontCase{"LeftAhead", Direction::Left, 3.0f, true},
                                           FrontCase{"LeftBehind", Direction::Left, 7.0f, false},
                                           FrontCase{"SameXFacingRight", Direction::Right, 5.0f, true},
                                           FrontCase{"SameXFacingLeft", Direction::Left, 5.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FighterQueries, AMissingFighterOrMediatorFailsEveryTest) {
    core::Entity& fighter = Fighter(0.0f, 0.0f, Direction::Right);
    // An entity in the world but without a mediator, so it has neither position nor facing to ask
    // for.
    core::Entity& bare = world.CreateEntity();
    EXPECT_FALSE(BattleUtils::IsTargetInFrontOf(&fighter, nullptr));
    EXPECT_FALSE(BattleUtils::IsTargetInFrontOf(&fighter, &bare));
    EXPECT_FALSE(BattleUtils::IsInRange(&fighter, nullptr, 100.0f));
    EXPECT_FALSE(BattleUtils::IsInRangeX(nullptr, &fighter, 100.0f));
    EXPECT_FALSE(BattleUtils::IsTargetInRange(fighter, nullptr, {}, {10.0f, 10.0f}, false));
    // Relies on 999 being an id this world has not given out; the lookup then finds no target and
    // the answer is false.
    EXPECT_FALSE(BattleUtils::IsInRange(board, fighter.Id(), 999, 100.0f));
}

// The result is 1 for right and -1 for left. With no target, or one at the same x, the fighter's
// own facing decides, here left and so -1. The target at (5, 3) shows that a difference in y alone
// does not count as a side.
TEST_F(FighterQueries, TheDirectionToATargetKeepsTheOwnFacingWhenLevel) {
    core::Entity& self = Fighter(5.0f, 0.0f, Direction::Left);
    EXPECT_EQ(BattleUtils::GetDirectionToTarget(self, nullptr), -1);
    EXPECT_EQ(BattleUtils::GetDirectionToTarget(self, &Fighter(9.0f, 0.0f, Direction::Right)), 1);
    EXPECT_EQ(BattleUtils::GetDirectionToTarget(self, &Fighter(1.0f, 3.0f, Direction::Right)), -1);
    EXPECT_EQ(BattleUtils::GetDirectionToTarget(self, &Fighter(5.0f, 3.0f, Direction::Right)), -1);
}

// Limits are squared. From (0, 0) to (3, 4) the full distance gives 9 + 16 = 25, while the X
// variant ignores y and gives 9.
TEST_F(FighterQueries, RangesIncludeTheirBounds) {
    core::Entity& a = Fighter(0.0f, 0.0f, Direction::Right);
    core::Entity& b = Fighter(3.0f, 4.0f, Direction::Right);
    EXPECT_TRUE(BattleUtils::IsInRange(&a, &b, 25.0f));
    EXPECT_FALSE(BattleUtils::IsInRange(&a, &b, 24.0f));
    EXPECT_TRUE(BattleUtils::IsInRange(board, a.Id(), b.Id(), 25.0f));
    EXPECT_TRUE(BattleUtils::IsInRangeX(&a, &b, 9.0f));
    EXPECT_FALSE(BattleUtils::IsInRangeX(&a, &b, 8.9f));
    EXPECT_TRUE(BattleUtils::IsInRangeX(board, a.Id(), b.Id(), 9.0f));
}

// List order decides, not closeness. With a limit of 9, far (400) is skipped and near (4) is
// returned before nearer (1) is considered. With 0.5 even nearer is too far, so the result is
// null.
TEST_F(FighterQueries, TheTargetIsTheFirstOfTheFightersInRange) {
    core::Entity& self = Fighter(0.0f, 0.0f, Direction::Right);
    core::Entity& far = Fighter(20.0f, 0.0f, Direction::Left);
    core::Entity& near = Fighter(2.0f, 0.0f, Direction::Left);
    core::Entity& nearer = Fighter(1.0f, 0.0f, Direction::Left);
    const std::vector<core::Entity*> fighters = {&far, &near, &nearer};
    EXPECT_EQ(BattleUtils::GetTarget(self, fighters, 9.0f), &near);
    EXPECT_EQ(BattleUtils::GetTarget(self, fighters, 0.5f), nullptr);
}

// checkFront asks for a target ahead of the fighter; with it off, one in the box mirrored behind
// the fighter counts too.
struct HitBoxCase {
    const char* name;
    Direction facing;
    float targetX;
    float targetY;
    bool checkFront;
    bool inside;
};

class HitBox : public FighterQueries, public ::testing::WithParamInterface<HitBoxCase> {};

// A box 2 wide and 2 high, 2 ahead of a fighter at (10, 0).
TEST_P(HitBox, HoldsTheTargetByFacing) {
    core::Entity& self = Fighter(10.0f, 0.0f, GetParam().facing);
    core::Entity& target = Fighter(GetParam().targetX, GetParam().targetY, Direction::Left);
    EXPECT_EQ(BattleUtils::IsTargetInRange(self, &target, Vector2{2.0f, 0.0f}, Vector2{2.0f, 2.0f}, GetParam().checkFront),
              GetParam().inside);
}

// Facing right, the box centres on x 10 + 2 = 12 and spans x 11 to 13 and y -1 to 1, edges
// included: (13, 1) is in, 13.1 and a y of 1.1 are out. Facing left it centres on x 8 and spans 7
// to 9. A target at 8 behind a fighter facing right is therefore refused with the front check and
// accepted without it.
INSTANTIATE_TEST_SUITE_P(Cases, HitBox,
                         ::testing::Values(HitBoxCase{"AheadInside", Direction::Right, 12.0f, 0.5f, true, true},
                                           HitBoxCase{"OnTheFarEdge", Direction::Right, 13.0f, 1.0f, true, true},
                                           HitBoxCase{"PastTheEdge", Direction::Right, 13.1f, 0.0f, true, false},
                                           HitBoxCase{"TooHigh", Direction::Right, 12.0f, 1.1f, true, false},
                                           HitBoxCase{"BehindWithFrontCheck", Direction::Right, 8.0f, 0.0f, true, false},
                                           HitBoxCase{"BehindInTheMirroredBox", Direction::Right, 8.0f, 0.0f, false, true},
                                           HitBoxCase{"FacingLeftAhead", Direction::Left, 8.0f, 0.0f, true, true},
                                           HitBoxCase{"FacingLeftBehind", Direction::Left, 12.0f, 0.0f, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The front check here is stricter than IsTargetInFrontOf, which accepts a target at the same x.
// With no offset the box spans x 9 to 11 and holds the target at 10, so only the front check can
// refuse it.
TEST_F(FighterQueries, TheStrictFrontExcludesTheFightersOwnX) {
    core::Entity& self = Fighter(10.0f, 0.0f, Direction::Right);
    core::Entity& level = Fighter(10.0f, 0.0f, Direction::Left);
    // A box round the fighter itself holds the target, but not strictly ahead.
    EXPECT_FALSE(BattleUtils::IsTargetInRange(self, &level, {0.0f, 0.0f}, {2.0f, 2.0f}, true));
    EXPECT_TRUE(BattleUtils::IsTargetInRange(self, &level, {0.0f, 0.0f}, {2.0f, 2.0f}, false));
}

struct BoundaryCase {
    const char* name;
    Direction facing;
    float x;
    bool atBoundary;
};

// Each case gets a camera entity of its own, and the fighter's x is measured against that camera's
// bounds.
class MapBoundary : public FighterQueries, public ::testing::WithParamInterface<BoundaryCase> {};

// The camera's default bounds: left -2, right 32.
TEST_P(MapBoundary, IsWithinTwoUnitsOfTheBoundAhead) {
    core::Entity& camera = world.CreateEntity();
    camera.AddComponent(CameraComponent(board));
    core::Entity& fighter = Fighter(GetParam().x, 0.0f, GetParam().facing);
    EXPECT_EQ(BattleUtils::IsTheFrontOfIsMapBoundary(&fighter, &camera), GetParam().atBoundary);
    // Without a camera there are no bounds to compare with, so the answer is false even in the
    // cases that are at the boundary.
    EXPECT_FALSE(BattleUtils::IsTheFrontOfIsMapBoundary(&fighter, nullptr));
}

// Facing right, the margin starts at 32 - 2 = 30; facing left, at -2 + 2 = 0. Both margins include
// their start. At x 31 a fighter facing left is one unit from the right bound, but the bound ahead
// is 33 units away, so the result is false.
INSTANTIATE_TEST_SUITE_P(Cases, MapBoundary,
                         ::testing::Values(BoundaryCase{"RightAtTheMargin", Direction::Right, 30.0f, true},
                                           BoundaryCase{"RightShortOfIt", Direction::Right, 29.9f, false},
                                           BoundaryCase{"LeftAtTheMargin", Direction::Left, 0.0f, true},
                                           BoundaryCase{"LeftShortOfIt", Direction::Left, 0.1f, false},
                                           BoundaryCase{"FacingAwayFromTheNearBound", Direction::Left, 31.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace battle
