/*
 * Casts a strike that sends ghosts to enemies in waves and checks when they appear, whom they
 * pick, where they stand and where their hits land. The settings are written as JSON before each
 * cast; the cast then works from two frames, a hitbox that gives the time of the first wave and an
 * effect whose template is marked as a ghost. As the battle is stepped, the follow targets record
 * the ghosts in the order they appear, and the tests match these with the effect frames' targets
 * and the strikes' projectiles.
 */
#include "skills/heroes/Character2/Character2Skill8.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/SceneObjectTemplate.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Projectile.h"
#include "support/core/LogCapture.h"
#include "support/skills/KindTestBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using Character2::Character2Skill8;
using Character2::VfxFollowTarget;
using testing::FramesOf;

// The ghost effect frame: its template carries the ghost marker.
std::unique_ptr<EventFrame> GhostFrame() {
    // The template is parsed from JSON, because the marker is a component of the scene and not a
    // flag on the frame.
    auto parsed = platform::engine::SceneTemplate::Parse(
        "Effect/Ghost", R"({"name": "Ghost", "components": [{"type": "Character2Skill8GhostVfxTag"}]})");
    auto ghost = std::make_shared<const SceneObjectTemplate>("Effect/Ghost", parsed.Value());
    return EventFrame::OfVfx(0.0f, {ghost}, false, false, false, CoordinateOrigin::CasterPosition, {});
}

// A ghost strike by the hero at the origin, on a map whose ground is 0.
class Character2Skill8Test : public ::testing::Test, public testing::KindTestBattle {
protected:
    // The hero needs a ground height for ghosts that ignore the y axis, and a scene for effects to
    // appear in. The settings written last are defaults: one nearest target and three waves.
    Character2Skill8Test() {
        world.environment.SetMap(-20.0f, 20.0f, 8.0f, 0.0f);
        world.environment.SetEffectScene(&scene);
        config->duration = 5.0f;
        Extras(1.0f, 0.3f, "Nearest", 1);
    }
    // Writes the whole configuration anew, so an argument left out returns to its default and not
    // to the value of an earlier call. It takes effect with the next cast. The placeholders are
    // numbered because the strike delay comes third in the JSON but fifth in the parameters.
    void Extras(float duration, float interval, const std::string& mode, int numberOfTarget, float strikeDelay = 0.2f,
                bool ignoreY = false) {
        config->extras = fmt::format(
            R"({{"duration": {0}, "interval": {1}, "delayFromGhostAnimationStartToDamageDealing": {2},
                 "autoFindTargetMode": "{3}", "numberOfTarget": {4}, "radiusToFindTarget": 6,
                 "delayBetweenTargetAttack": 0.05, "ghostVfxOffset": {{"x": 1, "y": 0.5}},
                 "ghostWillIgnoreYAxis": {5}}})",
            duration, interval, strikeDelay, mode, numberOfTarget, ignoreY);
    }
    // frameTime is when the first wave is due. The ghost frame serves as the pattern for the
    // ghosts that follow.
    Character2Skill8& CastGhosts(float frameTime = 0.1f) {
        return Cast<Character2Skill8>(FramesOf(HitboxFrame(frameTime), GhostFrame()));
    }
    // The targets of the ghosts shown so far, in order.
    std::vector<int32_t> GhostTargets(const Character2Skill8& skill8) const {
        std::vector<int32_t> targets;
        // Processed frames come before pending ones, so the targets run from the earliest ghost to
        // the latest.
        for (const auto* list : {&skill->ProcessedEventFrames(), &skill->PendingEventFrames()}) {
            for (const auto& frame : *list) {
                if (frame->Type() != EventType::Vfx) continue;
                // Effect frames without a recorded target are left out, so only frames that belong
                // to a sent ghost count.
                if (auto target = skill8.TargetOf(*frame)) targets.push_back(*target);
            }
        }
        return targets;
    }
    // Rounds instead of cutting off, since a quotient such as 17.9999 would otherwise lose a step.
    void StepFor(float seconds) { Step(static_cast<int>(std::lround(seconds / testing::kKindStep))); }
};

TEST_F(Character2Skill8Test, WavesComeEveryIntervalForTheDurationAndANonPositiveIntervalGivesOne) {
    struct Case {
        const char* name;
        float duration, interval;
        std::size_t waves;
        bool reported;
    };
    // The count is the duration over the interval, rounded down: 1.0 / 0.3 gives 3 and 0.5 / 0.5
    // gives 1. An interval of 0 or less cannot be divided by, so it gives one wave and a report.
    for (const Case c : {Case{"three within a second", 1.0f, 0.3f, 3, false}, Case{"one", 0.5f, 0.5f, 1, false},
                         Case{"an interval of 0", 1.0f, 0.0f, 1, true}, Case{"a negative one", 1.0f, -0.2f, 1, true}}) {
        SCOPED_TRACE(c.name);
        test_support::LogCapture capture;
        Extras(c.duration, c.interval, "Nearest", 1);
        EXPECT_EQ(CastGhosts().WaveCount(), c.waves);
        EXPECT_EQ(!capture.Problems().empty(), c.reported);
    }
}

