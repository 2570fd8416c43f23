/*
 * Joins dungeon tables with level templates built in code and checks the definition that results.
 * The adventure, tower, daily, raid and level-design tests parse a JSON literal with LoadTable,
 * while the arena test fills a struct by hand. A raw adapter then gives these sources one
 * interface, and LevelTemplateScene turns a layout into an inspector.
 * MixDungeonConfigAdapter::Create pairs the two: the layout's dungeonId is the id looked up in the
 * source, and the number of stage nodes must match the stage ids found there. Goals and losing
 * conditions come from the source, while challenges, gates and activators come from the layout.
 */
#include <gtest/gtest.h>

#include "support/core/LogCapture.h"
#include "../TableFixtures.h"
#include "LevelTemplateFixture.h"
#include "config/dungeon/level/ModeInspectors.h"
#include "config/dungeon/mix/MixDungeonConfigAdapter.h"
#include "config/dungeon/mix/ModeRawSources.h"
#include "config/dungeon/raw/DungeonConfigToRawDungeonConfigAdapter.h"
#include "config/dungeon/raw/RawStageImpl.h"
#include "config/registry/MissingKeyError.h"
#include "support/core/Thrown.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::At;
using config_test::Json;
using config_test::Layout;
using config_test::LevelTemplateScene;
using config_test::LoadTable;
using config_test::Node;
using config_test::Spawn;
using test_support::ThrownBy;

// Prefix of the full class names expected below; the tests append the rest, as in
// "Stages.Goals.KillAllEnemyGoal".
const std::string kRuntime = "Assets.Scripts.Krel.Dungeon.";

// Starts from the fixture's Spawn node and overrides only the start trigger's waitTime. It writes
// to component 0, so the spawn inspector has to be the node's first component.
Json Wait(const std::string& name, int wave, float seconds) {
    Json node = Spawn(name, wave);
    node["components"][0]["startTriggerInspector.waitTime"] = seconds;
    return node;
}

// Takes the node by value and returns the changed copy, so calls can be nested inside Wait and At.
// Amplitude 2 and density 5 are the same for each caller and come back as the last two cookies of
// the main trigger.
Json WithSpawn(Json node, const std::string& monster, int count, float interval) {
    auto& fields = node["components"][0];
    fields["mainTriggerInspector.monsterId"] = monster;
    fields["mainTriggerInspector.spawnCount"] = count;
    fields["mainTriggerInspector.spawnInterval"] = interval;
    fields["mainTriggerInspector.xAxisAmplitude"] = 2;
    fields["mainTriggerInspector.xAxisDensity"] = 5;
    return node;
}

// Builds a childless node with a single component and places it at x. The id's key is a parameter
// because gates use gateId and activators use stageActivatorId.
Json Marker(const std::string& name, const char* type, const char* idKey, int id, float x, Json extra = Json::object()) {
    Json fields = {{"type", type}, {idKey, id}};
    // Merged last, so a key in extra replaces a type or id of the same name.
    fields.update(extra);
    return At(Node(name, Json::array(), Json::array({fields})), x);
}

// Two stages: two spawn waves then a boss; a gate and a hero-position
// activator between them.
Json TwoStageLayout(int dungeonId, const std::string& type = "DungeonConfigInspector", Json extra = Json::object()) {
    // Written after extra was passed in, so the dungeonId argument wins over one already held
    // there.
    extra["dungeonId"] = dungeonId;
    // Positions are relative to the parent node: the boss sits at 10 inside a stage placed at 20,
    // which makes its world x 30. The first stage has no offset, so its spawns keep 5, 15 and 18.
    return Layout(
        Json::array(
            {Node("stage0",
                  Json::array({Node("Wave1", Json::array({At(WithSpawn(Wait("Left", 1, 0), "1002_1_1", 2, 1.5f), 5.0f),
                                                          At(WithSpawn(Wait("Right", 1, 0), "1002_2_1", 1, 1.5f), 15.0f)})),
                               Node("Wave2", Json::array({At(WithSpawn(Wait("Late", 2, 3), "1002_1_1", 1, 1.0f), 18.0f)}))})),
             At(Node("stage1", Json::array({Node("Wave1", Json::array({At(WithSpawn(Wait("Boss", 1, 0), "4005_1_10", 1, 0.0f), 10.0f)}))})),
                20.0f)}),
        true,
        Json::array({Marker("Gate1", "GateLocation", "gateId", 1, 20.0f),
                     Marker("Activator1", "StageActivatorLocation", "stageActivatorId", 1, 22.0f,
                            {{"stageActivatorName", "HeroPosition"}})}),
        type, extra);
}

