// Hero 4_1 fights the two goblins of the first map with its shipped ground
// slam, cursed aura and last stand, built from the shipped records and hero
// table through the hero's skill factory and the skill class registry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/damage/AttackComponent.h"
#include "battle/damage/DamageInfo.h"
#include "battle/damage/HealthComponent.h"
#include "core/ecs/Entity.h"
#include "skills/kinds/DefaultAuraSkill.h"
#include "skills/kinds/LastStandSkill.h"
#include "skills/kinds/StoneFormSkill.h"
#include "support/skills/ShippedHeroFight.h"

namespace skills {
namespace GAME_FILE_LOCAL {

// The fixture builds the hero with just the three skills tested here. The tests read damage
// requests and skill state, and go through these two accessors for the hero's own attack and
// health.
class HeroFourSpecialSkillsFightTest : public ::testing::Test, public testing::ShippedHeroFight {
protected:
    HeroFourSpecialSkillsFightTest() : ShippedHeroFight(4, 1, {"4_1_1003", "4_1_1005", "4_1_1006"}) {}

    battle::AttackComponent& HeroAttack() { return *hero->GetComponent<battle::AttackComponent>(); }
    battle::HealthComponent& HeroHealth() { return *hero->GetComponent<battle::HealthComponent>(); }
};

TEST_F(HeroFourSpecialSkillsFightTest, TheGroundSlamStrikesBothGoblinsOnceWithSkillDamage) {
    // The returned pointer keeps the skill alive after it has played out, so the raw pointer from
    // the cast below stays valid.
    const std::shared_ptr<Skill> slam = CastAndPlayOut("4_1_1003");
    auto* stone = dynamic_cast<StoneFormSkill*>(slam.get());
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->DirectionRequestCount(), 2) << "the smash and the way back";
    // Exactly one request per goblin shows that neither is missed nor struck twice. The size is
    // asserted first because hits[0] is read next.
    for (core::Entity* goblin : {grunt, slinger}) {
        const std::vector<battle::DamageInfo> hits = Hits(*goblin);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].casterId, hero->Id());
        EXPECT_EQ(hits[0].damageSource, DamageSource::Skill);
        EXPECT_GT(hits[0].damage, 0.0f);
    }
}

TEST_F(HeroFourSpecialSkillsFightTest, TheCursedAuraHoldsItsPoisonBackForItsWindow) {
    // This cast is stepped by hand rather than played out, since the test needs the aura while it
    // is still ongoing.
    const std::shared_ptr<Skill> cast = heroCharacter->CastSkill("4_1_1005");
    auto* aura = dynamic_cast<DefaultAuraSkill*>(cast.get());
    ASSERT_NE(aura, nullptr);
    // Counted straight after the cast, before any step has run.
    EXPECT_EQ(aura->BuffEventFrames().size(), 1u);
    for (int step = 0; step < 100; ++step) StepTheHero();
    EXPECT_FALSE(heroCharacter->GetOngoingSkills().empty()) << "it lasts past its window's opening";
}

TEST_F(HeroFourSpecialSkillsFightTest, LastStandRaisesTheHerosAttackOnlyWhileItsHealthIsLow) {
    const std::shared_ptr<Skill> cast = heroCharacter->CastSkill("4_1_1006");
    auto* lastStand = dynamic_cast<LastStandSkill*>(cast.get());
    ASSERT_NE(lastStand, nullptr);
    // The step at untouched health gives the baseline: the skill is running, yet the attack is
    // still the plain shipped value.
    StepTheHero();
    EXPECT_FLOAT_EQ(HeroAttack().CurAttackDamage(), testing::kShippedHeroAttack);
    // Setting health alone is followed by a step, because the skill reacts when the hero updates.
    // The raised attack is only compared as greater, as the size of the bonus comes from the
    // shipped records.
    HeroHealth().SetCurHealth(HeroHealth().MaxHealth() * 0.2f);
    StepTheHero();
    EXPECT_TRUE(lastStand->IsBonusActive());
    EXPECT_GT(HeroAttack().CurAttackDamage(), testing::kShippedHeroAttack);
    // Back at 80 % the attack must equal the starting value exactly, so nothing of the bonus may
    // remain.
    HeroHealth().SetCurHealth(HeroHealth().MaxHealth() * 0.8f);
    StepTheHero();
    EXPECT_FLOAT_EQ(HeroAttack().CurAttackDamage(), testing::kShippedHeroAttack);
    EXPECT_FALSE(heroCharacter->GetOngoingSkills().empty()) << "it never ends by itself";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
