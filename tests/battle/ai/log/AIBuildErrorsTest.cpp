#include <gtest/gtest.h>

#include <string>

#include "battle/ai/config/ActionConfig.h"
#include "support/battle/AITriggerTestWorld.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

// A condition row the asset's tables cannot build is logged as an error and
// left out; the action is built without it.
TEST(AIBuildErrors, AConditionWithoutAClassIsLoggedAndSkipped) {
    test_support::AITriggerTestWorld battle;
    ActionConfig record("mob", ActionName::ATTACK);
    record.AddAwakeCondition(ConditionConfig(ConditionType::RATE));
    ConditionConfig switchedOff(ConditionType::HAS_TARGET);
    switchedOff.enable = false;
    record.AddAwakeCondition(switchedOff);
    test_support::LogCapture capture;
    const auto& action = battle.AddAction(record);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(capture.Errors()[0].rfind("generate awakeCondition error: ", 0), 0u) << capture.Errors()[0];
    EXPECT_TRUE(action.GetAwakeConditions().empty());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
