/*
 * Loads the tables and level templates from the data directory and checks that the two fit
 * together in several battle modes. The usual path is that a row names its template, Layout
 * instantiates it into the scene and returns the inspector, and MixDungeonConfigAdapter::Create
 * joins that inspector with a raw source built from the table. Expected numbers are the content of
 * the data itself, so editing a table or template can fail a test with no code changed. The daily
 * challenge run assembles its layout in memory, and the arena builds its dungeon row in code.
 */
#include <gtest/gtest.h>

#include <set>

#include "config/ConfigTables.h"
#include "config/dungeon/arena/ArenaConfig.h"
#include "config/dungeon/level/LevelTemplateComponents.h"
#include "config/dungeon/level/ModeInspectors.h"
#include "config/dungeon/mix/MixDungeonConfigAdapter.h"
#include "config/dungeon/mix/ModeRawSources.h"
#include "config/dungeon/raw/DungeonConfigToRawDungeonConfigAdapter.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Random.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"

namespace config {
namespace GAME_FILE_LOCAL {

using Cookies = std::vector<std::string>;

// The game's tables and level templates, as a battle mode reaches them.
class ShippedDefinitionsTest : public testing::Test {
protected:
    // Components have to be registered before Layout instantiates a template, and Init has to run
    // before Get asks for a table.
    ShippedDefinitionsTest() {
        RegisterLevelTemplateComponents(registry_);
        configs_.Init();
    }

    // Failures are thrown because the ASSERT macros use a bare return and cannot leave a function
    // that returns a value; GoogleTest reports the exception as a failure of the running test.
    // Inspector has to be a type the template carries, otherwise GetComponent finds nothing.
    template <class Inspector = DungeonConfigInspector>
    Inspector& Layout(const std::string& path) {
        auto made = platform::engine::InstantiateTemplate(assets_, scene_, path);
        if (!made.Ok()) throw std::runtime_error(made.ErrorMessage());
        auto* inspector = made.Value()->GetComponent<Inspector>();
        if (!inspector) throw std::runtime_error(path + " has no inspector of its mode");
        return *inspector;
    }

    template <class Table>
    std::shared_ptr<const Table> Get() {
        auto table = configs_.GetConfig<Table>();
        if (!table) throw std::runtime_error(Table::Type().className + " did not load");
        return table;
    }

    // Keeps the order of the stage list, so comparisons check the sequence of stages as well as
    // their ids.
    static std::vector<int32_t> StageIds(const Configs::Dungeon& dungeon) {
        std::vector<int32_t> ids;
        for (const auto* stage : dungeon.StageList()) ids.push_back(stage->Id());
        return ids;
    }