// Dungeon 7 has two stages, as TwoStageLayout does, while dungeon 8 has three and so cannot be
// paired with it. No dungeon 9 exists, which MissingInputsAreNamed relies on. Goal 4 of stage 71
// equals the layout's spawns in its first stage: 2 + 1 in wave 1 and 1 in wave 2.
constexpr const char* kAdventure = R"({
    "dungeons": {"7": {"id": 7, "stageIds": [71, 72]}, "8": {"id": 8, "stageIds": [71, 72, 73]}},
    "stages": {
        "71": {"id": 71, "goals": ["KillAllEnemy.4"], "losingConditions": ["HeroDead"]},
        "72": {"id": 72, "goals": ["KillEnemyOfSpecificId.4005_1_10.1"], "losingConditions": ["HeroDead", "CountdownTimer_120"]},
        "73": {"id": 73, "goals": ["KillAllEnemy2"], "losingConditions": ["HeroDead"]}}})";

// Keeps the order of the goals, so one comparison covers number, order and class. The pointers are
// dereferenced unchecked and must not be null.
std::vector<std::string> ClassNames(const std::vector<const Configs::Goal*>& goals) {
    std::vector<std::string> names;
    for (const auto* goal : goals) names.push_back(goal->ClassName());
    return names;
}

// Follows one complete join from goals to activators. The layout names dungeon 7, so that is the
// one dungeon in the definition, although the table also holds 8.
TEST(MixDungeonConfigAdapterTest, AnAdventureDungeonJoinsTheTableStagesWithTheTemplateChallenges) {
    LevelTemplateScene scene;
    auto& inspector = scene.InspectorOf(TwoStageLayout(7));
    auto definition = MixDungeonConfigAdapter::Create(
        std::make_unique<DungeonConfigToRawDungeonConfigAdapter>(LoadTable<DungeonConfig>(kAdventure)), &inspector);
    // Created after Create has run, so the counts below cover just the messages of the lookup that
    // follows.
    test_support::LogCapture log;
    // Asking for 8 does not throw: the lookup logs an error naming the dungeon it does hold and
    // returns that one, so the id below is 7.
    const Configs::Dungeon& dungeon = definition->GetDungeonById(8);
    EXPECT_EQ(log.Count("dungeonId 8"), 1);
    EXPECT_EQ(log.CountErrors("dungeonId 8"), 0) << "progress, not an error";
    EXPECT_TRUE(log.HasError("This config contains only dungeon of id '7'"));
    EXPECT_EQ(dungeon.Id(), 7);
    EXPECT_EQ(definition->DungeonsList().size(), 1u);
    EXPECT_EQ(dungeon.HeroSpawnLocation(), (platform::engine::Vector3{-1.0f, 0.0f, 0.0f}));

    const auto stages = dungeon.StageList();
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_EQ(stages[0]->Id(), 71);
    EXPECT_EQ(ClassNames(stages[0]->GoalList()), (std::vector<std::string>{kRuntime + "Stages.Goals.KillAllEnemyGoal"}));
    EXPECT_EQ(stages[0]->GoalList()[0]->CookiesList(), (std::vector<std::string>{"4"}));
    // Three challenges but two waves: Left and Right share order 1 and Late has order 2.
    EXPECT_EQ(stages[0]->WaveCount(), 2);
    // The waves are flattened into one list in layout order: Left, Right, Late. Index 2 is
    // therefore the spawn of the second wave.
    const auto challenges = stages[0]->ChallengeList();
    ASSERT_EQ(challenges.size(), 3u);
    EXPECT_EQ(challenges[2]->WaveOrder(), 2);
    EXPECT_EQ(challenges[2]->StartTrigger().ClassName(), kRuntime + "Stages.Challenges.Triggers.WaitForSecondsTrigger");
    // The leading "3" is the wait passed for Late; whole floats are written without a decimal
    // part.
    EXPECT_EQ(challenges[2]->StartTrigger().CookiesList(), (std::vector<std::string>{"3", "0.5", "5"}));
    // Right's values in cookie order: monster, count 1 and interval 1.5 from WithSpawn, then x 15
    // at index 4, with amplitude 2 and density 5 at the end.
    EXPECT_EQ(challenges[1]->MainTrigger().CookiesList(),
              (std::vector<std::string>{"1002_2_1", "1", "1.5", "1", "15", "0", "2", "5"}));
    const auto conditions = stages[1]->LosingConditionList();
    ASSERT_EQ(conditions.size(), 2u);
    // "CountdownTimer_120" is split at the underscore into the name and its one cookie, "120".
    EXPECT_EQ(conditions[1]->Name(), "CountdownTimer");
    EXPECT_EQ(conditions[1]->ClassName(), kRuntime + "Stages.LosingConditions.CountdownTimerLosingCondition");
    EXPECT_EQ(conditions[1]->CookiesList(), (std::vector<std::string>{"120"}));
    EXPECT_EQ(stages[1]->ChallengeList()[0]->MainTrigger().CookiesList()[4], "30") << "world x of the boss";

    EXPECT_EQ(dungeon.GateIdList(), (std::vector<int32_t>{1}));
    EXPECT_EQ(definition->GetGateById(1).ClassName(), kRuntime + "Gates.DefaultGate");
    // The gate's cookies hold its position, x 20 and then 0, whereas the HeroPosition activator
    // below yields its x alone.
    EXPECT_EQ(definition->GetGateById(1).CookiesList(), (std::vector<std::string>{"20", "0"}));
    EXPECT_EQ(definition->GatesList().size(), 1u);
    EXPECT_EQ(dungeon.StageActivatorList(), (std::vector<int32_t>{1}));
    EXPECT_EQ(definition->GetStageActivatorById(1).CookiesList(), (std::vector<std::string>{"22"}));
    EXPECT_EQ(definition->GetStageById(72).Id(), 72);
    EXPECT_EQ(definition->StagesList().size(), 2u);

    // Left and Late both spawn 1002_1_1, so four challenges give three ids. The comparison also
    // fixes their order.
    std::vector<std::string> monsters;
    for (const MonsterId& id : definition->FindMonsterIdsSpawnInDungeon(7)) monsters.push_back(id.RawValue());
    EXPECT_EQ(monsters, (std::vector<std::string>{"1002_1_1", "1002_2_1", "4005_1_10"})) << "each monster once";

    // Unlike the dungeon lookup above, these three have no fallback and throw with the id in the
    // message.
    EXPECT_EQ(ThrownBy([&] { definition->GetStageById(99); }).message, "Cannot find stage of id '99'");
    EXPECT_EQ(ThrownBy([&] { definition->GetGateById(9); }).message, "Cannot find gate of id '9'");
    EXPECT_EQ(ThrownBy([&] { definition->GetStageActivatorById(9); }).message, "Cannot find stage activator of id '9'");
}

