/*
 * Checks which skill kinds the shared registry can build, and that registering the default ones is
 * refused when their names are undeclared or already registered. The second test works on fresh
 * registries of its own, so the shared one is only read.
 */
#include "skills/kinds/RegisterDefaultSkills.h"

#include <gtest/gtest.h>

#include "core/Errors.h"
#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/SkillClassRegistry.h"

namespace skills {
namespace GAME_FILE_LOCAL {

TEST(RegisterDefaultSkillsTest, TheShippedRegistryBuildsTheStandardAndSpecialKinds) {
    const SkillClassRegistry& shipped = SkillClassRegistry::Shipped();
    for (const char* kind : {"DefaultMeleeSkill", "DefaultRangerSkill", "DefaultSpawnerSkill", "DefaultAuraSkill",
                             "DefaultPassiveSkill", "DefaultPatrolSkill", "DefaultBoomerangSkill", "DoubleJumpSkill",
                             "LastStandSkill", "StoneFormSkill", "SuicideMeleeSkill"}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(shipped.IsBuilt(DefaultSkillFactory::ConstructSkillClassFullName(kind)));
    }
}

TEST(RegisterDefaultSkillsTest, RegisteringTwiceOrWithoutTheNamesDeclaredIsRefused) {
    SkillClassRegistry undeclared;
    EXPECT_THROW(RegisterDefaultSkills(undeclared), core::ArgumentError);
    SkillClassRegistry declared;
    // Declaring comes first; with that done the first registration must pass, since an exception
    // there would fail the test.
    DeclareShippedSkillClasses(declared);
    RegisterDefaultSkills(declared);
    EXPECT_THROW(RegisterDefaultSkills(declared), core::ArgumentError);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
