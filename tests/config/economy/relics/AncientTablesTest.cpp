/*
 * Loads the ancient equipment and enhancement tables from JSON text and checks both their lookups
 * and the input they refuse. Skill rows are found by rarity and grade, skill stats by a text key,
 * and enhancement rows by rarity and level. Bad weights, bad extra stats and repeated levels must
 * already fail the load, so that later lookups never meet them.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "support/core/LogCapture.h"
#include "../../TableFixtures.h"
#include "config/economy/relics/AncientEnhancementConfig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/registry/ConfigDataError.h"
#include "core/Errors.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;
using test_support::LogCapture;

// Writes one skill row. The grade is used twice, as the grade and as the only skill level, at 100.
// The counts are pasted in as raw JSON, so a test can pass weights that don't add up.
std::string SkillRow(int id, const char* rarity, int grade, const char* counts = R"(["1=100"])") {
    return fmt::format(R"("{0}": {{"id": {0}, "characterId": "0_0", "grade": {1}, "rarity": "{2}",
        "skillCounts": {3}, "skillIds": ["7000=50", "7005=50"], "skillLevels": ["{1}=100"]}})",
                       id, grade, rarity, counts);
}

// Two members without the outer braces, which each test adds itself. It is handed to fmt as an
// argument and not as the format, so its braces stay single.
const char* const kStats = R"("activeSkillStats": {
    "0_0_7000_2": {"groupId": 0, "subId": 0, "skillId": 7000, "name": "Horn", "level": 2, "maxCharge": 3,
                   "minCooldown": 26, "maxCooldown": 20, "maxEnhancedLevel": 5,
                   "minExtraStats": ["scalePower = 0.1", "cooldown=0"], "maxExtraStats": ["scalePower=0.3", "cooldown=-2"]}},
  "statConfig": {"scalePower": {"key": "scalePower", "localizeName": "STAT_SCALE", "multiply": 100, "roundDigits": 1,
                                "extra": "%"}})";

TEST(AncientEquipmentConfigTest, SkillRowsAreFoundByRarityThenGrade) {
    const auto table = LoadTable<AncientEquipmentConfig>(
        fmt::format(R"({{"activeSkills": {{{0}, {1}, {2}}}, {3}}})", SkillRow(1, "LEGENDARY", 1),
                    SkillRow(2, "RARE", 2), SkillRow(3, "LEGENDARY", 2), kStats));
    // Filled in by the lookup, whose return value tells whether a row was found.
    AncientEquipmentConfig::AncientActiveSkill skill;
    ASSERT_TRUE(table->FindAncientActiveSkill(Rarity::LEGENDARY, 2, skill));
    EXPECT_EQ(skill.id, 3) << "the LEGENDARY row of grade 1 listed first is skipped";
    ASSERT_EQ(skill.SkillIdValues.size(), 2u);
    EXPECT_EQ(skill.SkillIdValues[1].Id(), 7005);
    LogCapture log;
    EXPECT_FALSE(table->FindAncientActiveSkill(Rarity::ULTIMATE, 1, skill));
    EXPECT_TRUE(log.HasError("Cannot find ancient skill for rarity 'ULTIMATE'"));
}

TEST(AncientEquipmentConfigTest, SkillStatsAreKeyedByConfigurationIdAndLevel) {
    const auto table = LoadTable<AncientEquipmentConfig>(fmt::format(R"({{{0}}})", kStats));
    const auto* stat = table->GetAncientActiveSkillStat("0_0_7000", 2);
    ASSERT_NE(stat, nullptr);
    // The two forms share one key: "0_0_7000" with level 2 is the same as "0_0_7000_2", and both
    // return the same row, not a copy.
    EXPECT_EQ(stat, table->GetAncientActiveSkillStat("0_0_7000_2"));
    EXPECT_EQ(table->GetAncientActiveSkillStat("0_0_7000", 1), nullptr);
    EXPECT_EQ(stat->maxCharge, 3);
    ASSERT_EQ(stat->MinExtraStats().size(), 2u);
    EXPECT_EQ(stat->MinExtraStats()[0].Type(), SkillExtraStatType::scalePower);
    EXPECT_DOUBLE_EQ(stat->MinExtraStats()[0].Value(), 0.1) << "spaces are removed";
    // The second entry is "cooldown=-2", so a negative value must survive the split at the equals
    // sign.
    EXPECT_DOUBLE_EQ(stat->MaxExtraStats()[1].Value(), -2);

    EXPECT_EQ(table->GetExtraStatConfig(SkillExtraStatType::scalePower).multiply, 100);
    // A stat without a configuration gives a blank one with zeros instead of null, so a multiply
    // of 0 has to be expected by callers.
    const auto missing = table->GetExtraStatConfig(SkillExtraStatType::duration);
    EXPECT_EQ(missing.multiply, 0);
    EXPECT_EQ(missing.roundDigits, 0);
    EXPECT_TRUE(missing.localizeName.empty());
}

// Count weights must add up to 100: 90 is refused, and so is an empty list. Extra stats need a
// known name and a value. Unlike the stat types of pet rows, an unknown name here is an error.
TEST(AncientEquipmentConfigTest, TheLoadFailsOnBadWeightsOrExtraStats) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"counts short of 100", fmt::format(R"({{"activeSkills": {{{0}}}}})", SkillRow(1, "RARE", 1, R"(["1=90"])"))},
        {"no counts at all", fmt::format(R"({{"activeSkills": {{{0}}}}})", SkillRow(1, "RARE", 1, "[]"))},
        {"an unknown extra stat", R"({"activeSkillStats": {"0_0_7001_1": {"minExtraStats": ["chill=2"]}}})"},
        {"an extra stat without a value", R"({"activeSkillStats": {"0_0_7001_1": {"maxExtraStats": ["duration"]}}})"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_THROW(LoadTable<AncientEquipmentConfig>(c.text), core::GameError) << c.name;
    }
}

// The sheet name decides the rarity it serves, so rareExp answers for RARE. Its rows are listed as
// levels 3, 1, 2 and must come out sorted, whatever their keys.
TEST(AncientEnhancementConfigTest, SheetsAreServedInAscendingLevel) {
    const auto table = LoadTable<AncientEnhancementConfig>(R"({
      "materials": {"MAGIC": {"rarity": "MAGIC", "exp": 10}},
      "rareExp": {"a": {"level": 3, "materialRequire": 4, "materialRarity": "MAGIC", "soulRequire": 1200},
                  "b": {"level": 1, "materialRequire": 2, "materialRarity": "MAGIC", "soulRequire": 500},
                  "c": {"level": 2, "materialRequire": 3, "materialRarity": "MAGIC", "soulRequire": 800}}})");
    std::vector<int32_t> levels;
    for (const auto* row : table->GetExpInfos(Rarity::RARE)) levels.push_back(row->level);
    EXPECT_EQ(levels, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(table->GetExpInfo(Rarity::RARE, 2)->soulRequire, 800);
    EXPECT_EQ(table->GetExpInfo(Rarity::RARE, 4), nullptr);
    EXPECT_TRUE(table->GetExpInfos(Rarity::MAGIC).empty());
    // A rarity with no sheet at all is answered like a missing level, with null, and its list is
    // empty.
    EXPECT_EQ(table->GetExpInfo(Rarity::MAGIC, 1), nullptr);
    EXPECT_EQ(table->GetMaterialInfo(Rarity::MAGIC)->exp, 10);
    EXPECT_EQ(table->GetMaterialInfo(Rarity::RARE), nullptr);
    // The rarity of a row is that of the material it asks for, MAGIC, and not that of the sheet it
    // belongs to.
    EXPECT_EQ(table->GetExpInfo(Rarity::RARE, 1)->Rarity(), Rarity::MAGIC);
}

// The keys "a" and "b" differ, so the JSON itself is fine. It is the repeated level that is
// refused, since a lookup by level could not tell the two rows apart.
TEST(AncientEnhancementConfigTest, TwoRowsOfOneLevelInASheetFailTheLoad) {
    EXPECT_THROW(LoadTable<AncientEnhancementConfig>(R"({"ultimateExp": {"a": {"level": 2}, "b": {"level": 2}}})"),
                 ConfigDataError);
}

}  // namespace
}  // namespace config
