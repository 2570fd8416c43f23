/*
 * Checks the steps that turn dungeon tables into raw dungeons and stages: parsing monster ids,
 * mapping short names to full class names, and splitting names from their cookies, the text
 * arguments stored with them. Ids and names are tested on their own first, then
 * DungeonConfigToRawDungeonConfigAdapter runs over a loaded table, and last RawStageImpl and the
 * row adapters are fed hand-built rows. Failures belong to the contract, so many cases pin the
 * error kind or its exact message through ThrownBy.
 */
#include <gtest/gtest.h>

#include "../TableFixtures.h"
#include "config/dungeon/definition/ShortNameMapping.h"
#include "config/dungeon/definition/TableElementAdapters.h"
#include "config/dungeon/raw/DungeonConfigToRawDungeonConfigAdapter.h"
#include "config/dungeon/raw/MonsterId.h"
#include "config/dungeon/raw/RawStageImpl.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/MissingKeyError.h"
#include "support/core/Thrown.h"

namespace config {
namespace GAME_FILE_LOCAL {

using test_support::ThrownBy;

TEST(MonsterIdTest, TextAndNumbersMakeTheSameId) {
    const MonsterId fromText("4_2_10");
    EXPECT_EQ(fromText.GroupId(), 4);
    EXPECT_EQ(fromText.SubId(), 2);
    EXPECT_EQ(fromText.Level(), 10);
    EXPECT_TRUE(MonsterId(4, 2, 10).Equals(fromText));
    // Level -1 means no level, and the text then has two pieces. Such text does not go back
    // through the text constructor, which rejects 4_2 below.
    EXPECT_EQ(MonsterId(4, 2, -1).RawValue(), "4_2");
    EXPECT_FALSE(MonsterId(4, 2, -1).Equals(fromText));
    EXPECT_EQ(MonsterId("4_2_10_extra").Level(), 10) << "pieces after the third are ignored";
    for (const char* bad : {"4_2", "4_x_10", "", "4__10", "4_2_"}) {
        // The braces matter: MonsterId(bad); would declare a new variable called bad instead of
        // building an id from the text.
        EXPECT_EQ(ThrownBy([&] { MonsterId{bad}; }).kind, "FormatError") << bad;
    }
}

// A summon names its monster kind by group and sub-id, with or without a level.
TEST(MonsterIdTest, AKindIsReadFromTwoPiecesOrMore) {
    using Kind = std::optional<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(MonsterId::GroupAndSubOf("1004_1"), (Kind{{1004, 1}}));
    EXPECT_EQ(MonsterId::GroupAndSubOf("1004_1_10"), (Kind{{1004, 1}}));
    // Unlike the constructor, this reader answers with an empty optional and does not throw. A
    // piece has to be a number to its end, so 1004_1x fails although its second piece starts with
    // a digit.
    for (const char* bad : {"1004", "1004_", "_1", "1004_x", "1004_1x", "", "1004__1"})
        EXPECT_EQ(MonsterId::GroupAndSubOf(bad), Kind{}) << bad;
}

TEST(ShortNameMappingTest, EveryFamilyMapsItsNamesAndRejectsOthersByName) {
    struct Case {
        std::string (*map)(std::string_view);
        const char* name;
        const char* className;  // null: rejected with `message`
        const char* message;
    };
    // Names are matched with their case: CountdownTimer maps but Countdowntimer does not, and
    // Default maps but default does not. Activators have two mappings; the template one accepts
    // ChallengeLevelUp, while the stage one turns ChallengeTimer away.
    const Case cases[] = {
        {GoalClassName, "KillAllEnemy2", "Assets.Scripts.Krel.Dungeon.Stages.Goals.KillAllEnemyGoal2", nullptr},
        {GoalClassName, "KillEnemyOfSpecificId", "Assets.Scripts.Krel.Dungeon.Stages.Goals.KillEnemyOfSpecificIdGoal",
         nullptr},
        {GoalClassName, "CountDownToZero", nullptr, "Not recognized goal of name 'CountDownToZero'"},
        {LosingConditionClassName, "CountdownTimer",
         "Assets.Scripts.Krel.Dungeon.Stages.LosingConditions.CountdownTimerLosingCondition", nullptr},
        {LosingConditionClassName, "Countdowntimer", nullptr, "Not recognized losing condition of name 'Countdowntimer'"},
        {TriggerClassName, "SpawnOverTime", "Assets.Scripts.Krel.Dungeon.Stages.Challenges.Triggers.SpawnOverTimeTrigger",
         nullptr},
        {TriggerClassName, "Undefined", nullptr, "Not recognized trigger name of 'Undefined'"},
        {GateClassName, "Default", "Assets.Scripts.Krel.Dungeon.Gates.DefaultGate", nullptr},
        {GateClassName, "default", nullptr, "Not recognized gate name of 'default'"},
        {StageActivatorClassName, "HeroPosition", "Assets.Scripts.Krel.Dungeon.StageActivators.HeroPositionStageActivator",
         nullptr},
        {StageActivatorClassName, "ChallengeTimer", nullptr, "Not recognized stage activator of name 'ChallengeTimer'"},
        {TemplateStageActivatorClassName, "ChallengeLevelUp",
         "Assets.Scripts.Krel.Dungeon.StageActivators.ChallengeLevelUpStageActivator", nullptr},
    };
    for (const Case& c : cases) {
        if (c.className) {
            EXPECT_EQ(c.map(c.name), c.className);
        } else {
            EXPECT_EQ(ThrownBy([&] { c.map(c.name); }).message, c.message);
        }
    }
}

// Dungeon 0 is in both maps with different stages, 5 and 1, so the answer tells which map was
// asked first; 999 is in the tutorial map alone. The underscore in CountdownTimer_90 parts the
// name from its cookie.
constexpr const char* kDungeons = R"({
    "dungeons": {"1": {"id": 1, "stageIds": [11, 12]}, "0": {"id": 0, "stageIds": [5]}},
    "stages": {
        "11": {"id": 11, "goals": ["KillAllEnemy2"], "losingConditions": ["HeroDead", "CountdownTimer_90"]},
        "12": {"id": 12, "goals": [], "losingConditions": []}},
    "dungeonTutorial": {"0": {"id": 0, "stageIds": [1]}, "999": {"id": 999, "stageIds": [9991, 9992]}}})";