// A mismatch in stage counts is not thrown by Create. It is logged, the definition stays without
// dungeons, and a later lookup throws because no dungeon is left to fall back on.
TEST(MixDungeonConfigAdapterTest, StageCountsThatDisagreeLeaveTheDefinitionEmptyAndSaySoAtOnce) {
    LevelTemplateScene scene;
    auto& inspector = scene.InspectorOf(TwoStageLayout(8));
    // Has to exist before Create, since the mismatch is reported while the definition is being
    // built.
    test_support::LogCapture log;
    auto definition = MixDungeonConfigAdapter::Create(
        std::make_unique<DungeonConfigToRawDungeonConfigAdapter>(LoadTable<DungeonConfig>(kAdventure)), &inspector);
    EXPECT_TRUE(log.HasError("Dungeon 8: the table gives 3 stages and the level template 2"));
    EXPECT_TRUE(definition->DungeonsList().empty());
    EXPECT_THROW(definition->GetDungeonById(8), MissingKeyError);
}

// Covers a null table source, a null inspector and a layout whose dungeon has no row. Each case
// breaks one input and leaves the other usable.
TEST(MixDungeonConfigAdapterTest, MissingInputsAreNamed) {
    LevelTemplateScene scene;
    auto& inspector = scene.InspectorOf(TwoStageLayout(9));
    // Kept in a local and passed without a move, so the same table can back both adapters below.
    auto table = LoadTable<DungeonConfig>(kAdventure);
    EXPECT_EQ(ThrownBy([&] { MixDungeonConfigAdapter::Create(std::unique_ptr<RawDungeonConfig>(), &inspector); }),
              (test_support::Thrown{"NullReferenceError", "rawDungeonConfig is null"}));
    EXPECT_EQ(ThrownBy([&] {
                  MixDungeonConfigAdapter::Create(std::make_unique<DungeonConfigToRawDungeonConfigAdapter>(table),
                                                  static_cast<const DungeonConfigInspector*>(nullptr));
              }),
              (test_support::Thrown{"NullReferenceError", "dungeonConfigInspector is null"}));
    // Both arguments are valid here; the failure comes from looking up row 9. Only the kind is
    // compared, not the message.
    EXPECT_EQ(ThrownBy([&] {
                  MixDungeonConfigAdapter::Create(std::make_unique<DungeonConfigToRawDungeonConfigAdapter>(table),
                                                  &inspector);
              }).kind,
              "NullReferenceError")
        << "the table has no dungeon 9";
}

