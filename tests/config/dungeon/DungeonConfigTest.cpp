/*
 * Checks how the texts of a stage become goal and losing-condition records, and how a loaded
 * dungeon table files its rows and answers lookups. Most of the table tests share the JSON in
 * kDungeons, so a changed row there can shift the expectations of several tests. Misses are
 * answered in different ways: some lookups return null or a number, others throw, and callers must
 * know which. A last test covers the corpse table and its default rate.
 */
#include "config/dungeon/DungeonConfig.h"

#include <gtest/gtest.h>

#include "support/core/LogCapture.h"
#include "../TableFixtures.h"
#include "config/dungeon/CorpseConfig.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/MissingKeyError.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;

// The two kinds of text need different separators: a goal may carry a monster id such as 4_2_10,
// which has to survive as one cookie. The part before the first separator is the name, the rest
// are cookies, and a text without a separator is all name, as with KillAllEnemy2.
TEST(StageTest, GoalsSplitAtPointsAndLosingConditionsAtUnderscores) {
    struct Case {
        const char* text;
        const char* name;
        std::vector<std::string> cookies;
    };
    for (const Case& c : {Case{"KillAllEnemy2", "KillAllEnemy2", {}}, Case{"KillAllEnemy.10", "KillAllEnemy", {"10"}},
                          Case{"KillSpecificTypeOfEnemy.BOSS.1", "KillSpecificTypeOfEnemy", {"BOSS", "1"}},
                          Case{"KillEnemyOfSpecificId.4_2_10.3", "KillEnemyOfSpecificId", {"4_2_10", "3"}}}) {
        const Goal goal(c.text);
        EXPECT_EQ(goal.name, c.name) << c.text;
        EXPECT_EQ(goal.cookies, c.cookies) << c.text;
        EXPECT_EQ(goal.text, c.text);
    }
    for (const Case& c : {Case{"HeroDead", LosingCondition::HERO_DEAD, {}},
                          Case{"CountdownTimer_90", LosingCondition::COUNTDOWN_TIMER, {"90"}}}) {
        const LosingCondition condition(c.text);
        EXPECT_EQ(condition.name, c.name);
        EXPECT_EQ(condition.cookies, c.cookies);
    }
}

// The raw text arrays and the processed records are separate. Goals() is null until ProcessGoals
// has run, and ProcessGoals throws if the raw array was never set. An empty array is valid and
// gives an empty list, so null and empty mean different things.
TEST(StageTest, ProcessingBuildsOneRecordPerTextAndNeedsItsArrays) {
    Stage stage;
    stage.id = 12;
    EXPECT_EQ(stage.Goals(), nullptr);
    EXPECT_THROW(stage.ProcessGoals(), ConfigDataError);
    stage.goals = std::vector<std::string>{"KillAllEnemy.3", "KillAllEnemy2"};
    stage.losingConditions = std::vector<std::string>{};
    stage.ProcessGoals();
    stage.ProcessLosingConditions();
    ASSERT_NE(stage.Goals(), nullptr);
    EXPECT_EQ(stage.Goals()->size(), 2u);
    EXPECT_TRUE(stage.LosingConditions()->empty());
}

