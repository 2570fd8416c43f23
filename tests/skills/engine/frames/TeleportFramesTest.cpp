/*
 * Casts a skill with a teleport frame, advances it in updates of 0.125 s and checks where the
 * caster is afterwards. Params sets the moments the frame goes through: tracking the destination,
 * showing a warning, leaving and, if an appear time is given, landing later. CastTeleport builds
 * the skill, adds the frame and casts, in that order, and a test that needs a target adds the
 * enemy before it. Random destinations are checked against a second generator with the same seed,
 * or against a range together with the number of draws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/events/EventFrame.h"
#include "support/core/Thrown.h"
#include "support/skills/FrameTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FrameTestWorld;
using testing::RecordingFighter;

// Map from -10 to 10 on the ground at 0; the caster stands at (0, 1).
class TeleportFramesTest : public ::testing::Test {
protected:
    // By default the caster teleports onto its own position, without a target, a warning or time
    // out of sight. Tests change just the fields they are about.
    struct Params {
        TeleportMode mode = TeleportMode::RelativePosition;
        TeleportSide side = TeleportSide::Random;
        // Skill time of the warning. The default of 10 lies beyond the default skill length of 5
        // s.
        float notificationFrame = 10.0f;
        std::shared_ptr<const ObjectTemplate> notificationTemplate;
        Vector2 relativePosition{};
        // Skill time at which the destination is fixed; what moves after it no longer counts.
        float frameToTrack = 0.0f;
        float padding = 0.0f;
        bool ignoreTargetY = false;
        float minDistance = 0.0f;
        float maxDistance = 0.0f;
        float offsetY = 0.0f;
        bool lookAtTarget = false;
        // Skill time of the landing, not a length of stay: leaving at 0.5 with 1.0 here means half
        // a second out of sight. A value not later than the frame's own time gives an immediate
        // teleport.
        float appearAtFrame = 0.0f;
    };

    static std::unique_ptr<EventFrame> TeleportFrame(float frame, const Params& p) {
        return EventFrame::OfTeleport(frame, p.mode, p.side, p.notificationFrame, p.notificationTemplate,
                                      p.relativePosition, p.frameToTrack, p.padding, p.ignoreTargetY, p.minDistance,
                                      p.maxDistance, p.offsetY, p.lookAtTarget, p.appearAtFrame);
    }
    // The frame is added before the cast because one added later has no effect. The skill is
    // returned for tests that shift its elapsed time.
    std::shared_ptr<testing::TestSkill> CastTeleport(float frame, const Params& p, float skillDuration = 5.0f) {
        auto skill = world.MakeSkill(skillDuration);
        skill->AddEventFrame(TeleportFrame(frame, p));
        world.Cast(*caster, skill);
        return skill;
    }

    // Declared before caster, whose initializer needs it.
    FrameTestWorld world;
    std::shared_ptr<RecordingFighter> caster = world.AddFighter(1, "heroes", {0, 1, 0});
};

struct LandingCase {
    const char* name;
    TeleportMode mode;
    Vector2 relativePosition;
    Direction facing;
    bool withEnemy;
    bool ignoreTargetY;
    float padding;
    Vector3 landing;
};

class TeleportLandingTest : public TeleportFramesTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(TeleportLandingTest, LandsOnTheDestinationOfItsMode) {
    const LandingCase& c = GetParam();
    caster->Face(c.facing);
    // The enemy has to be in the world before the destination is tracked, which happens in the
    // first update.
    if (c.withEnemy) world.AddFighter(2, "monsters", {5, 2, 0});
    Params p;
    p.mode = c.mode;
    p.relativePosition = c.relativePosition;
    p.ignoreTargetY = c.ignoreTargetY;
    p.padding = c.padding;
    CastTeleport(0.25f, p);

    // Two updates of 0.125 s reach exactly 0.25, the time of the frame; both values are exact in
    // binary, so no rounding can delay it.
    FrameTestWorld::Step(*caster, 0.125f, 2);

    EXPECT_EQ(caster->Position(), c.landing);
}

// From (0, 1) the offset (3, 1) gives (3, 2) facing right and (-3, 2) facing left. Ignoring the
// target's height keeps the caster's 1. The map-centre mode takes x from the centre but also
// counts height from the caster, hence y = 1 + 1 = 2, and it stops x = 30 at 10 - 1 = 9.
INSTANTIATE_TEST_SUITE_P(
    Modes, TeleportLandingTest,
    ::testing::Values(
        LandingCase{"RelativeFacingRight", TeleportMode::RelativePosition, {3, 1}, Direction::Right, false, false, 0,
                    {3, 2, 0}},
        LandingCase{"RelativeFacingLeft", TeleportMode::RelativePosition, {3, 1}, Direction::Left, false, false, 0,
                    {-3, 2, 0}},
        LandingCase{"OnTheTarget", TeleportMode::TargetPosition, {}, Direction::Right, true, false, 0, {5, 2, 0}},
        LandingCase{"OnTheTargetAtSpawnHeight", TeleportMode::TargetPosition, {}, Direction::Right, true, true, 0,
                    {5, 1, 0}},
        LandingCase{"NoTargetStaysPut", TeleportMode::TargetPosition, {}, Direction::Right, false, false, 0,
                    {0, 1, 0}},
        LandingCase{"CentreOfMapPlusOffset", TeleportMode::CenterMapRelativePosition, {3, 1}, Direction::Right, false,
                    false, 1, {3, 2, 0}},
        LandingCase{"CentreOffsetBeyondTheBoundStopsThere", TeleportMode::CenterMapRelativePosition, {30, 0},
                    Direction::Right, false, false, 1, {9, 1, 0}}),
    [](const auto& info) { return info.param.name; });

TEST_F(TeleportFramesTest, TargetlessTeleportLandsWhereTheCasterStoodWhenTracked) {
    Params p;
    p.mode = TeleportMode::TargetPosition;
    p.frameToTrack = 0.0f;
    CastTeleport(0.5f, p);
    FrameTestWorld::Step(*caster, 0.125f);

    // Moved after the tracking update and before the teleport at 0.5 s. Landing at (0, 1) shows
    // that the stored position is used, not the current one.
    caster->Place({4, 1, 0});
    FrameTestWorld::Step(*caster, 0.125f, 3);

    EXPECT_EQ(caster->Position(), (Vector3{0, 1, 0}));
}

TEST_F(TeleportFramesTest, RandomModesDrawFromTheBattleGenerator) {
    // Shared by both halves of the test, so the draws must come in the same order as in the world:
    // one for the place on the map, then one for the corner.
    testing::SeededBattleRandom expected(0);
    Params onMap;
    onMap.mode = TeleportMode::RandomOnMap;
    onMap.padding = 1.0f;
    CastTeleport(0.25f, onMap);
    FrameTestWorld::Step(*caster, 0.125f, 2);
    // Padding 1 shrinks the range to -9..9, and the height is the ground's 0, not the caster's 1.
    EXPECT_EQ(caster->Position(), (Vector3{expected.RandomRange(-9.0f, 9.0f), 0.0f, 0.0f}));

    Params corner;
    corner.mode = TeleportMode::RandomCornerOfMap;
    corner.padding = 1.0f;
    CastTeleport(0.25f, corner);
    FrameTestWorld::Step(*caster, 0.125f, 2);
    // Index 0 stands for the left corner, 1 for the right.
    const float x = expected.RandomRangeInteger(0, 2) == 0 ? -9.0f : 9.0f;
    EXPECT_EQ(caster->Position(), (Vector3{x, 0.0f, 0.0f}));
    EXPECT_EQ(world.environment.Draws().Draws(), 2);
}

struct SideCase {
    const char* name;
    TeleportSide side;
    float targetX;
    Direction targetFacing;
    // Bounds, both inclusive, for the landing x: the side is fixed by the rule, the distance is
    // drawn.
    float lowest;
    float highest;
};

class TeleportSideTest : public TeleportFramesTest, public ::testing::WithParamInterface<SideCase> {};

// Around a target, between 2 and 5 units from it.
TEST_P(TeleportSideTest, LandsOnTheSideTheRuleGives) {
    const SideCase& c = GetParam();
    auto target = world.AddFighter(2, "monsters", {c.targetX, 0, 0});
    target->Face(c.targetFacing);
    Params p;
    p.mode = TeleportMode::RandomAroundTargetPosition;
    p.side = c.side;
    p.minDistance = 2.0f;
    p.maxDistance = 5.0f;
    p.offsetY = 0.5f;
    CastTeleport(0.25f, p);

    FrameTestWorld::Step(*caster, 0.125f, 2);

    EXPECT_GE(caster->Position().x, c.lowest);
    EXPECT_LE(caster->Position().x, c.highest);
    EXPECT_EQ(caster->Position().y, 0.5f);
    // The side costs a draw even where the rule already decides it, as for Front. Dropping that
    // draw would shift the results of whatever draws next from the same generator.
    EXPECT_EQ(world.environment.Draws().Draws(), 2) << "one draw for the side, one for the place";
}

// For a target at 3, its left side spans 3 - 5 = -2 to 3 - 2 = 1 and its right side 5 to 8. Switch
// picks the side away from the caster at 0. At -9 the left side would start at -11, off the map,
// so the right is used. At 7 either side may come up: 2 to 5, or 9 to 12 cut to 10, hence the wide
// range.
INSTANTIATE_TEST_SUITE_P(
    Sides, TeleportSideTest,
    ::testing::Values(SideCase{"FrontOfATargetFacingLeft", TeleportSide::Front, 3, Direction::Left, -2, 1},
                      SideCase{"FrontOfATargetFacingRight", TeleportSide::Front, 3, Direction::Right, 5, 8},
                      SideCase{"BehindATargetFacingLeft", TeleportSide::Behind, 3, Direction::Left, 5, 8},
                      SideCase{"BehindATargetFacingRight", TeleportSide::Behind, 3, Direction::Right, -2, 1},
                      SideCase{"SwitchPassesATargetOnTheRight", TeleportSide::Switch, 3, Direction::Left, 5, 8},
                      SideCase{"SwitchPassesATargetOnTheLeft", TeleportSide::Switch, -3, Direction::Left, -8, -5},
                      SideCase{"RandomWithNoRoomOnTheLeft", TeleportSide::Random, -9, Direction::Left, -7, -4},
                      SideCase{"RandomClampedToTheRightBound", TeleportSide::Random, 7, Direction::Left, 2, 10}),
    [](const auto& info) { return info.param.name; });

struct DelayCase {
    const char* name;
    float fireTime;
    float appearAtFrame;
    int vanishUpdate;  // 0: never vanishes
    // Updates are counted from 1, so update n ends at n * 0.125 s.
    int landUpdate;
};

class TeleportDelayTest : public TeleportFramesTest, public ::testing::WithParamInterface<DelayCase> {};

// In 0.125 s updates, to the destination (3, 1) from the caster.
TEST_P(TeleportDelayTest, VanishesAtTheFrameAndLandsAtTheAppearTime) {
    const DelayCase& c = GetParam();
    Params p;
    p.relativePosition = {3, 0};
    p.appearAtFrame = c.appearAtFrame;
    CastTeleport(c.fireTime, p);

    int vanished = 0;
    int landed = 0;
    // Twelve updates reach 1.5 s, past the latest appear time of 1.0.
    for (int update = 1; update <= 12; ++update) {
        FrameTestWorld::Step(*caster, 0.125f);
        // While away the caster is held far above the map, so a height over 50 tells it from any
        // landing place. The check for 0 keeps the first such update.
        if (caster->Position().y > 50.0f && vanished == 0) vanished = update;
        if (caster->Position() == Vector3{3, 1, 0} && landed == 0) landed = update;
    }

    EXPECT_EQ(vanished, c.vanishUpdate);
    EXPECT_EQ(landed, c.landUpdate);
}

// Leaving at 0.5 s is update 4, landing at 1.0 s is update 8. In the other three cases the appear
// time is not later than 0.5, so the caster lands in update 4 and is never seen aloft.
INSTANTIATE_TEST_SUITE_P(Delays, TeleportDelayTest,
                         ::testing::Values(DelayCase{"Delayed", 0.5f, 1.0f, 4, 8},
                                           DelayCase{"NoAppearTime", 0.5f, 0.0f, 0, 4},
                                           DelayCase{"AppearTimeNotAfterTheFrame", 0.5f, 0.25f, 0, 4},
                                           DelayCase{"AppearInTheSameUpdateAsTheFrame", 0.5f, 0.5f, 0, 4}),
                         [](const auto& info) { return info.param.name; });

// A caster lifted out of sight lands however its skill ends.
struct AloftCase {
    const char* name;
    float skillDuration;
    bool interrupt;
};

class TeleportAloftTest : public TeleportFramesTest, public ::testing::WithParamInterface<AloftCase> {};

TEST_P(TeleportAloftTest, LandsWhenTheSkillEndsBeforeTheAppearTime) {
    const AloftCase& c = GetParam();
    Params p;
    p.relativePosition = {3, 0};
    p.appearAtFrame = 2.0f;
    CastTeleport(0.25f, p, c.skillDuration);
    FrameTestWorld::Step(*caster, 0.125f, 3);
    // At 0.375 s the caster has left and the appear time of 2 s is far off; without this check the
    // test could pass on a plain teleport.
    ASSERT_GT(caster->Position().y, 50.0f);

    if (c.interrupt) {
        caster->InterruptSkill("cast");
    } else {
        // Three more updates bring the skill to 0.75 s, its full length. The interrupted branch
        // takes no step, so there the landing must happen within the interruption itself.
        FrameTestWorld::Step(*caster, 0.125f, 3);
    }

    EXPECT_EQ(caster->Position(), (Vector3{3, 1, 0}));
}

INSTANTIATE_TEST_SUITE_P(Ends, TeleportAloftTest,
                         ::testing::Values(AloftCase{"Interrupted", 5.0f, true}, AloftCase{"Finished", 0.75f, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TeleportFramesTest, WarningShowsAtTheDestinationTrackedSoFar) {
    world.AddFighter(2, "monsters", {5, 2, 0});
    Params tracked;
    tracked.mode = TeleportMode::TargetPosition;
    tracked.notificationTemplate = std::make_shared<ObjectTemplate>();
    tracked.frameToTrack = 0.0f;
    tracked.notificationFrame = 0.25f;
    CastTeleport(1.0f, tracked);
    // At 0.25 s the warning is due but the teleport at 1 s is not, so the caster still stands at
    // (0, 1) for the second cast.
    FrameTestWorld::Step(*caster, 0.125f, 2);
    ASSERT_NE(world.scene.FindRoot("vfx 1"), nullptr);
    EXPECT_EQ(world.scene.FindRoot("vfx 1")->GetTransform().Position(), (Vector3{5, 2, 0}));

    Params early = tracked;
    // Now the warning comes before the tracking: at 0.125 s no destination is known, and the
    // warning appears at the world origin, neither at the target nor at the caster.
    early.frameToTrack = 0.5f;
    early.notificationFrame = 0.0f;
    CastTeleport(1.0f, early);
    FrameTestWorld::Step(*caster, 0.125f);
    ASSERT_NE(world.scene.FindRoot("vfx 2"), nullptr);
    EXPECT_EQ(world.scene.FindRoot("vfx 2")->GetTransform().Position(), (Vector3{0, 0, 0}));
}

TEST_F(TeleportFramesTest, LookAtTargetTurnsTheCasterToTheTarget) {
    world.AddFighter(2, "monsters", {5, 1, 0});
    caster->Face(Direction::Left);
    Params p;
    p.relativePosition = {3, 0};
    p.lookAtTarget = true;
    CastTeleport(0.25f, p);
    // Drops what was logged up to and including the cast, leaving just the turn made by the frame.
    world.log->Clear();

    FrameTestWorld::Step(*caster, 0.125f, 2);

    EXPECT_EQ(caster->FacingDirection(), 1.0f);
    EXPECT_EQ(world.log->Starting("fighter 1 Move"), std::vector<std::string>{"fighter 1 MoveRight"});
    EXPECT_EQ(caster->Position(), (Vector3{-3, 1, 0})) << "the offset follows the facing before the turn";
}

TEST_F(TeleportFramesTest, TeleportFrameAddedAfterTheCastDoesNothing) {
    auto skill = world.MakeSkill(5.0f);
    world.Cast(*caster, skill);
    Params p;
    p.relativePosition = {3, 0};
    // Same frame as a working teleport, but added once the skill is running. Four updates pass its
    // time of 0.25 s and the caster must not move.
    skill->AddEventFrame(TeleportFrame(0.25f, p));

    FrameTestWorld::Step(*caster, 0.125f, 4);

    EXPECT_EQ(caster->Position(), (Vector3{0, 1, 0}));
}

TEST_F(TeleportFramesTest, RefusesWhatItCannotDo) {
    Params p;
    auto early = CastTeleport(0.5f, p);
    // Skips past the frame's time of 0.5 before a single update has run, so the teleport falls due
    // in the very first one.
    early->AdjustElapsedTo(1.0f);
    EXPECT_EQ(test_support::ThrownBy([&] { FrameTestWorld::Step(*caster, 0.125f); }),
              (test_support::Thrown{"InvalidOperationError", "Teleport too soon"}));

    Params unknown;
    // A value outside the handled modes. The error comes in the first update, when the destination
    // is tracked, long before the teleport at 0.5 s.
    unknown.mode = static_cast<TeleportMode>(9);
    CastTeleport(0.5f, unknown);
    EXPECT_EQ(test_support::ThrownBy([&] { FrameTestWorld::Step(*caster, 0.125f); }),
              (test_support::Thrown{"ArgumentError", "Cannot calculate track position with mode: 9"}));
}

}  // namespace
}  // namespace skills