// Counts distinct orders that are not negative: {0, 0, 1, -1, 2} leaves 0, 1 and 2, hence 3. Order
// 0 counts as a wave.
TEST(MixStageAdapterTest, WaveCountSkipsNegativeAndRepeatedOrders) {
    Stage row;
    row.id = 1;
    row.goals = std::vector<std::string>{};
    row.losingConditions = std::vector<std::string>{};
    // The row is filled by hand instead of through LoadTable, so both lists are processed
    // explicitly before RawStageImpl wraps the row.
    row.ProcessGoals();
    row.ProcessLosingConditions();
    StageInspector stage;
    for (int wave : {0, 0, 1, -1, 2}) stage.challenges.push_back(ChallengeInspector{wave});
    EXPECT_EQ(MixStageAdapter(std::make_unique<RawStageImpl>(row), stage).WaveCount(), 3);
}

// Floor 305 carries both stageId and stageIds, but only stage 3005 has a row. Reading the list by
// mistake would therefore show up at once.
constexpr const char* kTower = R"({
    "floors": {"305": {"floor": 5, "id": 305, "stageId": 3005, "stageIds": [1, 2, 3]}},
    "stages": {"3005": {"id": 3005, "goals": ["KillAllEnemy.3"], "losingConditions": ["HeroDead"]}}})";

