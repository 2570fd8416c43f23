/*
 * Checks a boss skill that throws volleys in stages: which side and which arc a shot takes, when
 * waves and stages follow one another, and what a landed blood shot leaves behind. Each test
 * writes the stages as JSON, casts through one shared fixture and then either asks the skill
 * directly for sides and arcs or steps the battle and reads its projectiles. Asking directly moves
 * the skill's sequence on, so those tests do not step, as waves would take turns from the same
 * sequence. Pools live in a second, melee skill inside the volley, with its own pending frames and
 * hitboxes. One step is 0.02 s.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/monsters/Monster2000001/Monster2000001Skill2.h"
#include "support/skills/Boss2000001Battle.h"
#include "support/skills/MeleeHitboxFrame.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using Volley = Monster2000001::Monster2000001Skill2;
using testing::Boss2000001Battle;
using testing::EffectFrame;
using testing::MarkedEffect;

// A fragment without outer braces, to be placed inside a larger object. Tests name these arcs by
// position 0 to 2, while a trajectoryList in the extras counts them from 1.
constexpr const char* kThreeArcs =
    R"("trajectory": [{"jumpHeight": 1, "jumpDistance": 2}, {"jumpHeight": 2, "jumpDistance": 4},)"
    R"( {"jumpHeight": 3, "jumpDistance": 6}])";

// One stage of the given fields after a wave of one normal shot.
std::string Stage(const std::string& fields) {
    // Doubled braces come out as single ones in the JSON. The comma is added only when there are
    // fields, since a trailing one would make the object invalid.
    return fmt::format(R"({{"maxWave": 1, "normalProjectileCount": 1{0}}})", fields.empty() ? "" : ", " + fields);
}
std::string VolleyInfo(const std::vector<std::string>& stages) {
    return fmt::format(R"({{{0}, "spawnWaveConfigs": [{1}]}})", kThreeArcs, fmt::join(stages, ", "));
}

class VolleyBattle : public Boss2000001Battle {
public:
    // The order of the frames matters, because the extras pick shot templates by position counted
    // from 1: normal shots use the first here, and a bloodProjectileIndex of 2 picks the second.
    // The melee hitbox and the three effects after them make up the pool.
    Volley& Throw(const std::string& extras) {
        std::vector<std::unique_ptr<EventFrame>> frames;
        frames.push_back(EventFrame::OfDamageWithRangerProjectile(0.0f, Fields(), Shot()));
        frames.push_back(EventFrame::OfDamageWithRangerProjectile(0.0f, Fields(), Shot()));
        frames.push_back(testing::MeleeHitboxFrame(0.0f, 1, 0.2f));
        frames.push_back(EffectFrame(pool));
        frames.push_back(EffectFrame(poolGlow));
        frames.push_back(EffectFrame(poolBreak));
        return CastBoss<Volley>(extras, std::move(frames));
    }
    // The arc pool positions of the next arcs.
    std::vector<int> Arcs(Volley& volley, int count) {
        std::vector<int> arcs;
        for (int i = 0; i < count; ++i) {
            // Each call to GetTrajectory moves on to the next arc. The arc it returns points into
            // the skill's own trajectory list, so subtracting the start of that list gives its
            // position.
            arcs.push_back(static_cast<int>(volley.GetTrajectory().arc - volley.Info().trajectory.data()));
        }
        return arcs;
    }

    // Three separate marks, so that copies of the pool, its glow and its break can be counted
    // apart.
    TemplateRef pool = MarkedEffect("Normal");
    TemplateRef poolGlow = MarkedEffect("Startup");
    TemplateRef poolBreak = MarkedEffect("Break");
};

Direction Flip(Direction side) { return side == Direction::Left ? Direction::Right : Direction::Left; }

// AutoFlip turns before each shot, so the first one already goes to the other side. PingPong keeps
// the first side once and from then on changes after every two shots.
TEST(Monster2000001Skill2Test, SidesFollowTheDirectionModeFromTheStagesFirstSide) {
    struct Case {
        const char* name;
        int mode;
        // Relative to the stage's first side: true where it is kept.
        std::vector<bool> kept;
    };
    const std::vector<Case> cases = {
        {"AutoFlip: the other side every time", 1, {false, true, false, true}},
        {"PingPong: d, -d, -d, d, d, -d", 2, {true, false, false, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VolleyBattle battle;
        Volley& volley = battle.Throw(VolleyInfo({Stage(fmt::format(R"("directionMode": {0})", c.mode))}));
        // Read before any side is asked for, since the sequence starts from this value.
        const Direction first = volley.CurrentDirection();
        for (std::size_t i = 0; i < c.kept.size(); ++i) {
            EXPECT_EQ(volley.GetProjectileDirection(), c.kept[i] ? first : Flip(first)) << i;
        }
    }
}

TEST(Monster2000001Skill2Test, WithApplyDirectionForWholeWaveEveryShotOfAWaveSharesTheFirstOnesSide) {
    VolleyBattle battle;
    Volley& volley = battle.Throw(VolleyInfo(
        {R"({"maxWave": 3, "waveInterval": 0.2, "normalProjectileCount": 4, "directionMode": 1,)"
         R"( "applyDirectionForWholeWave": true})"}));
    const Direction first = volley.CurrentDirection();
    // Three steps are 0.06 s, enough for the first wave to fly and well short of the second one
    // 0.2 s later, so exactly four shots are expected.
    battle.Step(3);
    std::vector<float> xs;
    for (const auto& shot : battle.skill->Projectiles()) {
        const auto* curve = dynamic_cast<const Volley::CurveTrajectory*>(shot->GetTrajectory().get());
        ASSERT_NE(curve, nullptr);
        xs.push_back(curve->Velocity().x);
    }
    ASSERT_EQ(xs.size(), 4u);
    // AutoFlip alone would alternate the four shots. With the whole wave sharing a side it flips
    // once, so all of them go opposite to the first side, and the sign of the horizontal speed
    // shows which side that is.
    for (float x : xs) EXPECT_EQ(x > 0.0f, Flip(first) == Direction::Right) << "one flip for the wave";
}

// PingPong repeats the arc at each end before turning back, while Rewind jumps from the last arc
// to the first again. The list 3, 1 stands for positions 2 and 0, so PingPong over it gives 2, 0,
// then 0, 2, then 2, 0.
TEST(Monster2000001Skill2Test, ArcsFollowTheOverrideOrderFromWhereTheTrajectoryOrderStarts) {
    struct Case {
        const char* name;
        std::string fields;
        std::vector<int> arcs;
    };
    const std::vector<Case> cases = {
        {"SequentialPingPong, Forward: the ends twice", R"("overrideTrajectory": 3, "trajectoryOrder": 1)",
         {0, 1, 2, 2, 1, 0, 0, 1}},
        {"SequentialRewind, Backward", R"("overrideTrajectory": 2, "trajectoryOrder": 2)", {2, 1, 0, 2, 1, 0}},
        {"SequentialRewind, Forward", R"("overrideTrajectory": 2, "trajectoryOrder": 1)", {0, 1, 2, 0, 1, 2}},
        {"SequentialPingPong over the list 3, 1", R"("overrideTrajectory": 3, "trajectoryOrder": 1,)"
                                                  R"( "trajectoryPool": 1, "trajectoryList": "3,1")",
         {2, 0, 0, 2, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VolleyBattle battle;
        Volley& volley = battle.Throw(VolleyInfo({Stage(c.fields)}));
        EXPECT_EQ(battle.Arcs(volley, static_cast<int>(c.arcs.size())), c.arcs);
    }
}

// Six arcs are two cycles of three. Each cycle is sorted before comparing because its order is
// random; the same arc may end one cycle and start the next.
TEST(Monster2000001Skill2Test, RandomArcsUseEveryArcOncePerCycle) {
    VolleyBattle battle;
    Volley& volley = battle.Throw(VolleyInfo({Stage(R"("overrideTrajectory": 1)")}));
    const std::vector<int> arcs = battle.Arcs(volley, 6);
    for (int cycle = 0; cycle < 2; ++cycle) {
        std::vector<int> used(arcs.begin() + 3 * cycle, arcs.begin() + 3 * cycle + 3);
        std::sort(used.begin(), used.end());
        EXPECT_EQ(used, (std::vector<int>{0, 1, 2})) << "cycle " << cycle;
    }
}

// For height h and rising time t, gravity is -2h / t² and the upward speed 2h / t: h = 2 and t =
// 0.5 give -16 and 8. Falling uses its own time, so 1 s gives -4. The horizontal speed is the
// distance over both times, 6 / (0.5 + 1) = 4, and negative to the left. In the last case the
// distance passed in counts, 3 / (1 + 1) = 1.5, and the floating time of 0.2 is left out of the
// division.
TEST(Monster2000001Skill2Test, AnArcsGravitiesAndSpeedsComeFromItsHeightTimesAndDistance) {
    struct Case {
        Volley::Trajectory arc;
        Direction side;
        float distance;
        float rising;
        float falling;
        float vx;
        float vy;
    };
    const std::vector<Case> cases = {
        {{2.0f, 0.5f, 6.0f, 1.0f, 0.0f}, Direction::Right, 6.0f, -16.0f, -4.0f, 4.0f, 8.0f},
        {{2.0f, 0.5f, 6.0f, 1.0f, 0.0f}, Direction::Left, 6.0f, -16.0f, -4.0f, -4.0f, 8.0f},
        {{1.0f, 1.0f, 1.0f, 1.0f, 0.2f}, Direction::Right, 3.0f, -2.0f, -2.0f, 1.5f, 2.0f},
    };
    for (const Case& c : cases) {
        const Volley::CurveTrajectory curve(c.arc, c.side, c.distance);
        EXPECT_FLOAT_EQ(curve.GravityControl().gravityBefore, c.rising);
        EXPECT_FLOAT_EQ(curve.GravityControl().gravityAfter, c.falling);
        EXPECT_FLOAT_EQ(curve.GravityControl().floatingDuration, c.arc.floatingDuration);
        EXPECT_FLOAT_EQ(curve.Velocity().x, c.vx);
        EXPECT_FLOAT_EQ(curve.Velocity().y, c.vy);
    }
}

// After one step an instant wave has queued all its shots with time 0, so they are due on the
// following update. OneByOne starts from the current time of 0.02 s and adds the interval per
// shot: 0.02, 0.17 and 0.32.
TEST(Monster2000001Skill2Test, InstantWavesFireOnTheNextTickAndOneByOneSpreadsTheShots) {
    struct Case {
        const char* name;
        int spawnMode;
        std::vector<float> times;
    };
    const std::vector<Case> cases = {
        {"Instant: at once", 0, {0.0f, 0.0f, 0.0f}},
        {"OneByOne: 0.15 s apart", 1, {0.02f, 0.17f, 0.32f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VolleyBattle battle;
        battle.Throw(VolleyInfo({fmt::format(R"({{"maxWave": 1, "normalProjectileCount": 3, "spawnMode": {0},)"
                                             R"( "spawnInterval": 0.15}})",
                                             c.spawnMode)}));
        battle.Step();
        std::vector<float> times;
        for (const auto& frame : battle.skill->PendingEventFrames()) {
            // Frames without damage are passed over, so just the shots' times are compared.
            if (frame->Damage() != nullptr) times.push_back(frame->Frame());
        }
        std::sort(times.begin(), times.end());
        // A wrong count stops the test here, since the loop below indexes both lists by the same
        // position.
        ASSERT_EQ(times.size(), c.times.size());
        for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], c.times[i], 1e-5f) << i;
        battle.Step();
        if (c.spawnMode == 0) {
            EXPECT_EQ(battle.skill->Projectiles().size(), 3u) << "all on the tick after the wave";
        }
    }
}

// The landing is reported twice to show that a shot makes its pool on the first report only. A
// pool consists of one hitbox frame in the melee skill and a copy of each pool effect.
TEST(Monster2000001Skill2Test, ABloodShotThatLandsLeavesOnePoolAndANormalOneNothing) {
    struct Case {
        const char* name;
        std::string counts;
        std::size_t pools;
    };
    const std::vector<Case> cases = {
        {"a normal shot", R"("normalProjectileCount": 1)", 0},
        {"a blood shot, landing twice", R"("bloodProjectileCount": 1, "bloodProjectileIndex": 2, "bloodPositionY": 0.4)", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VolleyBattle battle;
        Volley& volley = battle.Throw(VolleyInfo({fmt::format(R"({{"maxWave": 1, {0}}})", c.counts)}));
        battle.Step(3);
        ASSERT_EQ(battle.skill->Projectiles().size(), 1u);
        Projectile& shot = *battle.skill->Projectiles()[0];
        volley.OnProjectileHitObstacles(shot, {});
        volley.OnProjectileHitObstacles(shot, {});
        EXPECT_EQ(volley.MeleeSkill().PendingEventFrames().size(), c.pools);
        EXPECT_EQ(battle.Copies(battle.pool), static_cast<int>(c.pools));
        EXPECT_EQ(battle.Copies(battle.poolGlow), static_cast<int>(c.pools)) << "every pool effect";
        // A normal shot has left no pool, so there is no hitbox or recorded effect to follow any
        // further.
        if (c.pools == 0) continue;
        // Two steps let the melee skill fire the queued hitbox and record the pool's two effects.
        battle.Step(2);
        EXPECT_EQ(volley.RecordedPoolEffects(), 2u) << "both effect objects of the pool recorded";
        ASSERT_EQ(volley.MeleeSkill().Projectiles().size(), 1u);
        EXPECT_FLOAT_EQ(volley.MeleeSkill().Projectiles()[0]->Position().y, 0.4f) << "at bloodPositionY";
        // Twelve more steps are 0.24 s, longer than the hitbox's 0.2 s, so the pool has ended: its
        // effects are released and the break effect appears once.
        battle.Step(12);
        EXPECT_EQ(volley.RecordedPoolEffects(), 0u) << "given back when the pool ended";
        EXPECT_EQ(battle.Copies(battle.poolBreak), 1);
    }
}

// Each wait starts at the update that ended the one before, not at the exact due time. Stage 0
// ends at 0.12 s, the first update past 0.11. The waves then fire at 0.34 s (past 0.12 + 0.21) and
// 0.66 s (past 0.34 + 0.31), and the stage is left at 0.98 s, because the last wave is followed by
// one more interval.
TEST(Monster2000001Skill2Test, StagesFollowOneAnotherAndAStageWithoutWavesIsLeftAfterItsStart) {
    VolleyBattle battle;
    Volley& volley = battle.Throw(VolleyInfo({R"({"delayStart": 0.11, "maxWave": 0})",
                                              R"({"delayStart": 0.21, "maxWave": 2, "waveInterval": 0.31, "normalProjectileCount": 1})"}));
    // (updates, stage, waves fired in it)
    const std::vector<std::tuple<int, int, int>> after = {{4, 0, 0}, {6, 1, 0}, {16, 1, 0}, {17, 1, 1},
                                                          {32, 1, 1}, {33, 1, 2}, {48, 1, 2}, {49, 2, 2}};
    int stepped = 0;
    for (const auto& [steps, stage, waves] : after) {
        // The step numbers in the table are totals since the cast, so only the difference from the
        // row before is stepped.
        battle.Step(steps - stepped);
        stepped = steps;
        EXPECT_EQ(volley.CurrentWaveConfigIndex(), stage) << "after " << steps;
        // Past the last stage there is no current configuration, so the wave count is compared
        // only while a stage is running.
        if (volley.CurrentWaveConfig() != nullptr) {
            EXPECT_EQ(volley.WaveCount(), waves) << "after " << steps;
        }
    }
    EXPECT_EQ(volley.CurrentWaveConfig(), nullptr) << "past the last stage";
}

// Interrupts the skill while a pool is lying, which is the state with the most to undo: the
// caster's doubled clip speed, the two recorded effects and the hitbox.
TEST(Monster2000001Skill2Test, TheClipSpeedAndThePoolsArePutBackWhenTheBossDies) {
    VolleyBattle battle;
    // Set before the throw, because the clip speed is already doubled when the cast returns.
    battle.config->scaleTime = 2.0f;
    battle.config->channelingDuration = 10.0f;
    Volley& volley = battle.Throw(VolleyInfo({R"({"maxWave": 1, "bloodProjectileCount": 1, "bloodProjectileIndex": 2})"}));
    EXPECT_FLOAT_EQ(battle.Caster().GetAnimationSpeed(), 2.0f);
    battle.Step(3);
    volley.OnProjectileHitObstacles(*battle.skill->Projectiles()[0], {});
    battle.Step(2);
    EXPECT_EQ(volley.RecordedPoolEffects(), 2u);
    // Only two steps have passed since the landing, so the hitbox with its 0.2 s life would still
    // stand. What follows is therefore the work of the interrupt and not of time running out.
    volley.Interrupt();
    EXPECT_FLOAT_EQ(battle.Caster().GetAnimationSpeed(), 1.0f);
    EXPECT_EQ(volley.RecordedPoolEffects(), 0u);
    for (const auto& hitbox : volley.MeleeSkill().Projectiles()) {
        EXPECT_TRUE(hitbox->IsDestroyed()) << "the pool's hitbox goes with the skill";
    }
}

// The check works on decoded extras, the number of shot templates and whether a pool hitbox
// exists, so no battle is needed. Its result is empty for a sound configuration and otherwise a
// message that counts stages, templates and arcs from 1: template 2 is refused when there is one,
// and arc 4 when there are three.
TEST(Monster2000001Skill2Test, StagesThatCannotThrowAreRefused) {
    struct Case {
        const char* name;
        std::string extras;
        int shotTemplates;
        bool pool;
        // Null where the configuration is accepted.
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"sound", VolleyInfo({Stage("")}), 1, false, nullptr},
        {"a normal template past the frames", VolleyInfo({Stage(R"("normalProjectileIndex": 2)")}), 1, false,
         "stage 1 throws normal shot template 2 of 1"},
        {"blood without a pool hitbox", VolleyInfo({R"({"maxWave": 1, "bloodProjectileCount": 1})"}), 1, false,
         "stage 1 throws blood shots, and there is no pool hitbox"},
        {"arcs from an empty list", VolleyInfo({Stage(R"("trajectoryPool": 1, "trajectoryList": "")")}), 1, true,
         "stage 1 throws on arcs from an empty pool"},
        {"arcs past the list", VolleyInfo({Stage(R"("trajectoryPool": 1, "trajectoryList": "4")")}), 1, true,
         "stage 1 names arc 4 of 3"},
        {"the shots' own flight needs no arc", R"({"spawnWaveConfigs": [{"maxWave": 1, "normalProjectileCount": 1,)"
                                               R"( "overrideTrajectory": 0}]})",
         1, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fault = Volley::ConfigurationFault(DecodeSkillExtras<Volley::Monster2000001Skill2Info>(c.extras),
                                                      c.shotTemplates, c.pool);
        if (c.fault == nullptr) {
            // The message after the check is evaluated only when the check fails, which is exactly
            // when there is a fault to print.
            EXPECT_FALSE(fault) << *fault;
        } else {
            // Stops before the next line, which reads the message and needs one to be there.
            ASSERT_TRUE(fault);
            EXPECT_EQ(*fault, c.fault);
        }
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
