// Hero 1_1 casts its shipped Twin Strike, Charging Run and Falling Swords at
// the two goblins of the first map: the skills come from the shipped records
// through the hero's skill factory and the skill class registry, hits are
// found by the battle's collision, and the swords fly on entities of the
// battle's projectile template with their effects from the battle's pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/SeededDraws.h"
#include "battle/damage/DamageInfo.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "battle/movement/MovementComponent.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/heroes/Character1Skill4.h"
#include "skills/heroes/Character1Skill5.h"
#include "skills/heroes/Character1Skill8.h"
#include "skills/heroes/Character1Skill7.h"
#include "support/core/LogCapture.h"
#include "support/skills/ShippedHeroFight.h"

namespace skills {
namespace GAME_FILE_LOCAL {

// Loads the three skills that the fixture's tests cast; Shadow Slash is not among them and builds
// its own fight further down.
class HeroOneShippedSkillsTest : public ::testing::Test, public testing::ShippedHeroFight {
protected:
    HeroOneShippedSkillsTest() : ShippedHeroFight(1, 1, {"1_1_1004", "1_1_1005", "1_1_1007"}) {}
};

TEST_F(HeroOneShippedSkillsTest, TwinStrikeStunsWithItsFirstCutAndKnocksBackWithItsSecond) {
    // Set up before the cast so that anything logged while the skill is built or played is caught.
    test_support::LogCapture capture;
    const std::shared_ptr<Skill> skill = CastAndPlayOut("1_1_1004");
    ASSERT_NE(dynamic_cast<Character1Skill4*>(skill.get()), nullptr);
    for (core::Entity* goblin : {grunt, slinger}) {
        std::vector<battle::DamageInfo> hits = Hits(*goblin);
        std::reverse(hits.begin(), hits.end());  // the health gives the newest first
        // Guards the indexing below. After the reversal hits[0] is the first cut and hits[1] the
        // second; read in the order given, the stun and knockback checks would be swapped.
        ASSERT_EQ(hits.size(), 2u);
        EXPECT_EQ(hits[0].stunInfos.size(), 1u);
        EXPECT_TRUE(hits[0].knockbackInfos.empty());
        EXPECT_TRUE(hits[1].stunInfos.empty());
        EXPECT_EQ(hits[1].knockbackInfos.size(), 1u);
    }
    EXPECT_TRUE(capture.Problems().empty());
}

TEST_F(HeroOneShippedSkillsTest, ChargingRunStrikesAndGivesTheRunSpeedBack) {
    test_support::LogCapture capture;
    // Held by reference, so each later RunSpeed() call reads the current value, while runSpeed
    // keeps the one from before the cast.
    auto& movement = *hero->GetComponent<battle::MovementComponent>();
    const float runSpeed = movement.RunSpeed();
    // Cast without playing it out, because the speed has to be looked at in the middle of the run.
    const std::shared_ptr<Skill> skill = heroCharacter->CastSkill("1_1_1005");
    ASSERT_NE(dynamic_cast<Character1Skill5*>(skill.get()), nullptr);
    for (int step = 0; step < 20; ++step) StepTheHero();
    EXPECT_LT(movement.RunSpeed(), runSpeed) << "ramping up";
    // Ends as soon as no skill is ongoing; the limit of 150 steps keeps a run that never ends from
    // hanging the test.
    for (int step = 0; step < 150 && !heroCharacter->GetOngoingSkills().empty(); ++step) StepTheHero();
    EXPECT_FLOAT_EQ(movement.RunSpeed(), runSpeed);
    EXPECT_FALSE(Hits(*grunt).empty());
    EXPECT_TRUE(capture.Problems().empty());
}

TEST_F(HeroOneShippedSkillsTest, FallingSwordsRainTwoWavesAroundTheHero) {
    test_support::LogCapture capture;
    const std::shared_ptr<Skill> skill = CastAndPlayOut("1_1_1007");
    auto* swords = dynamic_cast<Character1Skill7*>(skill.get());
    ASSERT_NE(swords, nullptr);
    // One event frame per wave. The positions below then come to 2 waves x 5 swords x 2 effects =
    // 20.
    EXPECT_EQ(swords->OriginalEventFrames().size(), 2u);
    // Each wave: 5 swords, each with its warning and landing effect.
    EXPECT_EQ(swords->VfxPosByEventFrame().size(), 20u);
    for (core::Entity* goblin : {grunt, slinger}) {
        const std::vector<battle::DamageInfo> hits = Hits(*goblin);
        EXPECT_FALSE(hits.empty());
        // The swords fly on entities of their own, yet the damage has to be credited to the hero.
        for (const battle::DamageInfo& hit : hits) EXPECT_EQ(hit.casterId, hero->Id());
    }
    EXPECT_TRUE(capture.Problems().empty());
}

// Thirty rounds share one fight, so whatever a cast leaves behind meets the next one. The fixed
// seed draws the same skills, step counts and endings on each run, which makes a failing round
// repeatable.
TEST_F(HeroOneShippedSkillsTest, ASeededRunOfCastsCutShortByInterruptsAndDeathsLeavesNothingBehind) {
    test_support::LogCapture capture;
    auto& movement = *hero->GetComponent<battle::MovementComponent>();
    const float runSpeed = movement.RunSpeed();
    const std::string skills[] = {"1_1_1004", "1_1_1005", "1_1_1007"};
    battle::SeededDraws draws(35);
    for (int round = 0; round < 30; ++round) {
        // The upper bound is exclusive: the draw gives 0, 1 or 2, which fits the three ids.
        const std::string& id = skills[draws.RandomRangeInteger(0, 3)];
        ASSERT_NE(heroCharacter->CastSkill(id), nullptr);
        const int steps = draws.RandomRangeInteger(1, 80);
        // Between 1 and 79 steps, fewer if the skill ends by itself. The interrupt or death drawn
        // below can therefore also arrive when the cast is already over.
        for (int step = 0; step < steps && !heroCharacter->GetOngoingSkills().empty(); ++step) StepTheHero();
        switch (draws.RandomRangeInteger(0, 3)) {
            case 0: heroCharacter->InterruptSkill(id); break;
            case 1:
                // The hero falls: its skills hear of it before its machine
                // cuts them short.
                heroCharacter->OnDeath(nullptr);
                heroCharacter->InterruptSkill(id);
                break;
            default: break;  // it plays out
        }
        for (int step = 0; step < 150 && !heroCharacter->GetOngoingSkills().empty(); ++step) StepTheHero();
        // Fatal, since the next round would otherwise cast on top of a skill that is still
        // running. The streamed round number tells which draw failed.
        ASSERT_TRUE(heroCharacter->GetOngoingSkills().empty()) << round;
        EXPECT_FLOAT_EQ(movement.RunSpeed(), runSpeed) << round;
        Hits(*grunt);
        Hits(*slinger);
    }
    // Effects may outlast the skill that started them, so the fight runs on for 100 steps before
    // those still out are counted.
    for (int step = 0; step < 100; ++step) StepTheHero();
    EXPECT_EQ(EffectsOut(), 0) << "every effect went back to the pool";
    EXPECT_TRUE(capture.Problems().empty());
}

// A plain TEST with its own fight, because the fixture does not load this skill. The log capture
// starts after the fight is built, so only what the cast itself logs counts here.
TEST(HeroOneShadowSlashTest, TheShippedShadowSlashFindsItsMarkedEffectsAmongThePreloadedOnes) {
    testing::ShippedHeroFight fight(1, 1, {"1_1_1008"});
    test_support::LogCapture capture;
    const std::shared_ptr<Skill> cast = fight.heroCharacter->CastSkill("1_1_1008");
    const auto* slash = dynamic_cast<const Character1Skill8*>(cast.get());
    ASSERT_NE(slash, nullptr);
    EXPECT_EQ(static_cast<int>(slash->SlashLogics().size()), slash->GetInfo().numberOfSlash);
    // Rules out the empty match, where zero slashes would equal a configured number of zero.
    EXPECT_GT(slash->GetInfo().numberOfSlash, 0);
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(capture.Problems().empty()) << capture.Problems().front();
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
