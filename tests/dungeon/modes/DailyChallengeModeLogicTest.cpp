/*
 * Checks the daily challenge mode against the shipped tables: which stages a list of samples
 * gives, how stage cycles move the current round, and how that round scales monsters. The fixture
 * loads the tables and builds modes from challenge row 701; each test then drives a mode through
 * stage cycles, signals or the binding of a battle and reads its answers back. Steps that
 * subscribe to a run or a signal have to be executed before the event is raised, and a mode has no
 * round until a stage has started.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/dungeon/daily/DailyChallengeMonsterConfig.h"
#include "config/fighters/FighterFixture.h"
#include "config/fighters/MonsterData.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/monsters/MonsterConfig.h"
#include "core/DLog.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/modes/daily/DailyChallengeModeLogic.h"
#include "dungeon/modes/SetupPassThrough.h"
#include "dungeon/modes/daily/InitDailyChallengeBattleCameraCmd.h"
#include "dungeon/modes/daily/InitDailyChallengeBattleEnvironmentCmd.h"
#include "dungeon/modes/daily/InitDailyChallengeDungeonSystemCmd.h"
#include "dungeon/modes/daily/InitDailyChallengeMetricCmd.h"
#include "dungeon/ports/DailyChallengeBattleSteps.h"
#include "dungeon/signals/StageSignals.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/dungeon/TrialDoubles.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/SceneSignals.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/Context.h"
#include "support/config/ShippedTableText.h"
#include "support/dungeon/ModeDoubles.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using dungeon::StageCycle;

// The shipped challenge: samples 1-12 with stages 7001-7012, default stage
// 7099; rounds 1-6 scaled 1.0, 1.15, 1.3, 1.5, 1.75 and 2.0, of which round 4
// has no samples and is never played.
class DailyChallengeModeLogicTest : public ::testing::Test {
protected:
    // Mode dereferences row, so the lookup of 701 has to succeed before a test can build a mode.
    // The same registry goes to the rig, whose services are handed to each mode.
    DailyChallengeModeLogicTest() {
        configs = fighter_test::RegistryOf(
            {{&config::MonsterConfig::Type(), test_support::ShippedTableText("MonsterConfig")},
             {&config::DailyChallengeMonsterConfig::Type(), test_support::ShippedTableText("DailyChallengeMonsterConfig")},
             {&config::DailyChallengeConfig::Type(), test_support::ShippedTableText("DailyChallengeConfig")}});
        rig.playState.configManager = configs;
        configs->GetConfig<config::DailyChallengeConfig>()->FindDungeonById(701, row);
    }

    // Each call gives a new mode with a new hero, but all modes of one test share the rig, and so
    // its mode state, and the one table row.
    std::unique_ptr<dungeon::DailyChallengeModeLogic> Mode(std::vector<int32_t> samples) {
        return std::make_unique<dungeon::DailyChallengeModeLogic>(*row, std::make_shared<userdata::MainCharacterData>(),
                                                                  std::move(samples), rig.Services());
    }

    std::shared_ptr<config::ConfigManager> configs;
    dungeon_test::ModeRig rig;
    const config::DailyChallengeConfig::Dungeon* row = nullptr;
    // Declared last, so it is destroyed before the rig and the tables. A mode made inside a test
    // is a local and is gone earlier still.
    platform::inject::Context scene{&core::DLog::LogException};
};

TEST_F(DailyChallengeModeLogicTest, TheStagesAreThoseOfTheRoundsSamplesAndTheTablesRowStaysAsItIs) {
    struct Case {
        std::vector<int32_t> samples;
        std::vector<int32_t> stages;
    };
    // Sample 99 is outside 1-12, so it takes the default stage 7099 and keeps its place between
    // 7001 and 7003. An empty list gives no stages at all, not the default one.
    const std::vector<Case> cases{
        {{1, 3, 5}, {7001, 7003, 7005}},
        {{1, 99, 3}, {7001, 7099, 7003}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        auto mode = Mode(c.samples);
        EXPECT_EQ(mode->Dungeon().stageIds, c.stages);
        // The samples come back as they were given, the unknown 99 included; only the stage list
        // falls back to the default.
        EXPECT_EQ(mode->GetRoundIds(), c.samples);
        // Addresses are compared, so this proves one and the same object and not merely an equal
        // copy.
        EXPECT_EQ(&mode->CurrentlyEnterDungeonInfo(), &mode->Dungeon());
        // All cases build from this one row, so a mode that wrote its stages into it would also
        // spoil the cases after it.
        EXPECT_EQ(row->stageIds, std::vector<int32_t>{7099}) << "the challenge row is never changed";
    }
    // The test never writes this id; it comes from building the modes above.
    EXPECT_EQ(rig.modeState.dailyChallengeDungeon, 701);
}

TEST_F(DailyChallengeModeLogicTest, AStagesStartMakesItsRoundCurrentAndItsClearOrEndDoesNot) {
    auto mode = Mode({1, 3, 5, 8, 11});
    EXPECT_EQ(mode->RoundId(), 0) << "no round before the first stage starts";
    struct Step {
        int32_t stageOrder;
        StageCycle cycle;
        int32_t round;
    };
    // One mode runs through all the steps, so their order matters: a step that changes nothing
    // expects the round left by the step before it. With five samples there are stages 1 to 5.
    // Stage 4 starts round 5 because round 4 is skipped, stage 5 starts round 6, and the starts of
    // stages 7 and 0 then leave 6 in place.
    const std::vector<Step> steps{
        {1, StageCycle::Start, 1}, {1, StageCycle::Clear, 1}, {2, StageCycle::Start, 2}, {2, StageCycle::End, 2},
        {3, StageCycle::Start, 3}, {4, StageCycle::Start, 5} /* round 4 has no samples */,
        {5, StageCycle::Start, 6}, {7, StageCycle::Start, 6} /* past the last round */,
        {9, StageCycle::Clear, 6}, {0, StageCycle::Start, 6} /* no stage 0 */,
    };
    for (const Step& step : steps) {
        mode->OnStageCycle(step.stageOrder, step.cycle);
        EXPECT_EQ(mode->RoundId(), step.round) << "stage " << step.stageOrder << " cycle " << static_cast<int>(step.cycle);
    }
}

