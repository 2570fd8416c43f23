/*
 * Checks the round line, the fixed answers and the exits of the daily challenge's battle screen.
 * The fixture sets a run on round 3, two switchable event flags and listeners that append a word
 * to one shared list when a popup signal fires. The parameterized test sets the flags, takes both
 * exits in turn and compares that list, which shows both the chosen popup and the order.
 */
#include "dungeon/mode/interface/DailyChallengeBattleInterfaceLogic.h"

#include <gtest/gtest.h>

#include "av/localization/Localization.h"
#include "dungeon/ports/ChallengePopupSignals.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/dungeon/RunRecordTables.h"

namespace GAME_FILE_LOCAL {

using dungeon::DailyChallengeBattleInterfaceLogic;

// Stands in for the live event lookup; both events are off until a test sets a flag.
class SetEvents final : public dungeon::LiveEventAvailability {
public:
    bool IsWarEventAvailable() override { return war; }
    bool IsDemonInvasionAvailable() override { return invasion; }
    bool war = false;
    bool invasion = false;
};

av::TermTable ChallengeTerms() {
    av::TermTable table;
    table.AddLanguage({"English", "en"}, "ROUND = Round\n", "English.txt");
    return table;
}

// Round 3 of a four-round challenge.
struct ChallengeScreens {
    ChallengeScreens() : record(tables.Record(1)) {
        row.stageIds = {1, 2, 3, 4};
        record->SetCurrentStage(3);
        board.SetEntry<dungeon::DungeonDataManager*>(dungeon::DungeonService::Keys::DUNGEON_DATA_MANAGER, record.get());
        challengePopup.AddListener([this] { opened.push_back("challenge"); });
        demonPopup.AddListener([this](dungeon::ShowPopupNotifyParameter notify) {
            opened.push_back("invasion");
            // Runs both callbacks at once. The exit test expects a single entry for the pause
            // exit, so a callback that opened another recorded popup would fail it.
            notify.onContinue();
            notify.onBreak();
        });
    }
    DailyChallengeBattleInterfaceLogic Logic() {
        // The dependencies are passed by address, so the fixture has to outlive the logic.
        return DailyChallengeBattleInterfaceLogic(
            row, {&localization, &board, &events, &challengePopup, &demonPopup, &resources, &scene});
    }

    // tables precedes record because the constructor's initializer list reads it.
    run_test::RunRecordTables tables;
    std::unique_ptr<dungeon::DungeonDataManager> record;
    config::DailyChallengeConfig::Dungeon row;
    av::Localization localization{ChallengeTerms()};
    dungeon::DungeonService board;
    SetEvents events;
    dungeon::ShowDailyChallengePopupSignal challengePopup;
    dungeon::ShowMainDemonPopupSignal demonPopup;
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets{std::filesystem::path(GAME_SOURCE_DIR) / "data", queue};
    dungeon_test::SynchronousResources resources{assets};
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    std::vector<std::string> opened;
};

TEST(DailyChallengeBattleInterfaceLogicTest, NoNameNoStartWarningAndTheRoundLine) {
    ChallengeScreens screens;
    auto logic = screens.Logic();
    EXPECT_EQ(logic.GetDungeonName(), "");
    EXPECT_FALSE(logic.EnableStartWarning());
    // Current round 3 over the four entries in stageIds.
    EXPECT_EQ(logic.GetStageDesc(), "Round 3/4");
    EXPECT_FALSE(logic.IsEnableWatchAdsToDoubleReward());
    EXPECT_TRUE(logic.WarningWhenClickExitInPopupPause());
}

struct ExitCase {
    bool war;
    bool invasion;
    // The word the fixture's listener is expected to record for the pause exit.
    const char* pauseExit;
};

class DailyChallengeExitTest : public ::testing::TestWithParam<ExitCase> {};

TEST_P(DailyChallengeExitTest, ThePauseExitFollowsTheRunningEventAndTheLoseExitAlwaysLeadsToTheChallenge) {
    ChallengeScreens screens;
    screens.events.war = GetParam().war;
    screens.events.invasion = GetParam().invasion;
    auto logic = screens.Logic();
    logic.DungeonPausePopupExit();
    logic.DungeonLosePopupClickExit();
    // The first entry is from the pause exit and varies; the second is from the lose exit and
    // stays the same for each flag combination.
    EXPECT_EQ(screens.opened, (std::vector<std::string>{GetParam().pauseExit, "challenge"}));
}

// All four flag combinations: the war event wins when both run, and the invasion popup needs the
// invasion alone.
INSTANTIATE_TEST_SUITE_P(Events, DailyChallengeExitTest,
                         ::testing::Values(ExitCase{true, false, "challenge"}, ExitCase{true, true, "challenge"},
                                           ExitCase{false, true, "invasion"},
                                           // Neither event: the challenge popup, not a stuck battle screen.
                                           ExitCase{false, false, "challenge"}));

}  // namespace GAME_FILE_LOCAL
