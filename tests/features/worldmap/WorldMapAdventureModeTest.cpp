#include "features/worldmap/WorldMapAdventureMode.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "config/dungeon/Dungeon.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/GameStaticData.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/GameStaticData.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

// Retry and next make a new mode for each battle: the count of adventure
// battles loaded lives in the play state and goes on across them.
TEST(WorldMapAdventureModeTest, BattlesInARowCountOnInThePlayState) {
    auto playState = std::make_shared<app::GameStaticData>();
    platform::inject::InjectionBinder application;
    application.Bind<dungeon::GameStaticData>().ToValue(playState);
    config::Dungeon node;
    node.id = 1;
    const auto hero = std::make_shared<userdata::MainCharacterData>();
    for (int battle = 1; battle <= 2; ++battle) {
        const auto mode = app::MakeWorldMapAdventureMode(application, node, hero);
        mode->OnStartLoadScene();
        EXPECT_EQ(playState->BattleCount(), battle);
    }
}

}  // namespace GAME_FILE_LOCAL