// Checks the raw adapter alone first, then the same table joined with a one-stage layout.
TEST(ModeDefinitionsTest, ATowerFloorIsAOneStageDungeonOfItsStage) {
    auto tower = LoadTable<BloodyTowerConfig>(kTower);
    BloodyTowerConfigToRawDungeonConfigAdapter raw(tower);
    EXPECT_EQ(raw.GetDungeonInfo(305)->StageIds(), (std::vector<int32_t>{3005})) << "a stageIds key has no effect";
    EXPECT_EQ(ThrownBy([&] { raw.GetDungeonInfo(306); }).message, "Cannot find dungeon info of id 306");
    // Stage 1 is named in the floor's stageIds but has no row, so asking for it throws.
    EXPECT_EQ(ThrownBy([&] { raw.Stage(1); }).message, "Cannot find stage of id 1");

    LevelTemplateScene scene;
    Json layout = Layout(Json::array({Node("stage0", Json::array({Node("Wave1", Json::array({Spawn("A", 1), Spawn("B", 1)}))}))}),
                         true, Json::array(), "DungeonConfigInspector", {{"dungeonId", 305}});
    auto definition = MixDungeonConfigAdapter::Create(std::make_unique<BloodyTowerConfigToRawDungeonConfigAdapter>(tower),
                                                      &scene.InspectorOf(layout));
    ASSERT_EQ(definition->StagesList().size(), 1u);
    EXPECT_EQ(definition->StagesList()[0]->Id(), 3005);
    // Both spawns belong to wave 1, so they make a single wave.
    EXPECT_EQ(definition->StagesList()[0]->WaveCount(), 1);
    EXPECT_TRUE(definition->GatesList().empty());
}

// Stage 7002 has a row although dungeon 701 does not list it, so a run can bring it in.
constexpr const char* kDaily = R"({
    "dungeons": {"701": {"id": 701, "difficulty": "NORMAL", "stageIds": [7001]}},
    "stages": {"7001": {"id": 7001, "goals": ["KillAllEnemy.2"], "losingConditions": ["HeroDead"]},
               "7002": {"id": 7002, "goals": ["KillAllEnemy.1"], "losingConditions": ["HeroDead"]}}})";

// The daily challenge's own adapter plays the stages its layout lists.
class RunStagesAdapter final : public MixDungeonConfigAdapter {
public:
    // The base constructor runs before runStages_ exists, and a virtual call made there would
    // reach the base version. The override therefore takes effect only in work done after
    // construction.
    RunStagesAdapter(std::unique_ptr<RawDungeonConfig> raw, const DungeonConfigInspector* inspector,
                     std::vector<int32_t> runStages)
        : MixDungeonConfigAdapter(std::move(raw), inspector), runStages_(std::move(runStages)) {}

protected:
    // A non-empty run list replaces the table's ids completely, order included; an empty one falls
    // back to the table.
    std::vector<int32_t> GetStageIds(const RawDungeon& rawDungeon) const override {
        return runStages_.empty() ? MixDungeonConfigAdapter::GetStageIds(rawDungeon) : runStages_;
    }

private:
    // Stage ids in the order they are played; empty means the table decides.
    std::vector<int32_t> runStages_;
};

// The layout has two stages and the table row lists one, so the join succeeds only with the run's
// ids.
TEST(ModeDefinitionsTest, TheDailyChallengeBuildsOnTheStagesOfItsRunWithChallengeActivators) {
    auto daily = LoadTable<DailyChallengeConfig>(kDaily);
    LevelTemplateScene scene;
    Json layout = Layout(Json::array({Node("stage0", Json::array({Node("Wave1", Json::array({Spawn("A", 1)}))})),
                                      Node("stage1", Json::array({Node("Wave1", Json::array({Spawn("B", 1, "75003_1_10")}))}))}),
                         true,
                         Json::array({Marker("Timer", "StageActivatorLocation", "stageActivatorId", 1, 0,
                                             {{"stageActivatorName", "ChallengeTimer"}})}),
                         "DungeonConfigInspector", {{"dungeonId", 701}});
    auto& inspector = scene.InspectorOf(layout);
    // The trailing argument is passed on to the RunStagesAdapter constructor. Its order decides
    // the pairing: 7002 goes with stage0 and 7001 with stage1.
    auto definition = MixDungeonConfigAdapter::Create<RunStagesAdapter>(
        std::make_unique<DailyChallengeConfigToRawDungeonConfigAdapter>(daily), &inspector, std::vector<int32_t>{7002, 7001});
    const auto stages = definition->DungeonsList()[0]->StageList();
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_EQ(stages[0]->Id(), 7002);
    EXPECT_EQ(stages[1]->GoalList()[0]->CookiesList(), (std::vector<std::string>{"2"}));
    EXPECT_EQ(definition->GetStageActivatorById(1).ClassName(), kRuntime + "StageActivators.ChallengeTimerStageActivator");
    // A ChallengeTimer activator yields "1" here, not the marker's x of 0, unlike the HeroPosition
    // activator, which yields its x.
    EXPECT_EQ(definition->GetStageActivatorById(1).CookiesList(), (std::vector<std::string>{"1"}));
    const DailyChallengeConfig::Dungeon* row = nullptr;
    ASSERT_TRUE(daily->FindDungeonById(701, row));
    // WithStageIds returns a changed copy, so the row in the shared table still lists 7001 alone.
    EXPECT_EQ(row->WithStageIds({7002, 7001}).stageIds, (std::vector<int32_t>{7002, 7001}));
    EXPECT_EQ(row->stageIds, (std::vector<int32_t>{7001})) << "a run never rewrites the shared row";

    // Same table and layout through the base adapter: 1 id against 2 stage nodes, so the dungeon
    // is dropped.
    auto plain = MixDungeonConfigAdapter::Create(std::make_unique<DailyChallengeConfigToRawDungeonConfigAdapter>(daily),
                                                 &inspector);
    EXPECT_TRUE(plain->DungeonsList().empty()) << "the table's one stage against the layout's two";
}

