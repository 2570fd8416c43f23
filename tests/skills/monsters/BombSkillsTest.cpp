/*
 * Checks a thrown bomb from its arc through bounces, stop and fuse to the poison it leaves, along
 * with the blend of two jump records and the restoring of clip speed and particles. BomberBattle
 * casts the skill with Throw, moves time on with Step and reports ground or wall contacts by hand
 * through Touch. The tests step once after the cast before they touch the bomb, since Touch needs
 * a projectile to be there. Results are read from the skill's getters, from the type of the bomb's
 * trajectory and from the caster's call log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/trajectories/BallTrajectory.h"
#include "skills/kinds/trajectories/JumpTrajectory.h"
#include "skills/kinds/trajectories/StandstillTrajectory.h"
#include "skills/monsters/JumpArc.h"
#include "skills/monsters/Monster4001/Monster4001Skill1.h"
#include "support/skills/FakeEnvironment.h"
#include "support/skills/MeleeHitboxFrame.h"
#include "support/skills/RangedSkillBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using Bomb = Monster4001::Monster4001Skill1;

// A goblin bomber at x 2 facing left; an enemy may stand 6 away at x -4.
class BomberBattle : public testing::RangedSkillBattle {
public:
    // The explosion (a still shot), the poison hitbox (0.1 s into its
    // area), then the bomb.
    Bomb& Throw(const std::string& extras) {
        // The settings and the caster's spawn position are in place before the skill is built and
        // cast. The order of the three frames matters as well: after one update a single
        // projectile flies, the bomb, while the explosion and the poison wait for the stop.
        config->extras = extras;
        config->duration = 5.0f;
        config->channelingDuration = 0.5f;
        Caster().Update(0.0f);  // its spawn position
        auto made = std::make_shared<Bomb>(MakeDependencies());
        made->AddEventFrame(EventFrame::OfDamageWithRangerProjectile(0.0f, Fields(), Shot()));
        made->AddEventFrame(testing::MeleeHitboxFrame(0.1f, 1, 0.5f));
        made->AddEventFrame(EventFrame::OfDamageWithRangerProjectile(0.0f, Fields(), Shot()));
        skill = made;
        made->OnCast(Caster());
        return *made;
    }
    // front() is undefined on an empty list, so call this only once a projectile is in flight.
    Projectile& TheBomb() { return *skill->Projectiles().front(); }
    // Hands the contact straight to the skill, so the test chooses the moment and no collision
    // check is involved. The obstacle lives on the stack and is gone when Touch returns, so a
    // pointer to it must not be kept.
    void Touch(const std::string& obstacle) {
        testing::TestObstacle touched(obstacle, {0.0f, -0.5f}, {20.0f, 1.0f});
        const std::vector<Obstacle*> obstacles{&touched};
        skill->OnProjectileHitObstacles(TheBomb(), obstacles);
    }
    // Looks at the dynamic type of the trajectory, so a change of flight shows at once. A null
    // trajectory gives false.
    template <class Flight>
    bool Flies() {
        return dynamic_cast<const Flight*>(TheBomb().GetTrajectory().get()) != nullptr;
    }
    testing::CallLog& Log() { return Caster().Log(); }
    int32_t Id() { return Caster().Id(); }
    // Counts log entries by prefix. The space after the id keeps fighter 1 apart from fighter 10,
    // but a number at the end also matches longer ones: a speed of 1 would count 1.5 too.
    int Logged(const std::string& what) {
        return static_cast<int>(Log().Starting("fighter " + std::to_string(Id()) + " " + what).size());
    }
};

// The pieces join into one JSON object: a ground contact sends the bomb off at speed 4 along (1,
// 1) under gravity 10, twice at most, and a stopped bomb burns for 0.2 s.
constexpr const char* kTwoBounces =
    R"({"phase2": {"maxBounce": 2, "ballTrajectory": {"initialSpeed": 4, "direction": {"x": 1, "y": 1},)"
    R"( "gravity": 10}}, "explodingDelay": 0.2})";

TEST(Monster4001Skill1Test, TheBombBouncesOnTheGroundUpToMaxBounceAndStopsOnAnythingElse) {
    struct Case {
        const char* name;
        std::vector<std::string> contacts;
        // Updates between two contacts.
        int stepsBetween;
        int bounces;
        bool stopped;
    };
    // In the second row the first two ground contacts raise the count to 1 and 2, and the third
    // finds maxBounce used up and stops the bomb without counting. In the third row the second
    // contact comes too soon and is ignored, so the bomb flies on with a count of 1.
    const std::vector<Case> cases = {
        {"a wall: stops at once", {"wall"}, 0, 0, true},
        {"maxBounce 2: bounces twice, stops on the third", {"bottom", "bottom", "bottom"}, 6, 2, true},
        {"two contacts within 0.1 s count once", {"bottom", "bottom"}, 2, 1, false},
        {"the ground, then a wall", {"bottom", "wall"}, 6, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BomberBattle battle;
        Bomb& bomb = battle.Throw(kTwoBounces);
        battle.Step();
        ASSERT_EQ(bomb.Projectiles().size(), 1u);
        EXPECT_TRUE(battle.Flies<JumpTrajectory>()) << "thrown on its arc";
        for (std::size_t i = 0; i < c.contacts.size(); ++i) {
            if (i > 0) battle.Step(c.stepsBetween);
            battle.Touch(c.contacts[i]);
            // Only the first ground contact is sure to be a bounce in these rows; a later one may
            // be ignored or stop the bomb.
            if (c.contacts[i] == "bottom" && i == 0) {
                EXPECT_TRUE(battle.Flies<BallTrajectory>());
            }
        }
        EXPECT_EQ(bomb.BounceIndex(), c.bounces);
        // IsExploded is already true when the bomb stops, with the whole fuse still ahead. The
        // explosion itself follows once DelayExplode has run down.
        EXPECT_EQ(bomb.IsExploded(), c.stopped);
        if (c.stopped) {
            EXPECT_TRUE(battle.Flies<StandstillTrajectory>());
            EXPECT_FLOAT_EQ(bomb.DelayExplode(), 0.2f) << "its fuse";
        }
    }
}

TEST(Monster4001Skill1Test, AStoppedBombExplodesAfterItsFuseAndLeavesItsPoisonOnTheSpawnGround) {
    BomberBattle battle;
    Bomb& bomb = battle.Throw(kTwoBounces);
    battle.Step();
    // Lifted to 2.5 so that the height of the stop differs from the spawn height of 0; at equal
    // heights the y checks below could not tell the two apart.
    battle.TheBomb().SetPosition({-1.0f, 2.5f, 0.0f});
    battle.Touch("wall");
    // Nine updates leave some of the 0.2 s fuse and two more use it up, which brackets the
    // explosion.
    battle.Step(9);
    EXPECT_FALSE(battle.TheBomb().IsDestroyed()) << "the fuse still burns";
    battle.Step(2);
    EXPECT_LE(bomb.DelayExplode(), 0.0f);
    EXPECT_FLOAT_EQ(bomb.MeleeSkill().Position().y, 0.0f) << "the caster's spawn height";
    // The poison hitbox opens 0.1 s into the area and lives 0.5 s, so after eight updates it is
    // there and not yet gone.
    battle.Step(8);
    ASSERT_EQ(bomb.MeleeSkill().Projectiles().size(), 1u) << "the poison hitbox";
    EXPECT_FLOAT_EQ(bomb.MeleeSkill().Projectiles().front()->Position().y, 0.0f);
}

TEST(Monster4001Skill1Test, AFuseOfZeroNeverExplodes) {
    BomberBattle battle;
    // With maxBounce 0 the first ground contact stops the bomb, and leaving out explodingDelay
    // gives the fuse of zero. Zero means no explosion rather than an immediate one: fifty updates
    // later no poison hitbox has appeared.
    Bomb& bomb = battle.Throw(R"({"phase2": {"maxBounce": 0}})");
    battle.Step();
    battle.Touch("bottom");
    EXPECT_TRUE(bomb.IsExploded());
    battle.Step(50);
    EXPECT_TRUE(bomb.MeleeSkill().Projectiles().empty());
}

TEST(Monster4001Skill1Test, TheArcIsBlendedByTheThrowsLengthBetweenTheTwoRecords) {
    struct Case {
        const char* name;
        JumpTrajectoryConfig shortest;
        JumpTrajectoryConfig longest;
        float distance;
        float height;
    };
    JumpTrajectoryConfig three;
    three.jumpDistance = 3.0f;
    three.jumpHeight = 1.0f;
    three.floatingDuration = 0.2f;
    JumpTrajectoryConfig nine = three;
    nine.jumpDistance = 9.0f;
    nine.jumpHeight = 3.0f;
    nine.floatingDuration = 0.6f;
    // For 6 the weight is (6 - 3) / (9 - 3) = 0.5, so the height is 1 + 0.5 x (3 - 1) = 2. At 12
    // the height stays at 3, yet jumpDistance is still the 12 asked for. Two records of length 9
    // would make the divisor 9 - 9 = 0, so that case needs its own answer.
    const std::vector<Case> cases = {
        {"6 between 3 and 9: the midpoint", three, nine, 6.0f, 2.0f},
        {"beyond the longest: its arc", three, nine, 12.0f, 3.0f},
        {"both as long: the shortest's arc", nine, nine, 6.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const JumpTrajectoryConfig arc = JumpArcBetween(c.shortest, c.longest, c.distance);
        EXPECT_FLOAT_EQ(arc.jumpDistance, c.distance);
        EXPECT_FLOAT_EQ(arc.jumpHeight, c.height);
        EXPECT_FLOAT_EQ(arc.jumpDurationReachMaxHeight, 1.0f);
        EXPECT_FLOAT_EQ(arc.targetOffsetX, 0.0f);
    }
    BomberBattle battle;
    battle.Monster({-4.0f, 0.0f, 0.0f});
    Bomb& bomb = battle.Throw(R"({"phase1": {"minTrajectory": {"jumpDistance": 3, "jumpHeight": 1},)"
                              R"( "maxTrajectory": {"jumpDistance": 9, "jumpHeight": 3}}})");
    EXPECT_FLOAT_EQ(bomb.GetDistanceToTarget(), 6.0f) << "the enemy 6 away, no offset";
    EXPECT_FLOAT_EQ(bomb.GetTrajectory(6.0f).jumpHeight, 2.0f);
}

TEST(Monster4001Skill1Test, AWindowClosingBeforeItOpensSwitchesAndRestoresInOneUpdate) {
    BomberBattle battle;
    // The window closes at 0.05 s and opens at 0.09 s. Passing 0.05 s must not switch the speed;
    // the fifth update passes 0.09 s, sets 0.5 and, as the close is already due, sets 1 as well.
    battle.Throw(R"({"adjustAnimSpdFrom": 0.09, "adjustAnimSpdTo": 0.05, "animSpeed": 0.5})");
    battle.Step(4);
    EXPECT_EQ(battle.Logged("AdjustCurrentAnimationSpeed 0.5"), 0);
    battle.Step();
    EXPECT_EQ(battle.Logged("AdjustCurrentAnimationSpeed 0.5"), 1);
    EXPECT_EQ(battle.Logged("AdjustCurrentAnimationSpeed 1"), 1);
}

TEST(Monster4001Skill1Test, TheParticlesAndTheClipSpeedComeBackHoweverTheSkillEnds) {
    for (bool interrupted : {false, true}) {
        SCOPED_TRACE(interrupted ? "interrupted, as a dying caster's skill is" : "finished");
        BomberBattle battle;
        // The window runs to 5 s, so the clip is still slowed when the skill ends and only the
        // ending can restore it.
        Bomb& bomb = battle.Throw(R"({"adjustAnimSpdFrom": 0.01, "adjustAnimSpdTo": 5, "animSpeed": 0.5})");
        battle.Step(2);
        ASSERT_EQ(battle.Logged("TurnParticles false"), 1);
        if (interrupted) bomb.Interrupt();
        // OnFinish follows an interrupt too, and the single TurnParticles true shows that the two
        // calls together restore only once.
        bomb.OnFinish(battle.Caster());
        EXPECT_EQ(battle.Logged("TurnParticles true"), 1);
        const std::string speed = "fighter " + std::to_string(battle.Id()) + " AdjustAllAnimationSpeed";
        const auto all = battle.Log().Starting(speed);
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(all.back(), speed + " 1");
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
