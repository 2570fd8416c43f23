/*
 * Checks that the load command turns a battle mode and a seed into one scene request whose
 * remaining settings are fixed, by running it for two kinds of mode against a loader that records
 * requests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "config/enums/BattleMode.h"
#include "dungeon/setup/LoadDungeonCmd.h"
#include "support/dungeon/BattleSceneDoubles.h"

namespace GAME_FILE_LOCAL {

TEST(LoadDungeonCmdTest, TheLoadRequestIsTheSameForEveryModeAndCarriesTheSeed) {
    auto mode = std::make_shared<dungeon_test::ScriptedBattleMode>();
    for (config::BattleMode kind : {config::BattleMode::Adventure, config::BattleMode::Arena}) {
        // A new loader for each kind keeps the count at one, so requests[0] belongs to this round
        // and not to the one before.
        dungeon_test::CountingSceneLoader loader;
        mode->mode = kind;
        dungeon::LoadDungeonCmd(&loader).Execute(mode, 42);

        ASSERT_EQ(loader.requests.size(), 1u);
        const dungeon::LoadBattleSceneRequest& request = loader.requests[0];
        EXPECT_EQ(request.sceneName, "Dungeon");
        EXPECT_EQ(request.battleModeLogic, mode);
        EXPECT_EQ(request.battleSeed, 42);
        EXPECT_TRUE(request.enableTip);
        EXPECT_EQ(request.loadingSceneType, dungeon::LoadingSceneType::Model);
        EXPECT_FALSE(request.autoDestroyLoadingScene);
        EXPECT_FLOAT_EQ(request.minTime, 1.0f);
        EXPECT_FALSE(request.enableInterstitialAds);
    }
}

}  // namespace GAME_FILE_LOCAL
