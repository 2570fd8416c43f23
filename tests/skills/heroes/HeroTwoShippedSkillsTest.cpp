// Hero 2_1's shipped combo strike and actives, built from the shipped
// records through the hero's skill factory and the skill class registry,
// against the two goblins of the first map.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/damage/DamageInfo.h"
#include "core/ecs/Entity.h"
#include "skills/heroes/Character2/Character2ComboAttack3.h"
#include "skills/heroes/Character2/Character2Skill2.h"
#include "skills/heroes/Character2/Character2Skill3.h"
#include "skills/heroes/Character2/Character2Skill4.h"
#include "skills/heroes/Character2/Character2Skill5.h"
#include "skills/heroes/Character2/Character2Skill6.h"
#include "skills/heroes/Character2/Character2Skill7.h"
#include "skills/heroes/Character2/Character2Skill8.h"
#include "support/core/LogCapture.h"
#include "support/skills/ShippedHeroFight.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using namespace Character2;

// A dynamic_cast also accepts classes derived from Kind. Each instantiation has the plain
// signature bool(const Skill&), so its address fits the function pointer in the case table.
template <class Kind>
bool Is(const Skill& skill) {
    return dynamic_cast<const Kind*>(&skill) != nullptr;
}

class HeroTwoShippedSkillsTest : public ::testing::Test, public testing::ShippedHeroFight {
protected:
    // The tests cast ids from this list, so a test for a further skill of the hero starts by
    // adding its id here.
    HeroTwoShippedSkillsTest()
        : ShippedHeroFight(2, 1, {"2_1_3", "2_1_1002", "2_1_1003", "2_1_1004", "2_1_1005", "2_1_1006", "2_1_1007",
                                  "2_1_1008"}) {}
};

TEST_F(HeroTwoShippedSkillsTest, EachSkillIsBuiltFromItsShippedRecordAndPlaysOut) {
    struct Case {
        const char* id;
        bool (*isItsClass)(const Skill& skill);
        bool hitsTheGrunt;
    };
    const std::vector<Case> cases = {
        {"2_1_3", Is<Character2ComboAttack3>, true},  {"2_1_1002", Is<Character2Skill2>, true},
        {"2_1_1003", Is<Character2Skill3>, true},     {"2_1_1004", Is<Character2Skill4>, true},
        {"2_1_1005", Is<Character2Skill5>, true},     {"2_1_1006", Is<Character2Skill6>, true},
        {"2_1_1007", Is<Character2Skill7>, true},     {"2_1_1008", Is<Character2Skill8>, true},
    };
    // The capture opens before the first cast, so the single check after the loop covers every
    // case.
    test_support::LogCapture capture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::shared_ptr<Skill> cast = CastAndPlayOut(c.id);
        // This has to be fatal, because the next line dereferences the cast.
        ASSERT_NE(cast, nullptr);
        EXPECT_TRUE(c.isItsClass(*cast));
        EXPECT_TRUE(heroCharacter->GetOngoingSkills().empty()) << "it ended";
        EXPECT_EQ(!Hits(*grunt).empty(), c.hitsTheGrunt);
        // No expectation hangs on the slinger's hits here, as the case table speaks of the grunt
        // alone.
        Hits(*slinger);
    }
    // gtest evaluates the streamed message only when the expectation fails, so front() is not
    // reached on an empty list.
    EXPECT_TRUE(capture.Problems().empty()) << capture.Problems().front();
}

TEST_F(HeroTwoShippedSkillsTest, TheLeapStrikeLandsOnTheGruntAndStrikesWithItsStun) {
    const std::shared_ptr<Skill> cast = CastAndPlayOut("2_1_1002");
    // The cast to a reference throws std::bad_cast if the factory built another class, which ends
    // the test before a foreign object is read.
    const auto& leap = dynamic_cast<const Character2Skill2&>(*cast);
    EXPECT_TRUE(leap.IsSkippedToDamageFrame()) << "the flight touched the grunt";
    // The flag is sticky: one stunning hit among several is enough, while the check in the loop
    // holds for every hit, so knockback and stun may come in separate hits but not together.
    bool stunned = false;
    for (const battle::DamageInfo& hit : Hits(*grunt)) {
        EXPECT_TRUE(hit.knockbackInfos.empty() || hit.stunInfos.empty()) << "one effect per frame";
        stunned = stunned || !hit.stunInfos.empty();
    }
    EXPECT_TRUE(stunned) << "the strike's own effect";
    Hits(*slinger);
}

TEST_F(HeroTwoShippedSkillsTest, TheGhostStrikeSendsItsGhostsToBothGoblins) {
    const std::shared_ptr<Skill> cast = CastAndPlayOut("2_1_1008");
    const auto& ghosts = dynamic_cast<const Character2Skill8&>(*cast);
    EXPECT_EQ(ghosts.WaveCount(), 3u);
    // Three waves, each with one ghost per goblin, make 3 x 2 = 6 follow targets.
    EXPECT_EQ(ghosts.VfxFollowTargets().size(), 6u) << "three waves of two";
    EXPECT_FALSE(Hits(*grunt).empty());
    EXPECT_FALSE(Hits(*slinger).empty());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
