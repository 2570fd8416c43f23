/*
 * Checks the battle screen texts and exits of the bloody tower and the raid boss. Both fixtures
 * extend one base holding a run record, a board and a scene. The tower tests follow the current
 * stage through a floor's stage ids, a mode row and freshly built definitions to a wave count. The
 * raid tests use a service double that keeps the result callback until the test answers, so the
 * order of progress or tooltip and preparation popup can be compared in one event list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "av/localization/Localization.h"
#include "config/dungeon/Stage.h"
#include "config/dungeon/definition/DungeonDefinition.h"
#include "core/Errors.h"
#include "dungeon/mode/interface/BloodyTowerModeBattleInterfaceLogic.h"
#include "dungeon/mode/interface/RaidBossBattleInterfaceLogic.h"
#include "dungeon/mode/paths/IBattleEnvironmentAssetsPath.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/RaidBattleResultsPort.h"
#include "dungeon/ports/TowerPopupSignals.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonConfigCacheData.h"
#include "dungeon/scene/DungeonService.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/dungeon/RunCommandDoubles.h"
#include "support/dungeon/RunRecordTables.h"
#include "support/dungeon/UnusedBattleMode.h"

namespace GAME_FILE_LOCAL {

using ::testing::ElementsAre;

// Both RAID_ROOM_2_HARD and RAID_ROOM_HARD are present with different texts, so a test can tell
// which key a raid line used.
av::TermTable TowerAndRaidTerms() {
    av::TermTable table;
    table.AddLanguage({"English", "en"},
                      "WAVE = Wave\nFLOOR = Floor\nBLOODY_TOWER_POPUP_TITLE = Bloody Tower\n"
                      "RAID_BOSS_POPUP_TITLE = Raid\nRAID_ROOM_2_HARD = Frozen Hall\nRAID_ROOM_HARD = Hard room\n",
                      "English.txt");
    return table;
}

// A stage definition of a set number of waves.
class WavedStage final : public config::Configs::Stage {
public:
    WavedStage(int32_t id, int32_t waves) : id(id), waves(waves) {}
    int32_t Id() const override { return id; }
    std::vector<const config::Configs::Goal*> GoalList() const override { return {}; }
    std::vector<const config::Configs::LosingCondition*> LosingConditionList() const override { return {}; }
    std::vector<const config::Configs::Challenge*> ChallengeList() const override { return {}; }
    int32_t WaveCount() const override { return waves; }
    int32_t id;
    int32_t waves;
};

// Definitions holding only stages; the logic asks nothing else.
class StagesOnly final : public config::Configs::DungeonConfig {
public:
    explicit StagesOnly(std::map<int32_t, int32_t> wavesByStage) {
        for (const auto& [id, waves] : wavesByStage) stages.emplace(id, WavedStage(id, waves));
    }
    std::vector<const config::Configs::Dungeon*> DungeonsList() const override { Unused(); }
    const config::Configs::Dungeon& GetDungeonById(int32_t) const override { Unused(); }
    std::vector<const config::Configs::Stage*> StagesList() const override { Unused(); }
    // Returns a reference into the stages map, valid only as long as these definitions exist. An
    // id outside the map throws std::out_of_range.
    const config::Configs::Stage& GetStageById(int32_t stageId) const override { return stages.at(stageId); }
    const config::Configs::Gate& GetGateById(int32_t) const override { Unused(); }
    std::vector<const config::Configs::Gate*> GatesList() const override { Unused(); }
    const config::Configs::StageActivator& GetStageActivatorById(int32_t) const override { Unused(); }
    std::vector<const config::Configs::StageActivator*> StageActivatorsList() const override { Unused(); }
    std::vector<config::MonsterId> FindMonsterIdsSpawnInDungeon(int32_t) const override { Unused(); }

private:
    // Throws, so a call the tests did not expect ends in a failure instead of a made-up value. The
    // noreturn mark also lets the value-returning overrides end without a return statement.
    [[noreturn]] static void Unused() { throw std::logic_error("not used by this test"); }
    std::map<int32_t, WavedStage> stages;
};

// The tower's asset paths: only the definitions are asked for, built afresh
// each time.
class TowerPaths final : public dungeon::IBattleEnvironmentAssetsPath {
public:
    // built points to a counter owned by the caller, because a paths object may be gone before the
    // count is read.
    explicit TowerPaths(int* built) : built(built) {}
    std::string CameraPath() override { return {}; }
    std::string TerrainPath() override { return {}; }
    std::string TerrainColliderPath() override { return {}; }
    std::string PrefabConfigMonsterSpawnPath() override { return {}; }
    std::string StageCameraPath() override { return {}; }
    std::string EnvironmentInfluenecConfigPath() override { return {}; }
    std::unique_ptr<config::Configs::DungeonConfig> DungeonConfigAdapter(config::ConfigManager&,
                                                                          config::DungeonConfigInspector*) override {
        ++*built;
        // Stage 3004 gets 4 waves and stage 3005 gets 2; the config manager and inspector play no
        // part.
        return std::make_unique<StagesOnly>(std::map<int32_t, int32_t>{{3004, 4}, {3005, 2}});
    }
    int* built;
};

// The tower's mode: stage row 41 is defined as stage 3004, row 42 as 3005.
class TowerMode final : public dungeon_test::UnusedBattleMode {
public:
    TowerMode() {
        // The key used for lookup and the id in the row differ, so treating 41 as a definition id
        // would miss: the definitions know 3004 and 3005.
        rows[41].id = 3004;
        rows[42].id = 3005;
    }
    std::unique_ptr<dungeon::IBattleEnvironmentAssetsPath> BattleEnvironmentAssetsPath() override {
        // The counter belongs to the mode, so the count goes on across paths objects; each of them
        // needs the mode to stay alive.
        return std::make_unique<TowerPaths>(&definitionsBuilt);
    }
    const config::Stage& GetStageInfo(int32_t id) override { return rows.at(id); }
    std::map<int32_t, config::Stage> rows;
    int definitionsBuilt = 0;
};

struct BattleScreens {
    BattleScreens() : record(tables.Record(1)) {
        board.SetEntry<dungeon::DungeonDataManager*>(dungeon::DungeonService::Keys::DUNGEON_DATA_MANAGER, record.get());
        board.SetEntry<battle::DungeonConfigCache*>(dungeon::DungeonService::Keys::DUNGEON_CACHE_CONFIG, &configCache);
        playState.configManager = tables.configs;
    }

    run_test::RunRecordTables tables;
    std::unique_ptr<dungeon::DungeonDataManager> record;
    av::Localization localization{TowerAndRaidTerms()};
    dungeon::DungeonService board;
    dungeon::DungeonConfigCacheData configCache;
    dungeon_test::ModeBoostRules playState;
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets{std::filesystem::path(GAME_SOURCE_DIR) / "data", queue};
    dungeon_test::SynchronousResources resources{assets};
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
};

// Floor 12: stage rows 41 and 42.
struct TowerScreens : BattleScreens {
    TowerScreens() {
        floor.floor = 12;
        floor.stageIds = {41, 42};
        towerPopup.AddListener([this] { ++towerPopups; });
    }
    // Keep the fixture alive as long as the logic: the services are passed by address.
    dungeon::BloodyTowerModeBattleInterfaceLogic Logic() {
        return dungeon::BloodyTowerModeBattleInterfaceLogic(
            floor, mode, {&localization, &board, &playState, &towerPopup, &resources, &scene});
    }

    config::BloodyTowerFloorInfo floor;
    TowerMode mode;
    dungeon::ShowBloodyTowerPopupSignal towerPopup;
    int towerPopups = 0;
};

TEST(BloodyTowerModeBattleInterfaceLogicTest, TheFloorNamesTheBattleAndItsStartWarning) {
    TowerScreens screens;
    auto logic = screens.Logic();
    EXPECT_EQ(logic.GetDungeonName(), "Floor 12");
    EXPECT_TRUE(logic.EnableStartWarning());
    EXPECT_EQ(logic.StartWarningMainText(), "Bloody Tower");
    EXPECT_EQ(logic.StartWarningSubText(), "Floor 12");
    EXPECT_FALSE(logic.IsEnableWatchAdsToDoubleReward());
    EXPECT_TRUE(logic.WarningWhenClickExitInPopupPause());
}

TEST(BloodyTowerModeBattleInterfaceLogicTest, TheWaveLineCountsTheWavesOfTheCurrentStageFromFreshDefinitions) {
    struct Case {
        int32_t stage;
        int32_t wave;
        std::string line;
    };
    // For stage 1, stageIds gives row 41, the row gives id 3004, and the definitions give 4 waves;
    // wave 3 makes "Wave 3/4". Stage 2 goes by row 42 and id 3005 to 2 waves.
    const std::vector<Case> cases{{1, 3, "Wave 3/4"}, {1, 1, "Wave 1/4"}, {2, 2, "Wave 2/2"}};
    TowerScreens screens;
    auto logic = screens.Logic();
    for (const Case& c : cases) {
        // The same logic object serves all cases, so the line has to follow the record as it
        // changes.
        screens.record->SetCurrentStage(c.stage);
        screens.record->SetCurrentWave(c.wave);
        EXPECT_EQ(logic.GetStageDesc(), c.line) << c.stage << " " << c.wave;
    }
    // One build for each of the three lines above; a kept set would leave the count lower.
    EXPECT_EQ(screens.mode.definitionsBuilt, 3);
    // The floor lists two stages, so stage 3 is one past the end and must raise an error rather
    // than give a line.
    screens.record->SetCurrentStage(3);
    EXPECT_THROW(logic.GetStageDesc(), core::ArgumentError);
}

TEST(BloodyTowerModeBattleInterfaceLogicTest, BothExitsLeadToTheTowerPopup) {
    TowerScreens screens;
    auto logic = screens.Logic();
    logic.DungeonPausePopupExit();
    EXPECT_EQ(screens.towerPopups, 1);
    logic.DungeonLosePopupClickExit();
    EXPECT_EQ(screens.towerPopups, 2);
}

// The raid service answering when the test says.
class ScriptedRaidService final : public dungeon::RaidBattleResults {
public:
    bool TakesResults() override { return takesResults; }
    void UpdateBattleResult(config::ScenarioDifficulty difficulty, bool bossDefeated,
                            std::function<void(const dungeon::UpdateBattleResultAnswer&)> answered) override {
        // Records the report and holds the callback without calling it. There is one slot, so a
        // second report before an answer replaces the first callback.
        sent.emplace_back(difficulty, bossDefeated);
        pending = std::move(answered);
    }
    void UpdateRaidProgress(config::ScenarioDifficulty, const dungeon::UpdateBattleResultAnswer& answer) override {
        events->push_back("progress " + std::to_string(answer.rank));
    }
    std::string GetArenaErrorMessage(const dungeon::UpdateBattleResultAnswer& answer) override {
        return "error " + std::to_string(answer.statusCode);
    }

    // Shared, so that listeners can hold the list without holding the service.
    std::shared_ptr<std::vector<std::string>> events = std::make_shared<std::vector<std::string>>();
    std::vector<std::pair<config::ScenarioDifficulty, bool>> sent;
    // Delivers the answer once and lets go of the callback, as the service
    // does (the callback holds the service).
    void Answer(const dungeon::UpdateBattleResultAnswer& answer) {
        // The callback moves to a local and the slot is emptied before the call, so a new callback
        // stored during the call is not wiped afterwards. A moved-from std::function has no
        // promised content, hence the explicit nullptr. With no pending callback the call throws
        // std::bad_function_call.
        auto answered = std::move(pending);
        pending = nullptr;
        answered(answer);
    }

    std::function<void(const dungeon::UpdateBattleResultAnswer&)> pending;
    bool takesResults = true;
};

// Room of map 2 at HARD.
struct RaidScreens : BattleScreens {
    RaidScreens() {
        room.mapId = 2;
        room.difficulty = "HARD";
        // Captures a copy of the list pointer instead of this, so the listener neither depends on
        // the fixture's address nor keeps the service alive.
        preparation->AddListener([events = service->events] { events->push_back("preparation"); });
        tooltip->AddListener(
            [events = service->events](dungeon::ShowTooltipParameter p) { events->push_back("tooltip " + p.message); });
    }
    dungeon::RaidBossBattleInterfaceLogic Logic() {
        return dungeon::RaidBossBattleInterfaceLogic(
            room, {&localization, &board, service, preparation, tooltip, &resources, &scene});
    }

    config::RaidBossConfig::Room room;
    // The service and both signals are handed over as shared pointers, unlike the raw addresses of
    // the other dependencies, so a waiting callback can keep them alive after the logic is gone.
    std::shared_ptr<ScriptedRaidService> service = std::make_shared<ScriptedRaidService>();
    std::shared_ptr<dungeon::ShowRaidPreparationPopupSignal> preparation =
        std::make_shared<dungeon::ShowRaidPreparationPopupSignal>();
    std::shared_ptr<dungeon::ShowTooltipPopupSignal> tooltip = std::make_shared<dungeon::ShowTooltipPopupSignal>();
};

TEST(RaidBossBattleInterfaceLogicTest, TheRoomNamesTheBattleWithoutAStageLine) {
    RaidScreens screens;
    auto logic = screens.Logic();
    // The dungeon name uses RAID_ROOM_2_HARD, with the map id; the start warning's sub text below
    // uses RAID_ROOM_HARD, without it.
    EXPECT_EQ(logic.GetDungeonName(), "Frozen Hall");
    EXPECT_EQ(logic.GetStageDesc(), "");
    EXPECT_TRUE(logic.EnableStartWarning());
    EXPECT_EQ(logic.StartWarningMainText(), "Raid");
    EXPECT_EQ(logic.StartWarningSubText(), "Hard room");
    EXPECT_FALSE(logic.IsEnableWatchAdsToDoubleReward());
    EXPECT_TRUE(logic.WarningWhenClickExitInPopupPause());
}

TEST(RaidBossBattleInterfaceLogicTest, ThePauseExitReportsAGivenUpBattleAndOpensThePreparationOnceAnswered) {
    struct Case {
        const char* name;
        dungeon::UpdateBattleResultAnswer answer;
        std::vector<std::string> events;
    };
    dungeon::UpdateBattleResultAnswer success;
    success.success = true;
    success.rank = 7;
    dungeon::UpdateBattleResultAnswer failure;
    failure.statusCode = 503;
    const std::vector<Case> cases{
        {"the service answers", success, {"progress 7", "preparation"}},
        {"the service fails: tooltip first, progress kept", failure, {"tooltip error 503", "preparation"}},
    };
    for (const Case& c : cases) {
        RaidScreens screens;
        {
            // The inner scope ends the logic's life early, so the waiting callback has to hold
            // what it needs itself.
            auto logic = screens.Logic();
            logic.DungeonPausePopupExit();
        }
        // One report went out: the room's HARD text became the enum value, and false says the boss
        // was not defeated.
        EXPECT_THAT(screens.service->sent, ElementsAre(std::make_pair(config::ScenarioDifficulty::HARD, false)))
            << c.name;
        EXPECT_TRUE(screens.service->events->empty()) << c.name << ": nothing before the answer";
        // The battle's logic is gone by the time the answer arrives.
        screens.service->Answer(c.answer);
        // On success, progress is updated before the popup opens; on failure the tooltip takes its
        // place and no progress entry appears.
        EXPECT_EQ(*screens.service->events, c.events) << c.name;
    }
}

// A test account's raid: the service takes nothing from it, so nothing is
// sent and nothing waits for an answer.
TEST(RaidBossBattleInterfaceLogicTest, ThePauseExitOfATestAccountSendsNothingAndOpensThePreparationAtOnce) {
    RaidScreens screens;
    screens.service->takesResults = false;
    auto logic = screens.Logic();
    logic.DungeonPausePopupExit();
    EXPECT_TRUE(screens.service->sent.empty());
    // No callback is pending in this case, so the popup cannot depend on Answer being called.
    EXPECT_THAT(*screens.service->events, ElementsAre("preparation"));
}

TEST(RaidBossBattleInterfaceLogicTest, TheLosePopupOpensThePreparationAtOnce) {
    RaidScreens screens;
    auto logic = screens.Logic();
    logic.DungeonLosePopupClickExit();
    // takesResults is still true here, so the lose exit skips the report by itself and not because
    // the service refuses it.
    EXPECT_THAT(*screens.service->events, ElementsAre("preparation"));
    EXPECT_TRUE(screens.service->sent.empty());
}

}  // namespace GAME_FILE_LOCAL
