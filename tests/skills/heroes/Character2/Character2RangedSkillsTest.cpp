// Hero 2's rain of shots and its boomerang.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "skills/engine/events/EventFrame.h"
#include "skills/heroes/Character2/Character2Skill4.h"
#include "skills/heroes/Character2/Character2Skill5.h"
#include "skills/heroes/Character2/Character2Skill7.h"
#include "support/core/LogCapture.h"
#include "support/skills/RangedSkillBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using namespace Character2;

// Rests on the shared ranged battle, whose hero the tests take to stand at x 2. Each test writes
// the skill's settings into config->extras before it casts, and then reads the plan straight after
// the cast or steps the battle on.
class Character2RangedSkillsTest : public ::testing::Test, public testing::RangedSkillBattle {
protected:
    Character2RangedSkillsTest() { config->duration = 3.0f; }
    // The damage fields place the shot on the hero with no offset, and its velocity sits in the
    // ranger part. The default life of 5 s outlasts the 3 s cast, so a shot expires early only
    // when a test passes a shorter one.
    static std::unique_ptr<EventFrame> ShotFrame(float at, Vector2 velocity, float ttl = 5.0f) {
        DamageFields fields = Fields(ProjectileType::Ranger, 1, {0.0f, 0.0f});
        fields.timeToLive = ttl;
        RangerDamageFields ranger = Shot();
        ranger.rangerProjectileVelocity = velocity;
        return EventFrame::OfDamageWithRangerProjectile(at, std::move(fields), std::move(ranger));
    }
    // The count goes in as raw JSON text, so a test chooses the range itself. vyLow and vyHigh are
    // the two ends of the fall speed, while the sideways speed stays between 2 and 4. Doubled
    // braces are fmt's escape for literal ones.
    void RainExtras(const std::string& count, float vyLow, float vyHigh, int density = 3, float amplitude = 4.0f) {
        config->extras = fmt::format(
            R"({{"numberOfProjectile": {0}, "frame": [3, 9], "velocity": [{{"x": 2, "y": {1}}}, {{"x": 4, "y": {2}}}],
                 "centerOffset": {{"x": 1, "y": 6}}, "amplitude": {3}, "density": {4}}})",
            count, vyLow, vyHigh, amplitude, density);
    }
    // The frame given here is the rain's template. Its velocity of (1, -1) lies outside the ranges
    // the tests configure, so a drop that kept it would stand out.
    Character2Skill5& CastRain() {
        return static_cast<Character2Skill5&>(
            CastWith(std::make_shared<Character2Skill5>(MakeDependencies()), ShotFrame(0.0f, {1.0f, -1.0f})));
    }
};

// --- The rain ---

TEST_F(Character2RangedSkillsTest, TheRainsCountExcludesItsMaximumAndTheTemplateFrameStaysOffTheTimeline) {
    RainExtras("[3, 4]", -9.0f, -7.0f);
    // The count is drawn anew at each cast, so five casts make it likely that a 4 would show up if
    // the maximum were included.
    for (int cast = 0; cast < 5; ++cast) {
        auto& rain = CastRain();
        EXPECT_EQ(rain.ProjectilePositions().size(), 3u);
        EXPECT_EQ(rain.PendingEventFrames().size(), 3u) << "only the drops";
        for (const auto& frame : rain.PendingEventFrames()) {
            // The range [3, 9] is in thirtieths of a second, so drops fall due from 0.1 s up to,
            // but not at, 0.3 s.
            EXPECT_GE(frame->Frame(), 3.0f / 30.0f);
            EXPECT_LT(frame->Frame(), 9.0f / 30.0f);
        }
    }
}