// Rows stand out of id order and some values do not parse. Id 0 occurs in both dungeons and
// dungeonTutorial, map id 1 occurs twice, and the mimic arrays hold one, two or three texts.
// Dungeon 5 has no difficulty field, and dungeon 12 no staminaRequire.
constexpr const char* kDungeons = R"({
    "constants": {"0": {"ruleStarHpThreshold": 0.3, "enableResurrectionInDungeon": true}},
    "dungeons": {
        "12": {"id": 12, "mapId": 2, "nodeOrder": 2, "difficulty": "HARD", "mimic": ["id=1000001_1_5", "rate=0.1"]},
        "11": {"id": 11, "mapId": 2, "nodeOrder": 1, "difficulty": "HARD", "mimic": ["only one"], "staminaRequire": 6},
        "3": {"id": 3, "mapId": 1, "nodeOrder": 3, "difficulty": "1", "mimic": ["a=b", "c=d", "e=f"]},
        "4": {"id": 4, "mapId": 1, "nodeOrder": 4, "difficulty": "hard", "bonusType": "Soul", "mode": "TOWER"},
        "5": {"id": 5, "mapId": 1, "nodeOrder": 5, "bonusType": "Gold", "mode": "Arena"},
        "0": {"id": 0, "mapId": 1, "nodeOrder": 9, "difficulty": "NORMAL"}},
    "stages": {"11": {"id": 11, "goals": ["KillAllEnemy.3"], "losingConditions": ["HeroDead", "CountdownTimer_120"]}},
    "map": {"2": {"id": 2, "name": "MAP_2_NAME"}, "1": {"id": 1, "name": "MAP_1_NAME"}, "1b": {"id": 1, "name": "dup"}},
    "mimics": {"1": {"randomEquipmentId": 30}},
    "difficulty": {"a": {"difficulty": "NORMAL", "requireStar": 0, "enable": true},
                   "b": {"difficulty": "HARD", "requireStar": 40, "enable": true}},
    "dungeonTutorial": {"0": {"id": 0, "mode": "TUTORIAL"}, "999": {"id": 999, "mode": "SCENARIO"}}})";

TEST(DungeonConfigTest, DungeonsAreFiledByMapAndDifficultyInIdOrder) {
    auto table = LoadTable<DungeonConfig>(kDungeons);
    const auto hard = table->GetListDungeons(2, ScenarioDifficulty::HARD);
    ASSERT_EQ(hard.size(), 2u);
    // The text lists dungeon 12 before 11; the filed list is sorted by id.
    EXPECT_EQ(hard[0]->id, 11);
    EXPECT_EQ(hard[1]->id, 12);
    EXPECT_TRUE(table->GetListDungeons(2, ScenarioDifficulty::HELL).empty());
    EXPECT_TRUE(table->GetListDungeons(2, ScenarioDifficulty::HELL).empty()) << "a missing key is not stored";
    // "1" is a value number and "hard" is no member name: NORMAL.
    const auto map1Hard = table->GetListDungeons(1, ScenarioDifficulty::HARD);
    // Dungeon 3 is found here because its difficulty text "1" is read as the number of HARD.
    ASSERT_EQ(map1Hard.size(), 1u);
    EXPECT_EQ(map1Hard[0]->id, 3);
    // These are dungeon 0, which says NORMAL, dungeon 4 with the unparsable "hard", and dungeon 5,
    // which names no difficulty.
    EXPECT_EQ(table->GetListDungeons(1, ScenarioDifficulty::NORMAL).size(), 3u);
}

TEST(DungeonConfigTest, FirstAndLastScansOfAMap) {
    auto table = LoadTable<DungeonConfig>(kDungeons);
    struct Case {
        int map;
        ScenarioDifficulty difficulty;
        int first, last;
    };
    // The misses differ: the first-dungeon scan answers 0 and the last-dungeon scan -1. As 0 is
    // also a real id here, the first of map 1 at NORMAL, a 0 from the first scan does not prove
    // that a dungeon exists, whereas -1 from the last scan does mean none.
    for (const Case& c : {Case{2, ScenarioDifficulty::HARD, 11, 12}, Case{1, ScenarioDifficulty::NORMAL, 0, 5},
                          Case{3, ScenarioDifficulty::NORMAL, 0, -1}, Case{2, ScenarioDifficulty::HELL, 0, -1}}) {
        EXPECT_EQ(table->GetDungeonIdOfFirstDungeonOfMap(c.map, c.difficulty), c.first) << c.map;
        EXPECT_EQ(table->GetDungeonIdOfLastDungeonOfMap(c.map, c.difficulty), c.last) << c.map;
    }
    // Without a difficulty the scan gives 5 for map 1, which is also the highest id among its
    // dungeons 0, 3, 4 and 5.
    EXPECT_EQ(table->GetDungeonIdOfLastDungeonOfMap(1), 5);
    EXPECT_EQ(table->GetDungeonIdOfLastDungeonOfMap(4), -1);
    EXPECT_EQ(table->GetMapIdOf(12), 2);
    // The try block is there to compare the message, which EXPECT_THROW cannot do. ADD_FAILURE
    // catches the case where the call returns normally.
    try {
        table->GetMapIdOf(77);
        ADD_FAILURE();
    } catch (const ConfigDataError& error) {
        EXPECT_STREQ(error.what(), "Cannot get map id of dungeon id 77");
    }
}

