/*
 * Runs the set-up step that turns a list of sample numbers into the battle's layout, with one
 * stage a round. Execute requests the sample templates from a queued store and the step stays
 * retained until the test has answered each request by Deliver or Fail. Only then is the layout
 * built on the base layout and put into the battle field's config cache. If no round got a stage,
 * the step reports an error to the scene loader and gives the entry back instead.
 */
#include "dungeon/modes/daily/InitDailyChallengeBattleEnvironmentCmd.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/dungeon/daily/DailyChallengeConfigInspector.h"
#include "config/dungeon/daily/DailyChallengeMonsterConfig.h"
#include "config/dungeon/level/LevelTemplateComponents.h"
#include "config/fighters/FighterFixture.h"
#include "config/monsters/MonsterConfig.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "dungeon/modes/daily/DailyChallengeModeLogic.h"
#include "dungeon/ports/DailyChallengeEntryGiveBack.h"
#include "dungeon/setup/BattleField.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "support/config/ShippedTableText.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/ModeDoubles.h"
#include "support/dungeon/SetupDoubles.h"
#include "support/platform/resources/QueuedAssetStore.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using dungeon::InitDailyChallengeBattleEnvironmentCmd;

// The number is padded to two digits, so 3 reads sample_03.json. A file that cannot be opened
// gives an empty string here, not an error.
std::string ShippedSample(int number) {
    const std::string path = fmt::format("MapConfig/Daily/Sample/sample_{0:02}", number);
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/data/templates/" + path + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Counts the calls instead of setting a flag, so giving the same entry back twice would also be
// noticed.
class CountingGiveBack final : public dungeon::DailyChallengeEntryGiveBack {
public:
    void GiveBackEntry() override { ++givenBack; }
    int givenBack = 0;
};

// The challenge's layout step over the shipped table (samples 1-12 with
// stages 7001-7012) and the shipped sample templates, loaded through a store
// the test answers, on a base layout of two stages and one gate.
class DailyChallengeLayoutStepTest : public ::testing::Test {
protected:
    DailyChallengeLayoutStepTest()
        : resources([this] {
              // Ownership of the store goes out with the returned pointer; the fixture keeps only
              // a raw pointer through which it adds templates and answers requests.
              auto made = std::make_unique<test_support::QueuedAssetStore>();
              store = made.get();
              return made;
          }) {
        // StartUp comes before the loop below because the store pointer must be set by the time
        // templates are added through it.
        resources.StartUp();
        config::RegisterLevelTemplateComponents(registry);
        for (int number = 1; number <= 12; ++number) {
            // The template is stored under the same path its text was read from, without the
            // extension; for sample 8 that is MapConfig/Daily/Sample/sample_08.
            const std::string path = fmt::format("MapConfig/Daily/Sample/sample_{0:02}", number);
            store->Add(platform::engine::SceneTemplate::Parse(path, ShippedSample(number)).Value());
        }
        configs = fighter_test::RegistryOf(
            {{&config::MonsterConfig::Type(), test_support::ShippedTableText("MonsterConfig")},
             {&config::DailyChallengeMonsterConfig::Type(), test_support::ShippedTableText("DailyChallengeMonsterConfig")},
             {&config::DailyChallengeConfig::Type(), test_support::ShippedTableText("DailyChallengeConfig")}});
        rig.playState.configManager = configs;
        // Step reads through row without a check, so dungeon 701 must exist in the shipped table.
        configs->GetConfig<config::DailyChallengeConfig>()->FindDungeonById(701, row);
        base.dungeonId = 701;
        // The base is deliberately smaller than the three rounds tested below, so stages and gates
        // have to be added to it.
        base.stages.resize(2);
        config::GateInspector gate;
        gate.gateId = 4;
        base.gates = {gate};
        field.configCache.CacheDungeonConfigInspector(&base);
    }

    // Replaces the fixture's mode, to which the step holds a raw pointer. A step made earlier must
    // therefore be finished with before this is called again.
    std::shared_ptr<InitDailyChallengeBattleEnvironmentCmd> Step(std::vector<int32_t> samples) {
        mode = std::make_unique<dungeon::DailyChallengeModeLogic>(*row, std::make_shared<userdata::MainCharacterData>(),
                                                                  std::move(samples), rig.Services());
        return std::make_shared<InitDailyChallengeBattleEnvironmentCmd>(InitDailyChallengeBattleEnvironmentCmd::Services{
            &resources, mode.get(), &field, &scene, configs, &sceneLoader, &giveBack});
    }

    // Stands before resources so that its null initialiser runs before the store's factory can
    // assign it; the other way round the pointer would be reset.
    test_support::QueuedAssetStore* store = nullptr;
    core::ResourcesSubSystem resources;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    std::shared_ptr<config::ConfigManager> configs;
    dungeon_test::ModeRig rig;
    const config::DailyChallengeConfig::Dungeon* row = nullptr;
    std::unique_ptr<dungeon::DailyChallengeModeLogic> mode;
    // The cache in field is given this object's address, so base is declared first and outlives
    // it.
    config::DungeonConfigInspector base;
    dungeon::BattleField field{1};
    dungeon_test::RecordingSceneLoader sceneLoader;
    CountingGiveBack giveBack;
};

TEST_F(DailyChallengeLayoutStepTest, SamplesArrivingInAnyOrderLandAtTheirOwnRound) {
    // Each number is a position among the requests still open, and the list shrinks with each
    // answer. {1, 1, 0} answers samples 3, 8 and 1: after 3 is gone, position 1 is sample 8.
    const std::vector<std::vector<std::size_t>> orders{{0, 0, 0}, {2, 1, 0}, {1, 1, 0}};
    for (const auto& order : orders) {
        auto step = Step({1, 3, 8});
        step->Execute();
        ASSERT_EQ(store->PendingCount(), 3u);
        for (const std::size_t answer : order) {
            EXPECT_TRUE(step->IsRetained()) << "the sequence waits for every sample";
            store->Deliver(answer);
        }
        EXPECT_FALSE(step->IsRetained());
        EXPECT_EQ(step->Pending(), 0);
        const config::DailyChallengeConfigInspector* layout = step->Layout();
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->stageIds, (std::vector<int32_t>{7001, 7003, 7008}));
        ASSERT_EQ(layout->stages.size(), 3u);
        // One monster for each of samples 1, 3 and 8, so a sample that landed in the round of its
        // arrival instead of its own would show up here.
        const std::vector<std::string> firstMonsters{"1002_1_10", "2002_1_10", "75007_1_10"};
        for (size_t round = 0; round < 3; ++round) {
            ASSERT_FALSE(layout->stages[round].challenges.empty()) << "each stage is its sample's";
            EXPECT_EQ(layout->stages[round].challenges.front().mainTrigger->monsterId, firstMonsters[round])
                << "round " << round + 1;
        }
        // Gates and activators stand between rounds, so three rounds need two of each although the
        // base has a single gate.
        EXPECT_EQ(layout->gates.size(), 2u);
        EXPECT_EQ(layout->stageActivators.size(), 2u);
        ASSERT_NE(field.dungeonConfig, nullptr);
        EXPECT_EQ(field.configCache.GetDungeonConfig(), field.dungeonConfig.get());
        EXPECT_EQ(field.configCache.GetDungeonConfigInspector(), layout);
        EXPECT_TRUE(sceneLoader.errors.empty());
        // The step left its own layout in the cache; the next order must start from the base
        // again, not from three finished rounds.
        field.configCache.CacheDungeonConfigInspector(&base);
    }
    EXPECT_EQ(giveBack.givenBack, 0);
}