// Raid rows sit under "rooms", and the room id 601 serves as the layout's dungeonId.
constexpr const char* kRaid = R"({
    "rooms": {"601": {"id": 601, "difficulty": "NORMAL", "mapId": 1, "stageIds": [6001]}},
    "stages": {"6001": {"id": 6001, "goals": ["KillAllEnemy.1"], "losingConditions": ["HeroDead", "CountdownTimer_180"]}}})";

TEST(ModeDefinitionsTest, ARaidRoomPairsItsStageWithTheRaidLayout) {
    LevelTemplateScene scene;
    // The inspector type requested must agree with the type written to the layout's root.
    // CompanionSpawnPositions refers to its marker by node name, so "Companion1" has to match in
    // both places.
    auto& inspector = scene.InspectorOf<RaidConfigInspector>(
        Layout(Json::array({Node("stage0", Json::array({Node("Wave1", Json::array({Spawn("Boss", 1, "2000001_1_30")}))}))}),
               true, Json::array({At(Node("Companion1"), 2.0f)}), "RaidConfigInspector",
               {{"dungeonId", 601}, {"CompanionSpawnPositions", "Companion1"}}));
    auto definition = MixDungeonConfigAdapter::Create(
        std::make_unique<RaidBossConfigToRawDungeonConfigAdapter>(LoadTable<RaidBossConfig>(kRaid)), &inspector);
    const auto& stage = *definition->DungeonsList()[0]->StageList()[0];
    EXPECT_EQ(stage.LosingConditionList()[1]->CookiesList(), (std::vector<std::string>{"180"}));
    // GroupId is the first part of "2000001_1_30", as a number.
    EXPECT_EQ(definition->FindMonsterIdsSpawnInDungeon(601)[0].GroupId(), 2000001);
}