TEST(DungeonConfigTest, MimicsNeedExactlyTwoTexts) {
    auto table = LoadTable<DungeonConfig>(kDungeons);
    const Dungeon* withMimic = table->GetDungeonInfo(12);
    EXPECT_TRUE(withMimic->MayMimicAppear());
    // The value is the part after the equals sign: "id=1000001_1_5" gives 1000001_1_5 and
    // "rate=0.1" gives 0.1.
    EXPECT_EQ(withMimic->MimicId(), "1000001_1_5");
    EXPECT_FLOAT_EQ(withMimic->MimicAppearRate(), 0.1f);
    // Dungeon 11 has one text, dungeon 3 has three and dungeon 4 has no mimic field. A wrong
    // number of texts means no mimic and is no error.
    for (int id : {11, 3, 4}) {
        EXPECT_FALSE(table->GetDungeonInfo(id)->MayMimicAppear()) << id;
        EXPECT_EQ(table->GetDungeonInfo(id)->MimicId(), "") << id;
    }
    // With exactly two texts the content is checked, and a fault makes the load throw: the first
    // pair lacks an equals sign in its id, the second has a rate that is no number.
    for (const char* mimic : {R"(["id1000001_1_5", "rate=0.1"])", R"(["id=1", "rate=often"])"}) {
        const std::string text = std::string(R"({"dungeons": {"1": {"id": 1, "mimic": )") + mimic + "}}}";
        EXPECT_THROW(LoadTable<DungeonConfig>(text), ConfigDataError) << mimic;
    }
}

TEST(DungeonConfigTest, LookupsByIdNodeAndDifficulty) {
    // Opened before the load, so it sees errors logged while loading as well as those from the
    // lookups.
    test_support::LogCapture log;
    auto table = LoadTable<DungeonConfig>(kDungeons);
    // Both tables have a row with id 0. The nodeOrder of 9 belongs to the one in dungeons, so a
    // tutorial row is reached by id only when dungeons has no such id, as with 999 below.
    EXPECT_EQ(table->GetDungeonInfo(0)->nodeOrder, 9) << "dungeons answers before dungeonTutorial";
    EXPECT_EQ(table->GetDungeonInfo(999)->GetMode(), DungeonMode::SCENARIO);
    EXPECT_EQ(table->GetDungeonInfo(1234), nullptr);
    EXPECT_EQ(table->GetTutorialDungeon()->GetMode(), DungeonMode::TUTORIAL);
    EXPECT_EQ(table->GetDungeonInfo(2, 2, ScenarioDifficulty::HARD)->id, 12);
    // This lookup returns null like the one by id, and also logs the map, node and difficulty it
    // was asked for.
    EXPECT_EQ(table->GetDungeonInfo(2, 2, ScenarioDifficulty::HELL), nullptr);
    EXPECT_TRUE(log.HasError("Not found dungeon: map: 2 node: 2 Difficulty: HELL"));

    EXPECT_EQ(table->GetDungeonInfo(11)->staminaRequire, 6);
    EXPECT_EQ(table->GetDungeonInfo(12)->staminaRequire, 1) << "the default entry cost";
    EXPECT_EQ(table->GetDungeonInfo(4)->GetNodeBonusRewardType(), NodeBonusRewardType::Soul);
    // Gold is no bonus type, so it reads as None, the same answer a caller would take for no
    // bonus.
    EXPECT_EQ(table->GetDungeonInfo(5)->GetNodeBonusRewardType(), NodeBonusRewardType::None);
    EXPECT_EQ(table->GetDungeonInfo(4)->GetMode(), DungeonMode::TOWER);
    // A mode that does not parse falls back to SCENARIO, so the dungeon stays usable and the log
    // is the sign of the bad text.
    EXPECT_EQ(table->GetDungeonInfo(5)->GetMode(), DungeonMode::SCENARIO);
    EXPECT_TRUE(log.HasError("Arena")) << "an unknown mode is logged by the enum parser";
}