TEST(DungeonConfigToRawDungeonConfigAdapterTest, ReadsDungeonsThenTutorialDungeonsAndProcessedStages) {
    DungeonConfigToRawDungeonConfigAdapter raw(config_test::LoadTable<DungeonConfig>(kDungeons));
    EXPECT_EQ(raw.GetDungeonInfo(77), nullptr) << "a missing dungeon is none, not an error";
    EXPECT_EQ(raw.GetDungeonInfo(1)->StageIds(), (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(raw.GetDungeonInfo(0)->StageIds(), (std::vector<int32_t>{5})) << "dungeons answer before the tutorial";
    EXPECT_EQ(raw.GetDungeonInfo(999)->Id(), 999);

    const auto stage = raw.Stage(11);
    EXPECT_EQ(stage->Id(), 11);
    ASSERT_EQ(stage->Goals().size(), 1u);
    const GoalAdapter goal(*stage->Goals()[0]);
    EXPECT_EQ(goal.ClassName(), "Assets.Scripts.Krel.Dungeon.Stages.Goals.KillAllEnemyGoal2");
    EXPECT_TRUE(goal.CookiesList().empty());
    ASSERT_EQ(stage->LosingConditions().size(), 2u);
    const LosingConditionAdapter timer(*stage->LosingConditions()[1]);
    EXPECT_EQ(timer.Name(), "CountdownTimer");
    EXPECT_EQ(timer.CookiesList(), (std::vector<std::string>{"90"}));
    EXPECT_TRUE(raw.Stage(12)->Goals().empty());
    // A missing stage throws, in contrast to the missing dungeon above, which comes back as null.
    EXPECT_THROW(raw.Stage(13), MissingKeyError);
}

TEST(RawStageImplTest, AStageMustBeProcessedBeforeItIsRead) {
    Stage stage;
    stage.id = 4;
    stage.goals = std::vector<std::string>{"KillAllEnemy.3"};
    stage.losingConditions = std::vector<std::string>{};
    // Goals and losing conditions are set but not yet split, and the constructor refuses such a
    // stage. Braces are needed again, as RawStageImpl(stage) would be read as the declaration of a
    // variable called stage.
    EXPECT_THROW(RawStageImpl{stage}, ConfigDataError);
    stage.ProcessGoals();
    stage.ProcessLosingConditions();
    const RawStageImpl raw(stage);
    // Goal text is split at the dot, so KillAllEnemy.3 gives the single cookie 3.
    EXPECT_EQ(raw.Goals()[0]->Cookies(), (std::vector<std::string>{"3"}));
}

TEST(TableElementAdaptersTest, RowsOfTriggersGatesAndActivatorsMapTheirNames) {
    Trigger trigger;
    trigger.name = "WaitForSeconds";
    trigger.cookies = {"3", "0.5", "5"};
    EXPECT_EQ(TriggerAdapter(trigger).ClassName(),
              "Assets.Scripts.Krel.Dungeon.Stages.Challenges.Triggers.WaitForSecondsTrigger");
    EXPECT_EQ(TriggerAdapter(trigger).CookiesList(), trigger.cookies);
    Gate gate;
    gate.id = 2;
    gate.name = "Default";
    EXPECT_EQ(GateAdapter(gate).Id(), 2);
    EXPECT_EQ(GateAdapter(gate).ClassName(), "Assets.Scripts.Krel.Dungeon.Gates.DefaultGate");
    StageActivator activator;
    activator.name = "ChallengeLevelUp";
    // ChallengeLevelUp is a name the template mapping accepts in the test above; a table row goes
    // through the stricter mapping and fails.
    EXPECT_THROW(StageActivatorAdapter(activator).ClassName(), ConfigDataError)
        << "mode tables know the hero-position activator only";
}

}  // namespace
}  // namespace config
