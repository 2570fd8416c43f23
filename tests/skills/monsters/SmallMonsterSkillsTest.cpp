/*
 * Checks the small monsters' skill classes in layers: how a class name becomes the full name the
 * registry builds from, how constructors turn the extras JSON into info records, and how single
 * skills behave once cast. The behaviour tests run on KindTestBattle or RangedSkillBattle, which
 * supply the caster, the config and the dependencies and advance time through Step. Order matters:
 * extras are set before a skill is constructed, and enemies are placed before the cast that picks
 * a target. Several tests call hooks such as OnMoveTowardDirection or OnFinish by hand, to check
 * one reaction without playing out a whole skill.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/SkillClassRegistry.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/frames/Moves.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/monsters/Monster1000001PassiveSkill1.h"
#include "skills/monsters/Monster1000001Skill1.h"
#include "skills/monsters/Monster10001/Monster10001Skill2.h"
#include "skills/monsters/Monster2000003/Monster2000003RangerSkill.h"
#include "skills/monsters/Monster2002/Monster2002IceShardSkill.h"
#include "skills/monsters/Monster3001Skill4.h"
#include "skills/monsters/Monster3005/Monster3005ChaseSkill.h"
#include "skills/monsters/Monster3005/Monster3005SuicideSkill.h"
#include "skills/monsters/Monster4002/Monster4002Skill1.h"
#include "skills/monsters/Monster4003/Monster4003Skill1.h"
#include "skills/monsters/Monster4001/Monster4001Skill1.h"
#include "skills/monsters/Monster4004/Monster4004Skill2.h"
#include "skills/monsters/Monster4005/Monster4005Skill1.h"
#include "skills/monsters/Monster4005/Monster4005Skill2.h"
#include "skills/monsters/Monster4006/Monster4006Skill1.h"
#include "skills/monsters/Monster4007/Monster4007Skill1.h"
#include "skills/monsters/Monster4100/Monster4100Skill3.h"
#include "skills/monsters/Monster4101/Monster4101Skill1.h"
#include "skills/monsters/Monster75001/Monster75001Skill1.h"
#include "skills/monsters/Monster75001/Monster75001Skill2.h"
#include "skills/monsters/Monster75002/Monster75002Skill1.h"
#include "skills/monsters/Monster75003/Monster75003Skill2.h"
#include "skills/monsters/Monster75004/Monster75004Skill1.h"
#include "skills/monsters/Monster75004/Monster75004Skill2.h"
#include "skills/monsters/Monster75005/Monster75005Skill1.h"
#include "skills/monsters/Monster75005/Monster75005Skill2.h"
#include "skills/monsters/Monster75006/Monster75006Skill1.h"
#include "skills/monsters/Monster75006/Monster75006Skill2.h"
#include "skills/monsters/Monster75007/Monster75007Skill2.h"
#include "skills/monsters/Monster75009/Monster75009Skill1.h"
#include "skills/monsters/Monster75009/Monster75009Skill2.h"
#include "skills/monsters/Monster75011/Monster75011Skill2.h"
#include "skills/monsters/Monster75012/Monster75012Skill2.h"
#include "skills/monsters/Monster9002/Monster9002Skill2.h"
#include "skills/monsters/Monster9010/Monster9010Skill1.h"
#include "skills/monsters/Monster9100/Monster9100Skill3.h"
#include "support/skills/KindTestBattle.h"
#include "support/skills/RangedSkillBattle.h"
#include "support/skills/TestDoubles.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FramesOf;
using Chase = Monster3005::Monster3005ChaseSkill;
using AimedShot = Monster2000003::Monster2000003RangerSkill;

// Two pi as a float, used to work out the expected sine of the chase's wobble.
constexpr float kTwoPi = 6.2831855f;

// A name that contains no listed folder gets the bare prefix, as Monster3001Skill4 does. Matching
// is by substring, so similar digits need care: Monster1000001Skill1 does not contain
// Monster10001, because its fifth digit is 0 and not 1, and it therefore stays without a folder.
TEST(MonsterSkillNameTest, TheFirstFolderOfTheListInsideTheNameGivesTheFolder) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Monster10001Skill2", "Assets.Scripts.Krel.Combat.Skills.Logic.Monster10001.Monster10001Skill2"},
        {"Monster1000001Skill1", "Assets.Scripts.Krel.Combat.Skills.Logic.Monster1000001Skill1"},
        {"Monster3001Skill4", "Assets.Scripts.Krel.Combat.Skills.Logic.Monster3001Skill4"},
        {"Monster2000003RangerSkill",
         "Assets.Scripts.Krel.Combat.Skills.Logic.Monster2000003.Monster2000003RangerSkill"},
        {"Monster3005ChaseSkill", "Assets.Scripts.Krel.Combat.Skills.Logic.Monster3005.Monster3005ChaseSkill"},
        // Two folder names: the one earlier in the list wins, wherever it stands.
        {"Monster3005LikeMonster75001", "Assets.Scripts.Krel.Combat.Skills.Logic.Monster75001.Monster3005LikeMonster75001"},
        // Folder names are matched anywhere inside the name.
        {"Monster9003Skill2", "Assets.Scripts.Krel.Combat.Skills.Logic.Monster9003Skill2"},
    };
    // EXPECT rather than ASSERT, so one wrong name does not hide the results of the names after
    // it.
    for (const auto& [name, full] : cases) EXPECT_EQ(DefaultSkillFactory::ConstructSkillClassFullName(name), full) << name;
}

class MonsterSkillRegistrationTest : public ::testing::Test, public testing::KindTestBattle {};

// Turns a type check into a plain function whose address fits the case table's function pointer.
// The pointer form of dynamic_cast gives null on a mismatch instead of throwing, so a wrong class
// shows up as a failed expectation. A class derived from Kind passes as well.
template <class Kind>
bool Is(const Skill& skill) {
    return dynamic_cast<const Kind*>(&skill) != nullptr;
}

// Covers the whole path from a short class name to an object: the short name is expanded to its
// full name, the registry is asked for that name, and the dynamic type of the result is checked. A
// new skill class needs a row here, and an entry in the shipped registry under exactly the full
// name that ConstructSkillClassFullName produces.
TEST_F(MonsterSkillRegistrationTest, TheShippedRegistryBuildsEachSmallMonsterClassByItsName) {
    struct Case {
        const char* name;
        bool (*isTheClass)(const Skill&);
    };
    const std::vector<Case> cases = {
        {"Monster1000001PassiveSkill1", Is<Monster1000001PassiveSkill1>},
        {"Monster1000001Skill1", Is<Monster1000001Skill1>},
        {"Monster2000003RangerSkill", Is<AimedShot>},
        {"Monster3001Skill4", Is<Monster3001Skill4>},
        {"Monster3005ChaseSkill", Is<Chase>},
        {"Monster3005SuicideSkill", Is<Monster3005::Monster3005SuicideSkill>},
        {"Monster4002Skill1", Is<Monster4002::Monster4002Skill1>},
        {"Monster4003Skill1", Is<Monster4003::Monster4003Skill1>},
        {"Monster4001Skill1", Is<Monster4001::Monster4001Skill1>},
        {"Monster4004Skill2", Is<Monster4004::Monster4004Skill2>},
        {"Monster4005Skill1", Is<Monster4005::Monster4005Skill1>},
        {"Monster4005Skill2", Is<Monster4005::Monster4005Skill2>},
        {"Monster4006Skill1", Is<Monster4006::Monster4006Skill1>},
        {"Monster4007Skill1", Is<Monster4007::Monster4007Skill1>},
        {"Monster4100Skill3", Is<Monster4100::Monster4100Skill3>},
        {"Monster4101Skill1", Is<Monster4101::Monster4101Skill1>},
        {"Monster75001Skill1", Is<Monster75001::Monster75001Skill1>},
        {"Monster75001Skill2", Is<Monster75001::Monster75001Skill2>},
        {"Monster75002Skill1", Is<Monster75002::Monster75002Skill1>},
        {"Monster75003Skill2", Is<Monster75003::Monster75003Skill2>},
        {"Monster75004Skill1", Is<Monster75004::Monster75004Skill1>},
        {"Monster75004Skill2", Is<Monster75004::Monster75004Skill2>},
        {"Monster75005Skill1", Is<Monster75005::Monster75005Skill1>},
        {"Monster75005Skill2", Is<Monster75005::Monster75005Skill2>},
        {"Monster75006Skill1", Is<Monster75006::Monster75006Skill1>},
        {"Monster75006Skill2", Is<Monster75006::Monster75006Skill2>},
        {"Monster75007Skill2", Is<Monster75007::Monster75007Skill2>},
        {"Monster75009Skill1", Is<Monster75009::Monster75009Skill1>},
        {"Monster75009Skill2", Is<Monster75009::Monster75009Skill2>},
        {"Monster2002IceShardSkill", Is<Monster2002::Monster2002IceShardSkill>},
        {"Monster9002Skill2", Is<Monster9002::Monster9002Skill2>},
        {"Monster9010Skill1", Is<Monster9010::Monster9010Skill1>},
        {"Monster75011Skill2", Is<Monster75011::Monster75011Skill2>},
        {"Monster75012Skill2", Is<Monster75012::Monster75012Skill2>},
        {"Monster9100Skill3", Is<Monster9100::Monster9100Skill3>},
        {"Monster10001Skill2", Is<Monster10001::Monster10001Skill2>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string fullName = DefaultSkillFactory::ConstructSkillClassFullName(c.name);
        // An ASSERT, so the test ends at a name the registry lacks instead of going on to
        // construct from it and dereference the result.
        ASSERT_TRUE(SkillClassRegistry::Shipped().IsBuilt(fullName));
        const auto made = SkillClassRegistry::Shipped().Construct(fullName, MakeDependencies());
        EXPECT_TRUE(c.isTheClass(*made));
    }
}

// Defaults apply field by field at each depth, not record by record. Naming
// phase1.maxTrajectory.jumpDistance sets it to 9 while jumpHeight beside it stays 1, and
// minTrajectory, which the text leaves out entirely, keeps its own jumpDistance of 1. Giving
// phase2 only a maxBounce likewise leaves its ballTrajectory alone.
TEST_F(MonsterSkillRegistrationTest, NestedInfoRecordsKeepTheirDefaultsWhereTheTextIsSilent) {
    config->extras = R"({"phase1": {"maxTrajectory": {"jumpDistance": 9}}, "phase2": {"maxBounce": 2}})";
    const Monster4001::Monster4001Skill1 bomb(MakeDependencies());
    EXPECT_FLOAT_EQ(bomb.Info().phase1.minTrajectory.jumpDistance, 1.0f);
    EXPECT_FLOAT_EQ(bomb.Info().phase1.maxTrajectory.jumpDistance, 9.0f);
    EXPECT_FLOAT_EQ(bomb.Info().phase1.maxTrajectory.jumpHeight, 1.0f);
    EXPECT_FLOAT_EQ(bomb.Info().phase2.ballTrajectory.delayGroundCollision, 0.1f);
    EXPECT_EQ(bomb.Info().phase2.maxBounce, 2);
    EXPECT_FLOAT_EQ(bomb.Info().animSpeed, 1.0f);

    // List elements start from defaults too, independently of each other: the density of 3 in the
    // second entry does not reach the first, which keeps 1. The list's length comes from the text,
    // so it is asserted before the elements are indexed.
    config->extras = R"({"trajectories": [{"offsetDistance": 2}, {"amplitude": 1, "density": 3}]})";
    const Monster4101::Monster4101Skill1 volley(MakeDependencies());
    ASSERT_EQ(volley.Info().trajectories.size(), 2u);
    EXPECT_FLOAT_EQ(volley.Info().trajectories[0].offsetDistance, 2.0f);
    EXPECT_EQ(volley.Info().trajectories[0].density, 1);
    EXPECT_FLOAT_EQ(volley.Info().trajectories[1].minConfig.jumpHeight, 1.0f);

    // The enum is written as its number in the extras, so renumbering SpawnIntervalMode would
    // change what existing texts mean: 1 has to stay Random.
    config->extras = R"({"spawnIntervalMode": 1, "spawnIntervals": [0.5]})";
    const Monster4005::Monster4005Skill2 roots(MakeDependencies());
    EXPECT_EQ(roots.Info().spawnIntervalMode, Monster4005::SpawnIntervalMode::Random);
    EXPECT_EQ(roots.Info().rootPosDensity, 1);
}

// Extras of the wrong shape must fail at construction and not fall back to defaults, whether a
// field has the wrong JSON type or the text does not parse at all. The type of the exception is
// part of the check: another type fails the case.
TEST_F(MonsterSkillRegistrationTest, ExtrasOfAnotherShapeFailTheConstruction) {
    struct Case {
        const char* name;
        const char* extras;
        // Each entry builds a different class, so the construction is wrapped in a callable; the
        // object is a local of the lambda and is gone when the lambda returns.
        std::function<void(const Dependencies&)> make;
    };
    const std::vector<Case> cases = {
        {"4101: a number for the list", R"({"trajectories": 3})",
         [](const Dependencies& d) { Monster4101::Monster4101Skill1 made(d); }},
        {"4001: a list for a record", R"({"phase2": []})",
         [](const Dependencies& d) { Monster4001::Monster4001Skill1 made(d); }},
        {"4007: text for the cap", R"({"maxMonster": "two"})",
         [](const Dependencies& d) { Monster4007::Monster4007Skill1 made(d); }},
        {"4005: not JSON", R"({"rootCount": )", [](const Dependencies& d) { Monster4005::Monster4005Skill2 made(d); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dependencies are made anew after this assignment, so each construction works from
        // the text of its own case.
        config->extras = c.extras;
        EXPECT_THROW(c.make(MakeDependencies()), core::ArgumentError);
    }
}

// The first chase is built before the test sets any extras, which pins the default of each field
// checked. The later part shows that a partial text overrides only what it names, and that a
// fraction such as 1.5 is refused for the integer randomDensity rather than cut to 1.
TEST_F(MonsterSkillRegistrationTest, TheChaseReadsItsInfoWithDefaultsAndRefusesExtrasOfAnotherShape) {
    const Chase defaults(MakeDependencies());
    EXPECT_FLOAT_EQ(defaults.Info().speed, 3.0f);
    EXPECT_EQ(defaults.Info().randomDensity, 1);
    EXPECT_FLOAT_EQ(defaults.Info().maxAmplitude, 0.0f);

    config->extras = R"({"speed": 5, "maxPeriod": 2})";
    const Chase some(MakeDependencies());
    EXPECT_FLOAT_EQ(some.Info().speed, 5.0f);
    EXPECT_FLOAT_EQ(some.Info().maxPeriod, 2.0f);
    EXPECT_EQ(some.Info().randomDensity, 1) << "an omitted field keeps its default";

    for (const char* bad : {"{broken", R"({"speed": "fast"})", R"({"randomDensity": 1.5})"}) {
        SCOPED_TRACE(bad);
        config->extras = bad;
        // A try block is used instead of EXPECT_THROW because the message is checked too: it has
        // to name the record that could not be read, so that a bad table entry can be traced to
        // its skill. FAIL covers the case where nothing is thrown.
        try {
            Chase refused(MakeDependencies());
            FAIL() << "read extras that are no chase info";
        } catch (const core::ArgumentError& error) {
            EXPECT_NE(std::string(error.what()).find("Monster3005ChaseSkill.SkillInfo"), std::string::npos)
                << error.what();
        }
    }
}

class Monster3005ChaseSkillTest : public ::testing::Test, public testing::KindTestBattle {
protected:
    // Sets the extras before Cast, since the chase reads its info while it is being constructed; a
    // later change to the config would come too late for this skill.
    Chase& CastChase(const char* extras) {
        config->extras = extras;
        return Cast<Chase>();
    }
};

// With one candidate there is nothing to draw, and the value is the midpoint, not the minimum: (1
// + 3) / 2 = 2 for the amplitude and (0.5 + 1.5) / 2 = 1 for the period.
TEST_F(Monster3005ChaseSkillTest, ADensityOfOneTakesTheMiddleOfEachRange) {
    const Chase& chase = CastChase(
        R"({"minAmplitude": 1, "maxAmplitude": 3, "minPeriod": 0.5, "maxPeriod": 1.5, "randomDensity": 1})");
    EXPECT_FLOAT_EQ(chase.Amplitude(), 2.0f);
    EXPECT_FLOAT_EQ(chase.Period(), 1.0f);
}

// With a density above 1 the candidates include both ends of the range. Three of them between 1
// and 3 lie 1 apart, giving 1, 2 and 3; between 0.5 and 1.5 they lie 0.5 apart. The test accepts
// whichever one was drawn, so it does not depend on the random sequence.
TEST_F(Monster3005ChaseSkillTest, DrawnValuesAreAmongTheEvenlySpacedCandidates) {
    const Chase& chase = CastChase(
        R"({"minAmplitude": 1, "maxAmplitude": 3, "minPeriod": 0.5, "maxPeriod": 1.5, "randomDensity": 3})");
    const auto among = [](float value, std::vector<float> candidates) {
        for (float c : candidates) {
            if (std::abs(value - c) < 1e-5f) return true;
        }
        return false;
    };
    EXPECT_TRUE(among(chase.Amplitude(), {1.0f, 2.0f, 3.0f})) << chase.Amplitude();
    EXPECT_TRUE(among(chase.Period(), {0.5f, 1.0f, 1.5f})) << chase.Period();
}

// One step adds speed times dt along the direction to the target, plus the change of the sine
// wobble since the step before. The wobble acts on the vertical part of that direction, so a level
// chase shows none even with an amplitude of 2.
TEST_F(Monster3005ChaseSkillTest, ItMovesTowardItsTargetWithTheWobbleChangeOfEachStep) {
    struct Case {
        const char* name;
        Vector3 enemy;
        const char* extras;
        // Expected position after one 20 ms step.
        Vector3 after;
        float facing;
    };
    // With dt = 0.02 and the default speed of 3, the expected climb is 0.06 - sin(0.1257) x 2,
    // about -0.19: on the first step the wobble outweighs the approach, and the caster sinks
    // although its enemy is above.
    const float dt = testing::kKindStep;
    // An enemy straight above: d = (0, 1), the wobble moves y by -(sin(2 pi dt / 1) - 0) x 2.
    const float up = 3.0f * dt - std::sin(kTwoPi * dt / 1.0f) * 2.0f;
    // The last row still places a monster, but 2000 units away, where the skill does not take it
    // as a target. The row with a period of 0 also guards the division by the period in the
    // wobble.
    const std::vector<Case> cases = {
        {"behind it, level: no wobble", {-10.0f, 0.0f, 0.0f},
         R"({"speed": 5, "minAmplitude": 2, "maxAmplitude": 2, "minPeriod": 1, "maxPeriod": 1})",
         {-5.0f * dt, 0.0f, 0.0f}, -1.0f},
        {"in front of a left-facing caster, level", {10.0f, 0.0f, 0.0f}, R"({"speed": 5})", {5.0f * dt, 0.0f, 0.0f},
         1.0f},
        {"straight above, wobbling", {0.0f, 10.0f, 0.0f},
         R"({"minAmplitude": 2, "maxAmplitude": 2, "minPeriod": 1, "maxPeriod": 1})", {0.0f, up, 0.0f}, 1.0f},
        {"straight above, a period of 0 has no wobble", {0.0f, 10.0f, 0.0f},
         R"({"minAmplitude": 2, "maxAmplitude": 2})", {0.0f, 3.0f * dt, 0.0f}, 1.0f},
        {"no enemy: it chases itself and stays", {2000.0f, 0.0f, 0.0f}, R"({"speed": 5})", {0.0f, 0.0f, 0.0f}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh battle for each case, in place of the fixture's own, so that no enemy and no
        // moved caster carries over from the row before.
        KindTestBattle fight;
        // The enemy has to exist before the cast, because the chase already has its target when
        // the cast is over.
        fight.Monster(c.enemy);
        fight.config->extras = c.extras;
        fight.Cast<Chase>();
        fight.Step();
        EXPECT_NEAR(fight.Caster().Position().x, c.after.x, 1e-5f);
        EXPECT_NEAR(fight.Caster().Position().y, c.after.y, 1e-5f);
        EXPECT_FLOAT_EQ(fight.Caster().FacingDirection(), c.facing);
    }
}

// The extras give no amplitude, so the movement is a straight run without wobble, and any change
// in x after the death would come from the chase itself. Had it gone on, five more steps at speed
// 5 would have added 0.5 to the left.
TEST_F(Monster3005ChaseSkillTest, ItStopsOnceItsTargetIsDead) {
    core::Entity& enemy = Monster({-10.0f, 0.0f, 0.0f});
    const Chase& chase = CastChase(R"({"speed": 5})");
    ASSERT_EQ(chase.TargetId(), enemy.Id());
    Step();
    const float x = Caster().Position().x;
    EXPECT_LT(x, 0.0f);
    enemy.GetComponent<battle::HealthComponent>()->SetCurHealth(0.0f);
    Step(5);
    EXPECT_FLOAT_EQ(Caster().Position().x, x);
}

class Monster2000003RangerSkillTest : public ::testing::Test, public testing::RangedSkillBattle {};

// The expected values follow from the offset between muzzle and target body. The enemy at (7, 3)
// has its body at (7, 3.5), which is (4, 3) from the muzzle at (3, 0.5), a distance of 5; at speed
// 10 that gives (8, 6). Without an enemy the caster's own body at (2, 0.5) lies (-1, 0) from the
// muzzle, hence (-10, 0).
TEST_F(Monster2000003RangerSkillTest, TheShotIsAimedAtTheNearestEnemysBodyBeforeMirroring) {
    struct Case {
        const char* name;
        std::vector<Vector3> enemies;
        Direction facing;
        Vector2 velocity;
    };
    // The caster stands at (2, 0) and shoots from (2, 0) + (1, 0.5) = (3, 0.5);
    // a fighter's body is 0.5 above its feet.
    const std::vector<Case> cases = {
        {"4 right and 3 up, facing right", {{7.0f, 3.0f, 0.0f}}, Direction::Right, {8.0f, 6.0f}},
        {"4 right and 3 up, facing left: x mirrored for the launch", {{7.0f, 3.0f, 0.0f}}, Direction::Left,
         {-8.0f, 6.0f}},
        {"the nearer of two", {{-20.0f, 0.0f, 0.0f}, {7.0f, 3.0f, 0.0f}}, Direction::Right, {8.0f, 6.0f}},
        {"no enemy: aimed at its own body", {}, Direction::Right, {-10.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::RangedSkillBattle fight;
        for (const Vector3& at : c.enemies) fight.Monster(at);
        fight.Caster().Face(c.facing);
        RangerDamageFields ranger = Shot();
        // Only the length of this velocity, 10, survives the aiming; its direction is replaced by
        // the one to the target.
        ranger.rangerProjectileVelocity = {10.0f, 0.0f};
        auto frame =
            EventFrame::OfDamageWithRangerProjectile(0.3f, Fields(ProjectileType::Ranger, 1, {1.0f, 0.5f}), ranger);
        fight.CastWith(std::make_shared<AimedShot>(fight.MakeDependencies()), std::move(frame));
        // Read straight after the cast and before any step, while the frame is still pending, so
        // the velocity seen is the aimed one that the launch has yet to mirror.
        const auto& frames = fight.skill->PendingEventFrames();
        ASSERT_EQ(frames.size(), 1u);
        // The cast is unchecked and holds only because the frame was built by
        // OfDamageWithRangerProjectile.
        const Vector2 velocity = static_cast<const RangerDamage*>(frames.front()->Damage())->RangerProjectileVelocity();
        EXPECT_NEAR(velocity.x, c.velocity.x, 1e-4f);
        EXPECT_NEAR(velocity.y, c.velocity.y, 1e-4f);
    }
}

// The skill is assembled by hand instead of through CastWith, because the test has to look between
// AddEventFrame and OnCast. A frame added before the cast is held back, since it cannot be aimed
// until there is a caster; the cast then queues one frame with its time unchanged.
TEST_F(Monster2000003RangerSkillTest, TheTemplateWaitsForTheCastAndThenFiresAtItsOwnTime) {
    Monster({7.0f, 3.0f, 0.0f});
    auto made = std::make_shared<AimedShot>(MakeDependencies());
    skill = made;
    RangerDamageFields ranger = Shot();
    made->AddEventFrame(EventFrame::OfDamageWithRangerProjectile(0.3f, Fields(), ranger));
    EXPECT_TRUE(made->PendingEventFrames().empty()) << "kept aside until the cast";
    made->OnCast(Caster());
    ASSERT_EQ(made->PendingEventFrames().size(), 1u);
    EXPECT_FLOAT_EQ(made->PendingEventFrames().front()->Frame(), 0.3f);
    // Fourteen steps end short of the frame's 0.3 s and two more pass it, so the pair brackets the
    // moment of firing.
    Step(14);
    EXPECT_TRUE(made->Projectiles().empty());
    Step(2);
    EXPECT_EQ(made->Projectiles().size(), 1u);
}

class Monster3001Skill4Test : public ::testing::Test, public testing::KindTestBattle {
protected:
    using Tiers = Moves::MoveTowardDirection::Tiers;
    // Builds the move that the engine would otherwise hand to the skill's hook, so a test can
    // choose the direction freely. The 1.2 is the duration that DiveDuration reports afterwards.
    std::unique_ptr<Moves::MoveTowardDirection> Dive(Vector3 direction) {
        return std::make_unique<Moves::MoveTowardDirection>(Caster(), Tiers{4.0f, 0.0f, 0.0f}, Tiers{1.2f, 0.0f, 0.0f},
                                                            Tiers{0.0f, 0.0f, 0.0f}, false, false, "", direction,
                                                            Vector3{}, "");
    }
};

// The hook rewrites the move's direction in place. A dive whose x points against the facing
// becomes (0, -1), while one that points along it, or has no x at all, is left as it was. Facing
// left means negative x, so (0.6, -0.8) is backwards there.
TEST_F(Monster3001Skill4Test, ADiveAgainstTheFacingDropsStraightDown) {
    struct Case {
        const char* name;
        Direction facing;
        Vector3 direction;
        Vector3 restricted;
    };
    const std::vector<Case> cases = {
        {"backwards, facing left", Direction::Left, {0.6f, -0.8f, 0.0f}, {0.0f, -1.0f, 0.0f}},
        {"backwards, facing right", Direction::Right, {-0.6f, -0.8f, 0.0f}, {0.0f, -1.0f, 0.0f}},
        {"forwards, facing left", Direction::Left, {-0.6f, -0.8f, 0.0f}, {-0.6f, -0.8f, 0.0f}},
        {"straight down", Direction::Right, {0.0f, -1.0f, 0.0f}, {0.0f, -1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Caster().Face(c.facing);
        auto& dive = Cast<Monster3001Skill4>();
        auto move = Dive(c.direction);
        auto frame = HitboxFrame(0.4f);
        dive.OnMoveTowardDirection(*frame, *move);
        EXPECT_FLOAT_EQ(move->Direction().x, c.restricted.x);
        EXPECT_FLOAT_EQ(move->Direction().y, c.restricted.y);
    }
}

// The hook ties two other things to the dive: the life of hitboxes that are already out, and the
// delay of the fly-up that follows. The hitboxes are therefore spawned first, with a life of 0.5 s
// of their own, and the hook is called after that.
TEST_F(Monster3001Skill4Test, TheHitboxesLastTheWholeDiveAndTheFlyUpWaitsForItsEnd) {
    auto& dive = Cast<Monster3001Skill4>(FramesOf(HitboxFrame(0.0f, 2, 0.5f)));
    Step();
    ASSERT_EQ(dive.Projectiles().size(), 2u);
    auto move = Dive({-1.0f, 0.0f, 0.0f});
    auto frame = HitboxFrame(0.4f);
    dive.OnMoveTowardDirection(*frame, *move);
    EXPECT_FLOAT_EQ(dive.DiveFrame(), 0.4f);
    EXPECT_FLOAT_EQ(dive.DiveDuration(), 1.2f);
    Step(40);
    EXPECT_EQ(dive.Projectiles().size(), 2u) << "0.8 s in: past their own 0.5 s, within the dive's 1.2 s";
    // With these 25 steps the skill has run 66 steps, or 1.32 s, which is past the dive's 1.2 s.
    Step(25);
    EXPECT_TRUE(dive.Projectiles().empty()) << "gone once the dive's duration has passed";

    // The fly-up is created with a delay of 0 and gets its wait from OnFlyUpward: the dive's frame
    // plus its duration, 0.4 + 1.2 = 1.6 s. Updating it by 1.5 s and then 0.2 s lands on either
    // side of that.
    Caster().SetPosition({0.0f, -2.0f, 0.0f});
    Moves::FlyUpward flyUp(Caster(), 0.5f, 0.0f);
    dive.OnFlyUpward(*frame, flyUp);
    flyUp.Update(1.5f);
    EXPECT_FLOAT_EQ(Caster().Position().y, -2.0f) << "still waiting: the delay is 0.4 + 1.2 s";
    flyUp.Update(0.2f);
    EXPECT_GT(Caster().Position().y, -2.0f);
}

class Monster1000001Skill1Test : public ::testing::Test, public testing::KindTestBattle {
protected:
    // Gives the caster a scene object whose active flag can be watched and a damage block that
    // logs its calls. This happens in the constructor, where the battle from the base class is
    // already built.
    Monster1000001Skill1Test() {
        body = CasterEntity().GetComponent<battle::CharacterMediatorComponent>()->GetSceneObject();
        Caster().SetSceneObject(body);
        block = std::make_shared<testing::RecordingModifier>(ModifierType::DamageBlock, 5.0f, true, "block", world.log);
        Caster().AddModifier(block);
    }
    // Not owned: it points at the scene object held by the caster's mediator component.
    platform::engine::SceneObject* body = nullptr;
    std::shared_ptr<testing::RecordingModifier> block;
};

// The block's OnDetach runs once, yet the block remains in the modifier list, so detaching here
// ends the visible shield and not the protection. The body is still active after the cast; it is
// hidden only at the skill's end.
TEST_F(Monster1000001Skill1Test, ItDropsItsShieldEffectAtTheCastButKeepsTheBlock) {
    Cast<Monster1000001Skill1>();
    EXPECT_EQ(Logged("block OnDetach"), 1);
    EXPECT_EQ(Caster().GetListModifiers().size(), 1u) << "the block stays and keeps blocking";
    EXPECT_TRUE(body->ActiveSelf());
}

TEST_F(Monster1000001Skill1Test, ItLeavesNoMonsterBehindHoweverItEnds) {
    struct Case {
        const char* name;
        bool interrupted;
    };
    for (const Case c : {Case{"finished", false}, Case{"interrupted", true}}) {
        SCOPED_TRACE(c.name);
        // The case before has left the body inactive, so without this reset the second case would
        // pass even if the skill hid nothing.
        body->SetActive(true);
        auto& vanish = Cast<Monster1000001Skill1>();
        Step(3);
        if (c.interrupted) vanish.Interrupt();
        vanish.OnFinish(Caster());
        EXPECT_FALSE(body->ActiveSelf());
    }
}

// The same fixture with its block attached serves as the contrast: casting the passive leaves the
// block's effect alone.
TEST_F(Monster1000001Skill1Test, ThePassiveIsThePlainMeleeSkill) {
    Cast<Monster1000001PassiveSkill1>();
    EXPECT_EQ(Logged("block OnDetach"), 0);
}

class SuicidalMonsterSkillsTest : public ::testing::Test, public testing::KindTestBattle {};

// Both skills kill their caster from OnFinish, whether they ran out or were interrupted. The death
// reason is checked before the end as well, which shows that casting and running the skill for two
// steps does not kill by itself.
TEST_F(SuicidalMonsterSkillsTest, TheCasterDiesHoweverTheSkillEnds) {
    struct Case {
        const char* name;
        bool interrupted;
    };
    for (const Case c : {Case{"finished", false}, Case{"interrupted", true}}) {
        for (int kind = 0; kind < 2; ++kind) {
            SCOPED_TRACE(std::string(c.name) + (kind == 0 ? " 3005 suicide" : " 4004 charge"));
            // A new battle for each combination, because the caster of the one before is dead.
            KindTestBattle fight;
            auto& health = *fight.CasterEntity().GetComponent<battle::HealthComponent>();
            // Casting one arm to Skill& lets the other bind to the same base type, so the
            // conditional yields a reference to the live skill and not a copy.
            Skill& skill = kind == 0 ? static_cast<Skill&>(fight.Cast<Monster3005::Monster3005SuicideSkill>())
                                     : fight.Cast<Monster4004::Monster4004Skill2>();
            fight.Step(2);
            EXPECT_NE(health.deathReason, battle::DeathReason::InstantKill);
            if (c.interrupted) skill.Interrupt();
            skill.OnFinish(fight.Caster());
            EXPECT_EQ(health.deathReason, battle::DeathReason::InstantKill);
            // Holds in the finished case too, where the test itself interrupts nothing: the
            // caster's death at the finish leaves the skill marked as interrupted.
            EXPECT_TRUE(skill.IsInterrupted());
        }
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
