#ifdef GAME_DEVELOPER_TOOLS

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/Stage.h"
#include "config/dungeon/level/LevelTemplateComponents.h"
#include "config/dungeon/leveldesign/TestLevelDesignConfigs.h"
#include "config/fighters/MonsterData.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "dungeon/mode/paths/IBattleEnvironmentAssetsPath.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "features/devtools/TestLevelDesignTool.h"
#include "features/devtools/battle/TestLevelDesignLogics.h"
#include "features/devtools/battle/TestLevelDesignModeLogic.h"
#include "features/devtools/scenes/PvpTestCharacterContainer.h"
#include "features/devtools/scenes/TestLevelDesignScene.h"
#include "features/devtools/scenes/TestSceneServices.h"
#include "features/equipment/GameEquipmentVisualRules.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/RunRecordTables.h"
#include "support/features/DevTestSceneRig.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "platform/json/Mapper.h"

namespace GAME_FILE_LOCAL {

const std::filesystem::path kContent = std::filesystem::path(GAME_SOURCE_DIR) / "data";

// The stage-id text: integers between commas, spaces dropped, empty parts
// skipped; a layout's default text of three stages gives three zeros.
TEST(TestLevelDesignTool, StageIdForms) {
    struct Case {
        const char* text;
        std::vector<int32_t> ids;
    };
    const Case cases[] = {
        {"0,0,0,", {0, 0, 0}},
        {" 1 , 2 , 3 ", {1, 2, 3}},
        {"", {}},
        {",,5,", {5}},
        {"-4", {-4}},
    };
    for (const Case& c : cases) {
        features::TestLevelDesignTool tool;
        tool.stageIds = c.text;
        EXPECT_EQ(tool.GetStageIds(), c.ids) << "'" << c.text << "'";
    }
    for (const char* bad : {"1,a", "1.5", "99999999999"}) {
        features::TestLevelDesignTool tool;
        tool.stageIds = bad;
        EXPECT_THROW(tool.GetStageIds(), core::FormatError) << "'" << bad << "'";
    }
    EXPECT_EQ(features::TestLevelDesignScene::DefaultStageIds(3), "0,0,0,");
    EXPECT_EQ(features::TestLevelDesignScene::DefaultStageIds(0), "");
}

// A typed path becomes the resource path the asset store answers.
TEST(TestLevelDesignScene, TypedPathsBecomeResourcePaths) {
    struct Case {
        const char* typed;
        const char* resourcePath;
    };
    const Case cases[] = {
        {"data/templates/MapConfig/Test/Spawner/level_design_0.json", "MapConfig/Test/Spawner/level_design_0"},
        {"C:\\game\\data\\templates\\MapConfig\\Map1\\Terrain\\terrain_1.json", "MapConfig/Map1/Terrain/terrain_1"},
        {"MapConfig/Map1/StageCamera/stagecam_2", "MapConfig/Map1/StageCamera/stagecam_2"},
        {"MapConfig/Map1/Terrain/terrain_1.json.bak", "MapConfig/Map1/Terrain/terrain_1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(features::TestLevelDesignScene::ResourcePathOf(c.typed), c.resourcePath) << c.typed;
}

// The shipped tables, with the level-design dungeon table replaced when a
// test gives its own text.
class LevelDesignTables : public ::testing::Test {
protected:
    void Load(std::optional<std::string> levelDesignTable = std::nullopt) {
        const config::TextAssetLoader shipped = config::BuiltInTextLoader(assets);
        configs = std::make_shared<config::ConfigManager>(
            config::GameTableTypes(),
            [shipped, levelDesignTable](const std::string& path) -> std::optional<std::string> {
                if (levelDesignTable && path.find("TestLevelDesignDungeonConfig") != std::string::npos)
                    return levelDesignTable;
                return shipped(path);
            },
            "1.0.0");
        configs->Init();
    }

    features::TestLevelDesignModeLogic Make(const config::Dungeon& row) {
        return features::TestLevelDesignModeLogic(row, {configs, &visuals, hero});
    }

    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets{kContent, queue};
    std::shared_ptr<config::ConfigManager> configs;
    features::GameEquipmentVisualRules visuals;
    std::shared_ptr<userdata::MainCharacterData> hero = std::make_shared<userdata::MainCharacterData>();
};

// A stage id the level-design table lacks falls back to its stage 0, so a
// row of three zeros plays three times stage 0; without a stage 0 it is an
// empty stage.
TEST_F(LevelDesignTables, StagesFallBackToStageZeroThenToAnEmptyStage) {
    Load();
    const config::Dungeon row = configs->GetConfig<config::TestLevelDesignDungeonConfig>()->GetDungeonById(0);
    auto mode = Make(row);
    const config::Stage& zero = mode.GetStageInfo(0);
    EXPECT_EQ(zero.id, 0);
    ASSERT_TRUE(zero.goals.has_value());
    EXPECT_FALSE(zero.goals->empty());
    for (int32_t missing : {0, 0, 0, 41})
        EXPECT_EQ(&mode.GetStageInfo(missing), &zero) << missing;

    Load(R"({"dungeons": {"0": {"id": 0, "averageTime": 60, "stageIds": [0]}}, "stages": {"4": {"id": 4}}})");
    auto bare = Make(row);
    EXPECT_EQ(bare.GetStageInfo(4).id, 4);
    const config::Stage& empty = bare.GetStageInfo(9);
    EXPECT_FALSE(empty.goals.has_value());
    EXPECT_EQ(&bare.GetStageInfo(0), &empty);
}

// The row's pieces are whole resource paths; camera and ground influence
// keep their scenery folders. The mode keeps its own copy of the row.
TEST_F(LevelDesignTables, TheRowsPiecesAreWholeResourcePaths) {
    Load();
    config::Dungeon row;
    row.cameraId = "camera_1";
    row.movementInfluenceId = "Influence_1";
    row.terrainId = "MapConfig/Map1/Terrain/terrain_1";
    row.terrainColliderId = "MapConfig/Map1/TerrainCollider/collider_1";
    row.stageCameraId = "MapConfig/Map1/StageCamera/stagecam_2";
    row.nodeSpawner = "MapConfig/Test/Spawner/level_design_0";
    auto mode = Make(row);
    row.terrainId = "changed after the start";
    const auto paths = mode.BattleEnvironmentAssetsPath();
    EXPECT_EQ(paths->CameraPath(), "MapConfig/Camera/camera_1");
    EXPECT_EQ(paths->EnvironmentInfluenecConfigPath(), "MapConfig/Influence/Influence_1");
    EXPECT_EQ(paths->TerrainPath(), "MapConfig/Map1/Terrain/terrain_1");
    EXPECT_EQ(paths->TerrainColliderPath(), "MapConfig/Map1/TerrainCollider/collider_1");
    EXPECT_EQ(paths->StageCameraPath(), "MapConfig/Map1/StageCamera/stagecam_2");
    EXPECT_EQ(paths->PrefabConfigMonsterSpawnPath(), "MapConfig/Test/Spawner/level_design_0");
    EXPECT_EQ(mode.BattleMode(), config::BattleMode::Adventure);
    EXPECT_TRUE(mode.IsCanResurrection());
    EXPECT_EQ(&mode.MainCharacterData(), hero.get());
}

// Monsters take their level stats from the level-design monster table at the
// row's difficulty; a level the table lacks gives none (the table logs it).
TEST_F(LevelDesignTables, MonstersComeFromTheLevelDesignMonsterTable) {
    Load();
    config::Dungeon row = configs->GetConfig<config::TestLevelDesignDungeonConfig>()->GetDungeonById(0);
    auto mode = Make(row);
    const auto monster = mode.GenerateMonsterData(1002, 2, 1, *configs);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->GroupId(), 1002);
    const config::MonsterLevelStats* testRow = configs->GetConfig<config::TestLevelDesignMonsterConfig>()->FindMonsterStats(
        1002, 2, 1, config::ScenarioDifficulty::NORMAL);
    ASSERT_NE(testRow, nullptr);
    EXPECT_EQ(monster->GetHeroLevelStats().get(), testRow);

    row.difficulty = "HARD";
    auto hard = Make(row);
    EXPECT_EQ(hard.GenerateMonsterData(1002, 2, 1, *configs)->GetHeroLevelStats().get(),
              configs->GetConfig<config::TestLevelDesignMonsterConfig>()->FindMonsterStats(
                  1002, 2, 1, config::ScenarioDifficulty::HARD));
    test_support::LogCapture log;
    EXPECT_EQ(hard.GenerateMonsterData(1002, 2, 99, *configs)->GetHeroLevelStats(), nullptr);
    EXPECT_ANY_THROW(mode.GenerateMonsterData(1002, 2, 1, *std::make_shared<config::ConfigManager>(
                                                             config::GameTableTypes(), config::BuiltInTextLoader(assets), "1.0.0")))
        << "only its own tables";
}

// The win: graded by the dungeon run's three star rules against the
// level-design dungeon 0's average time, with nothing collected.
TEST_F(LevelDesignTables, TheWinCarriesNoReward) {
    Load();
    run_test::RunRecordTables run;
    auto record = run.Record(run_test::RunRecordTables::kTenKillDungeon);
    record->SetMaxHp(500.0f);
    dungeon::DungeonService board;
    board.SetEntry<dungeon::DungeonDataManager*>(dungeon::DungeonService::Keys::DUNGEON_DATA_MANAGER, record.get());
    dungeon::SetEnableWarningMaskSignal mask;
    dungeon::ShowDungeonWinEffectSignal shown;
    hero->SetExp(321);
    features::OnTestLevelDesignWinLogic win({&board, configs->GetConfig<config::TestLevelDesignDungeonConfig>(),
                                             configs->GetConfig<config::DungeonConfig>(), hero.get(), &mask, &shown});

    const dungeon::DungeonWinParameter won = win.GenerateDungeonWinParameter();
    EXPECT_EQ(won.dungeonId, 0);
    EXPECT_EQ(won.expBefore, 321);
    EXPECT_EQ(won.expCollected + won.expBonus + won.soulCollected + won.soulBonus, 0);
    EXPECT_TRUE(won.rewards == nullptr || won.rewards->empty());
    EXPECT_FALSE(won.memoryShardInfo.has_value());
    ASSERT_EQ(won.StarRules.size(), 3u);
    EXPECT_EQ(won.star, 3) << "no damage taken, cleared at once, every objective done";

    std::vector<std::string> heard;
    mask.AddListener([&heard](bool on) { heard.push_back(on ? "mask on" : "mask off"); });
    shown.AddListener([&heard](auto parameter, auto) { heard.push_back(parameter ? "win effect" : "no result"); });
    win.OnExcute();
    EXPECT_EQ(heard, (std::vector<std::string>{"mask off", "win effect"}));
}

// The shipped level-design scene over a tool record of its own; the battles
// it loads are kept.
class LevelDesignScene : public test_support::DevTestSceneRig {
protected:
    LevelDesignScene() : DevTestSceneRig("TestLevelDesign", "UI_Camera/TestLevelDesign/") {
        // The stage layouts the spawner's picker reads.
        config::RegisterLevelTemplateComponents(registry);
        services->testLevelDesignTool = &tool;
        services->equipmentVisuals = &visuals;
        services->loadBattle = [this](std::shared_ptr<dungeon::IBattleModeLogic> mode) { battles.push_back(std::move(mode)); };
    }
    features::PvpTestCharacterContainer& Editor() { return *At("Hero").GetComponent<features::PvpTestCharacterContainer>(); }
    // Closes the scene and opens it again, as coming back from a battle
    // does (a new test account each time).
    void Reopen() {
        Close();
        Open();
    }

    features::TestLevelDesignTool tool;
    features::GameEquipmentVisualRules visuals;
    std::vector<std::shared_ptr<dungeon::IBattleModeLogic>> battles;
};

// The editor's edits go into the tool's hero text, are read back when the
// scene opens again, and the battle fights that hero in the test account's
// first place.
TEST_F(LevelDesignScene, TheEditedHeroIsStoredShownAgainAndFought) {
    Open();
    ASSERT_NE(Editor().mainCharacterData, nullptr) << "a fresh tool edits the account's own hero";
    EXPECT_EQ(Editor().mainCharacterData.get(), core::Service::Get<userdata::UserData>()->GetCurrentCharacterData());
    Submit("Hero/input_level", "7");
    ASSERT_FALSE(tool.mainCharacterData.empty());
    const auto stored = platform::json::Read<userdata::MainCharacterData>(tool.mainCharacterData);
    ASSERT_TRUE(stored.Ok()) << stored.ErrorMessage();
    EXPECT_EQ(stored.Value().GetExp(), Editor().mainCharacterData->GetExp());
    const int64_t levelSevenExp = stored.Value().GetExp();
    EXPECT_TRUE(Editor().isSymmetryLayout);

    Reopen();
    EXPECT_EQ(Field("Hero/input_level"), "7") << "the stored hero is read back";
    EXPECT_NE(Editor().mainCharacterData.get(), core::Service::Get<userdata::UserData>()->GetCurrentCharacterData())
        << "a stored hero is a record of its own until the start";
    Submit("Hero/input_level", "9");
    const int64_t levelNineExp = Editor().mainCharacterData->GetExp();
    EXPECT_GT(levelNineExp, levelSevenExp);

    Click("Buttons/Start");
    ASSERT_EQ(battles.size(), 1u);
    const auto account = core::Service::Get<userdata::UserData>();
    EXPECT_EQ(account->MainCharacterCollectDatas.front()->GetExp(), levelNineExp) << "the edited hero takes the first place";
    EXPECT_EQ(&battles.front()->MainCharacterData(), account->MainCharacterCollectDatas.front().get());
}

TEST_F(LevelDesignScene, AStoredHeroThatDoesNotReadLeavesTheEditorEmpty) {
    tool.mainCharacterData = "{ not a hero";
    test_support::LogCapture log;
    Open();
    EXPECT_EQ(Editor().mainCharacterData, nullptr);
    EXPECT_TRUE(log.HasError("The level-design test's stored hero does not read")) << ::testing::PrintToString(log.Errors());
    // The start still fields the test account's own hero.
    Click("Buttons/Start");
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(&battles.front()->MainCharacterData(), core::Service::Get<userdata::UserData>()->MainCharacterCollectDatas.front().get());
}

// The spawner's picker: the typed path becomes its resource path; a shipped
// stage layout fills the stage ids with one "0," per stage, and a path that
// names no layout is logged by name and leaves the ids as they were.
TEST_F(LevelDesignScene, TheSpawnersPickerFillsTheStageIdsOrNamesTheLayoutItCannotRead) {
    test_support::LogCapture log;
    Open();
    Type("Pieces/StageIds/Input", "5,6");
    Type("Pieces/Spawner/Input", "data/templates/MapConfig/Test/Spawner/no_such_layout.json");
    Click("Pieces/Spawner/Load");
    EXPECT_EQ(Field("Pieces/Spawner/Input"), "MapConfig/Test/Spawner/no_such_layout");
    EXPECT_EQ(Field("Pieces/StageIds/Input"), "5,6");
    EXPECT_TRUE(log.HasError("The stage layout 'MapConfig/Test/Spawner/no_such_layout' cannot be read"))
        << ::testing::PrintToString(log.Errors());

    Type("Pieces/Spawner/Input", "data/templates/MapConfig/Test/Spawner/level_design_0.json");
    Click("Pieces/Spawner/Load");
    EXPECT_EQ(Field("Pieces/Spawner/Input"), "MapConfig/Test/Spawner/level_design_0");
    EXPECT_EQ(Field("Pieces/StageIds/Input"), "0,") << ::testing::PrintToString(log.Errors());
    EXPECT_EQ(log.CountErrors("cannot be read"), 1) << "the shipped layout reads";
}

}  // namespace GAME_FILE_LOCAL

#endif
