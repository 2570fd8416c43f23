// Hero 4_1's shipped dash, strikes, run and leap, built from the shipped
// records through the hero's skill factory and the skill class registry,
// against the two goblins of the first map.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/damage/DamageInfo.h"
#include "battle/movement/MovementComponent.h"
#include "core/ecs/Entity.h"
#include "skills/heroes/Character4/Character4Dash.h"
#include "skills/heroes/Character4/Character4MeleeSkill.h"
#include "skills/heroes/Character4/Character4Skill2.h"
#include "skills/heroes/Character4/Character4Skill8.h"
#include "support/skills/ShippedHeroFight.h"

namespace skills {
namespace GAME_FILE_LOCAL {

// The fight is a base class, so the tests reach hero, grunt and slinger directly. Googletest
// builds a new fixture for each test, so nothing from one fight carries over into the next. A
// skill cast in a test has to be among the ids given here.
class HeroFourShippedSkillsTest : public ::testing::Test, public testing::ShippedHeroFight {
protected:
    HeroFourShippedSkillsTest() : ShippedHeroFight(4, 1, {"4_1_10", "4_1_1001", "4_1_1002", "4_1_1008"}) {}
};

TEST_F(HeroFourShippedSkillsTest, EachSkillIsBuiltFromItsShippedRecordAndPlaysOut) {
    struct Case {
        const char* id;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        bool (*isItsClass)(const Skill& skill);
        bool hitsTheGrunt;
    };
    // All cases run in turn in one fight. The dash comes first and is the one expected to miss the
    // grunt, so no earlier cast can have left hits on it when that is checked.
    const std::vector<Case> cases = {
        {"4_1_10", [](const Skill& s) { return dynamic_cast<const Character4::Character4Dash*>(&s) != nullptr; },
         false},
        {"4_1_1001",
         [](const Skill& s) { return dynamic_cast<const Character4::Character4MeleeSkill*>(&s) != nullptr; }, true},
        {"4_1_1002", [](const Skill& s) { return dynamic_cast<const Character4::Character4Skill2*>(&s) != nullptr; },
         true},
        {"4_1_1008", [](const Skill& s) { return dynamic_cast<const Character4::Character4Skill8*>(&s) != nullptr; },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Read anew before each cast, so a skill that fails to restore the speed is reported under
        // its own id.
        const float before = hero->GetComponent<battle::MovementComponent>()->RunSpeed();
        const std::shared_ptr<Skill> cast = CastAndPlayOut(c.id);
        // Fatal, because the next line dereferences the cast.
        ASSERT_NE(cast, nullptr);
        EXPECT_TRUE(c.isItsClass(*cast));
        EXPECT_TRUE(heroCharacter->GetOngoingSkills().empty()) << "it ended";
        EXPECT_FLOAT_EQ(hero->GetComponent<battle::MovementComponent>()->RunSpeed(), before)
            << "the run speed is the hero's own again";
        EXPECT_EQ(!Hits(*grunt).empty(), c.hitsTheGrunt);
        Hits(*slinger);
    }
}

TEST_F(HeroFourShippedSkillsTest, TheShockCleaveShocksAndKnocksBackWhatItHits) {
    CastAndPlayOut("4_1_1001");
    const std::vector<battle::DamageInfo> hits = Hits(*grunt);
    // Without this the loop below would pass on an empty list and check nothing.
    ASSERT_FALSE(hits.empty());
    for (const battle::DamageInfo& hit : hits) {
        // Must be fatal, as the next line reads the first shock record. The knockback count is
        // only compared, so a plain expectation does there.
        ASSERT_EQ(hit.shockInfos.size(), 1u);
        EXPECT_FLOAT_EQ(hit.shockInfos[0]->Duration(), 3.0f);
        EXPECT_EQ(hit.knockbackInfos.size(), 1u);
    }
    Hits(*slinger);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