TEST_F(Character2RangedSkillsTest, EveryLandingPointIsUsedOnceBeforeAnyIsUsedAgain) {
    // Eight drops over three points make two full rounds and two drops of a third.
    RainExtras("[8, 9]", -9.0f, -7.0f);
    Caster().Face(Direction::Right);
    auto& rain = CastRain();
    // An amplitude of 4 spreads the points from -2 to 2, and a density of 3 puts them 2 apart.
    EXPECT_EQ(rain.LandingOffsets(), (std::vector<float>{-2.0f, 0.0f, 2.0f}));
    EXPECT_EQ(rain.PositionsHandedOut(), 8);
    // A drop launched from its point crosses the pivot's height at its
    // landing offset plus the centre offset in front of the hero.
    std::map<float, int> uses;
    std::vector<float> inOrder;
    for (const auto& frame : rain.PendingEventFrames()) {
        // The positions are keyed by the frame's address, and at() throws if a pending drop has no
        // planned position.
        const Vector2 from = rain.ProjectilePositions().at(frame.get());
        const Vector2 v = dynamic_cast<const RangerDamage&>(*frame->Damage()).RangerProjectileVelocity();
        EXPECT_FLOAT_EQ(from.y, 6.0f) << "launched at the centre's height";
        // With v = (3, -8) the fall of 6 takes 0.75 s and carries the drop 2.25 sideways. Launched
        // at x 2.75 it crosses at 5, and taking off the hero's 2 and the centre's 1 leaves the
        // landing offset 2.
        const float crossing = from.x + v.x * (-6.0f / v.y) - 2.0f - 1.0f;
        // Rounding gives an exact map key. The check after it makes sure that the rounding hid no
        // real distance.
        const float offset = std::round(crossing);
        EXPECT_NEAR(crossing, offset, 1e-4f);
        ++uses[offset];
        inOrder.push_back(offset);
    }
    // The first three drops planned take the three points.
    std::vector<float> firstThree(inOrder.begin(), inOrder.begin() + 3);
    // The order within a round is free, so the three are sorted before they are compared.
    std::sort(firstThree.begin(), firstThree.end());
    EXPECT_EQ(firstThree, (std::vector<float>{-2.0f, 0.0f, 2.0f}));
    EXPECT_EQ(uses.size(), 3u);
}

TEST_F(Character2RangedSkillsTest, ARainFacingLeftIsMirroredAndALevelDropGetsNoLead) {
    struct Case {
        const char* name;
        Direction facing;
        float vy;
        float expectedX;  // with the single landing point
        bool reported;
    };
    // Hero at x 2, vx in [2, 4], lead |vx| * 6 / vy.
    for (const Case c : {Case{"level drops: the centre offset alone", Direction::Right, 0.0f, 2.0f + 1.0f, true},
                         Case{"level drops facing left: mirrored", Direction::Left, 0.0f, 2.0f - 1.0f, true}}) {
        SCOPED_TRACE(c.name);
        test_support::LogCapture capture;
        // Equal ends pin the fall speed, and a density of 1 leaves one landing point. With vy at 0
        // the lead has no finite value, so the launch stays at the centre offset and the cast
        // reports it.
        RainExtras("[1, 2]", c.vy, c.vy, 1);
        // Facing is set before the cast because the positions are read right after it, with no
        // step between.
        Caster().Face(c.facing);
        auto& rain = CastRain();
        ASSERT_EQ(rain.ProjectilePositions().size(), 1u);
        EXPECT_FLOAT_EQ(rain.ProjectilePositions().begin()->second.x, c.expectedX);
        EXPECT_EQ(!capture.Problems().empty(), c.reported);
    }
    // A fall speed of 6 from a height of 6 lasts one second, so the lead equals |vx|.
    RainExtras("[1, 2]", -6.0f, -6.0f, 1);
    Caster().Face(Direction::Left);
    auto& rain = CastRain();
    const auto& frame = *rain.PendingEventFrames().front();
    const Vector2 v = dynamic_cast<const RangerDamage&>(*frame.Damage()).RangerProjectileVelocity();
    EXPECT_LT(v.x, 0.0f) << "flies the way the hero faces";
    // For v.x = -3 the launch is at 2 - (1 - 3) = 4. One second of flight to the left then ends at
    // 1, the mirrored centre in front of the hero.
    EXPECT_NEAR(rain.ProjectilePositions().begin()->second.x, 2.0f - (1.0f - std::fabs(v.x)), 1e-4f);
}

