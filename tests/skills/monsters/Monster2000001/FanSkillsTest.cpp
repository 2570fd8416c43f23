/*
 * Checks the boss's two fan skills: the directions and timing of the shots, the choice of pattern
 * per wave, the animation speed, the refusal of bad settings, and the dragging of fighters by
 * shots. Fan and FanInfo write the extras as JSON, and FanBattle casts either skill with one
 * damage frame followed by two effect frames. Settings on the battle's config must be made before
 * Fire, as the cast starts from them. After that, tests advance time with Step or call the skill's
 * own hooks to stand in for waves ending and shots hitting.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "battle/damage/DamageInfo.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/ModifierInfos.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/monsters/Monster2000001/Monster2000001Skill1_1.h"
#include "skills/monsters/Monster2000001/Monster2000001Skill1_2.h"
#include "support/skills/Boss2000001Battle.h"
#include "support/skills/TestDoubles.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using Fans = Monster2000001::Monster2000001Skill1_1;
using Drags = Monster2000001::Monster2000001Skill1_2;
using testing::Boss2000001Battle;
using testing::EffectFrame;
using testing::MarkedEffect;

// One fan pattern; spawnMode and launchMode by number.
std::string Fan(int count, float angle, int mode = 1, int launch = 0, float interval = 0.1f, float delay = 0.5f,
                float initialAngle = 0.0f) {
    // Doubled braces come out as single ones, so the result is one JSON object. Radius, centre and
    // speed are fixed; with the defaults a fan spawns a shot every 0.1 s with a launch delay of
    // 0.5 s.
    return fmt::format(R"({{"projectileCount": {0}, "spawnAngle": {1}, "spawnMode": {2}, "launchMode": {3},)"
                       R"( "spawnInterval": {4}, "delayLaunch": {5}, "initialAngle": {6}, "spawnRadius": 1,)"
                       R"( "spawnCenter": {{"x": 0, "y": 2}}, "projectileSpeed": 5}})",
                       count, angle, mode, launch, interval, delay, initialAngle);
}

// `more` lands inside the outer object right after the spawnInfos array, so it must begin with a
// comma.
std::string FanInfo(const std::string& fans, const std::string& more = "") {
    return fmt::format(R"({{"waveCount": 1, "spawnInfos": [{0}]{1}}})", fans, more);
}

class FanBattle : public Boss2000001Battle {
public:
    // The skill class is a parameter because both skills take the same extras and frames; the
    // plain fan is the default.
    template <class Kind = Fans>
    Kind& Fire(const std::string& extras) {
        std::vector<std::unique_ptr<EventFrame>> frames;
        frames.push_back(EventFrame::OfDamageWithRangerProjectile(0.0f, Fields(), Shot()));
        // The order matters: the startup effect comes before the break effect, and tests count the
        // copies of each by its template.
        frames.push_back(EffectFrame(startup));
        frames.push_back(EffectFrame(breaking));
        return CastBoss<Kind>(extras, std::move(frames));
    }
    // The hold of every shot made so far, in creation order.
    std::vector<float> Holds() const {
        std::vector<float> holds;
        for (const auto& shot : skill->Projectiles()) {
            const auto* hold = dynamic_cast<const Monster2000001::HoldInPlaceTrajectory*>(shot->GetTrajectory().get());
            // The -1 marks a shot on some other trajectory. No expected hold is negative, so such
            // a shot fails the comparison.
            holds.push_back(hold != nullptr ? hold->StandbyTime() : -1.0f);
        }
        return holds;
    }

    TemplateRef startup = MarkedEffect("Startup");
    TemplateRef breaking = MarkedEffect("Break");
};

// Zero is straight up and positive angles turn counter-clockwise: (-1, 0), pointing left, gives
// atan2(1, 0) = 90.
float DegreesFromUp(Vector2 direction) {
    return std::atan2(-direction.x, direction.y) * 180.0f / std::numbers::pi_v<float>;
}

// Neighbouring shots are the angle divided by one less than the count apart: 90 / 4 = 22.5 for
// five shots. With three over 60 turned by 90, the step is 30 around a centre of 90, so the sweep
// goes 120, 90, 60. Spawn mode 1 starts at the high end and -1 at the low end.
TEST(Monster2000001Skill1_1Test, AFanSweepsItsArcFromOneEndByItsSpawnMode) {
    struct Case {
        const char* name;
        std::string fan;
        std::vector<float> degrees;
    };
    const std::vector<Case> cases = {
        {"5 over 90, clockwise: from the counter-clockwise end", Fan(5, 90, 1), {45, 22.5f, 0, -22.5f, -45}},
        {"5 over 90, counter-clockwise", Fan(5, 90, -1), {-45, -22.5f, 0, 22.5f, 45}},
        {"3 over 60 turned 90", Fan(3, 60, 1, 0, 0.1f, 0.5f, 90), {120, 90, 60}},
        {"one shot goes straight up whatever the angles", Fan(1, 90, 1, 0, 0.1f, 0.5f, 40), {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FanBattle battle;
        // The velocities are already worked out when the cast returns, so no step is needed.
        Fans& fans = battle.Fire(FanInfo(c.fan));
        ASSERT_EQ(fans.Velocities().size(), c.degrees.size());
        for (std::size_t i = 0; i < c.degrees.size(); ++i) {
            EXPECT_NEAR(DegreesFromUp(fans.Velocities()[i]), c.degrees[i], 1e-3f) << i;
        }
    }
}

// A Together shot waits the launch delay plus the time until the last shot is made. For the first
// of four that is 0.5 + 3 x 0.1 = 0.8 s, and for the last 0.5 s.
TEST(Monster2000001Skill1_1Test, TogetherShotsAreHeldSoTheWholeFanFliesAtOnce) {
    struct Case {
        const char* name;
        int launch;
        std::vector<float> holds;
    };
    const std::vector<Case> cases = {
        {"Together: the first 0.8 s, the last 0.5 s", 0, {0.8f, 0.7f, 0.6f, 0.5f}},
        {"Independent: each 0.5 s", 1, {0.5f, 0.5f, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FanBattle battle;
        battle.Fire(FanInfo(Fan(4, 90, 1, c.launch, 0.1f, 0.5f)));
        // 25 ticks are 0.5 s, past the 0.3 s at which the fourth shot is made.
        battle.Step(25);
        const std::vector<float> holds = battle.Holds();
        ASSERT_EQ(holds.size(), c.holds.size());
        for (std::size_t i = 0; i < holds.size(); ++i) EXPECT_NEAR(holds[i], c.holds[i], 1e-5f) << i;
        // Each shot is made i x 0.1 s after the first, so with Together all fly at 0.8 s after it.
    }
}

// The three patterns have 1, 2 and 3 shots, so the shot count tells which pattern a wave uses.
TEST(Monster2000001Skill1_1Test, RandomInListUsesEveryPatternOncePerCycle) {
    FanBattle battle;
    Fans& fans = battle.Fire(FanInfo(Fan(1, 0) + ", " + Fan(2, 10) + ", " + Fan(3, 20),
                                     R"(, "spawnerPickingMode": 1, "spawnerList": "1,2,3", "waveCount": 9)"));
    std::vector<int> counts;
    // The cast has already chosen the first wave's pattern, so only eight more calls to GetWave
    // are needed for nine waves.
    counts.push_back(fans.CurrentSpawnInfo()->projectileCount);
    for (int wave = 1; wave < 9; ++wave) {
        fans.GetWave();
        counts.push_back(fans.CurrentSpawnInfo()->projectileCount);
    }
    for (int cycle = 0; cycle < 3; ++cycle) {
        // A set drops duplicates, so three picks can equal {1, 2, 3} only if no pattern was
        // repeated within the cycle.
        const std::set<int> used(counts.begin() + 3 * cycle, counts.begin() + 3 * cycle + 3);
        EXPECT_EQ(used, (std::set<int>{1, 2, 3})) << "cycle " << cycle;
    }
}

TEST(Monster2000001Skill1_1Test, SequentialPatternsTakeThePoolInTurn) {
    FanBattle battle;
    Fans& fans = battle.Fire(FanInfo(Fan(1, 0) + ", " + Fan(2, 10) + ", " + Fan(3, 20),
                                     R"(, "spawnerPickingMode": 2, "spawnerList": "3, 1")"));
    std::vector<int> counts{fans.CurrentSpawnInfo()->projectileCount};
    for (int wave = 0; wave < 3; ++wave) {
        fans.GetWave();
        counts.push_back(fans.CurrentSpawnInfo()->projectileCount);
    }
    // List entries count from 1, the space after the comma is accepted, and the pool starts over
    // at its end. Pattern 2 is not listed and so is not used.
    EXPECT_EQ(counts, (std::vector<int>{3, 1, 3, 1}));
}

// At 50 ticks a second, the startup of 1 s takes 50 ticks at scale 1 and 25 at scale 2, while the
// wave interval stays at 0.4 s, or 20 ticks. The waves are thus due at 50 and 70, or at 25 and 45,
// and the rows look one tick to either side of these.
TEST(Monster2000001Skill1_1Test, OnlyTheStartupTimeIsDividedByScaleTime) {
    struct Case {
        float scaleTime;
        // (updates, waves fired by then)
        std::vector<std::pair<int, int>> wavesAfter;
    };
    // starupTime 1, waveInterval 0.4.
    const std::vector<Case> cases = {
        {1.0f, {{49, 0}, {51, 1}, {69, 1}, {71, 2}}},
        {2.0f, {{24, 0}, {26, 1}, {44, 1}, {46, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaleTime);
        FanBattle battle;
        battle.config->scaleTime = c.scaleTime;
        Fans& fans = battle.Fire(FanInfo(Fan(2, 10), R"(, "starupTime": 1, "waveInterval": 0.4, "waveCount": 3)"));
        int stepped = 0;
        for (const auto& [steps, waves] : c.wavesAfter) {
            // The rows hold totals since the cast, so only the difference is stepped.
            battle.Step(steps - stepped);
            stepped = steps;
            EXPECT_EQ(fans.WaveCount(), waves) << "after " << steps;
        }
    }
}

// The cast swaps the boss's animation speed for scaleTime and remembers the old one. Each row ends
// the channelling in a different way and expects 0.8 back.
TEST(Monster2000001Skill1_1Test, TheBossClipPlaysAtScaleTimeUntilTheChannellingEndsHoweverTheSkillEnds) {
    struct Case {
        const char* name;
        int steps;
        bool interrupted;
        bool finished;
    };
    const std::vector<Case> cases = {
        {"the channelling ends", 30, false, false},
        {"interrupted while channelling (the boss died)", 5, true, false},
        {"finished while channelling", 5, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FanBattle battle;
        battle.config->scaleTime = 1.5f;
        // Half a second is 25 ticks, so the row of 30 steps is past the end of the channelling and
        // the rows of 5 are still inside it.
        battle.config->channelingDuration = 0.75f;  // 0.5 s at speed 1.5
        // Differs from both 1 and scaleTime, so putting back a default speed instead of the
        // remembered one would be noticed.
        battle.Caster().SetAnimationSpeed(0.8f);
        Fans& fans = battle.Fire(FanInfo(Fan(2, 10)));
        EXPECT_FLOAT_EQ(battle.Caster().GetAnimationSpeed(), 1.5f);
        EXPECT_FLOAT_EQ(fans.OriginScaleTime(), 0.8f);
        battle.Step(c.steps);
        // Called for its effect on the skill, not for its answer, which is ignored here.
        fans.IsChannelingFinish();
        if (c.interrupted) fans.Interrupt();
        if (c.finished) fans.OnFinish(battle.Caster());
        EXPECT_FLOAT_EQ(battle.Caster().GetAnimationSpeed(), 0.8f);
        // Stands for a speed set by someone else after the skill let go. A second OnFinish must
        // leave it alone and not write 0.8 again.
        battle.Caster().SetAnimationSpeed(2.0f);
        fans.OnFinish(battle.Caster());
        EXPECT_FLOAT_EQ(battle.Caster().GetAnimationSpeed(), 2.0f) << "put back once";
    }
}

TEST(Monster2000001Skill1_1Test, AWaveListThatCannotFireIsRefused) {
    struct Case {
        const char* name;
        std::string extras;
        // Null means the settings are accepted.
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"sound", FanInfo(Fan(2, 10)), nullptr},
        {"no waves, no patterns", R"({"waveCount": 0})", nullptr},
        {"waves without patterns", R"({"waveCount": 1})", "it fires waves, and there is no spawn pattern"},
        {"an empty pool", FanInfo(Fan(2, 10), R"(, "spawnerPickingMode": 2, "spawnerList": "")"),
         "its spawnerList '' names no pattern"},
        {"a pool past the patterns", FanInfo(Fan(2, 10), R"(, "spawnerPickingMode": 1, "spawnerList": "1, 2")"),
         "its spawnerList names pattern 2 of 1"},
        {"a template past the damage frames",
         FanInfo(R"({"projectileIndex": 2, "projectileCount": 1})"), "pattern 1 uses damage template 2 of 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument is the number of damage frames, against which projectileIndex is
        // checked. No battle is needed, as the check works on the decoded extras alone.
        const auto fault = Fans::ConfigurationFault(DecodeSkillExtras<Fans::SkillInfo>(c.extras), 1);
        if (c.fault == nullptr) {
            // The message is evaluated only when the expectation fails, so an empty result is not
            // dereferenced.
            EXPECT_FALSE(fault) << *fault;
        } else {
            ASSERT_TRUE(fault);
            EXPECT_EQ(*fault, c.fault);
        }
    }
}

// The hit arrives with a stun and a shackle, and the hook must leave just the one that suits the
// fighter's footing.
TEST(Monster2000001Skill1_2Test, AGroundedFighterTakesTheSecondModifierAndAnAirborneOneTheFirst) {
    struct Case {
        const char* name;
        bool onGround;
        std::size_t stuns;
        std::size_t shackles;
    };
    const std::vector<Case> cases = {{"in the air: the stun", false, 1, 0}, {"on the ground: the shackle", true, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FanBattle battle;
        core::Entity& enemy = battle.Monster({-1.0f, 0.0f, 0.0f});
        battle.fighters.CharacterOf(enemy).SetOnGround(c.onGround);
        Drags& drags = battle.Fire<Drags>(FanInfo(Fan(1, 0)));
        battle::DamageInfo hit(DamageSource::Skill, config::DamageType::Physical, battle.Caster().Id(),
                               battle.fighters.CharacterOf(enemy).Id(), 10.0f, true, false);
        hit.AddStunInfo(std::make_shared<DefaultStunInfo>(1.0f, 1.0f, false, 0.1f));
        hit.AddShackleInfo(std::make_shared<DefaultShackleInfo>(1.0f, 1.0f, false, ""));
        std::unique_ptr<EventFrame> frame = EventFrame::OfDamageWithRangerProjectile(0.0f, battle.Fields(), battle.Shot());
        // Called directly on a hand-made hit, so the result does not depend on a shot reaching the
        // enemy.
        drags.PostModifierInfoAddition(*frame, hit);
        EXPECT_EQ(hit.stunInfos.size(), c.stuns);
        EXPECT_EQ(hit.shackleInfos.size(), c.shackles);
    }
}

TEST(Monster2000001Skill1_2Test, AShotDragsTheFighterItHitWhileItIsShackledAndTheLatestHitHoldsIt) {
    FanBattle battle;
    core::Entity& enemy = battle.Monster({-1.0f, 0.0f, 0.0f});
    testing::RecordingFighter& fighter = battle.fighters.CharacterOf(enemy);
    // No interval between the two shots and a delay of 2 s: both exist after a few ticks and stay
    // in place for the rest of the test, which lasts 15 ticks or 0.3 s.
    Drags& drags = battle.Fire<Drags>(FanInfo(Fan(2, 90, 1, 1, 0.0f, 2.0f)));
    battle.Step(3);
    ASSERT_EQ(battle.skill->Projectiles().size(), 2u);
    Projectile& first = *battle.skill->Projectiles()[0];
    Projectile& second = *battle.skill->Projectiles()[1];
    skills::Character* hit[] = {&fighter};
    drags.OnProjectileHitTargetsForFirstTime(first, hit);
    EXPECT_EQ(drags.HolderOf(fighter.Id()), drags.DragOf(first));
    // Taken before the hit is reported, as the pull starts from the fighter's offset to the shot
    // at that moment.
    const Vector3 hitOffset = fighter.Position() - second.Position();
    drags.OnProjectileHitTargetsForFirstTime(second, hit);
    EXPECT_EQ(drags.HolderOf(fighter.Id()), drags.DragOf(second));
    // A fighter has one holder at a time. Were it left with the first shot too, both would move
    // it.
    EXPECT_TRUE(drags.DragOf(first)->Targets().empty()) << "taken from the first shot";

    const Vector3 unshackled = fighter.Position();
    battle.Step(2);
    EXPECT_EQ(fighter.Position(), unshackled) << "without a shackle or stun it stays";
    // Lasts 5 s, well beyond the remaining ticks, so the fighter stays shackled throughout the
    // pull.
    fighter.AddModifier(std::make_shared<testing::RecordingModifier>(ModifierType::Shackle, 5.0f, false, "shackle",
                                                                     battle.world.log));
    // Ten ticks are 0.2 s, enough for a pull of 0.15 s to finish.
    battle.Step(10);
    const Drags::DragTrajectory& drag = *drags.DragOf(second);
    EXPECT_LE(drag.DragDuration(), 0.0f) << "the pull is over";
    // The offset at the hit shrinks with the time left. That time can end slightly below zero on
    // the last tick, so the term is kept in the expected position instead of being taken as zero.
    const Vector3 pinned = second.Position() + Drags::DragTrajectory::GetTargetBodyOffset(fighter) +
                           hitOffset * (drag.DragDuration() / Drags::DragTrajectory::DEFAULT_DURATION);
    EXPECT_NEAR(fighter.Position().x, pinned.x, 1e-4f) << "pulled onto the shot in 0.15 s";
    EXPECT_FLOAT_EQ(fighter.Position().y, unshackled.y) << "a grounded fighter keeps its height";
}

TEST(Monster2000001Skill1_2Test, AShotThatMeetsAnObstacleSticksThereAndShowsItsBreakEffectOnce) {
    FanBattle battle;
    // With no interval and no delay the shot is free to fly at once, so staying put later is due
    // to the obstacle and not to a hold.
    Drags& drags = battle.Fire<Drags>(FanInfo(Fan(1, 0, 1, 1, 0.0f, 0.0f)));
    battle.Step(3);
    ASSERT_EQ(battle.skill->Projectiles().size(), 1u);
    Projectile& shot = *battle.skill->Projectiles()[0];
    drags.OnProjectileHitObstacles(shot, {});
    // Reported twice on purpose: a shot touching an obstacle again must not show a second break
    // effect.
    drags.OnProjectileHitObstacles(shot, {});
    EXPECT_FALSE(shot.IsDestroyed());
    // The shot remains in the world but no longer collides, so being stuck is a separate state
    // from being destroyed.
    EXPECT_FALSE(shot.IsEnabledCollision());
    ASSERT_NE(drags.DragOf(shot), nullptr);
    EXPECT_TRUE(drags.DragOf(shot)->IsStopped());
    const Vector3 stuck = shot.Position();
    battle.Step(5);
    // At speed 5, five more ticks would have carried a flying shot 0.5 further.
    EXPECT_EQ(shot.Position(), stuck);
    EXPECT_EQ(battle.Copies(battle.breaking), 1);
    EXPECT_EQ(battle.Copies(battle.startup), 0) << "the dragging shots show no startup effects";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
