#include "dungeon/raid/RaidBattleLogic.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleUtils.h"
#include "battle/view/PetListComponent.h"
#include "support/battle/AITriggerTestWorld.h"

namespace GAME_FILE_LOCAL {

// The world's monster stands in for a pet with its AI; its owner is the
// hero (the party's side) or another monster.
TEST(RaidBattleLogicTest, AMembersDeathStopsItsPetsOnlyWithThePetRule) {
    struct Case {
        const char* name;
        bool rule;
        bool ownerIsHero;
        bool petActsAfter;
    };
    const std::vector<Case> cases = {
        {"the rule on, the hero dies", true, true, false},
        {"the rule off, the hero dies", false, true, true},
        {"the rule on, a monster dies", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::AITriggerTestWorld world;
        ASSERT_TRUE(world.ai->Enable());
        core::Entity& owner = c.ownerIsHero ? *world.hero : world.AddFighter(std::string(battle::BattleUtils::ENEMY_GROUP), {5, 0, 0});
        owner.AddComponent(battle::PetListComponent{}).AddPetEntity(world.monster->Id());
        dungeon::RaidBattleLogic logic(world.world, c.rule);
        logic.OnEntityDie(owner);
        EXPECT_EQ(world.ai->Enable(), c.petActsAfter);
    }
}

}  // namespace GAME_FILE_LOCAL