    // Members are built in the order of declaration and depend on it: assets_ takes queue_,
    // configs_ takes a loader over assets_, and scene_ takes registry_. Destruction runs in
    // reverse, so the scene goes before the registry and the tables before the asset store.
    platform::engine::MainThreadQueue queue_;
    platform::engine::DirectoryAssetStore assets_{std::filesystem::path(GAME_SOURCE_DIR) / "data", queue_};
    ConfigManager configs_{GameTableTypes(), BuiltInTextLoader(assets_), "1.0.0"};
    platform::engine::ComponentRegistry registry_;
    platform::engine::Scene scene_{registry_};
};

TEST_F(ShippedDefinitionsTest, AnAdventureNodeHasItsWavesGatesAndBoss) {
    auto dungeons = Get<DungeonConfig>();
    // Create takes over the raw source, while the layout is passed by address and is not handed
    // over. The table pointer is not moved from, so dungeons can still be used afterwards.
    auto definition = MixDungeonConfigAdapter::Create(std::make_unique<DungeonConfigToRawDungeonConfigAdapter>(dungeons),
                                                      &Layout(dungeons->GetDungeonInfo(10)->nodeSpawner));
    const auto& node = *definition->DungeonsList().at(0);
    EXPECT_EQ(StageIds(node), (std::vector<int32_t>{101, 102, 103}));
    EXPECT_EQ(node.HeroSpawnLocation().x, 0.0f);
    const auto& first = *node.StageList()[0];
    EXPECT_EQ(first.WaveCount(), 2);
    EXPECT_EQ(first.ChallengeList()[0]->MainTrigger().CookiesList(), (Cookies{"1002_2_10", "1", "1.5", "2", "8", "0", "2", "5"}));
    EXPECT_EQ(first.ChallengeList()[1]->StartTrigger().CookiesList(), (Cookies{"3", "0.5", "5"})) << "wave 2 waits";
    const auto& last = *node.StageList()[2];
    EXPECT_EQ(last.LosingConditionList()[1]->CookiesList(), (Cookies{"120"}));
    EXPECT_EQ(definition->FindMonsterIdsSpawnInDungeon(10).back().RawValue(), "4005_1_10") << "the boss closes the node";
    EXPECT_EQ(node.GateIdList(), (std::vector<int32_t>{1, 2}));
    // Gates and activators are looked up by id, not by position: id 2 is the second entry of the
    // gate list above.
    EXPECT_EQ(definition->GetGateById(2).CookiesList(), (Cookies{"40", "0"}));
    EXPECT_EQ(definition->GetStageActivatorById(1).CookiesList(), (Cookies{"22"}));
}

TEST_F(ShippedDefinitionsTest, TheTutorialStartsAtTheNavigatorMarker) {
    auto dungeons = Get<DungeonConfig>();
    auto definition = MixDungeonConfigAdapter::Create(std::make_unique<DungeonConfigToRawDungeonConfigAdapter>(dungeons),
                                                      &Layout(dungeons->GetTutorialDungeon()->nodeSpawner));
    const auto& tutorial = *definition->DungeonsList().at(0);
    EXPECT_EQ(StageIds(tutorial), (std::vector<int32_t>{1, 2, 3}));
    const auto& start = tutorial.StageList()[0]->ChallengeList()[0]->StartTrigger();
    EXPECT_EQ(start.ClassName(), "Assets.Scripts.Krel.Dungeon.Stages.Challenges.Triggers.WaitForDistanceTrigger");
    EXPECT_EQ(start.CookiesList(), (Cookies{"0.5", "15", "0", "0"}));
    EXPECT_EQ(tutorial.StageList()[1]->ChallengeList().size(), 3u);
    EXPECT_EQ(definition->GetGateById(2).CookiesList()[0], "80");
}

TEST_F(ShippedDefinitionsTest, ATowerFloorFightsItsBossInOneStage) {
    auto tower = Get<BloodyTowerConfig>();
    // Floor number 5 selects the row and later the stats sheet, but the definition knows the
    // dungeon by floor.id, so the two must not be swapped below.
    const auto& floor = tower->GetBloodyTowerFloorInfo(5);
    auto definition = MixDungeonConfigAdapter::Create(std::make_unique<BloodyTowerConfigToRawDungeonConfigAdapter>(tower),
                                                      &Layout("MapConfig/Tower/Floor/" + floor.nodeSpawner));
    EXPECT_EQ(StageIds(*definition->DungeonsList().at(0)), (std::vector<int32_t>{3005}));
    EXPECT_EQ(definition->FindMonsterIdsSpawnInDungeon(floor.id)[0].RawValue(), "3100_1_12");
    // Ties the two sources together: the monster the layout spawns first, 3100_1_12, needs a stats
    // row on this floor.
    EXPECT_NE(tower->FindHeroBasicStats(3100, 1, 12, 5), nullptr);
    EXPECT_EQ(floor.GetReward2Star().value, 40) << "every fifth floor pays double";
}

// The run layout the daily challenge makes: one stage per drawn sample, the
// base layout's gate between rounds and a round activator after each.
class RunLayoutAdapter final : public MixDungeonConfigAdapter {
public:
    RunLayoutAdapter(std::unique_ptr<RawDungeonConfig> raw, const DungeonConfigInspector* inspector, std::vector<int32_t> ids)
        : MixDungeonConfigAdapter(std::move(raw), inspector), ids_(std::move(ids)) {}

protected:
    // Ignores the row's own stage list and answers with the drawn ids, so the shared table row
    // needs no change. A call made from the base constructor would not reach this override, as
    // virtual calls there stay with the base class and ids_ does not exist yet.
    std::vector<int32_t> GetStageIds(const RawDungeon&) const override { return ids_; }

private:
    std::vector<int32_t> ids_;
};

TEST_F(ShippedDefinitionsTest, ADailyChallengeRunPlaysOneSampleStagePerRound) {
    auto daily = Get<DailyChallengeConfig>();
    auto& base = Layout("MapConfig/Daily/Dungeon/" + daily->GetDungeonByDifficulty(ScenarioDifficulty::HARD)->nodeSpawner);
    auto plain = MixDungeonConfigAdapter::Create(std::make_unique<DailyChallengeConfigToRawDungeonConfigAdapter>(daily), &base);
    EXPECT_EQ(StageIds(*plain->DungeonsList().at(0)), (std::vector<int32_t>{daily->GetConfigConstants().defaultStageId}));

    // Passed by address further down and declared before the definition that uses it, so it is
    // destroyed after it.
    DungeonConfigInspector run;
    run.dungeonId = base.dungeonId;
    run.heroPosition = base.heroPosition;
    std::vector<int32_t> stageIds;
    const auto rounds = daily->GetRounds();
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        const DailyChallengeConfig::Sample* sample = nullptr;
        // Taking the first sample of a round keeps the expected ids fixed; front() needs a round
        // that has samples. The assertion ends the test before a null sample is read.
        ASSERT_TRUE(daily->FindSampleById(rounds[i]->samples.front(), sample));
        run.stages.push_back(Layout(sample->spawner).FindStageInspectorByIndex(0));
        stageIds.push_back(sample->stageId);
        // Nothing follows the last round, so five rounds give four gates and four activators.
        if (i + 1 == rounds.size()) break;
        run.gates.push_back(base.gates.front());
        // The gate was copied into run, so renumbering it leaves the base layout untouched. Ids
        // start at 1: round index 0 gets gate 1 and activator 1.
        run.gates.back().gateId = static_cast<int32_t>(i + 1);
        const auto kind = rounds[i]->IsLevelUpRound() ? StageActivatorName::ChallengeLevelUp : StageActivatorName::ChallengeTimer;
        run.stageActivators.push_back({static_cast<int32_t>(i + 1), kind, {}});
    }
    auto definition = MixDungeonConfigAdapter::Create<RunLayoutAdapter>(
        std::make_unique<DailyChallengeConfigToRawDungeonConfigAdapter>(daily), &run, stageIds);
    const auto& dungeon = *definition->DungeonsList().at(0);
    EXPECT_EQ(StageIds(dungeon), (std::vector<int32_t>{7001, 7003, 7005, 7008, 7011}));
    EXPECT_EQ(definition->GetStageActivatorById(2).ClassName(),
              "Assets.Scripts.Krel.Dungeon.StageActivators.ChallengeLevelUpStageActivator")
        << "round 2 offers buffs";
    EXPECT_EQ(definition->GetStageActivatorById(3).CookiesList(), (Cookies{"3"}));
    EXPECT_EQ(definition->GatesList().size(), 4u);
    EXPECT_EQ(daily->GetDungeonByDifficulty(ScenarioDifficulty::HARD)->stageIds, (std::vector<int32_t>{7099}))
        << "the shared row keeps its stages";
}

TEST_F(ShippedDefinitionsTest, TheRaidRoomHandsOutTheHeroAndCompanionPositions) {
    auto raid = Get<RaidBossConfig>();
    const RaidBossConfig::Room* room = raid->GetRoomByLabAndDifficulty(raid->GetConfigConstants().currentLabId, ScenarioDifficulty::NORMAL);
    ASSERT_NE(room, nullptr);
    auto& layout = Layout<RaidConfigInspector>("MapConfig/Raid/Room/" + room->nodeSpawner);
    auto definition = MixDungeonConfigAdapter::Create(std::make_unique<RaidBossConfigToRawDungeonConfigAdapter>(raid), &layout);
    const auto& stage = *definition->DungeonsList().at(0)->StageList().at(0);
    EXPECT_EQ(stage.LosingConditionList().at(1)->CookiesList(), (Cookies{"180"}));
    EXPECT_NE(raid->FindMonsterStats(2000001, 1, 30, room->GetDifficulty()), nullptr);
    platform::engine::Random battle(3);
    std::set<float> positions;
    // Three draws must give three different positions, as a repeat would leave the set with fewer.
    // The set sorts them, so the order drawn from seed 3 does not matter, and -2, 0 and 2 are
    // exact as floats.
    for (int i = 0; i < 3; ++i) positions.insert(layout.GetSpawnPositon(battle).x);
    EXPECT_EQ(positions, (std::set<float>{-2.0f, 0.0f, 2.0f}));
}

TEST_F(ShippedDefinitionsTest, AnArenaDuelLastsTheArenaBattleTime) {
    auto arena = Get<ArenaConfig>();
    auto& ground = Layout<ArenaConfigInspector>("MapConfig/Arena/Info/stageInfo");
    // The dungeon row and its stage are made here in code; the table adds the battle time, which
    // comes back as the cookie 90.
    ArenaDungeonInfo info;
    info.stageIds = {1};
    auto definition = MixDungeonConfigAdapter::Create(
        std::make_unique<ArenaConfigToRawDungeonConfigAdapter>(info, BuildArenaStage(arena->GetArenaConstantConfig().battleTime)),
        &ground);
    const auto& stage = *definition->DungeonsList().at(0)->StageList().at(0);
    EXPECT_EQ(stage.LosingConditionList().at(1)->CookiesList(), (Cookies{"90"}));
    EXPECT_EQ(ground.HeroPositionValue().x, -6.0f);
    EXPECT_EQ(ground.EnemySpawnPosition.Get()->GetTransform().Position().x, 6.0f);
}

TEST_F(ShippedDefinitionsTest, TheLevelDesignTestPlaysItsFallbackDungeon) {
    auto test = Get<TestLevelDesignDungeonConfig>();
    // No folder is put in front of the template name, as with the adventure rows and unlike the
    // tower, daily and raid rows.
    auto definition = MixDungeonConfigAdapter::Create(std::make_unique<TestLevelDesignConfigToRawDungeonConfigAdapter>(test),
                                                      &Layout(test->GetDungeonById(12).nodeSpawner));
    EXPECT_EQ(definition->DungeonsList().at(0)->StageList().at(0)->GoalList().at(0)->CookiesList(), (Cookies{"3"}));
    EXPECT_NE(Get<TestLevelDesignMonsterConfig>()->FindMonsterStats(1002, 2, 1, ScenarioDifficulty::INSANE), nullptr);
}

}  // namespace
}  // namespace config