TEST(DungeonConfigTest, MapsDifficultiesStagesAndConstants) {
    auto table = LoadTable<DungeonConfig>(kDungeons);
    // Rows "1" and "1b" both have id 1, and the earlier one wins. First and highest go by id: map
    // 2 is written before map 1 in the text.
    EXPECT_EQ(table->GetFirstMap()->name, "MAP_1_NAME") << "the first of equal ids";
    EXPECT_EQ(table->GetHighestMap()->id, 2);
    EXPECT_EQ(table->GetMapInfo(2)->name, "MAP_2_NAME");
    EXPECT_EQ(table->GetMapInfo(9), nullptr);
    EXPECT_EQ(table->GetDifficultyInfo(ScenarioDifficulty::HARD)->requireStar, 40);
    EXPECT_EQ(table->GetDifficultyInfo(ScenarioDifficulty::INSANE), nullptr);
    EXPECT_DOUBLE_EQ(table->GetDungeonConfigConstant().ruleStarHpThreshold, 0.3);
    EXPECT_EQ(table->mimics.Find("1")->randomEquipmentId, 30);

    // The load has already split the texts, so the records can be read without calling the process
    // methods. The second condition is CountdownTimer_120, hence the cookie 120.
    const Stage& stage = table->GetStageInfo(11);
    ASSERT_NE(stage.LosingConditions(), nullptr);
    EXPECT_EQ((*stage.LosingConditions())[1].cookies, std::vector<std::string>{"120"});
    // A missing stage throws, while a missing dungeon or map gives null.
    EXPECT_THROW(table->GetStageInfo(99), MissingKeyError);

    // An empty document loads without error. Its map and tutorial lookups give null, but reading
    // the constants throws, since their row is missing.
    auto empty = LoadTable<DungeonConfig>("{}");
    EXPECT_EQ(empty->GetFirstMap(), nullptr);
    EXPECT_EQ(empty->GetHighestMap(), nullptr);
    EXPECT_EQ(empty->GetTutorialDungeon(), nullptr);
    EXPECT_THROW(empty->GetDungeonConfigConstant(), MissingKeyError);
}

TEST(DungeonConfigTest, AStageWithoutGoalsFailsThePostLoadStep) {
    // The first stage lacks goals and the second lacks losingConditions. Each has the other array,
    // though empty, so both keys must be present for the load to succeed.
    EXPECT_THROW(LoadTable<DungeonConfig>(R"({"stages": {"1": {"id": 1, "losingConditions": []}}})"), ConfigDataError);
    EXPECT_THROW(LoadTable<DungeonConfig>(R"({"stages": {"1": {"id": 1, "goals": []}}})"), ConfigDataError);
}

TEST(CorpseConfigTest, TheSendRateDefaultsToSinglePrecisionPointThree) {
    auto table = LoadTable<CorpseConfig>(R"({"info": {"1": {"minCorpsePerNode": 2}}})");
    // This is 0.3f widened to double, compared exactly. A default written as the double 0.3 would
    // not be equal to it.
    EXPECT_EQ(table->GetCorpseInfo().coprseSendRate, 0.30000001192092896);
    EXPECT_EQ(table->GetCorpseInfo().minCorpsePerNode, 2);
    EXPECT_THROW(LoadTable<CorpseConfig>("{}")->GetCorpseInfo(), MissingKeyError);
}

}  // namespace
}  // namespace config