// The mode is not called directly here. The step links it to the run, and the run's own
// notifications have to reach it.
TEST_F(DailyChallengeModeLogicTest, TheDungeonSystemStepMakesTheRunsStageStartsNameTheRound) {
    auto mode = Mode({1, 3});
    dungeon::Dungeon run;
    dungeon::DungeonService board;
    // The entry has to be on the board before Execute, since the step gets the run from there. It
    // is a plain pointer, so the run must stay alive while the board is used.
    board.SetEntry<dungeon::Dungeon*>(dungeon::DungeonService::Keys::DUNGEON_MONITOR, &run);
    dungeon::InitDailyChallengeDungeonSystemCmd({&board, mode.get(), nullptr}).Execute();

    // Stage 2 starts without stage 1 having started, which shows that the round follows from the
    // stage's order and not from a count of starts.
    run.NotifyStageCycle(2, StageCycle::Start);
    EXPECT_EQ(mode->RoundId(), 2);
    run.NotifyStageCycle(2, StageCycle::Clear);
    EXPECT_EQ(mode->RoundId(), 2);
}

TEST_F(DailyChallengeModeLogicTest, AMonsterKeepsTheScalesOfTheRoundItWasMadeIn) {
    auto mode = Mode({1, 3});
    mode->MapBindingContext(scene.Injection(), scene.Commands());
    mode->OnStageCycle(1, StageCycle::Start);
    // Both monsters have the same ids and level, so the round current at the moment of the call is
    // the only difference between them.
    auto early = mode->GenerateMonsterData(1002, 1, 10, *configs);
    mode->OnStageCycle(2, StageCycle::Start);
    auto late = mode->GenerateMonsterData(1002, 1, 10, *configs);

    struct Case {
        const char* name;
        std::shared_ptr<config::MonsterData> monster;
        double scale;
    };
    // Both are read after round 2 has started. The early one must still show 840, 94 and 37, while
    // the late one shows 966, 108.1 and 42.55, so the scale is fixed when the monster is made and
    // not when its stats are read.
    for (const Case& c : std::vector<Case>{{"made in round 1", early, 1.0}, {"made in round 2", late, 1.15}}) {
        const auto stats = c.monster->GetHeroLevelStats();
        // Stops the test here, as the lines below dereference the stats.
        ASSERT_NE(stats, nullptr) << c.name;
        EXPECT_NEAR(stats->HP, 840 * c.scale, 1e-3) << c.name;
        EXPECT_NEAR(stats->Atk, 94 * c.scale, 1e-3) << c.name;
        EXPECT_NEAR(stats->Def, 37 * c.scale, 1e-3) << c.name;
    }
}

