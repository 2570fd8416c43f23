/*
 * Checks the texts and exits that the adventure battle screen gets from its logic object. The
 * fixture sets a dungeon row, a run record and a small English term table, and its listeners store
 * what the two popup signals carry. A test may adjust the row, then builds the logic from it,
 * calls the text getters or exit methods, and compares the strings or the stored signals.
 */
#include "dungeon/mode/interface/AdventureBattleInterfaceLogic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "av/localization/Localization.h"
#include "config/dungeon/Dungeon.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/dungeon/RunRecordTables.h"

namespace GAME_FILE_LOCAL {

using dungeon::AdventureBattleInterfaceLogic;

av::TermTable AdventureTerms() {
    av::TermTable table;
    table.AddLanguage({"English", "en"},
                      "STAGE = Stage\nNODE_2_4 = Old Bridge\nDUNGEON_TUTORIAL_NAME = Training grounds\n"
                      "DIFFICULTY_HARD = Hard\nDIFFICULTY_NORMAL = Normal\n",
                      "English.txt");
    return table;
}

// Node 4 of map 2 at HARD with five stages, played on stage 2.
struct AdventureScreens {
    // The record comes from tables, which is declared first and so is already built here. The
    // listeners below capture this and write into the fixture, which therefore has to stay at one
    // address.
    AdventureScreens() : record(tables.Record(1)) {
        row.mapId = 2;
        row.nodeOrder = 4;
        row.difficulty = "HARD";
        row.mode = "SCENARIO";
        row.stageIds = {11, 12, 13, 14, 15};
        record->SetCurrentStage(2);
        // The board gets a raw pointer, while ownership stays with the fixture's record.
        board.SetEntry<dungeon::DungeonDataManager*>(dungeon::DungeonService::Keys::DUNGEON_DATA_MANAGER, record.get());
        playState.adventureDungeonEnter = 42;
        worldmap.AddListener([this](dungeon::ShowWorldmapParameter p) { worldmapOpened.push_back(p); });
        nodeInfo.AddListener([this](int32_t id, bool back) { nodeInfoOpened.emplace_back(id, back); });
    }
    // Passes addresses of fixture members, so the returned logic must not outlive the fixture.
    // Tests edit row before this call.
    AdventureBattleInterfaceLogic Logic() {
        return AdventureBattleInterfaceLogic(row, {&localization, &board, &playState, &worldmap, &nodeInfo,
                                                   &resources, &scene});
    }

    run_test::RunRecordTables tables;
    std::unique_ptr<dungeon::DungeonDataManager> record;
    config::Dungeon row;
    av::Localization localization{AdventureTerms()};
    dungeon::DungeonService board;
    dungeon_test::FixedGameStaticData playState;
    dungeon::ShowWorldmapPopupSignal worldmap;
    dungeon::ShowNodeInfoPopupSignal nodeInfo;
    platform::engine::MainThreadQueue queue;
    // Declaration order matters here: assets uses the queue, resources uses assets, and scene uses
    // the registry.
    platform::engine::DirectoryAssetStore assets{std::filesystem::path(GAME_SOURCE_DIR) / "data", queue};
    dungeon_test::SynchronousResources resources{assets};
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    std::vector<dungeon::ShowWorldmapParameter> worldmapOpened;
    std::vector<std::pair<int32_t, bool>> nodeInfoOpened;
};

TEST(AdventureBattleInterfaceLogicTest, TheNodeAndStageLinesAndTheStartWarningOfANode) {
    AdventureScreens screens;
    auto logic = screens.Logic();
    // NODE_2_4 comes from mapId 2 and nodeOrder 4 and gives Old Bridge; DIFFICULTY_HARD adds Hard
    // after a space.
    EXPECT_EQ(logic.GetDungeonName(), "Old Bridge Hard");
    EXPECT_EQ(logic.GetStageDesc(), "Stage 2/5");
    EXPECT_TRUE(logic.EnableStartWarning());
    EXPECT_EQ(logic.StartWarningSubText(), "Old Bridge");
    EXPECT_TRUE(logic.IsEnableWatchAdsToDoubleReward());
    EXPECT_TRUE(logic.WarningWhenClickExitInPopupPause());
}

TEST(AdventureBattleInterfaceLogicTest, TheTutorialHasNoStartWarningAndItsOwnName) {
    AdventureScreens screens;
    screens.row.mode = "TUTORIAL";
    screens.row.difficulty = "NORMAL";
    auto logic = screens.Logic();
    EXPECT_FALSE(logic.EnableStartWarning());
    // The name comes from DUNGEON_TUTORIAL_NAME although the row still has map 2 and node 4.
    EXPECT_EQ(logic.GetDungeonName(), "Training grounds Normal");
}

TEST(AdventureBattleInterfaceLogicTest, AKeyWithoutTextShowsTheKey) {
    AdventureScreens screens;
    // Node 9 gives the key NODE_2_9, which the term table lacks.
    screens.row.nodeOrder = 9;
    EXPECT_EQ(screens.Logic().StartWarningSubText(), "NODE_2_9");
}

TEST(AdventureBattleInterfaceLogicTest, ThePauseExitOpensTheWorldMapAndTheLoseExitTheNodePopup) {
    AdventureScreens screens;
    auto logic = screens.Logic();
    logic.DungeonPausePopupExit();
    ASSERT_EQ(screens.worldmapOpened.size(), 1u);
    EXPECT_EQ(screens.worldmapOpened[0].type, dungeon::ShowWorldmapType::CurrentNode);
    EXPECT_FALSE(screens.worldmapOpened[0].showNodeInfo);
    EXPECT_EQ(screens.worldmapOpened[0].specificNode, 0);
    EXPECT_TRUE(screens.worldmapOpened[0].allowInterstitialAd);
    // Checked before the second exit, so a node popup opened by the pause exit would show up here.
    EXPECT_TRUE(screens.nodeInfoOpened.empty());
    logic.DungeonLosePopupClickExit();
    // 42 is the adventureDungeonEnter value from the fixture, not a field of the row.
    EXPECT_THAT(screens.nodeInfoOpened, ::testing::ElementsAre(std::make_pair(42, true)));
}

}  // namespace GAME_FILE_LOCAL