TEST_F(Character2Skill8Test, EachWaveSendsItsGhostAtItsTimeAfterTheDamageFrame) {
    core::Entity& monster = Monster({-3.0f, 0.0f, 0.0f});
    auto& skill8 = CastGhosts(0.1f);
    // Waves at 0.1, 0.4 and 0.7 s; each ghost shows the update after.
    struct Moment {
        float at;
        std::size_t ghosts;
    };
    float now = 0.0f;
    // The times are absolute and the loop steps only the difference. The last one, at 1.6 s, shows
    // that no fourth wave follows and that the earlier ghosts stay in the list.
    for (const Moment m : {Moment{0.05f, 0}, Moment{0.2f, 1}, Moment{0.5f, 2}, Moment{0.8f, 3}, Moment{1.6f, 3}}) {
        SCOPED_TRACE(m.at);
        StepFor(m.at - now);
        now = m.at;
        EXPECT_EQ(skill8.VfxFollowTargets().size(), m.ghosts);
    }
    for (int32_t target : GhostTargets(skill8)) EXPECT_EQ(target, monster.Id());
}

TEST_F(Character2Skill8Test, WithoutAnEnemyTheGhostComesToTheHeroAndWithNoTargetsNoneComes) {
    struct Case {
        const char* name;
        int numberOfTarget;
        std::size_t ghosts;
    };
    // Two targets are wanted but none is near, so each of the three waves sends a single ghost to
    // the hero: 3 in all, not 6.
    for (const Case c : {Case{"no enemy near: the hero itself", 2, 3}, Case{"no targets wanted", 0, 0}}) {
        SCOPED_TRACE(c.name);
        Extras(1.0f, 0.3f, "Nearest", c.numberOfTarget);
        auto& skill8 = CastGhosts();
        // Runs past the last wave at 0.7 s.
        StepFor(1.2f);
        EXPECT_EQ(skill8.VfxFollowTargets().size(), c.ghosts);
        for (int32_t target : GhostTargets(skill8)) EXPECT_EQ(target, Caster().Id());
    }
}

TEST_F(Character2Skill8Test, RandomWavesPickDifferentSubsetsAndNearestOnesTheNearest) {
    // Their distances from the hero are 1, 2, 4 and 5, all inside the search radius of 6, so the
    // first two are the nearest.
    const std::vector<core::Entity*> monsters = {&Monster({-1.0f, 0.0f, 0.0f}), &Monster({2.0f, 0.0f, 0.0f}),
                                                 &Monster({-4.0f, 0.0f, 0.0f}), &Monster({5.0f, 0.0f, 0.0f})};
    struct Case {
        const char* name;
        const char* mode;
        bool sameEveryWave;
    };
    for (const Case c : {Case{"random subsets", "Random", false}, Case{"the nearest two", "Nearest", true}}) {
        SCOPED_TRACE(c.name);
        // 2.0 / 0.3 gives six waves. The strike delay of 5 s lies beyond the steps taken, so no
        // hit interferes with the choice.
        Extras(2.0f, 0.3f, c.mode, 2, 5.0f);
        auto& skill8 = CastGhosts(0.0f);
        StepFor(2.1f);
        const std::vector<int32_t> targets = GhostTargets(skill8);
        ASSERT_EQ(targets.size(), 12u) << "six waves of two";
        // A set of sets ignores the order within a wave and counts how many different pairs were
        // chosen.
        std::set<std::set<int32_t>> subsets;
        for (std::size_t wave = 0; wave < 6; ++wave) {
            // The two ghosts of a wave come 0.05 s apart and the next wave 0.3 s later, so
            // consecutive pairs in the list are waves.
            const std::set<int32_t> subset{targets[2 * wave], targets[2 * wave + 1]};
            EXPECT_EQ(subset.size(), 2u) << "two different enemies";
            subsets.insert(subset);
        }
        // The random mode has to differ only once in six waves, as some pairs may well repeat.
        EXPECT_EQ(subsets.size() == 1, c.sameEveryWave);
        if (c.sameEveryWave) {
            EXPECT_EQ(*subsets.begin(), (std::set<int32_t>{monsters[0]->Id(), monsters[1]->Id()}));
        }
    }
}