TEST_F(Character2RangedSkillsTest, EachDropStartsAtItsPlannedPointWithItsPlannedVelocity) {
    RainExtras("[2, 3]", -9.0f, -7.0f);
    auto& rain = CastRain();
    Step(12);
    ASSERT_EQ(rain.Projectiles().size(), 2u);
    ASSERT_EQ(entityFactory.positions.size(), 2u);
    for (const auto& drop : rain.Projectiles()) {
        // Planned fall speeds run from -9 to -7, and the bound leaves a little slack for rounding.
        // The template's own -1 would fail here.
        EXPECT_LT(drop->Velocity().y, -6.9f);
        EXPECT_GT(drop->Position().y, 5.0f) << "from the planned height, not the hero's";
    }
}

TEST_F(Character2RangedSkillsTest, ShortPairsRainNothingAndAreReported) {
    // The count and the velocity each have one entry where a pair is needed, while the frame range
    // is complete.
    config->extras = R"({"numberOfProjectile": [3], "frame": [3, 9], "velocity": [{"x": 2, "y": -8}]})";
    test_support::LogCapture capture;
    auto& rain = CastRain();
    // The template frame is gone as well, so a rain that could not be planned does not fall back
    // to a single plain shot.
    EXPECT_TRUE(rain.PendingEventFrames().empty());
    EXPECT_FALSE(capture.Problems().empty());
}

// --- The air-cast shot ---

TEST_F(Character2RangedSkillsTest, TheAirCastShotAimsFromTheCastingMoment) {
    config->extras = R"({"castingAnimationOnAir": "Skill4_Air"})";
    // The frame lies 0.1 s after the cast, which leaves time to move and turn the hero before the
    // shot is due.
    auto& shot = static_cast<Character2Skill4&>(
        CastWith(std::make_shared<Character2Skill4>(MakeDependencies()), ShotFrame(0.1f, {5.0f, 0.0f})));
    EXPECT_TRUE(shot.IgnoreMinSpeedOnAirForDashes());
    Caster().Place({-4.0f, 0.0f, 0.0f});
    Caster().Face(Direction::Right);
    Step(8);
    ASSERT_EQ(entityFactory.positions.size(), 1u);
    EXPECT_FLOAT_EQ(entityFactory.positions[0].x, 2.0f) << "where the hero stood when casting";
    // The frame's velocity is +5, so a negative x comes from mirroring it by the facing at the
    // cast, not by the later turn to the right.
    EXPECT_LT(shot.Projectiles().front()->Velocity().x, 0.0f) << "the way it faced then";
}

// --- The boomerang ---

TEST_F(Character2RangedSkillsTest, ABoomerangIsFarthestOutAtHalfItsLifeAndEndsBackHomeAtItsEnd) {
    CastWith(std::make_shared<Character2Skill7>(MakeDependencies()), ShotFrame(0.0f, {6.0f, 0.0f}, 1.0f));
    Step();
    ASSERT_EQ(skill->Projectiles().size(), 1u);
    // Holding a shared pointer keeps the boomerang readable after the skill has dropped it from
    // its list, which the last check needs.
    const std::shared_ptr<Projectile> boomerang = skill->Projectiles().front();
    const float home = 2.0f;
    float farthest = 0.0f;
    float farthestAt = 0.0f;
    float t = testing::kRangedStep;
    // The limit of 2 s ends the loop even if the boomerang were never removed.
    while (!skill->Projectiles().empty() && t < 2.0f) {
        // The distance is taken before the step, so it belongs to the current t. The absolute
        // value makes the check independent of the side it flies to.
        const float out = std::fabs(boomerang->Position().x - home);
        if (out > farthest) {
            farthest = out;
            farthestAt = t;
        }
        Step();
        t += testing::kRangedStep;
    }
    EXPECT_NEAR(farthestAt, 0.5f, 0.03f);
    // A shot that hardly leaves its start would have no meaningful turning point, so a real
    // distance is asked for too.
    EXPECT_GT(farthest, 1.0f);
    EXPECT_NEAR(t, 1.0f, 0.05f) << "removed at its time to live";
    EXPECT_LT(std::fabs(boomerang->Position().x - home), 0.3f * farthest) << "back near its start";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
