// Every hero's shipped weapon passives, built from its shipped records
// through the hero's skill factory and the skill class registry.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "skills/assembly/DefaultSkillCharacter.h"
#include "skills/engine/Skill.h"
#include "skills/engine/modifiers/FighterStats.h"
#include "skills/kinds/DefaultPassiveSkill.h"
#include "support/core/LogCapture.h"
#include "support/skills/ShippedHeroFight.h"

namespace skills {
namespace GAME_FILE_LOCAL {

// Both ends are included, so a hero has 518 - 500 + 1 = 19 weapon passives.
constexpr int kFirstWeaponPassive = 500;
constexpr int kLastWeaponPassive = 518;

// For the hero "2_1" the ids run from "2_1_500" to "2_1_518".
std::vector<std::string> WeaponPassivesOf(const std::string& hero) {
    std::vector<std::string> ids;
    for (int n = kFirstWeaponPassive; n <= kLastWeaponPassive; ++n) ids.push_back(hero + "_" + std::to_string(n));
    return ids;
}

TEST(WeaponPassiveShippedTest, EveryWeaponPassiveIsCastAsAPassiveThatRunsOnWithoutHoldingTheHero) {
    struct Hero {
        int groupId;
        int subId;
    };
    for (const Hero& h : {Hero{1, 1}, Hero{2, 1}, Hero{3, 1}, Hero{4, 1}}) {
        const std::string key = std::to_string(h.groupId) + "_" + std::to_string(h.subId);
        SCOPED_TRACE(key);
        // Created ahead of the fight, so errors logged while the fight is being built count as
        // well.
        test_support::LogCapture log;
        testing::ShippedHeroFight fight(h.groupId, h.subId, WeaponPassivesOf(key));
        std::vector<std::shared_ptr<Skill>> passives;
        for (const std::string& id : WeaponPassivesOf(key)) {
            SCOPED_TRACE(id);
            std::shared_ptr<Skill> cast;
            // The variable is declared outside the macro, which runs its statement in a block of
            // its own.
            ASSERT_NO_THROW(cast = fight.heroCharacter->CastSkill(id));
            EXPECT_NE(dynamic_cast<const DefaultPassiveSkill*>(cast.get()), nullptr);
            passives.push_back(cast);
        }
        EXPECT_FALSE(fight.heroCharacter->IsChanneling()) << "a passive holds no channel";
        // Ten minutes of battle.
        for (int step = 0; step < 30000; ++step) fight.StepTheHero();
        // All 19 passives must still be running together, so a passive that ends by itself fails
        // here.
        EXPECT_EQ(fight.heroCharacter->OngoingSkills().size(), passives.size()) << "every passive still runs";
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
}

TEST(WeaponPassiveShippedTest, TheLastStandPassiveRaisesTheAttackWhileTheHeroIsLowOnHealth) {
    testing::ShippedHeroFight fight(1, 1, {"1_1_501"});
    const int32_t heroId = fight.heroCharacter->Id();
    // The stats are held by reference, so the health written in the loop is what the passive finds
    // on the next step.
    testing::TestStats& stats = fight.triggers.GiveStats(heroId, 100.0f, 50.0f, 1000.0f);
    stats.health = 1000.0f;
    fight.heroCharacter->CastSkill("1_1_501");
    struct Step {
        float health;
        float attack;
    };
    // Its shipped rule: below 30 % of the maximum health, attack rises by 20 % of the base.
    for (const Step& step : {Step{1000.0f, 100.0f}, Step{250.0f, 120.0f}, Step{100.0f, 120.0f}, Step{400.0f, 100.0f}}) {
        SCOPED_TRACE(step.health);
        stats.health = step.health;
        // The attack is read after a step, since the change of health alone doesn't update the
        // bonus.
        fight.StepTheHero();
        EXPECT_FLOAT_EQ(stats.Current(FighterStat::Attack), step.attack);
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