TEST_F(DailyChallengeModeLogicTest, BindingTheBattleBindsTheChallengesSequenceAndKeepsOneStartLogic) {
    auto mode = Mode({1});
    mode->MapBindingContext(scene.Injection(), scene.Commands());
    const std::vector<std::string> steps = dungeon::DailyChallengeModeLogic::SetUpSequence();
    // The later checks index into the list, so a wrong size ends the test first. Indexes count
    // from 0: steps[1] is the second step.
    ASSERT_EQ(steps.size(), 22u);
    EXPECT_EQ(steps[1], "InitDailyChallengeBattleEnvironmentCmd");
    EXPECT_EQ(steps[14], "InitDailyChallengeBattleCameraCmd");
    EXPECT_EQ(steps.back(), "DailyChallengeModeFinishSetupDungeonCmd");
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "InitPetButtonSkillCmd"), 0);
    // The names in the list and the commands bound to the signal are compared by number only; the
    // test of the feature's steps checks types at their places.
    EXPECT_EQ(scene.Injection().Get<dungeon::FinishLoadDungeonSignal>()->BoundCommands().CommandCount(), steps.size());
    // Two calls must return the same object, so the start logic is made once and kept.
    EXPECT_EQ(mode->GetDungeonStartLogic(), mode->GetDungeonStartLogic());
    EXPECT_EQ(mode->KeyRequire(), 5) << "the challenge's stamina";
    EXPECT_EQ(mode->GetStageInfo(7001).id, 7001);
    const config::IDungeonInfo* di = nullptr;
    EXPECT_TRUE(mode->FindDungeonInfo(702, di));
    EXPECT_EQ(di->id, 702);
    EXPECT_FALSE(mode->FindDungeonInfo(1, di));
    // Row 702 is found and id 1 is refused, but the run's own id 701 is answered with the mode's
    // copy. That copy has stage 7001 from sample 1, where the table row still has 7099.
    ASSERT_TRUE(mode->FindDungeonInfo(701, di));
    EXPECT_EQ(di, &mode->CurrentlyEnterDungeonInfo()) << "the run's row is its copy, with a stage per round";
    EXPECT_EQ(di->stageIds, std::vector<int32_t>{7001});
}

// What the feature would append at its two places.
template <int Place>
class FeatureStep final : public platform::inject::Command<> {
public:
    // Only the type counts: the test compares type indexes and never runs the sequence. Place
    // makes FeatureStep<6> and FeatureStep<20> two distinct types.
    void Execute() override {}
};

// Each hook appends exactly one step, which keeps the sequence at 22 steps with or without the
// feature.
class FeatureSteps final : public dungeon::DailyChallengeBattleSteps {
public:
    void AppendBattleSystemStep(Sequence& sequence) override { sequence.To<FeatureStep<6>>(); }
    void AppendRewardSystemStep(Sequence& sequence) override { sequence.To<FeatureStep<20>>(); }
};

