/*
 * Checks that BattleFighterBuildServices passes on the objects it is given and takes the trigger
 * world from the fighter world on the blackboard. The fighter world must therefore be on the board
 * before the services are built; without it the call throws.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/fighter/FighterTriggerWorld.h"
#include "battle/fighter/FighterWorld.h"
#include "battle/movement/ColliderManager.h"
#include "battle/templates/FighterBuildServices.h"
#include "core/BlackBoard.h"
#include "skills/assembly/SkillClassRegistry.h"
#include "skills/assembly/SkillComponentLookup.h"
#include "support/battle/FighterPortWorld.h"
#include "support/core/Thrown.h"
#include "support/skills/FakeEnvironment.h"
#include "support/skills/SkillCharacterDoubles.h"
#include "support/skills/TestDoubles.h"

namespace battle {
namespace GAME_FILE_LOCAL {

class FighterBuildServicesTest : public ::testing::Test {
protected:
    // Reads the board at the moment of the call, so a test sets or omits the fighter world entry
    // first.
    FighterBuildServices Build() {
        return BattleFighterBuildServices(board, buffs, colliders, characters, environment, facts);
    }

    // Members are constructed in order of declaration, so world must stay above colliders, which
    // takes its physics.
    testing::FighterPortWorld world;
    core::BlackBoard board;
    skills::testing::LambdaBuffFactory buffs;
    ColliderManager colliders{world.battle.physics};
    skills::SkillComponentLookup characters;
    skills::testing::FakeEnvironment environment{std::make_shared<skills::testing::CallLog>()};
    skills::testing::LivingHeroBattleFacts facts;
};

TEST_F(FighterBuildServicesTest, TheBattlesFighterWorldGivesTriggersBuffsAndMaterials) {
    board.SetEntry<FighterWorld*>(FighterWorld::BLACKBOARD_KEY, &world.fighters);
    const FighterBuildServices services = Build();
    EXPECT_EQ(services.colliders, &colliders);
    EXPECT_EQ(services.characters, &characters);
    EXPECT_EQ(services.environment, &environment);
    EXPECT_EQ(services.battle, &facts);
    // The cast turns the fighter world's trigger object into the interface pointer the services
    // hold, so both sides compare as one type.
    EXPECT_EQ(services.triggerWorld, static_cast<skills::TriggerWorld*>(&world.fighters.Triggers()));
    EXPECT_EQ(services.skillClasses, &skills::SkillClassRegistry::Shipped());
    EXPECT_EQ(services.buffFactory, &buffs);
    // Stop here if the loader is empty, since the next check calls it.
    ASSERT_TRUE(services.loadMaterial);
    // This battle has no resources loader: the fighter world says so.
    EXPECT_EQ(test_support::ThrownBy([&] { services.loadMaterial("Materials/InGame/burn"); }).message,
              "No resources loader to load material 'Materials/InGame/burn'");
}

// The board is left empty on purpose of the case: the error comes from building the services, not
// from a later use of them.
TEST_F(FighterBuildServicesTest, ABattleWithoutAFighterWorldIsRefused) {
    EXPECT_EQ(test_support::ThrownBy([&] { Build(); }).message, "The battle blackboard holds no fighter world");
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
