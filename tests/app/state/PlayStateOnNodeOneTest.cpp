#include <gtest/gtest.h>

#include <memory>

#include "config/enums/BattleMode.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/GameStaticData.h"
#include "services/state/PlayState.h"
#include "support/app/NodeOneBattle.h"

namespace GAME_FILE_LOCAL {

// The battle reads and marks the process's one play state: the node it
// entered, the scene the loader brought up, the mode it plays and the count
// of battles begun.
TEST(PlayStateOnNodeOneTest, TheBattleMarksTheProcesssPlayState) {
    const std::shared_ptr<app::GameStaticData> playState = app::PlayState();
    const int32_t battlesBefore = playState->BattleCount();
    auto running = std::make_unique<app_test::NodeOneBattle>();
    app_test::NodeOneBattle& battle = *running;
    battle.RunToTheStart();
    ASSERT_TRUE(battle.Finished());
    ASSERT_NE(battle.Context(), nullptr);
    EXPECT_EQ(battle.Context()->Injection().Get<dungeon::GameStaticData>(),
              std::static_pointer_cast<dungeon::GameStaticData>(playState));
    EXPECT_EQ(app::PlayState(), playState);
    EXPECT_EQ(playState->GetCurrentAdventureDungeonEnter(), 1);
    EXPECT_EQ(playState->BattleCount(), battlesBefore + 1);
    ASSERT_TRUE(playState->GetCurrentScene().has_value());
    EXPECT_EQ(*playState->GetCurrentScene(), battle.CurrentSceneName());
    EXPECT_FALSE(playState->IsInLoadingScene());
    ASSERT_NE(playState->GetBattleModeLogic(), nullptr);
    EXPECT_EQ(playState->GetBattleModeLogic()->BattleMode(), config::BattleMode::Adventure);
    EXPECT_NE(playState->GetConfigManager(), nullptr);

    // The play state outlives the application context, but keeps nothing of
    // it: neither its configuration nor the battle played through it.
    running.reset();
    EXPECT_EQ(playState->GetConfigManager(), nullptr);
    EXPECT_EQ(playState->GetBattleModeLogic(), nullptr);
    EXPECT_EQ(playState->GetCurrentAdventureDungeonEnter(), 1);
}

}  // namespace GAME_FILE_LOCAL
