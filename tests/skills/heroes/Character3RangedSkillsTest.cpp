/*
 * Runs hero 3's ranged skills 5, 6 and 7 in a test battle and compares shot positions, volley
 * times and status effects with values worked out by hand. The shared fixture casts a skill kind
 * with chosen event frames, and the tests then step the battle or call the skill's hooks directly.
 * The movement classes of skills 6 and 7 are also driven alone: they are built with plain numbers
 * and updated by hand against a placed projectile. Randomness for the orbs comes from a scripted
 * source, so their steering can be repeated. Extras are written to the config before the cast in
 * the tests that use them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/damage/DamageInfo.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/heroes/Character3/Character3Skill5.h"
#include "skills/heroes/Character3/Character3Skill6.h"
#include "skills/heroes/Character3/Character3Skill7.h"
#include "skills/kinds/ModifierInfos.h"
#include "support/core/LogCapture.h"
#include "support/skills/HitPipelineDoubles.h"
#include "support/skills/RangedSkillBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::PlacedProjectile;
using testing::RangedSkillBattle;

// Joins the gtest fixture to the ranged battle, which supplies the caster, config, log and the
// skill pointer that keeps the latest cast alive.
class Character3RangedSkillsTest : public ::testing::Test, public RangedSkillBattle {
protected:
    // Builds a skill of the given kind, stores it in the fixture and casts it. The frames go in
    // before OnCast, so a kind that builds on them, as skill 7 does for its volleys, finds them
    // there. The returned reference does not own the skill: it dangles once the fixture's pointer
    // is reset or replaced by another cast and nothing else holds the skill.
    template <class Kind>
    Kind& CastKind(std::vector<std::unique_ptr<EventFrame>> frames) {
        auto made = std::make_shared<Kind>(MakeDependencies());
        Kind& kind = *made;
        skill = made;
        for (auto& frame : frames) kind.AddEventFrame(std::move(frame));
        kind.OnCast(Caster());
        return kind;
    }
    // The count is written both to the projectile fields and to the frame's damage, so the two
    // agree whichever one a skill reads.
    static std::unique_ptr<EventFrame> Shots(float at, int32_t count, Vector2 spawn = {-1.0f, 0.5f}) {
        auto frame = EventFrame::OfDamageWithRangerProjectile(at, Fields(ProjectileType::Ranger, count, spawn), Shot());
        frame->Damage()->SetProjectileCount(count);
        return frame;
    }
    // Keeps the order of the skill's projectile list, which lets a test compare shot i with cell
    // i.
    std::vector<Vector3> ShotPositions() const {
        std::vector<Vector3> at;
        for (const auto& projectile : skill->Projectiles()) at.push_back(projectile->Position());
        return at;
    }
};

// --- Skill 5: shots pinned to the grid ---

TEST_F(Character3RangedSkillsTest, EachShotIsPinnedToTheNextCellMirroredForALeftFacingHeroAndWrapsPastTheGrid) {
    // A 3 x 2 size split into 3 columns and 2 rows gives cells of 1 x 1. For the hero at (2, 0)
    // facing right, the first centre is x = 2 + 1 + 0.5 = 3.5, y = 0.5. Facing left, the nearest
    // column lies at x = 2 - 1 - 0.5 = 0.5.
    config->extras = R"({"gridsInfo": {"originOffset": {"x": 1, "y": 0}, "size": {"x": 3, "y": 2},
                                       "columnRow": {"x": 3, "y": 2}}})";
    struct Case {
        const char* name;
        Direction facing;
        std::vector<Vector2> expected;
    };
    // The hero stands at (2, 0).
    const std::vector<Case> cases = {
        {"facing right: column by column away from the hero, the seventh back at the first",
         Direction::Right,
         {{3.5f, 0.5f}, {3.5f, 1.5f}, {4.5f, 0.5f}, {4.5f, 1.5f}, {5.5f, 0.5f}, {5.5f, 1.5f}, {3.5f, 0.5f}}},
        {"facing left: the first shot takes the last cell (last column, top row)",
         Direction::Left,
         {{0.5f, 1.5f}, {0.5f, 0.5f}, {-0.5f, 1.5f}, {-0.5f, 0.5f}, {-1.5f, 1.5f}, {-1.5f, 0.5f}, {0.5f, 1.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hero is turned before the cast, so the whole volley is placed with one facing.
        Caster().Face(c.facing);
        world.log->Clear();
        test_support::LogCapture capture;
        std::vector<std::unique_ptr<EventFrame>> frames;
        // Seven shots on six cells make exactly one shot go round, which is what the seventh
        // expected position and the single logged error rely on.
        frames.push_back(Shots(0.0f, 7));
        auto& shots = CastKind<Character3::Character3Skill5>(std::move(frames));
        Step(3);
        // A fatal check, because the loop below indexes the expected cells by shot number.
        ASSERT_EQ(shots.Count(), 7);
        const std::vector<Vector3> at = ShotPositions();
        ASSERT_EQ(at.size(), c.expected.size());
        for (std::size_t i = 0; i < at.size(); ++i) {
            EXPECT_FLOAT_EQ(at[i].x, c.expected[i].x) << "shot " << i;
            EXPECT_FLOAT_EQ(at[i].y, c.expected[i].y) << "shot " << i;
        }
        EXPECT_EQ(capture.CountErrors("past the 6 cells"), 1) << "the shot that goes round is logged";
        // Drops the skill with its shots, so the next case starts from an empty projectile list.
        skill.reset();
    }
}

TEST_F(Character3RangedSkillsTest, SkillFivePlaysItsAirAnimationOnlyWhenCastInTheAir) {
    config->extras = R"({"onAirAnimation": "Skill5_Air"})";
    for (const bool onGround : {true, false}) {
        SCOPED_TRACE(onGround ? "on the ground" : "in the air");
        world.log->Clear();
        Caster().SetOnGround(onGround);
        CastKind<Character3::Character3Skill5>({});
        // Searches for this fighter's own log line by id, so an animation played by somebody else
        // would not count. On the ground the configured name must not turn up at all.
        EXPECT_EQ(Caster().Log().Starting("fighter " + std::to_string(Caster().Id()) + " PlayAnimation Skill5_Air").size(),
                  onGround ? 0u : 1u);
        skill.reset();
    }
}

// --- Skill 6: sliding shots ---

TEST_F(Character3RangedSkillsTest, ASkillSixShotSlidesAlongASideBoundThenStaysAtItsLastAllowedPlace) {
    // These extras configure only the cast skill. The trajectory under test is built separately
    // below with its own numbers, and the cast is there because a placed projectile needs a skill
    // to belong to.
    config->extras = R"({"sphereRadius": 0.5, "flyDuration": 0.1})";
    CastKind<Character3::Character3Skill6>({});
    struct Case {
        const char* name;
        float x;
        float expectedX;
    };
    // With bounds at -10 and 10 and a radius of 0.5, the centre may lie between -9.5 and 9.5. So
    // 9.8 is pulled back to 9.5 and -9.9 to -9.5, while 0 is not touched.
    const std::vector<Case> cases = {
        {"inside the map it is left where it is", 0.0f, 0.0f},
        {"past the right bound it is held a radius inside", 9.8f, 9.5f},
        {"past the left bound likewise", -9.9f, -9.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes a flight time of 0.03 s, the left and right bounds, and the radius. A new one is
        // built per case because it carries elapsed time and the last allowed place.
        Character3::Character3Skill6::StandStillIfHitWallTrajectory trajectory(0.03f, -10.0f, 10.0f, 0.5f);
        auto frame = Shots(0.0f, 1);
        PlacedProjectile shot(*skill, environment, *frame, true, false);
        // This update of 0.02 s lies within the 0.03 s flight time, so the offered position is
        // accepted after clamping. The three updates that follow bring the total to 0.08 s and
        // offer a place 3 units further right and at height 4, which must be ignored.
        trajectory.Update(0.02f, shot, {c.x, 1.0f, 0.0f});
        EXPECT_FLOAT_EQ(shot.Position().x, c.expectedX);
        EXPECT_FLOAT_EQ(shot.Position().y, 1.0f);
        // Past the flight time the shot stays at its last allowed place,
        // wherever its velocity would take it.
        for (int i = 0; i < 3; ++i) trajectory.Update(0.02f, shot, {c.x + 3.0f, 4.0f, 0.0f});
        EXPECT_FLOAT_EQ(shot.Position().x, c.expectedX);
        EXPECT_FLOAT_EQ(shot.Position().y, 1.0f);
    }
}

// --- Skill 7: volleys and wandering orbs ---

TEST_F(Character3RangedSkillsTest, EveryRangedFrameBecomesATimedVolleyAndAVolleyKeepsOnlyItsOwnStatusEffect) {
    // Six launch frames come out as 0.2 s between shots, that is 30 frames to the second. A volley
    // of three that starts at 0.1 therefore fires at 0.1, 0.3 and 0.5.
    config->extras = R"({"projectileCount": 3, "launchingIntervalInFrames": 6})";
    std::vector<std::unique_ptr<EventFrame>> frames;
    // Each of these frames asks for one shot. The three shots per volley come from projectileCount
    // in the extras.
    frames.push_back(Shots(0.1f, 1));
    frames.push_back(Shots(0.5f, 1));
    auto& orbs = CastKind<Character3::Character3Skill7>(std::move(frames));
    // Stops the test if a volley is missing, since the lines below index both volleys directly.
    ASSERT_EQ(orbs.ExtraFrames().size(), 2u);
    const std::vector<std::vector<float>> times = {{0.1f, 0.3f, 0.5f}, {0.5f, 0.7f, 0.9f}};
    for (std::size_t v = 0; v < 2; ++v) {
        ASSERT_EQ(orbs.ExtraFrames()[v].size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(orbs.ExtraFrames()[v][i]->Frame(), times[v][i], 1e-5f);
    }
    // Two volleys of three make six pending frames. Were the two source frames queued as well,
    // there would be eight and each volley would fire an extra shot.
    EXPECT_EQ(orbs.PendingEventFrames().size(), 6u) << "the frames themselves are not added";

    // Two effects of different kinds, so the hit's separate stun and silence lists show which of
    // them was kept.
    auto stun = std::make_shared<DefaultStunInfo>(1.0f, 1.0f, false, 0.0f);
    auto silence = std::make_shared<DefaulSilentInfo>(1.0f, 1.0f, false);
    struct Case {
        const char* name;
        const EventFrame* frame;
        std::size_t stuns, silences;
    };
    // Built apart from the skill, so it belongs to neither volley and the hook has nothing to
    // match it with.
    auto unknown = Shots(0.0f, 1);
    // The volley's index picks the effect by order of attachment: volley 0 keeps the stun and
    // drops the silence, volley 1 does the reverse. Which shot of the volley hit makes no
    // difference, so the rows use shot 2 of one and shot 0 of the other.
    const std::vector<Case> cases = {
        {"the first volley keeps the effect attached first", orbs.ExtraFrames()[0][2], 1, 0},
        {"the second volley keeps the effect attached second", orbs.ExtraFrames()[1][0], 0, 1},
        {"a frame of no volley leaves the hit as it is", unknown.get(), 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new hit for each case, because the hook removes effects from the hit it is given.
        battle::DamageInfo hit(DamageSource::Skill, config::DamageType::Physical, 1, 2, 10.0f, false, false);
        // The order of these two calls is what the test depends on: the stun is effect 0 and the
        // silence effect 1.
        hit.AddStunInfo(stun);
        hit.AddSilentInfo(silence);
        // The cases hold pointers to const frames while the hook takes a mutable reference, hence
        // the cast.
        orbs.PostModifierInfoAddition(const_cast<EventFrame&>(*c.frame), hit);
        EXPECT_EQ(hit.stunInfos.size(), c.stuns);
        EXPECT_EQ(hit.silentInfos.size(), c.silences);
    }
    // This hit carries one effect, at index 0, but the frame passed below belongs to volley 1. No
    // effect matches that index, so the stun stays.
    battle::DamageInfo single(DamageSource::Skill, config::DamageType::Physical, 1, 2, 10.0f, false, false);
    single.AddStunInfo(stun);
    orbs.PostModifierInfoAddition(const_cast<EventFrame&>(*orbs.ExtraFrames()[1][0]), single);
    EXPECT_EQ(single.stunInfos.size(), 1u) << "a volley past the hit's effects is checked, not read out of range";
}

TEST(Character3Skill7Info, TheLaunchingDirectionIsRandomPalmOrRefused) {
    Character3::Character3Skill7::Info info;
    using Direction7 = Character3::Character3Skill7::LaunchingDirection;
    // An untouched Info yields Random, so a config without this field still has a valid direction.
    EXPECT_EQ(info.ShowLaunchingDirection(), Direction7::Random);
    info.lauchingDirection = "Palm";
    EXPECT_EQ(info.ShowLaunchingDirection(), Direction7::Palm);
    // The name is matched with its case: "palm" is refused with an exception and does not fall
    // back to Random.
    info.lauchingDirection = "palm";
    EXPECT_THROW(info.ShowLaunchingDirection(), core::FormatError);
}

// Scripted draws for one orb: integers from a list, every general read the
// same value.
class OrbDraws final : public BattleRandom {
public:
    // Read from the front by RandomRangeInteger. Once the list is used up, each further draw
    // answers with the lower end of its range.
    std::vector<int32_t> integers;
    // The value compared with an orb's turn chance: 0.5 does not turn an orb whose chance is 0,
    // and 0 turns one whose chance is 0.5.
    float general = 0.5f;
    // A fraction of the asked range, not a value in it: 0 gives min, 0.5 the middle and 1 max.
    float range = 0.0f;
    // Doubles as the read position in integers, so setting it back to 0 replays the list. It also
    // counts draws past the end of the list.
    int32_t integerDraws = 0;
    int32_t circleDraws = 0;
    float RandomRange(float min, float max) override { return min + (max - min) * range; }
    int32_t RandomRangeInteger(int32_t min, int32_t) override {
        const std::size_t at = static_cast<std::size_t>(integerDraws++);
        return at < integers.size() ? integers[at] : min;
    }
    bool RandomHit(float) override { return true; }
    platform::engine::Vector2 InsideUnitCircle() override {
        ++circleDraws;
        return {0.0f, 1.0f};
    }
    platform::engine::Vector3 OnUnitSphere() override { return {0.0f, 1.0f, 0.0f}; }
    float ValueInCurrentState() override { return general; }
};

// Adds a scene object, a scripted random source and one placed projectile to the ranged fixture,
// so an orb's movement can be updated step by step without a skill 7 cast. The shot is declared
// after the frame it was built from and is therefore destroyed before it.
class TetherWanderingTest : public Character3RangedSkillsTest {
protected:
    TetherWanderingTest() {
        // Skill 6 is cast merely to give the projectile a skill to belong to; the movement under
        // test is skill 7's.
        CastKind<Character3::Character3Skill6>({});
        frame = Shots(0.0f, 1);
        shot = std::make_unique<PlacedProjectile>(*skill, environment, *frame, true, false);
    }
    // Fixes the numbers the tests share and leaves open what they vary. An open angle of 0 leaves
    // the start direction without spread, and a maximum force of 0 takes steering away. The orb
    // goes on reading the fixture's draws after it is built, so a test can change the script
    // between updates.
    Character3::Character3Skill7::TetherWandering Orb(Character3::Character3Skill7::InitVelocity mode,
                                                        float turnChance, float openAngle = 0.0f,
                                                        float maxForce = 1.0f) {
        return Character3::Character3Skill7::TetherWandering(*orbObject, mode, 1.0f, turnChance, 1.0f, 2.0f, maxForce,
                                                             6.0f, 2.0f, 3.0f, openAngle, draws);
    }
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::engine::SceneObject* orbObject = &scene.CreateObject("orb");
    OrbDraws draws;
    std::unique_ptr<EventFrame> frame;
    std::unique_ptr<PlacedProjectile> shot;
};

TEST_F(TetherWanderingTest, AnOrbThatNeverTurnsKeepsItsFirstWanderForceInsideItsRectangle) {
    using Init = Character3::Character3Skill7::InitVelocity;
    auto orb = Orb(Init::Random, 0.0f);
    // The first update fixes the rectangle around the position passed in, here (1, 1). The side
    // anchors then lie 2 to the right and 2 to the left, at x = 3 and x = -1.
    orb.Update(0.02f, *shot, {1.0f, 1.0f, 0.0f});
    const Vector2 first = orb.WanderForce();
    EXPECT_EQ(orb.RectCenter(), (Vector2{1.0f, 1.0f}));
    ASSERT_EQ(orb.Targets().size(), 3u);
    EXPECT_EQ(orb.Targets()[1], (Vector2{3.0f, 1.0f}));
    EXPECT_EQ(orb.Targets()[2], (Vector2{-1.0f, 1.0f}));
    // Taken after the first update, so the draws for the orb's start do not count as new steering.
    const int32_t circles = draws.circleDraws;
    // Stops as soon as the orb has left its rectangle, because outside it the steering follows an
    // anchor and the force may change without a turn.
    for (int i = 0; i < 10 && !orb.IsOutsideRect(orb.PreviousPos()); ++i) {
        orb.Update(0.02f, *shot, shot->Position());
        EXPECT_EQ(orb.WanderForce(), first);
    }
    EXPECT_EQ(draws.circleDraws, circles) << "no new steering is drawn";
    // A draw of 0 lies below the turn chance of 0.5, so the orb built next turns at its first
    // update. The check asks for at least two more circle draws than before, so a single draw at
    // the start would not pass it.
    draws.general = 0.0f;
    auto turning = Orb(Init::Random, 0.5f);
    turning.Update(0.02f, *shot, {1.0f, 1.0f, 0.0f});
    EXPECT_GT(draws.circleDraws, circles + 1) << "a draw below the turn chance steers anew";
}

TEST_F(TetherWanderingTest, AnOrbOutsideItsRectangleIsPulledTowardTheAnchorDrawnEachStep) {
    using Init = Character3::Character3Skill7::InitVelocity;
    auto orb = Orb(Init::Right, 0.0f);
    orb.Update(0.02f, *shot, {0.0f, 0.0f, 0.0f});
    // With a turn chance of 0 the orb drifts until it crosses the edge. The cap of 200 keeps the
    // loop finite, and the assertion after it reports an orb that never got out.
    for (int i = 0; i < 200 && !orb.IsOutsideRect(orb.PreviousPos()); ++i) orb.Update(0.02f, *shot, shot->Position());
    ASSERT_TRUE(orb.IsOutsideRect(orb.PreviousPos()));
    for (const int32_t anchor : {0, 2, 1}) {
        SCOPED_TRACE(anchor);
        draws.integers = {anchor};
        // Rewinds the script so the next draw reads the anchor just set, and makes a count of 0
        // mean that this update drew no anchor.
        draws.integerDraws = 0;
        orb.Update(0.02f, *shot, shot->Position());
        if (draws.integerDraws == 0) break;  // back inside already
        EXPECT_EQ(orb.Target(), orb.Targets()[static_cast<std::size_t>(anchor)]);
    }
}

TEST_F(TetherWanderingTest, APalmStartTurnsTheHorizontalWithinHalfTheOpeningAngle) {
    using Init = Character3::Character3Skill7::InitVelocity;
    struct Case {
        const char* name;
        Init mode;
        float range;
        float expectedAngle;  // degrees from the start direction
    };
    // An open angle of 60 degrees allows a turn from -30 to 30, and the scripted fraction selects
    // the point in between. For the first row the heading is 180 - 30 = 150 degrees, so at speed 2
    // the velocity is about (-1.73, 1).
    const std::vector<Case> cases = {
        {"left, the lowest turn", Init::Left, 0.0f, -30.0f},
        {"left, the highest turn", Init::Left, 1.0f, 30.0f},
        {"right, no turn", Init::Right, 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        draws.range = c.range;
        // Without steering force the start velocity (magnitude 3) is only
        // limited to the top speed, 2.
        auto orb = Orb(c.mode, 0.0f, 60.0f, 0.0f);
        // A time step of 0 sets up the velocity without letting any time pass, so the start
        // direction can be read unchanged.
        orb.Update(0.0f, *shot, {0.0f, 0.0f, 0.0f});
        const Vector2 v = orb.Velocity();
        const float start = c.mode == Init::Left ? 180.0f : 0.0f;
        // The factor is pi / 180, since std::cos and std::sin take radians.
        const float a = (start + c.expectedAngle) * 0.017453292f;
        EXPECT_NEAR(v.x, 2.0f * std::cos(a), 1e-4f);
        EXPECT_NEAR(v.y, 2.0f * std::sin(a), 1e-4f);
    }
}

TEST(Character3Skill7Scale, TheOrbGrowsLinearlyAndAZeroDurationTakesTheEndScaleAtOnce) {
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::engine::SceneObject& child = scene.CreateObject("child");
    Character3::Character3Skill7::ScaleOverTime grow({1.0f, 1.0f, 1.0f}, {3.0f, 3.0f, 3.0f}, 1.0f, child);
    // Half of the 1 s duration lies halfway between 1 and 3, which is 2. The next update brings
    // the time to 1.1 s, and the scale must stop at 3 instead of running on to 3.2.
    grow.Update(0.5f);
    EXPECT_FLOAT_EQ(child.GetTransform().LocalScale().x, 2.0f);
    grow.Update(0.6f);
    EXPECT_FLOAT_EQ(child.GetTransform().LocalScale().x, 3.0f);
    // A scale the growth could not produce itself, so any write by a finished ScaleOverTime would
    // show.
    child.GetTransform().SetLocalScale({9.0f, 9.0f, 9.0f});
    grow.Update(0.1f);
    EXPECT_FLOAT_EQ(child.GetTransform().LocalScale().x, 9.0f) << "done: later updates leave it";
    // With no duration there is no fraction of time to interpolate by, so the first update has to
    // land on the end scale.
    Character3::Character3Skill7::ScaleOverTime instant({1.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 2.0f}, 0.0f, child);
    instant.Update(0.02f);
    EXPECT_FLOAT_EQ(child.GetTransform().LocalScale().x, 2.0f);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
