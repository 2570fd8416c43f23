#include <gtest/gtest.h>

#include <string>

#include "battle/ai/AIClassFamilies.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/AbsAction.h"
#include "core/ecs/Entity.h"
#include "support/battle/ai/AIFighterWorld.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::AIFighterWorld;

// Every class the configuration's rows name is registered: a record of each
// kind builds an action of that class, named by it.
TEST(AIClassFamiliesTest, EveryNamedActionClassIsBuilt) {
    AIFighterWorld world;
    for (const ActionNameToClassConfig& row : world.tools.ActionNameToClassConfigs) {
        core::Entity& mob = world.AddMob({0.0f, 0.0f, 0.0f}, {AIFighterWorld::Record(row.type)});
        ASSERT_EQ(world.AI(mob).Actions().size(), 1u) << row.className;
        EXPECT_EQ(world.FirstAction(mob).ToString(), row.className);
        EXPECT_EQ(world.FirstAction(mob).GetActionName(), row.type);
    }
    EXPECT_TRUE(AIClassFamilies::Shipped().conditions.Contains("Krel.BattleSystem.AISystem.Condition.DurationCondition"));
}

// A record whose kind has no row, or whose row names a class the game does
// not ship, is logged and left out; the fighter keeps its other actions.
TEST(AIClassFamiliesTest, ARecordWithoutAShippedClassIsLoggedAndLeftOut) {
    test_support::LogCapture log;
    AIFighterWorld world;
    ActionNameToClassConfig unshipped(ActionName::FOLLOW_TARGET);
    unshipped.className = "NoSuchAction";
    world.tools.ActionNameToClassConfigs.push_back(unshipped);
    std::erase_if(world.tools.ActionNameToClassConfigs,
                  [](const ActionNameToClassConfig& row) { return row.type == ActionName::FLY_IDLE; });
    core::Entity& mob = world.AddMob({0.0f, 0.0f, 0.0f},
                                     {AIFighterWorld::Record(ActionName::FOLLOW_TARGET, 1), AIFighterWorld::Record(ActionName::FLY_IDLE, 2),
                                      AIFighterWorld::Record(ActionName::ATTACK, 3)});
    ASSERT_EQ(world.AI(mob).Actions().size(), 1u);
    EXPECT_EQ(world.FirstAction(mob).id, 3);
    EXPECT_EQ(log.CountErrors("generate awakeCondition error: "), 2);
    EXPECT_TRUE(log.HasError("No class 'KREL.BattleSystem.AI.NoSuchAction' is registered among the AI actions"));
    EXPECT_TRUE(log.HasError("names no class for the action FLY_IDLE"));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
