/*
 * Checks the commands for entering a stage, clearing a stage and changing the wave. The rig joins
 * a run record, a mode with three stages, a tutorial recorder and the success signal, and its
 * listeners count what the commands send out. Tests run a command, then compare the record's state
 * with those counts, so a change that is stored but not announced, or the reverse, fails.
 */
#include "dungeon/commands/StageEventCmds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "config/dungeon/Dungeon.h"
#include "config/dungeon/Stage.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/signals/CorpseSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/dungeon/RunRecordTables.h"
#include "support/dungeon/UnusedBattleMode.h"

namespace GAME_FILE_LOCAL {

using ::testing::ElementsAre;

// A mode playing one dungeon of stages 31, 32 and 33, each with its goals.
class StagedMode final : public dungeon_test::UnusedBattleMode {
public:
    StagedMode() {
        info.stageIds = {31, 32, 33};
        for (int32_t id : info.stageIds) {
            config::Stage stage;
            stage.id = id;
            // The goal text carries the stage's place in the dungeon: id 31 gives "KillAllEnemy.1"
            // and id 33 gives "KillAllEnemy.3".
            stage.goals = std::vector<std::string>{"KillAllEnemy." + std::to_string(id - 30)};
            stages[id] = stage;
        }
    }
    const config::IDungeonInfo& CurrentlyEnterDungeonInfo() override { return info; }
    // An id outside the map makes at() throw instead of silently creating an empty stage.
    const config::Stage& GetStageInfo(int32_t id) override { return stages.at(id); }

    config::Dungeon info;
    std::map<int32_t, config::Stage> stages;
};

struct StageEventRig {
    // The record is built from tables, so tables must stay declared before it.
    StageEventRig() : record(tables.Record(1)) {
        tables.listSignal.AddListener([this](std::vector<std::shared_ptr<dungeon::StageGoal>> goals) {
            shownGoalLists.push_back(goals.size());
        });
        successSignal.AddListener([this] { ++successes; });
    }

    // Takes the stage's order in the dungeon, counted from 1, not its id.
    void Enter(int32_t stage) {
        dungeon::OnEnterDungeonStageCmd({&mode, record.get(), &successSignal, &tutorial}).Execute(stage);
    }

    run_test::RunRecordTables tables;
    std::unique_ptr<dungeon::DungeonDataManager> record;
    StagedMode mode;
    dungeon::OnEnterDungeonStageSuccessSignal successSignal;
    dungeon_test::RecordingTutorial tutorial;
    std::vector<std::size_t> shownGoalLists;
    int successes = 0;
};

TEST(OnEnterDungeonStageCmdTest, EnteringAStageShowsItsGoalsMovesTheRecordAndTellsTheInterfaceAndTheTutorial) {
    StageEventRig rig;
    rig.Enter(1);
    EXPECT_EQ(rig.record->GetCurrentStage(), 1);
    rig.Enter(3);
    EXPECT_EQ(rig.record->GetCurrentStage(), 3);
    // Each entered stage has a single goal, so two entries show one list of size 1 per entry.
    EXPECT_THAT(rig.shownGoalLists, ElementsAre(1u, 1u));
    EXPECT_EQ(rig.successes, 2);
    EXPECT_THAT(rig.tutorial.keys, ElementsAre(dungeon::TutorialKey::ENTER_STAGE, dungeon::TutorialKey::ENTER_STAGE));
}

TEST(OnEnterDungeonStageCmdTest, AStageOrderOutsideTheDungeonChangesNothing) {
    StageEventRig rig;
    rig.Enter(2);
    // 0 and 4 are the values just outside the three stages. Entering stage 2 first gives the
    // record a state that a partly executed command would disturb.
    for (int32_t order : {0, 4}) {
        EXPECT_THROW(rig.Enter(order), core::ArgumentError);
    }
    EXPECT_EQ(rig.record->GetCurrentStage(), 2);
    EXPECT_EQ(rig.successes, 1);
}

TEST(StageEventCmdsTest, AClearedStageClearsTheBodiesAndTheNewWaveIsRecordedAndAnnounced) {
    StageEventRig rig;
    dungeon::ClearAllCoprseSignal clearCorpses;
    int clears = 0;
    clearCorpses.AddListener([&] { ++clears; });
    dungeon::OnDungeonStageClearCmd({&clearCorpses, &rig.tutorial}).Execute(1);
    EXPECT_EQ(clears, 1);
    EXPECT_THAT(rig.tutorial.keys, ElementsAre(dungeon::TutorialKey::CLEAR_STAGE));

    dungeon::OnChangeDungeonWaveSignal onChangeWave;
    std::vector<int32_t> announced;
    onChangeWave.AddListener([&](int32_t wave) { announced.push_back(wave); });
    dungeon::ChangeDungeonWaveCmd({rig.record.get(), &onChangeWave}).Execute(3);
    // Both sides are checked, as the record and the announced wave must agree on 3.
    EXPECT_EQ(rig.record->GetCurrentWave(), 3);
    EXPECT_THAT(announced, ElementsAre(3));
}

}  // namespace GAME_FILE_LOCAL