// The arena has no table of dungeons: a default ArenaDungeonInfo and a stage from BuildArenaStage
// take the place of the rows.
TEST(ModeDefinitionsTest, AnArenaDuelIsOneStageOfTheBattleTime) {
    ArenaDungeonInfo ground;
    EXPECT_EQ(ground.id, 200001);
    EXPECT_EQ(ground.GetDifficulty(), ScenarioDifficulty::NORMAL);
    EXPECT_FALSE(ground.MayMimicAppear());
    // MimicId may be read only when MayMimicAppear is true; otherwise it throws.
    EXPECT_EQ(ThrownBy([&] { ground.MimicId(); }).kind, "InvalidOperationError");
    // Names the id of the stage BuildArenaStage makes, and gives one id for the single stage node
    // of the layout.
    ground.stageIds = {1};
    ArenaConfigToRawDungeonConfigAdapter raw(ground, BuildArenaStage(90.7));
    EXPECT_EQ(raw.GetDungeonInfo(5)->Id(), 200001) << "the id asked for is ignored";

    LevelTemplateScene scene;
    // stage0 has no waves, which is why the challenge list ends up empty; the opponent's place
    // comes from the node that EnemySpawnPosition names.
    auto& inspector = scene.InspectorOf<ArenaConfigInspector>(
        Layout(Json::array({Node("stage0")}), true, Json::array({At(Node("Enemy"), 6.0f)}), "ArenaConfigInspector",
               {{"dungeonId", 200001}, {"EnemySpawnPosition", "Enemy"}}));
    auto definition =
        MixDungeonConfigAdapter::Create(std::make_unique<ArenaConfigToRawDungeonConfigAdapter>(ground, BuildArenaStage(90.7)),
                                        &inspector);
    const auto& stage = *definition->DungeonsList()[0]->StageList()[0];
    EXPECT_EQ(stage.Id(), 1);
    EXPECT_EQ(ClassNames(stage.GoalList()), (std::vector<std::string>{kRuntime + "Stages.Goals.KillAllEnemyGoal2"}));
    ASSERT_EQ(stage.LosingConditionList().size(), 2u);
    EXPECT_EQ(stage.LosingConditionList()[0]->Name(), "HeroDead");
    // 90.7 is cut to 90; rounding would give 91.
    EXPECT_EQ(stage.LosingConditionList()[1]->CookiesList(), (std::vector<std::string>{"90"})) << "whole seconds";
    EXPECT_TRUE(stage.ChallengeList().empty());
}

// Row 0 is the fallback for dungeons and stages. Dungeon 5 lists stage 50, which has no row, so
// the two fallbacks can be tested separately.
constexpr const char* kLevelDesign = R"({
    "dungeons": {"0": {"id": 0, "stageIds": [0]}, "5": {"id": 5, "stageIds": [50]}},
    "stages": {"0": {"id": 0, "goals": ["KillAllEnemy.1"], "losingConditions": ["HeroDead"]}}})";

// Lookup tries the id asked for, then row 0, and answers null when that is absent too. It does not
// throw, unlike the tower's adapter.
TEST(ModeDefinitionsTest, TheLevelDesignSourceFallsBackToItsRowsZero) {
    auto table = LoadTable<TestLevelDesignDungeonConfig>(kLevelDesign);
    TestLevelDesignConfigToRawDungeonConfigAdapter raw(table);
    EXPECT_EQ(raw.GetDungeonInfo(99)->Id(), 0);
    EXPECT_EQ(raw.GetDungeonInfo(5)->StageIds(), (std::vector<int32_t>{50}));
    EXPECT_EQ(raw.Stage(50)->Id(), 0) << "a missing stage answers stage 0";
    // A table without rows has no row 0 either, so callers of this adapter must expect null.
    auto empty = LoadTable<TestLevelDesignDungeonConfig>("{}");
    EXPECT_EQ(TestLevelDesignConfigToRawDungeonConfigAdapter(empty).GetDungeonInfo(3), nullptr);
    EXPECT_EQ(TestLevelDesignConfigToRawDungeonConfigAdapter(empty).Stage(3), nullptr);

    LevelTemplateScene scene;
    Json layout = Layout(Json::array({Node("stage0", Json::array({Node("Wave1", Json::array({Spawn("A", 1)}))}))}), true,
                         Json::array(), "DungeonConfigInspector", {{"dungeonId", 42}});
    // No row 42 exists, so row 0 is joined, and its single stage matches the layout's one stage
    // node.
    auto definition = MixDungeonConfigAdapter::Create(std::make_unique<TestLevelDesignConfigToRawDungeonConfigAdapter>(table),
                                                      &scene.InspectorOf(layout));
    EXPECT_EQ(definition->DungeonsList()[0]->Id(), 0) << "the template's dungeon 42 is played as test dungeon 0";
}

}  // namespace
}  // namespace config