TEST_F(Character2Skill8Test, AGhostGlidesAfterItsMovingTargetOnItsSideAndStaysOnTheGroundWhenAsked) {
    core::Entity& monster = Monster({-3.0f, 1.0f, 0.0f});
    struct Case {
        const char* name;
        bool ignoreY;
        float y;
    };
    // The monster stands at height 1 and the offset adds 0.5, which gives 1.5. When the y axis is
    // ignored, both give way to the ground at 0.
    for (const Case c : {Case{"at the offset's height", false, 1.5f}, Case{"on the ground", true, 0.0f}}) {
        SCOPED_TRACE(c.name);
        // The case before left the monster at x -1, so it is put back first.
        CharacterOf(monster).Place({-3.0f, 1.0f, 0.0f});
        // Equal duration and interval make a single wave. The late strike keeps the ghost
        // following, since a ghost stops once it strikes.
        Extras(0.3f, 0.3f, "Nearest", 1, 5.0f, c.ignoreY);
        auto& skill8 = CastGhosts(0.0f);
        for (int i = 0; i < 10 && skill8.VfxFollowTargets().empty(); ++i) Step();
        ASSERT_EQ(skill8.VfxFollowTargets().size(), 1u);
        const VfxFollowTarget& ghost = *skill8.VfxFollowTargets()[0];
        Step();
        if (!c.ignoreY && ghost.FacingDirection() == Direction::Right) {
            // Shown below the target's left side, it glides up to the
            // offset's height.
            EXPECT_GT(ghost.Position().y, 0.5f);
            EXPECT_LT(ghost.Position().y, 1.5f - 1e-3f) << "still on its way";
        }
        // Moves the target while the ghost is out, so the ghost has to follow it and not its first
        // position.
        CharacterOf(monster).Place({-1.0f, 1.0f, 0.0f});
        StepFor(0.6f);
        // A ghost facing right stands 1 to the left of its target and one facing left 1 to the
        // right, here at x -2 or 0.
        const float side = ghost.FacingDirection() == Direction::Right ? -1.0f : 1.0f;
        EXPECT_NEAR(ghost.Position().x, -1.0f + side, 1e-4f);
        EXPECT_NEAR(ghost.Position().y, c.y, 1e-4f);
    }
}

TEST_F(Character2Skill8Test, AGhostStandsOnTheSideItFacesAwayFromAndItsStrikeIsMirroredWithIt) {
    core::Entity& monster = Monster({-3.0f, 0.0f, 0.0f});
    // Ten waves of one ghost. Each strikes 0.1 s after it appears, before the next comes 0.3 s
    // later, so strikes and ghosts arrive in the same order.
    Extras(3.0f, 0.3f, "Nearest", 1, 0.1f);
    auto& skill8 = CastGhosts(0.0f);
    std::set<Direction> sides;
    std::size_t checked = 0;
    for (int step = 0; step < 160; ++step) {
        // Both sizes are taken before the step, so whatever lies beyond them afterwards is new in
        // this step.
        const std::size_t before = skill->Projectiles().size();
        const std::size_t ghostsBefore = skill8.VfxFollowTargets().size();
        Step();
        // A new ghost stands where it was put, beside the target.
        for (std::size_t g = ghostsBefore; g < skill8.VfxFollowTargets().size(); ++g) {
            const VfxFollowTarget& ghost = *skill8.VfxFollowTargets()[g];
            // The target is at x -3 and the offset is 1, so the ghost is put at -4 or -2.
            const float expectedX = ghost.FacingDirection() == Direction::Right ? -4.0f : -2.0f;
            EXPECT_NEAR(ghost.Position().x, expectedX, 1e-4f);
            sides.insert(ghost.FacingDirection());
        }
        for (std::size_t p = before; p < skill->Projectiles().size(); ++p) {
            const Projectile& strike = *skill->Projectiles()[p];
            // Since the orders agree, the running count pairs the n-th strike with the n-th ghost.
            const VfxFollowTarget& ghost = *skill8.VfxFollowTargets()[checked++];
            EXPECT_TRUE(ghost.IsStopped()) << "the ghost stays where it struck";
            // The hitbox frame spawns at (-1, 0.5).
            const float x = ghost.FacingDirection() == Direction::Left ? 1.0f : -1.0f;
            EXPECT_NEAR(strike.Position().x, ghost.Position().x + x, 1e-4f);
            EXPECT_NEAR(strike.Position().y, ghost.Position().y + 0.5f, 1e-4f);
            // The strike flies the way the ghost faces, towards the target.
            EXPECT_FLOAT_EQ(strike.Velocity().x, ghost.FacingDirection() == Direction::Left ? -1.0f : 1.0f);
        }
    }
    // Makes sure the checks inside the loop ran for all ten waves; a cast without strikes would
    // pass them unseen.
    EXPECT_EQ(checked, 10u);
    EXPECT_EQ(sides.size(), 2u) << "both sides came up";
    (void)monster;
}

TEST_F(Character2Skill8Test, AnUnknownSearchModeIsRefused) {
    // The mode is matched by its exact name, so a near synonym of "Nearest" makes the cast throw
    // instead of falling back to a default.
    Extras(1.0f, 0.3f, "Closest", 1);
    EXPECT_THROW(CastGhosts(), core::ArgumentError);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
