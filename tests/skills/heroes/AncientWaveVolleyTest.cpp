/*
 * Checks a skill that turns one damage frame into several shots, each riding a wave with an
 * amplitude, a period and an up or down direction of its own. The fixture writes the volley's
 * settings into the config before the skill is constructed, because construction is where they are
 * decoded. The tests then look at the pending frames, at the trajectories of the flying shots and
 * at a wave driven by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/Errors.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/heroes/Ancient/Ancient7009Skill.h"
#include "support/skills/RangedSkillBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using Volley = Ancient::Ancient7009Skill;

// The tolerance is needed because a candidate worked out by the skill need not equal the literal
// bit for bit.
bool IsOneOf(float value, std::initializer_list<float> candidates) {
    for (float candidate : candidates) {
        if (std::abs(value - candidate) < 1e-5f) return true;
    }
    return false;
}

class AncientWaveVolleyTest : public ::testing::Test, public testing::RangedSkillBattle {
protected:
    AncientWaveVolleyTest() {
        config->extras = R"({"minAmplitude": 0.5, "maxAmplitude": 1.5, "minPeriod": 0.4, "maxPeriod": 0.8,
                             "randomDensity": 3, "projectileCount": 2.5, "interval": 0.2})";
        config->duration = 2.0f;
    }
    Volley& CastVolley() {
        auto frame = EventFrame::OfDamageWithRangerProjectile(0.1f, Fields(), Shot());
        return static_cast<Volley&>(CastWith(std::make_shared<Volley>(MakeDependencies()), std::move(frame)));
    }
};

TEST_F(AncientWaveVolleyTest, ItsDamageFrameBecomesOneShotPerWholeCountIntervalApart) {
    const Volley& volley = CastVolley();
    std::vector<float> at;
    for (const auto& frame : volley.PendingEventFrames()) at.push_back(frame->Frame());
    ASSERT_EQ(at.size(), 3u) << "2.5 shots make three: 0, 1 and 2";
    // The first shot keeps the frame's own time of 0.1 s and each later one adds the 0.2 s
    // interval.
    EXPECT_FLOAT_EQ(at[0], 0.1f);
    EXPECT_FLOAT_EQ(at[1], 0.3f);
    EXPECT_FLOAT_EQ(at[2], 0.5f);
}

TEST_F(AncientWaveVolleyTest, ShotsAlternateUpAndDownOnDrawnWaves) {
    Volley& volley = CastVolley();
    // By now the last shot, due at 0.5 s, has been fired and the first has not ended, so all three
    // can be inspected together.
    Step(30);
    ASSERT_EQ(volley.Projectiles().size(), 3u);
    std::vector<int> directions;
    for (const auto& projectile : volley.Projectiles()) {
        const auto* wave = dynamic_cast<const Volley::CurveTrajectory*>(projectile->GetTrajectory().get());
        // Stops the test here, as the lines below read through the pointer.
        ASSERT_NE(wave, nullptr);
        directions.push_back(wave->DirectionFactor());
        // Three candidates in each range: its two ends and its middle.
        EXPECT_TRUE(IsOneOf(wave->Amplitude(), {0.5f, 1.0f, 1.5f})) << wave->Amplitude();
        EXPECT_TRUE(IsOneOf(wave->Period(), {0.4f, 0.6f, 0.8f})) << wave->Period();
    }
    EXPECT_EQ(directions, (std::vector<int>{1, -1, 1}));
}

TEST_F(AncientWaveVolleyTest, AShotRidesItsWaveAroundTheHeightItStartedAt) {
    // One curve for each direction, since a curve keeps the time it has already run and could not
    // start the second case afresh.
    Volley::CurveTrajectory up(1.0f, 0.4f, 1);
    Volley::CurveTrajectory down(1.0f, 0.4f, -1);
    Volley& volley = CastVolley();
    Step(6);
    ASSERT_FALSE(volley.Projectiles().empty());
    Projectile& shot = *volley.Projectiles().front();
    const Vector3 start = shot.Position();
    struct Case {
        Volley::CurveTrajectory* wave;
        float heightAtQuarterPeriod;
    };
    for (const Case c : {Case{&up, 1.0f}, Case{&down, -1.0f}}) {
        // The update of no time ties the curve to the starting height and puts the shared shot
        // back there for the second case. The next 0.1 s is a quarter of the 0.4 s period, where
        // the wave is one full amplitude from its middle: +1 for up, -1 for down.
        c.wave->Update(0.0f, shot, start);
        c.wave->Update(0.1f, shot, {start.x + 1.0f, start.y, start.z});
        EXPECT_FLOAT_EQ(shot.Position().x, start.x + 1.0f) << "its own flight moves it along";
        EXPECT_NEAR(shot.Position().y, start.y + c.heightAtQuarterPeriod, 1e-5f);
    }
}

TEST_F(AncientWaveVolleyTest, ExtrasThatAreNoVolleyAreRefused) {
    config->extras = R"({"projectileCount": "many"})";
    // Nothing is cast: a count that is text must already fail in the constructor.
    EXPECT_THROW(Volley{MakeDependencies()}, core::ArgumentError);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
