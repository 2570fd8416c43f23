// Hero 1_1 fights the two goblins of the first map with its shipped combo
// attack, its first melee skill and its first ranged skill. The skills come
// from the shipped skill records and hero table through the hero's skill
// factory and the skill class registry; hits are found by the battle's
// collision over the fighters' body colliders, and sword waves fly on entities
// of the battle's projectile template with their effects from the battle's
// effect pool. What the fight leaves is the damage requests on the goblins.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/damage/DamageInfo.h"
#include "core/ecs/Entity.h"
#include "skills/kinds/DefaultMeleeSkill.h"
#include "skills/kinds/DefaultRangerSkill.h"
#include "support/skills/ShippedHeroFight.h"

namespace skills {
namespace GAME_FILE_LOCAL {

class HeroOneFightTest : public ::testing::Test, public testing::ShippedHeroFight {
protected:
    HeroOneFightTest() : ShippedHeroFight(1, 1, {"1_1_1", "1_1_1001", "1_1_1003"}) {}
};

TEST_F(HeroOneFightTest, ComboMeleeAndRangedSkillsLeaveTheirDamageRequestsOnTheGoblins) {
    struct Case {
        const char* skill;
        // The skill's scale power in the hero table (a signature skill's
        // without its level values, which the hero has none of) x the hero's
        // attack x the damage frame's multiplier.
        float damage;
        bool ranged;
        size_t gruntHits;
        size_t slingerHits;
    };
    // The combo's and the slash's hitboxes reach both goblins; the sword
    // wave is spent on the first it meets.
    const std::vector<Case> cases{
        {"1_1_1", 1.0f * testing::kShippedHeroAttack * 1.0f, false, 1, 1},
        {"1_1_1001", 1.5f * testing::kShippedHeroAttack * 1.6f, false, 1, 1},
        {"1_1_1003", 2.0f * testing::kShippedHeroAttack * 1.4f, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        const std::shared_ptr<Skill> skill = CastAndPlayOut(c.skill);
        ASSERT_NE(skill, nullptr);
        if (c.ranged) {
            EXPECT_NE(dynamic_cast<DefaultRangerSkill*>(skill.get()), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<DefaultMeleeSkill*>(skill.get()), nullptr);
        }
        const auto gruntHits = Hits(*grunt);
        const auto slingerHits = Hits(*slinger);
        ASSERT_EQ(gruntHits.size(), c.gruntHits);
        ASSERT_EQ(slingerHits.size(), c.slingerHits);
        for (const auto* hits : {&gruntHits, &slingerHits}) {
            for (const battle::DamageInfo& hit : *hits) {
                EXPECT_EQ(hit.casterId, hero->Id());
                EXPECT_FLOAT_EQ(hit.damage, c.damage);
            }
        }
        for (const battle::DamageInfo& hit : gruntHits) EXPECT_EQ(hit.targetId, grunt->Id());
        for (const battle::DamageInfo& hit : slingerHits) EXPECT_EQ(hit.targetId, slinger->Id());
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