TEST_F(DailyChallengeModeLogicTest, TheFeaturesStepsTakeTheirPlacesAndPassWithoutTheFeature) {
    struct Case {
        bool featureBound;
        std::type_index sixth;
        std::type_index twentieth;
    };
    // The places count from 1, so the sixth and twentieth steps are found at indexes 5 and 19.
    // Without the feature a pass-through step fills each place, and the steps after it do not
    // shift.
    const std::vector<Case> cases{
        {true, typeid(FeatureStep<6>), typeid(FeatureStep<20>)},
        {false, typeid(dungeon::SetupPassThrough<dungeon::kInitDailyChallengeBattleSystemCmd>),
         typeid(dungeon::SetupPassThrough<dungeon::kInitDailyChallengeRewardSystemCmd>)},
    };
    for (const Case& c : cases) {
        // A fresh context for each case, so the feature bound in the first one cannot be found in
        // the second.
        platform::inject::Context battle{&core::DLog::LogException};
        // Has to come before MapBindingContext, which puts the sequence together and chooses
        // between the feature's steps and the pass-through ones.
        if (c.featureBound) battle.Injection().Bind<dungeon::DailyChallengeBattleSteps>().ToValue(std::make_shared<FeatureSteps>());
        auto mode = Mode({1});
        mode->MapBindingContext(battle.Injection(), battle.Commands());
        const auto census = battle.Commands().Census();
        // A single entry means that one sequence holds all the commands bound here; census[0] is
        // read only once that is certain.
        ASSERT_EQ(census.size(), 1u);
        const std::vector<std::type_index>& steps = census[0].commands;
        ASSERT_EQ(steps.size(), 22u);
        EXPECT_TRUE(census[0].inSequence);
        EXPECT_EQ(steps[1], typeid(dungeon::InitDailyChallengeBattleEnvironmentCmd));
        EXPECT_EQ(steps[5], c.sixth);
        EXPECT_EQ(steps[14], typeid(dungeon::InitDailyChallengeBattleCameraCmd));
        EXPECT_EQ(steps[18], typeid(dungeon::InitDailyChallengeDungeonSystemCmd));
        EXPECT_EQ(steps[19], c.twentieth);
        EXPECT_EQ(steps[20], typeid(dungeon::InitDailyChallengeMetricCmd));
    }
}

// The rounds are reported with the player's own hero (2_1 here, not the
// challenge hero) at the row's difficulty; without analytics or a hero,
// nothing is sent and nothing fails.
TEST_F(DailyChallengeModeLogicTest, EveryRoundStartedAndPassedIsReportedWithThePlayersHero) {
    auto mode = Mode({1, 3});
    auto metric = std::make_shared<dungeon_test::RecordingMetric>();
    auto heroes = std::make_shared<dungeon_test::CurrentHeroInventory>();
    heroes->hero.groupId = 2;
    heroes->hero.subId = 1;
    auto clear = std::make_shared<dungeon::OnDungeonStageClearSignal>();
    auto enter = std::make_shared<dungeon::OnEnterDungeonStageSignal>();
    // Execute only subscribes to the two signals; the reports come from the dispatches that
    // follow.
    dungeon::InitDailyChallengeMetricCmd({mode.get(), metric, heroes, clear, enter, nullptr}).Execute();
    // The mode gets no stage cycle from this test, so the reported rounds follow from the
    // dispatched stage numbers: stage 1 gives round 1 and stage 2 gives round 2.
    enter->Dispatch(1);
    clear->Dispatch(1);
    enter->Dispatch(2);
    EXPECT_EQ(metric->events, (std::vector<std::string>{"start round 1 at NORMAL by hero 2_1",
                                                        "pass round 1 at NORMAL by hero 2_1",
                                                        "start round 2 at NORMAL by hero 2_1"}));

    // A separate clear signal, because the first command still listens to the other one and would
    // add a fourth event to the same metric.
    auto quiet = std::make_shared<dungeon::OnDungeonStageClearSignal>();
    dungeon::InitDailyChallengeMetricCmd({mode.get(), nullptr, heroes, quiet, enter, nullptr}).Execute();
    quiet->Dispatch(1);
    EXPECT_EQ(metric->events.size(), 3u) << "without analytics the step listens to nothing";
}

}  // namespace GAME_FILE_LOCAL