TEST_F(DailyChallengeLayoutStepTest, AnUnknownOrFailedSampleKeepsTheBaseStageAndTheRunGoesOn) {
    test_support::LogCapture log;
    auto step = Step({1, 99, 3});
    step->Execute();
    ASSERT_EQ(store->PendingCount(), 2u) << "the unknown sample is not loaded";
    // Positions count only the two samples requested, so 1 is sample 3. Failing it first leaves
    // sample 1 at position 0.
    store->Fail(1, "Failed to load asset 'MapConfig/Daily/Sample/sample_03'");
    store->Deliver(0);

    EXPECT_FALSE(step->IsRetained()) << "a failed load counts as answered";
    EXPECT_EQ(step->Layout()->stageIds, (std::vector<int32_t>{7001, 7099, 7003}))
        << "the unknown sample plays the default stage, the failed one its own stage on the base layout";
    EXPECT_TRUE(log.HasError("no sample 99"));
    EXPECT_TRUE(log.HasError("sample_03"));
    EXPECT_TRUE(sceneLoader.errors.empty());
    EXPECT_EQ(giveBack.givenBack, 0);
}

TEST_F(DailyChallengeLayoutStepTest, WithNoRoundsStageTheBattleEndsAndTheEntryIsGivenBack) {
    struct Case {
        const char* name;
        std::vector<int32_t> samples;
        bool failTheLoad;
    };
    // The first two cases request nothing, so Execute alone must reach the verdict. The third has
    // one request open and reaches it only when that load fails.
    for (const Case& c : {Case{"no rounds", {}, false}, Case{"no known sample", {98, 99}, false},
                          Case{"every load failed", {2}, true}}) {
        test_support::LogCapture log;
        // The recorders belong to the fixture and are shared by the cases, so they are emptied to
        // keep the counts of one exact.
        sceneLoader.errors.clear();
        giveBack.givenBack = 0;
        auto step = Step(c.samples);
        step->Execute();
        if (c.failTheLoad) store->Fail(0, "Failed to load asset");
        EXPECT_EQ(giveBack.givenBack, 1) << c.name;
        ASSERT_EQ(sceneLoader.errors.size(), 1u) << c.name;
        EXPECT_EQ(sceneLoader.errors[0], "The battle could not be set up: no round of the daily challenge could be loaded")
            << c.name;
        EXPECT_TRUE(log.HasError("no round's stage could be loaded")) << c.name;
    }
}

}  // namespace GAME_FILE_LOCAL
