/*
 * Ends a daily challenge run once as lost and once as won, and compares the exact order of what
 * follows: end parameters, rewards, recorded result, invasion result and popup.
 * ScriptedChallengeResults stands in for the challenge's results and writes its calls into the
 * rig's log, where the rewards and the popup are heard too. The same rig serves both endings, so
 * the differences in order and animation come from the two logics.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/DungeonLoseReason.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "dungeon/death/DailyChallengeEndLogics.h"
#include "dungeon/ports/DailyChallengeResultsPort.h"
#include "dungeon/run/DungeonWinCinematicData.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/signals/RaidAndChallengeSignals.h"
#include "support/dungeon/RunRecordTables.h"
#include "support/dungeon/WinBookingRig.h"

namespace GAME_FILE_LOCAL {

using dungeon_test::CallLog;

// End parameters of two rewards and the run's win result.
class ScriptedChallengeResults final : public dungeon::DailyChallengeResults {
public:
    // Log and record are held by reference and belong to the rig, which has to outlive this
    // object.
    ScriptedChallengeResults(CallLog& calls, dungeon::DungeonDataManager& record) : calls(calls), record(record) {}
    std::shared_ptr<dungeon::ChallengeEndParameters> GenerateEndParameter(config::ScenarioDifficulty,
                                                                          bool win) override {
        calls.push_back(std::string("end parameters ") + (win ? "won" : "lost"));
        auto parameters = std::make_shared<dungeon::ChallengeEndParameters>();
        // Two default rewards are enough, because the test counts them: they come back as "rewards
        // 2" in the log and as two granted entries.
        parameters->rewards.resize(2);
        // Filled for a lost run too, since the result popup is shown for either ending.
        parameters->winParameter = std::make_shared<dungeon::DungeonWinParameter>(record.GenerateWinParameter());
        return parameters;
    }
    std::shared_ptr<const dungeon::ChallengeEndParametersWithDemonInvasion> EndParametersWithDemonInvasion(
        bool win) override {
        calls.push_back(std::string("invasion ") + (win ? "won" : "lost"));
        // There is no invasion result to pass on, and both logics are expected to reach the popup
        // all the same.
        return nullptr;
    }
    void UpdateChallengeResult(const dungeon::ChallengeEndParameters&) override { calls.push_back("result recorded"); }
    CallLog& calls;
    dungeon::DungeonDataManager& record;
};

// The win bookings' services with the challenge's results and its result
// popup heard as "challenge popup <animation>".
class ChallengeEndRig : public dungeon_test::WinBookingRig {
public:
    // The base constructor has already made the record, so it can be handed to the results here.
    ChallengeEndRig() : WinBookingRig(run_test::RunRecordTables::kTenKillDungeon) {
        binder.Bind<dungeon::DailyChallengeResults>().ToValue(std::make_shared<ScriptedChallengeResults>(calls, *record));
        auto popup = std::make_shared<dungeon::ShowChallengeWinSignal>();
        popup->AddListener([this](std::shared_ptr<dungeon::DungeonWinParameter>,
                                  std::shared_ptr<const dungeon::DungeonWinCinematicData> cinematic,
                                  std::shared_ptr<const dungeon::ChallengeEndParametersWithDemonInvasion>) {
            // Reads the flags straight from the cinematic data, so the signal has to carry one
            // even for a loss. Both flags set give "challenge popup animated idle", none gives the
            // bare text.
            calls.push_back(std::string("challenge popup") + (cinematic->enableShowWinAnimation ? " animated" : "") +
                            (cinematic->playAnimationIdle ? " idle" : ""));
        });
        binder.Bind<dungeon::ShowChallengeWinSignal>().ToValue(popup);
        dungeonInfo.difficulty = "NORMAL";
    }
    config::DailyChallengeConfig::Dungeon dungeonInfo;
};

// A loss fetches the invasion result and records the outcome before it pays, whereas a win pays
// first and fetches the invasion result after recording. Both finish with the mask off and then
// the popup.
TEST(DailyChallengeEndTest, WonOrLostTheRunPaysItsRewardsAndShowsTheChallengeResultNeverTheLosePopup) {
    const std::string rewards = "rewards 2 Challenge.End Challenge";
    struct Case {
        const char* name;
        bool win;
        CallLog expected;
        bool winSlowMotion;
    };
    const std::vector<Case> cases{
        {"lost: the result first, no win animation", false,
         {"end parameters lost", "invasion lost", "result recorded", rewards, "mask off", "challenge popup"}, false},
        {"won: the rewards first, animated", true,
         {"end parameters won", rewards, "result recorded", "invasion won", "mask off", "challenge popup animated idle"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChallengeEndRig rig;
        if (c.win) {
            // The win logic runs without arguments; the lose logic is handed the metric, the
            // tables and a reason, like the other lose logics.
            dungeon::OnDailyChallengeWinLogic(rig.dungeonInfo, rig.binder).OnExcute();
        } else {
            dungeon::OnDailyChallengeLoseLogic(rig.dungeonInfo, rig.binder)
                .OnExcute(*rig.metric, *rig.tables.configs, battle::DungeonLoseReason::MainCharacterDeath);
        }
        // The full lists are compared, so an extra, missing or misplaced call fails the case.
        EXPECT_EQ(rig.calls, c.expected);
        // The run's record carries this switch, and it may be on only after a win.
        EXPECT_EQ(rig.record->IsEnableSlowMotionWhenWin(), c.winSlowMotion);
        EXPECT_EQ(rig.rewards->granted.size(), 2u);
        EXPECT_TRUE(rig.Saved()) << "the save is written at once";
    }
}

}  // namespace GAME_FILE_LOCAL
