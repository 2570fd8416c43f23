/*
 * Tests the static helpers of SkillUtils: target search, the map centre, random amplitudes, body
 * points, modifier look-ups, the frame behind a projectile and the check for a channelled active
 * skill. The search tests share a fixture whose environment has a scripted random generator, so
 * both the chosen fighters and the exact draws can be compared. The amplitude tests use that
 * generator directly. The remaining tests build small worlds with real skills, modifiers or
 * projectiles, because those helpers read state that only casting, launching or adding a modifier
 * creates.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "skills/assembly/Dependencies.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/modifiers/HoldingModifiers.h"
#include "skills/engine/projectiles/MeleeProjectile.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/DefaultSkill.h"
#include "skills/kinds/ModifierInfos.h"
#include "skills/kinds/SkillUtils.h"
#include "skills/engine/modifiers/ModifierTestWorld.h"
#include "support/core/LogCapture.h"
#include "support/core/Thrown.h"
#include "support/skills/FakeEnvironment.h"
#include "support/skills/RecordingFighter.h"
#include "support/skills/SkillTestWorld.h"
#include "support/skills/TestDoubles.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::CallLog;
using testing::FakeEnvironment;
using testing::RecordingFighter;

// Answers scripted integer draws and records every draw; a float draw is a
// fault here, since these helpers draw integers only.
class ScriptedRandom : public BattleRandom {
public:
    // ADD_FAILURE marks the test as failed but lets it run on, so a value must still be returned.
    float RandomRange(float min, float max) override {
        ADD_FAILURE() << "float draw";
        return min;
    }
    // The bounds are recorded as passed. The helpers pass the number of choices as max, so "0..4"
    // stands for indices 0 to 3. Without a scripted answer the draw gives min, and a scripted one
    // is not checked against the range.
    int32_t RandomRangeInteger(int32_t min, int32_t max) override {
        draws.push_back(std::to_string(min) + ".." + std::to_string(max));
        if (answers.empty()) return min;
        const int32_t answer = answers.front();
        answers.pop_front();
        return answer;
    }
    bool RandomHit(float) override {
        ADD_FAILURE() << "hit draw";
        return false;
    }

    // Taken from the front, one per integer draw.
    std::deque<int32_t> answers;
    std::vector<std::string> draws;
};

// The fake battle world with a scripted generator and a ground that rises
// with x.
class ScriptedEnvironment : public FakeEnvironment {
public:
    using FakeEnvironment::FakeEnvironment;
    // The return type needs its namespace, since inside the class the method's own name hides the
    // type.
    skills::BattleRandom& BattleRandom() override { return random; }
    // A slope makes the height depend on x, so a helper that asks for the ground at the wrong x
    // gives a wrong y.
    float GroundOfMap(float x) const override { return 0.5f * x + 1.0f; }

    ScriptedRandom random;
};

// Holds the caster, fighter 1 of "heroes" at the origin, and lets each test place others around
// it.
class SkillUtilsSearchTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingFighter> Add(int32_t id, const std::string& group, Vector3 position,
                                          FakeEnvironment::Body body = {}) {
        auto fighter = std::make_shared<RecordingFighter>(nullptr, id, group, log);
        fighter->Place(position);
        environment.AddFighter(*fighter, body);
        // Shared ownership here keeps each fighter alive for the whole test, even where the caller
        // drops the returned pointer.
        fighters.push_back(fighter);
        return fighter;
    }
    // Keeps the order of the found list, so the tests check order as well as membership.
    std::vector<int32_t> Ids(const std::vector<Character*>& found) const {
        std::vector<int32_t> ids;
        for (const Character* one : found) ids.push_back(one->Id());
        return ids;
    }

    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    ScriptedEnvironment environment{log};
    std::vector<std::shared_ptr<RecordingFighter>> fighters;
    // Must stay the last member: its initializer calls Add, which uses log, environment and
    // fighters, and members are initialized in order of declaration.
    std::shared_ptr<RecordingFighter> caster = Add(1, "heroes", {0.0f, 0.0f, 0.0f});
};

TEST_F(SkillUtilsSearchTest, CandidatesAreTheLivingEnemiesInTheSquare) {
    Add(2, "heroes", {1.0f, 0.0f, 0.0f});                                        // an ally
    Add(3, "monsters", {2.0f, 0.0f, 0.0f});                                      // found
    Add(4, "monsters", {3.0f, 0.0f, 0.0f}, FakeEnvironment::Body{.alive = false});  // dead
    // About 4.24 from the caster, so a circle of radius 3 would miss it. It is found because the
    // area is a square and its edges count as inside.
    Add(5, "monsters", {-3.0f, 3.0f, 0.0f});                                     // on the corner, inside
    Add(6, "monsters", {3.5f, 0.0f, 0.0f});                                      // beyond the side
    Add(7, "monsters", {0.0f, -3.2f, 0.0f});                                     // below
    const auto found = SkillUtils::FindTargetsPosition(environment, *caster, 3.0f, AutoFindTargetMode::None, 0);
    // Mode None keeps the order in which the fighters were added.
    EXPECT_EQ(Ids(found), (std::vector<int32_t>{3, 5}));
    EXPECT_TRUE(environment.random.draws.empty());
}

// The overload with a point searches around that point, while the caster is still passed along.
TEST_F(SkillUtilsSearchTest, TheSquareIsCentredOnTheGivenPoint) {
    Add(2, "monsters", {10.0f, 0.0f, 0.0f});
    Add(3, "monsters", {1.0f, 0.0f, 0.0f});
    const auto found =
        SkillUtils::FindTargetsPosition(environment, *caster, {9.0f, 0.0f, 0.0f}, 2.0f, AutoFindTargetMode::None, 0);
    // The square spans x from 7 to 11. Around the caster it would span -2 to 2 and find 3 instead.
    EXPECT_EQ(Ids(found), (std::vector<int32_t>{2}));
}

TEST_F(SkillUtilsSearchTest, NearestFirstKeepsTheEnvironmentsOrderOnTies) {
    Add(2, "monsters", {3.0f, 0.0f, 0.0f});
    Add(3, "monsters", {-1.0f, 0.0f, 0.0f});
    Add(4, "monsters", {0.0f, 1.0f, 0.0f});  // as near as 3
    Add(5, "monsters", {1.0f, 0.0f, 0.0f});  // as near as 3
    // Distance 2 comes from z alone. Measured in x and y only, it would be 0 and put this fighter
    // first.
    Add(6, "monsters", {0.0f, 0.0f, 2.0f});  // depth counts
    const auto found = SkillUtils::FindTargetsPosition(environment, *caster, 5.0f, AutoFindTargetMode::Nearest, 0);
    // The distances are 1, 1, 1, 2 and 3. The three equal ones stay in the order added, so the
    // sort has to be stable.
    EXPECT_EQ(Ids(found), (std::vector<int32_t>{3, 4, 5, 6, 2}));
}

TEST_F(SkillUtilsSearchTest, RandomModeTakesOneDrawnPositionOfTheRemainingIndicesAtATime) {
    // Ids 2 to 5 sit at indices 0 to 3, so a taken index plus 2 gives the id.
    for (int32_t id = 2; id <= 5; ++id) Add(id, "monsters", {static_cast<float>(id) * 0.1f, 0.0f, 0.0f});
    environment.random.answers = {2, 0, 1, 0};
    const auto found = SkillUtils::FindTargetsPosition(environment, *caster, 5.0f, AutoFindTargetMode::Random, 0);
    // Indices [0 1 2 3]: take 2 -> [0 1 3]: take 0 -> [1 3]: take 3 -> [1].
    EXPECT_EQ(Ids(found), (std::vector<int32_t>{4, 2, 5, 3}));
    // The range shrinks by one with each pick, and the last candidate still costs a draw. Skipping
    // that draw would shift every later result of a shared generator.
    EXPECT_EQ(environment.random.draws, (std::vector<std::string>{"0..4", "0..3", "0..2", "0..1"}));
}

// Zero and negative counts mean no limit, and a count equal to or above the number found changes
// nothing.
TEST_F(SkillUtilsSearchTest, TheCountOfTargetsCutsOnlyWhenBelowTheFound) {
    for (int32_t id = 2; id <= 4; ++id) Add(id, "monsters", {static_cast<float>(id), 0.0f, 0.0f});
    struct Case {
        int32_t numberOfTarget;
        std::vector<int32_t> ids;
    };
    // Only the count of 2 cuts the list of three, and it keeps the first two.
    for (const Case& c : {Case{0, {2, 3, 4}}, Case{-1, {2, 3, 4}}, Case{2, {2, 3}}, Case{3, {2, 3, 4}},
                          Case{9, {2, 3, 4}}}) {
        const auto found =
            SkillUtils::FindTargetsPosition(environment, *caster, 5.0f, AutoFindTargetMode::None, c.numberOfTarget);
        EXPECT_EQ(Ids(found), c.ids) << c.numberOfTarget;
    }
}

// The result is not empty even without an enemy in reach, so callers cannot take a non-empty list
// as proof that one was found.
TEST_F(SkillUtilsSearchTest, NobodyFoundGivesTheCasterAlone) {
    Add(2, "heroes", {1.0f, 0.0f, 0.0f});
    for (const auto mode : {AutoFindTargetMode::None, AutoFindTargetMode::Nearest, AutoFindTargetMode::Random}) {
        // The fallback is the same for every mode, and a count of 3 does not pad the single entry.
        EXPECT_EQ(Ids(SkillUtils::FindTargetsPosition(environment, *caster, 5.0f, mode, 3)), (std::vector<int32_t>{1}));
    }
}

TEST_F(SkillUtilsSearchTest, TheMapCentreIsHalfwayOnTheGroundThere) {
    environment.SetMap(-10.0f, 30.0f, 20.0f, 0.0f);
    const Vector2 centre = SkillUtils::GetMapCenterPosition(environment);
    EXPECT_EQ(centre.x, 10.0f);
    // Halfway between -10 and 30 is x = 10, where the ground is 0.5 * 10 + 1 = 6. The middle of
    // the other two map values, 10, plays no part.
    EXPECT_EQ(centre.y, 6.0f);
}

// The two helpers read the amplitude differently. Unscaled, it is the full width: 4 around 10
// gives 8 to 12, and five values lie 4 / (5 - 1) = 1 apart. Scaled, it is a fraction of the base
// to each side: 0.2 of 10 is 2, which again gives 8 to 12. A density of one gives the base value
// itself.
TEST(SkillUtilsRandomAmplitude, DrawsOneOfTheEvenlySpreadValues) {
    struct Case {
        const char* name;
        float baseValue;
        float amplitude;
        bool scaled;
        int32_t density;
        std::vector<float> values;  // by drawn index
    };
    const std::vector<Case> cases{
        {"five around 10", 10.0f, 4.0f, false, 5, {8.0f, 9.0f, 10.0f, 11.0f, 12.0f}},
        {"one", 10.0f, 4.0f, false, 1, {10.0f}},
        {"scaled, three", 10.0f, 0.2f, true, 3, {8.0f, 10.0f, 12.0f}},
    };
    for (const auto& c : cases) {
        // Plays every index the draw may return, so both ends of the range are covered.
        for (std::size_t index = 0; index < c.values.size(); ++index) {
            // A new generator for each draw, so that draws holds exactly one entry.
            ScriptedRandom random;
            random.answers = {static_cast<int32_t>(index)};
            const float value = c.scaled ? SkillUtils::RandomAmplitudeScale(random, c.baseValue, c.amplitude, c.density)
                                         : SkillUtils::RandomAmplitude(random, c.baseValue, c.amplitude, c.density);
            EXPECT_EQ(value, c.values[index]) << c.name << " at " << index;
            // One draw per value, with the density as the exclusive upper bound.
            EXPECT_EQ(random.draws, (std::vector<std::string>{"0.." + std::to_string(c.density)})) << c.name;
        }
    }
}

TEST(SkillUtilsRandomAmplitude, ADensityBelowOneCountsAsOneAndIsLogged) {
    // Created before the calls so that it is there when they log.
    test_support::LogCapture logs;
    ScriptedRandom random;
    // No answers are scripted, so the draw gives 0, the only index of a single value, and the
    // result is the base.
    EXPECT_EQ(SkillUtils::RandomAmplitude(random, 7.0f, 4.0f, 0), 7.0f);
    EXPECT_EQ(SkillUtils::RandomAmplitude(random, 7.0f, 4.0f, -3), 7.0f);
    // A draw is made even though there is only one possible outcome.
    EXPECT_EQ(random.draws, (std::vector<std::string>{"0..1", "0..1"}));
    EXPECT_TRUE(logs.HasWarning("RandomAmplitude takes a density of 0 as 1"));
    EXPECT_TRUE(logs.HasWarning("RandomAmplitude takes a density of -3 as 1"));
}

TEST(SkillUtilsBody, PointsOfTheBodyByLayer) {
    testing::ModifierTestWorld world;
    auto& entity = world.AddFighter(1, {2.0f, 0.0f, 0.0f});
    struct Case {
        StatusEffectLayer layer;
        Vector3 expected;
    };
    // The head serves as the fallback: Joints and the cast value 9 both end there.
    for (const Case& c : {Case{StatusEffectLayer::Ground, entity.FootPivotPosition()},
                          Case{StatusEffectLayer::Body, entity.BodyPosition()},
                          Case{StatusEffectLayer::Head, entity.HeadPivotPosition()},
                          Case{StatusEffectLayer::Joints, entity.HeadPivotPosition()},
                          Case{static_cast<StatusEffectLayer>(9), entity.HeadPivotPosition()}}) {
        // Compares against the entity's own anchors, so the test does not depend on the body's
        // measurements.
        const Vector3 point = SkillUtils::GetPos(entity, c.layer);
        EXPECT_EQ(point.x, c.expected.x);
        EXPECT_EQ(point.y, c.expected.y) << static_cast<int>(c.layer);
    }
    // The three anchors differ, so each case shows which one was taken.
    EXPECT_NE(entity.FootPivotPosition().y, entity.BodyPosition().y);
    EXPECT_NE(entity.BodyPosition().y, entity.HeadPivotPosition().y);
}

TEST(SkillUtilsModifiers, LookUpsFindTheFirstOngoingModifierOfTheType) {
    testing::ModifierTestWorld world;
    auto& entity = world.AddFighter(1);
    Character& fighter = entity.Fighter();
    // Without a matching modifier the look-ups give null and the checks give false, so callers of
    // the look-ups must handle null.
    EXPECT_EQ(SkillUtils::GetCharacterModifier(fighter, ModifierType::Stun), nullptr);
    EXPECT_EQ(SkillUtils::GetCharacterShackle(fighter), nullptr);
    EXPECT_FALSE(SkillUtils::IsCharacterDamageImmune(fighter));
    EXPECT_FALSE(SkillUtils::IsTargetHasCC(fighter, ModifierType::Shackle));

    const auto log = std::make_shared<CallLog>();
    // A test double of type DamageImmune is enough, as the look-up goes by the modifier's type and
    // not by its class.
    auto immune = std::make_shared<testing::RecordingModifier>(ModifierType::DamageImmune, 5.0f, true, "immune", log);
    auto shackle = std::make_shared<ShackleModifier>(std::make_unique<DefaultShackleInfo>(1.0f, 2.0f, false, ""),
                                                     entity);
    // Fatal if refused, since the look-ups below would have nothing to find.
    ASSERT_TRUE(fighter.AddModifier(immune));
    ASSERT_TRUE(fighter.AddModifier(shackle));
    EXPECT_TRUE(SkillUtils::IsCharacterDamageImmune(fighter));
    EXPECT_TRUE(SkillUtils::IsTargetHasCC(fighter, ModifierType::Shackle));
    // Compares addresses: the look-up hands out the fighter's own modifier, not a copy.
    EXPECT_EQ(SkillUtils::GetCharacterShackle(fighter), shackle.get());
    EXPECT_EQ(SkillUtils::GetCharacterModifier(fighter, ModifierType::DamageImmune), immune.get());
}

TEST(SkillUtilsProjectiles, TheEventFrameOfAProjectileIsTheOneThatMadeIt) {
    testing::SkillTestWorld world;
    const auto caster = world.AddFighter(1, "heroes", {0.0f, 0.0f, 0.0f});
    const auto skill = world.MakeSkill(1.0f);
    skill->OnCast(*caster);
    DamageFields fields;
    fields.projectileType = ProjectileType::Melee;
    const auto frame = EventFrame::OfDamageWithMeleeProjectile(0.1f, std::move(fields), MeleeDamageFields{});
    const auto projectiles = world.LaunchMeleeProjectiles(*skill, *frame);
    ASSERT_FALSE(projectiles.empty());
    // Identity again: the projectile leads back to the same frame object that launched it.
    EXPECT_EQ(&SkillUtils::GetEventFrameOfProjectile(*projectiles[0]), frame.get());

    // A projectile made outside a damage frame carries none.
    auto bare = std::make_shared<MeleeProjectile>(*caster, *skill, world.environment, projectiles[0]->GetCollider(),
                                                  ProjectileTargetFilterParams{}, nullptr, nullptr, 1.0f, 0.0f, 0.0f,
                                                  Vector3{}, false, Direction::Right);
    // A missing frame is reported by an exception and not by null, so the helper suits only
    // projectiles that came from an event frame.
    EXPECT_EQ(test_support::ThrownBy([&] { SkillUtils::GetEventFrameOfProjectile(*bare); }).message,
              "Key 'EventFrame' is not existed");
}

// A default skill that launches nothing.
class ChannelledSkill final : public DefaultSkill {
public:
    using DefaultSkill::DefaultSkill;
    // With nothing launched, the channelling state is all that a cast of this skill leaves to
    // check.
    std::vector<std::shared_ptr<Projectile>> OnLaunchProjectiles(EventFrame&) override { return {}; }
    battle::DamageInfo ConstructDamageInfo(EventFrame&, int32_t hitTargetId, Projectile&) override {
        return battle::DamageInfo(DamageSource::Skill, config::DamageType::Physical, Caster()->Id(), hitTargetId,
                                  1.0f, true, false);
    }
    void OnFinish(skills::Character&) override {}
    void PlayVfx(EventFrame&) override {}
};

// Casts three skills in turn and asks during each channel whether it counts.
TEST(SkillUtilsChanneling, OnlyADefaultSkillOfSkillDamageCounts) {
    testing::SkillTestWorld world;
    const auto caster = world.AddFighter(1, "heroes", {0.0f, 0.0f, 0.0f});
    auto config = std::make_shared<SkillConfig>();
    config->duration = 2.0f;
    // A channel as long as the skill itself keeps the caster channelling while the check runs.
    config->channelingDuration = 2.0f;
    // Each skill is built from a reference to its bundle. Holding the bundles by unique_ptr keeps
    // their addresses fixed when the vector grows.
    std::vector<std::unique_ptr<Dependencies>> bundles;
    // The flag is the only difference between the first two skills, so their opposite results come
    // from it alone. The config is shared by both and therefore not moved.
    const auto defaultSkill = [&](bool isActiveSkill) {
        bundles.push_back(std::make_unique<Dependencies>(
            SkillData(1.0f, 0.0f, config::DamageType::Physical, isActiveSkill, config,
                                        SkillData::ExtraStats{}),
            nullptr, nullptr, nullptr, &world.monsterSpawner, &world.environment, &world.buffFactory, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr));
        return std::make_shared<ChannelledSkill>(*bundles.back());
    };
    // These makers capture locals by reference, so they may only run while this test does.
    world.factory->Define("1_1_1", [&] { return defaultSkill(true); });
    world.factory->Define("1_1_2", [&] { return defaultSkill(false); });
    // Not a ChannelledSkill but one from the world's own maker, which must not count.
    world.factory->Define("1_1_3", [&] { return world.MakeSkill(2.0f, 2.0f); });
    struct Case {
        const char* skillId;
        bool expected;
    };
    EXPECT_FALSE(SkillUtils::IsCharacterChannelingActiveSkill(*caster));  // not channelling
    for (const Case& c : {Case{"1_1_1", true}, Case{"1_1_2", false}, Case{"1_1_3", false}}) {
        // Permission is given per skill id, just before the cast.
        testing::SkillTestWorld::AllowCasting(*caster, c.skillId);
        caster->CastSkill(c.skillId);
        EXPECT_EQ(SkillUtils::IsCharacterChannelingActiveSkill(*caster), c.expected) << c.skillId;
        // Ends the channel, so that the next case is not answered by the skill of this one.
        caster->InterruptChannelingSkill();
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
