#include "skills/kinds/RegisterDefaultSkills.h"

#include <gtest/gtest.h>

#include "core/Errors.h"
#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/SkillClassRegistry.h"

namespace skills {
namespace GAME_FILE_LOCAL {

TEST(RegisterDefaultSkillsTest, TheShippedRegistryBuildsTheMeleeRangedAndSpawnerKinds) {
    const SkillClassRegistry& shipped = SkillClassRegistry::Shipped();
    EXPECT_TRUE(shipped.IsBuilt(DefaultSkillFactory::ConstructSkillClassFullName("DefaultMeleeSkill")));
    EXPECT_TRUE(shipped.IsBuilt(DefaultSkillFactory::ConstructSkillClassFullName("DefaultRangerSkill")));
    EXPECT_TRUE(shipped.IsBuilt(DefaultSkillFactory::ConstructSkillClassFullName("DefaultSpawnerSkill")));
}

TEST(RegisterDefaultSkillsTest, RegisteringTwiceOrWithoutTheNamesDeclaredIsRefused) {
    SkillClassRegistry undeclared;
    EXPECT_THROW(RegisterDefaultSkills(undeclared), core::ArgumentError);
    SkillClassRegistry declared;
    DeclareShippedSkillClasses(declared);
    RegisterDefaultSkills(declared);
    EXPECT_THROW(RegisterDefaultSkills(declared), core::ArgumentError);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
