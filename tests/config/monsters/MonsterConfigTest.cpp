/*
 * Checks which sheet a monster lookup reads for each difficulty, how AI tags are gathered across
 * the sheets, and how camera shake presets are found and filled in. The monster tests share one
 * text in which each sheet gives a different HP to the same monster, so the HP tells which sheet
 * answered. The shake asset is mapped directly from JSON and changed by its own calls, so the
 * order of the checks in its test matters.
 */
#include "config/monsters/MonsterConfig.h"

#include <gtest/gtest.h>

#include "support/core/LogCapture.h"
#include "../TableFixtures.h"
#include "config/monsters/ShakeCameraConfig.h"
#include "platform/json/Mapper.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;

// A row key joins the three lookup numbers, so 7, 1, 1 reads 7_1_1.
constexpr const char* kMonsters = R"({
    "level": {"7_1_1": {"HP": 1}},
    "level_1_3_NORMAL": {
        "7_1_1": {"HP": 10, "aiTag": "FLY_A"},
        "7_2_1": {"HP": 11, "aiTag": "FLY_B"},
        "7_3_1": {"HP": 12, "aiTag": ""}},
    "level_1_3_HARD": {"7_1_1": {"HP": 20, "aiTag": "FLY_A"}, "8_1_1": {"HP": 21, "aiTag": "WALK"}},
    "level_1_3_HELL": {"7_1_1": {"HP": 30}},
    "level_1_3_INSANE": {"7_1_1": {"HP": 40}, "8_1_1": {"HP": 41, "aiTag": "FLY_B"}},
    "skillStats": {"9_9_9": {"isActiveSkill": true}},
    "skillStats_1_3_NORMAL": {"7_1_1": {"groupId": 0, "isActiveSkill": true}}})";

TEST(MonsterConfigTest, LevelRowsComeFromTheSheetOfTheDifficulty) {
    test_support::LogCapture log;
    auto monsters = LoadTable<MonsterConfig>(kMonsters);
    struct Case {
        int difficulty;
        double hp;
    };
    // Difficulties 0 to 3 read NORMAL, HARD, HELL and INSANE. Values outside that range, here 7
    // and -1, fall back to NORMAL with HP 10.
    for (const Case& c : {Case{0, 10}, Case{1, 20}, Case{2, 30}, Case{3, 40}, Case{7, 10}, Case{-1, 10}}) {
        const auto* row = monsters->FindHeroBasicStats(7, 1, 1, c.difficulty);
        ASSERT_NE(row, nullptr) << c.difficulty;
        EXPECT_EQ(row->HP, c.hp) << c.difficulty;
    }
    EXPECT_EQ(monsters->FindHeroBasicStats(7, 1, 1)->HP, 1) << "the three-argument lookup reads the level key";
    // HARD and INSANE have 8_1_1 but HELL does not. The lookup does not turn to another sheet; it
    // logs an error and answers null.
    EXPECT_EQ(monsters->FindHeroBasicStats(8, 1, 1, 2), nullptr);
    EXPECT_TRUE(log.HasError("Not found stats Hero: 8_1_1"));
}

TEST(MonsterConfigTest, BehavioursAndCategoriesAreListedOnceInRowOrder) {
    auto monsters = LoadTable<MonsterConfig>(kMonsters);
    EXPECT_EQ(monsters->GetListBehaviour(), (std::vector<std::string>{"FLY_A", "FLY_B", "WALK"}))
        << "8_1_1 is taken from HARD, the first sheet holding it";
    // The category is the part of the tag before the underscore, so FLY_A and FLY_B both give FLY,
    // while WALK has none and stands whole. The empty tag of 7_3_1 adds nothing to either list.
    EXPECT_EQ(monsters->GetCategoriesBahaviour(), (std::vector<std::string>{"FLY", "WALK"}));
}

TEST(MonsterConfigTest, OnlyTheNormalSkillSheetAnswers) {
    auto monsters = LoadTable<MonsterConfig>(kMonsters);
    EXPECT_TRUE(monsters->IsMonsterSkill("7_1_1"));
    EXPECT_FALSE(monsters->IsMonsterSkill("9_9_9")) << "skillStats in the text is not read";
    // The text says groupId 0; the expected 7 is the first number of the row's id.
    EXPECT_EQ(monsters->FindSkillStatsById("7_1_1")->groupId, 7);
}

TEST(ShakeCameraConfigTest, PresetsAreFoundByIdAndMissingOnesAreAddedWithDefaults) {
    auto asset = platform::json::FromJson<ShakeCameraConfig>(platform::json::Parse(R"({
        "dict": [{"strength": {"x": 0.3, "y": 0.2}, "duration": 0.25, "vibrato": 20, "configId": 1}],
        "names": [1]})"));
    ASSERT_NE(asset.GetConfig(ShakeCameraConfigId::Skill), nullptr);
    EXPECT_FLOAT_EQ(asset.GetConfig(ShakeCameraConfigId::Skill)->strength.x, 0.3f);
    // This has to come before GetCameraConfigs, which adds the missing Critical preset.
    EXPECT_EQ(asset.GetConfig(ShakeCameraConfigId::Critical), nullptr);

    // An added preset would have the default vibrato of 10, so 20 shows that the one from the text
    // was returned.
    EXPECT_EQ(asset.AddConfig(ShakeCameraConfigId::Skill).vibrato, 20) << "an existing preset is kept";
    const auto presets = asset.GetCameraConfigs();
    // One preset from the text and three added ones make four. Critical comes first although Skill
    // was in the asset before it, so the order is not that of adding.
    ASSERT_EQ(presets.size(), 4u);
    EXPECT_EQ(presets[0].configId, ShakeCameraConfigId::Critical);
    EXPECT_EQ(presets[3].configId, ShakeCameraConfigId::BossAppearInTutorial);
    EXPECT_FLOAT_EQ(presets[0].strength.x, 0.1f);
    EXPECT_FLOAT_EQ(presets[0].duration, 10.0f);
    EXPECT_EQ(presets[0].vibrato, 10);
    EXPECT_FLOAT_EQ(presets[0].smoothness, 0.01f);
    EXPECT_EQ(asset.names.size(), 4u) << "the asset keeps the added presets";
    EXPECT_EQ(asset.dict.size(), 4u);
}

}  // namespace
}  // namespace config
