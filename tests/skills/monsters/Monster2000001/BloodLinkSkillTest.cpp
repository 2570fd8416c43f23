/*
 * Casts the blood-link skill in a simulated boss battle and checks how it splits a damage frame
 * into shots, picks a launch angle, steers the chasing shots and clears the bonds left by its
 * hits. LinkBattle supplies the cast: Launch hands one damage frame and a JSON string of extras to
 * the skill, and Step then advances time so that shots appear in the skill's projectile list.
 * Tests of the flight reach the chaser by casting a shot's trajectory, or build one directly from
 * ChaserSettings. Hits are reported by calling OnProjectileHitTargets by hand, so a shot must
 * exist before that call.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <any>
#include <numbers>
#include <string>
#include <vector>

#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/monsters/Monster2000001/Monster2000001Skill8.h"
#include "skills/engine/modifiers/HoldingModifiers.h"
#include "skills/engine/modifiers/ModifierRecords.h"
#include "skills/engine/modifiers/ModifierTestWorld.h"
#include "support/core/LogCapture.h"
#include "support/skills/Boss2000001Battle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using Link = Monster2000001::Monster2000001Skill8;
using Chaser = Link::BloodLinkChaser;
using testing::Boss2000001Battle;

// Measures counter-clockwise from the positive x axis, with y up, in the range -180 to 180. A
// direction up and to the left therefore reads between 90 and 180, which is how the mirrored
// launches are told apart.
float DegreesOf(Vector3 v) { return std::atan2(v.y, v.x) * 180.0f / std::numbers::pi_v<float>; }

// A boss battle whose cast holds a single damage frame, so the shots a test sees come from that
// one frame and the extras alone.
class LinkBattle : public Boss2000001Battle {
public:
    // One damage frame at `at` seconds whose shots start at spawn (not
    // mirrored by the boss's facing).
    Link& Launch(const std::string& extras, float at = 0.0f, Vector2 spawn = {-1.0f, 0.5f}) {
        // The frames are uniquely owned and are moved into the cast, so nothing here may use them
        // after the return.
        std::vector<std::unique_ptr<EventFrame>> frames;
        frames.push_back(EventFrame::OfDamageWithRangerProjectile(at, Fields(ProjectileType::Ranger, 1, spawn), Shot()));
        return CastBoss<Link>(extras, std::move(frames));
    }
};

// Starts the flight at 10 toward +x whatever facing is passed, so in these tests a target above is
// counter-clockwise of the flight. With maxForce 4 and mass 2, one update can change the velocity
// by at most 4 / 2 = 2.
Chaser::Settings ChaserSettings(Link::ChaseMode mode, Direction turn, Direction facing) {
    Chaser::Settings settings;
    settings.maxSpeed = 10.0f;
    settings.maxForce = 4.0f;
    settings.mass = 2.0f;
    settings.angleThreshold = 30.0f;
    settings.turnDirection = turn;
    settings.facingDirection = facing;
    settings.initialVelocity = {10.0f, 0.0f, 0.0f};
    settings.chaseMode = mode;
    return settings;
}

TEST(Monster2000001Skill8Test, ADamageFrameBecomesProjectileCountShotsSpacedByTheLaunchInterval) {
    LinkBattle battle;
    // Six frames come to 0.2 s here, that is 30 frames to the second, so the shots fall at 0.5,
    // 0.5 + 0.2 and 0.5 + 0.4.
    battle.Launch(R"({"projectileCount": 3, "launchingIntervalInFrames": 6})", 0.5f);
    std::vector<float> times;
    // Read before the first Step, while the three frames are still pending. Frame() is compared as
    // a time in seconds.
    for (const auto& frame : battle.skill->PendingEventFrames()) times.push_back(frame->Frame());
    ASSERT_EQ(times.size(), 3u);
    EXPECT_FLOAT_EQ(times[0], 0.5f);
    EXPECT_FLOAT_EQ(times[1], 0.7f);
    EXPECT_FLOAT_EQ(times[2], 0.9f);
}

// GetConeRoom answers two widths: d is the room for a high launch and e the room for a low one. In
// the first row the target is 20 below the upper edge, and half of minAngle is kept free on both
// sides of it: d = 20 - 5 = 15 and e = 60 - 20 - 5 = 35. A side without room comes back negative,
// which the rows past the cone and above its edge rely on.
TEST(Monster2000001Skill8Test, TheConeLeavesRoomAboveAndBelowTheTarget) {
    struct Case {
        const char* name;
        float angle;
        bool above;
        float d;
        float e;
    };
    // openAngle 60, minAngle 10.
    const std::vector<Case> cases = {
        {"20 below the upper edge: d 15, e 35, high chance 15 / 50", 20.0f, false, 15.0f, 35.0f},
        {"past the cone's width: only the high launch", 80.0f, false, 60.0f, -10.0f},
        {"above the upper edge: only the low launch", 20.0f, true, -20.0f, 60.0f},
        {"just above: the low room is the width less half the gap", 2.0f, true, -2.0f, 57.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Link::ConeRoom room = Link::GetConeRoom(c.angle, c.above, 60.0f, 10.0f);
        EXPECT_FLOAT_EQ(room.d, c.d);
        EXPECT_FLOAT_EQ(room.e, c.e);
    }
    const Link::ConeRoom room = Link::GetConeRoom(20.0f, false, 60.0f, 10.0f);
    // The high launch's share of the room is its chance: 15 / (35 + 15) = 0.3.
    EXPECT_FLOAT_EQ(room.d / (room.e + room.d), 0.3f);
}

TEST(Monster2000001Skill8Test, AHighLaunchLeavesFromTheUpperPartOfTheConeAndALowOneFromTheLower) {
    // initAngle 45, openAngle 60, minAngle 10 on the right: the cone spans 15
    // to 75 degrees; the target's body lies at 45 from the shot, so d = 25,
    // e = 25: high launches in [50, 75], low ones in [15, 40].
    int high = 0;
    for (int run = 0; run < 12; ++run) {
        LinkBattle battle;
        // Discards as many draws as the run's number, so that the otherwise identical battles
        // enter the random sequence at different places and can choose different launches.
        for (int skip = 0; skip < run; ++skip) battle.environment.Draws().RandomRange(0.0f, 1.0f);
        // Seen from the shot at (3, 0.5) this is 5 across and 4.5 up, so the 45 degrees hold with
        // the aim 0.5 above the enemy's position. Moving either point changes d, e and the ranges
        // checked below.
        core::Entity& enemy = battle.Monster({8.0f, 5.0f, 0.0f});
        Link& link = battle.Launch(R"({"projectileCount": 1, "initAngle": 45, "openAngle": 60, "minAngle": 10})");
        // Filled in by GetAngle, which reports through it which part of the cone the angle was
        // drawn from.
        bool isHigh = false;
        const float angle = link.GetAngle(&battle.fighters.CharacterOf(enemy), {3.0f, 0.5f, 0.0f}, Direction::Right,
                                          isHigh);
        if (isHigh) {
            ++high;
            // The small tolerance absorbs float rounding for a draw that lands on an edge of its
            // range.
            EXPECT_GE(angle, 50.0f - 1e-3f);
            EXPECT_LE(angle, 75.0f + 1e-3f);
        } else {
            EXPECT_GE(angle, 15.0f - 1e-3f);
            EXPECT_LE(angle, 40.0f + 1e-3f);
        }
    }
    // With d and e both 25 the two launches are equally likely, so twelve runs that agree would
    // mean the choice ignores the draw or the room.
    EXPECT_GT(high, 0);
    EXPECT_LT(high, 12) << "both launches happen";
}

TEST(Monster2000001Skill8Test, WithoutAnEnemyAShotLeavesInsideTheConeAndHeadsForAPointInFrontOfTheBoss) {
    struct Case {
        const char* name;
        Vector2 spawn;
        // The fallback target lies 5 to the launch side of the boss at x 2: 2 + 5 = 7 on the right
        // and 2 - 5 = -3 on the left.
        float targetX;
        // The bounds are world degrees. The cone is 30 plus or minus 20, so 10 to 50 on the right,
        // and 180 - 50 = 130 to 180 - 10 = 170 when mirrored.
        float lowest;
        float highest;
    };
    // The boss at x 2; initAngle 30, openAngle 40.
    const std::vector<Case> cases = {
        {"launched on the right", {1.0f, 0.5f}, 7.0f, 10.0f, 50.0f},
        {"launched on the left: mirrored", {-1.0f, 0.5f}, -3.0f, 130.0f, 170.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkBattle battle;
        battle.Launch(R"({"projectileCount": 1, "speed": 5, "initAngle": 30, "openAngle": 40})", 0.0f, c.spawn);
        battle.Step(2);
        ASSERT_EQ(battle.skill->Projectiles().size(), 1u);
        // The cast yields null if the shot flies on another kind of trajectory, hence the
        // assertion before it is used.
        const auto* chaser = dynamic_cast<const Chaser*>(battle.skill->Projectiles()[0]->GetTrajectory().get());
        ASSERT_NE(chaser, nullptr);
        EXPECT_FLOAT_EQ(chaser->LastTargetPosition().x, c.targetX);
        EXPECT_FLOAT_EQ(chaser->LastTargetPosition().y, 0.0f);
    }
    // A second pass asks GetAngle directly, with no character to aim at, because the angle is not
    // visible from the flying shot's target point.
    for (const Case& c : cases) {
        LinkBattle battle;
        Link& link = battle.Launch(R"({"projectileCount": 1, "initAngle": 30, "openAngle": 40})", 0.0f, c.spawn);
        bool isHigh = false;
        const Direction side = c.spawn.x < 0.0f ? Direction::Left : Direction::Right;
        const float angle = link.GetAngle(nullptr, {}, side, isHigh);
        // The angle is turned into a direction for its side first, so the mirroring is part of
        // what the bounds check.
        const Vector2 direction = Link::GetProjectileDirection(angle, side);
        const float degrees = DegreesOf({direction.x, direction.y, 0.0f});
        // The flag went in as false, so GetAngle must have set it: without a target the launch
        // counts as high.
        EXPECT_TRUE(isHigh);
        EXPECT_GE(degrees, c.lowest - 1e-3f) << c.name;
        EXPECT_LE(degrees, c.highest + 1e-3f) << c.name;
    }
}

TEST(Monster2000001Skill8Test, FreeChasingTurnsEitherWayAndSingleCurveNeverReversesItsSense) {
    struct Case {
        const char* name;
        Link::ChaseMode mode;
        Direction turn;
        // Passed on as a setting only. The chaser's velocity starts toward +x in the rows facing
        // left too, so the allowed sense of turning is shown to follow from turn and facing
        // together.
        Direction facing;
        // The target lies counter-clockwise (above) of the flight.
        bool targetAbove;
        bool steers;
    };
    using enum Link::ChaseMode;
    const std::vector<Case> cases = {
        {"Free, above", Free, Direction::Left, Direction::Right, true, true},
        {"Free, below", Free, Direction::Left, Direction::Right, false, true},
        {"a high launch flying right turns clockwise only: below", SingleCurve, Direction::Left, Direction::Right,
         false, true},
        {"a high launch flying right: above is refused", SingleCurve, Direction::Left, Direction::Right, true, false},
        {"a low launch flying right turns counter-clockwise", SingleCurve, Direction::Right, Direction::Right, true,
         true},
        {"a low launch flying right: below is refused", SingleCurve, Direction::Right, Direction::Right, false, false},
        {"a high launch flying left turns counter-clockwise", SingleCurve, Direction::Left, Direction::Left, true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkBattle battle;
        Chaser chaser(ChaserSettings(c.mode, c.turn, c.facing), battle.environment, {});
        // At right angles to the flight and as long as maxSpeed, so the wish to turn is beyond the
        // 30 degree limit in both directions.
        const Vector3 desired = c.targetAbove ? Vector3{0.0f, 10.0f, 0.0f} : Vector3{0.0f, -10.0f, 0.0f};
        chaser.UpdateVelocity(0.02f, desired);
        // The flight starts exactly level, so any vertical part comes from steering, and a refused
        // turn leaves exactly 0.
        const bool steered = chaser.CurVelocity().y != 0.0f;
        EXPECT_EQ(steered, c.steers);
        if (steered) {
            EXPECT_EQ(chaser.CurVelocity().y > 0.0f, c.targetAbove) << "toward the target";
        }
    }
}

TEST(Monster2000001Skill8Test, TheVelocityChangeOfATickIsTurnLimitedForceLimitedAndIndependentOfItsLength) {
    LinkBattle battle;
    std::vector<Vector3> after;
    for (const float dt : {0.02f, 0.1f}) {
        Chaser chaser(ChaserSettings(Link::ChaseMode::Free, Direction::Left, Direction::Right), battle.environment, {});
        chaser.UpdateVelocity(dt, {0.0f, 10.0f, 0.0f});
        after.push_back(chaser.CurVelocity());
    }
    // Compared exactly: the change is made per update and takes no account of dt, so a fivefold
    // longer tick must give the same velocity.
    EXPECT_EQ(after[0], after[1]);
    // 90 degrees off, turned back to 30: desired (8.66, 5); the change (-1.34, 5)
    // is clamped to 4 and halved by the mass.
    const Vector3 change = after[0] - Vector3{10.0f, 0.0f, 0.0f};
    // The wanted change is about 5.18 long, which is above the force limit of 4, so 4 / 2 = 2
    // remains.
    EXPECT_NEAR(change.Magnitude(), 2.0f, 1e-4f);
    EXPECT_GT(change.y, 0.0f);
}

TEST(Monster2000001Skill8Test, ARecordingShotKeepsItsPathForTheBondItsHitMakes) {
    LinkBattle battle;
    core::Entity& enemy = battle.Monster({-6.0f, 0.0f, 0.0f});
    Link& link = battle.Launch(R"({"projectileCount": 1, "speed": 4, "maxSteeringForce": 1, "angleThreshold": 10,)"
                               R"( "initAngle": 30, "openAngle": 40, "isRecordPath": true, "pathInterval": 0.05})");
    // Two updates are enough for the shot at time 0 to be launched. The pointer taken from it
    // below stays usable because `shot` keeps the projectile alive.
    battle.Step(2);
    ASSERT_EQ(battle.skill->Projectiles().size(), 1u);
    auto shot = battle.skill->Projectiles()[0];
    const auto* chaser = dynamic_cast<const Chaser*>(shot->GetTrajectory().get());
    ASSERT_NE(chaser, nullptr);
    EXPECT_EQ(link.ChasedCount(), 1u) << "it chases the enemy";
    // A tick is 0.02 s, so 0.05 s have passed only at the third update after a recording. A tenth
    // update of the shot would add a fourth point.
    battle.Step(8);
    // Recorded at its first update, then every 0.05 s: at its updates 1, 4 and 7.
    EXPECT_EQ(chaser->GetPath().size(), 3u);
    EXPECT_TRUE(link.GetProjectilePath().empty()) << "no hit yet";
    skills::Character* hit[] = {&battle.fighters.CharacterOf(enemy)};
    // A copy taken before the hit, so the skill's path is compared with what the shot had recorded
    // at that moment.
    const std::vector<Vector3> path = chaser->GetPath();
    {
        // The test's enemy has no body for the hit's impact: the hit itself is refused and logged.
        test_support::LogCapture quiet;
        link.OnProjectileHitTargets(*shot, hit);
    }
    EXPECT_EQ(link.GetProjectilePath(), path);
    const std::vector<std::any> cookies = link.GetProjectileCookies();
    ASSERT_EQ(cookies.size(), 1u);
    // any_cast needs the exact stored type and throws otherwise, so the cookie must hold a shared
    // pointer to a Projectile, and to this very shot.
    EXPECT_EQ(std::any_cast<std::shared_ptr<Projectile>>(cookies[0]), shot);
    EXPECT_EQ(link.TriggeredCharacters(), (std::vector<int32_t>{battle.fighters.CharacterOf(enemy).Id()}));
}

TEST(Monster2000001Skill8Test, TheBondsOfTheFightersItHitAreClearedHoweverTheSkillEndsUnlessToldOtherwise) {
    struct Case {
        const char* name;
        bool autoClear;
        bool interrupted;
        bool bondLeft;
    };
    const std::vector<Case> cases = {
        {"finished", true, false, false},
        {"interrupted (the boss died)", true, true, false},
        {"finished, told to leave the bonds", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkBattle battle;
        // The two bond fighters live in a world of their own, since a real bond modifier needs
        // modifier entities at both ends. The bonded one is also added to the battle's
        // environment, where the skill runs.
        testing::ModifierTestWorld bonds;
        testing::FakeModifierEntity& bonded = bonds.AddFighter(50, {-4.0f, 0.0f, 0.0f});
        testing::FakeModifierEntity& bonder = bonds.AddFighter(51, {2.0f, 0.0f, 0.0f});
        battle.environment.AddFighter(bonded.Fighter());
        // Doubled braces stand for literal ones in the format string; {0} receives the JSON word
        // true or false.
        Link& link = battle.Launch(fmt::format(R"({{"projectileCount": 1, "isAutoClearBloodOnFinish": {0}}})",
                                               c.autoClear ? "true" : "false"));
        battle.Step(2);
        ASSERT_EQ(battle.skill->Projectiles().size(), 1u);
        auto shot = battle.skill->Projectiles()[0];
        testing::BloodBondRecord record;
        record.duration = 10.0f;
        // Ties the bond to the shot that is reported as hitting below.
        record.casterProjectile = shot;
        // Asserted, because a bond that was refused would make the rows expecting none pass
        // without testing anything.
        ASSERT_TRUE(bonded.Fighter().AddModifier(
            std::make_shared<BloodBondModifier>(testing::Make(std::move(record)), bonder, bonded)));
        skills::Character* hit[] = {&bonded.Fighter()};
        {
            test_support::LogCapture quiet;
            // Makes the fighter one of those the skill has hit, which is what its clean-up goes
            // by.
            link.OnProjectileHitTargets(*shot, hit);
        }
        // The interrupted row goes through both calls, so the clean-up must also stand being
        // followed by OnFinish.
        if (c.interrupted) link.Interrupt();
        link.OnFinish(battle.Caster());
        // No time passes after the bond is added, so its 10 s cannot have run out: if it is gone,
        // the skill removed it.
        EXPECT_EQ(bonded.Fighter().HasOngoingModifierOfType(ModifierType::BloodBond), c.bondLeft);
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
