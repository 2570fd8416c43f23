/*
 * Checks the arithmetic beneath the relic texts: exp to enhanced level, enhanced level to power,
 * cooldown and extra stats, and the lookup of rows by id. Exp is spent row by row on the sheet of
 * the skill's rarity, and what is left over becomes the fraction of the progress. The whole part
 * of that progress then places each stat between the row's minimum and maximum. Both tables are
 * small JSON texts loaded anew for each test, so the expected numbers can be worked out by hand
 * from them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../TableFixtures.h"
#include "config/economy/relics/AncientEnhancementConfig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/fighters/EquipmentSkills.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;

// One MAGIC material gives 10 exp: the RARE sheet asks 40 exp for level 2
// and 60 for level 3; the LEGENDARY sheet's first row asks nothing, and
// the ULTIMATE sheet's only row asks for a material that gives no exp.
constexpr const char* kEnhancement = R"({
  "materials": {"MAGIC": {"rarity": "MAGIC", "exp": 10}},
  "rareExp": {"a": {"level": 2, "materialRequire": 4, "materialRarity": "MAGIC"},
              "b": {"level": 3, "materialRequire": 6, "materialRarity": "MAGIC"}},
  "legendaryExp": {"a": {"level": 2, "materialRequire": 0, "materialRarity": "MAGIC"},
                   "b": {"level": 3, "materialRequire": 6, "materialRarity": "MAGIC"}},
  "ultimateExp": {"a": {"level": 2, "materialRequire": 5, "materialRarity": "RARE"}}})";

// Skill 7000 at level 1: power 1.0 to 2.0 and cooldown 20 s falling to 12 s
// over enhanced levels 1 to 5; level 2 has a single enhanced level.
constexpr const char* kRelicStats = R"({"activeSkillStats": {
  "0_0_7000_1": {"skillId": 7000, "level": 1, "maxCharge": 2, "minCooldown": 20, "maxCooldown": 12,
                 "minScalePower": 1.0, "maxScalePower": 2.0, "maxEnhancedLevel": 5, "damageType": 1,
                 "minExtraStats": ["duration=2", "hpRecover=0.1"], "maxExtraStats": ["duration=4", "hpRecover=0.3"]},
  "0_0_7000_2": {"skillId": 7000, "level": 2, "maxCharge": 3, "minScalePower": 1.5, "maxScalePower": 9,
                 "minCooldown": 8, "maxCooldown": 4, "maxEnhancedLevel": 1,
                 "minExtraStats": ["duration=1"], "maxExtraStats": ["duration=7"]}}})";

// Rows handed out by GetActiveSkillStat are raw pointers, so the tables are held here to outlive
// them through the whole test.
class AncientUtilsTest : public ::testing::Test {
protected:
    std::shared_ptr<const AncientEnhancementConfig> enhancement = LoadTable<AncientEnhancementConfig>(kEnhancement);
    std::shared_ptr<const AncientEquipmentConfig> relics = LoadTable<AncientEquipmentConfig>(kRelicStats);
};

// A row costs materialRequire times the exp of one material of its rarity. Progress starts at 1,
// gains 1 for each row paid in full and a fraction for the next one, and stops at the last row or
// at maxLevel, whichever comes first.
TEST_F(AncientUtilsTest, ExperienceClimbsTheRaritySheetUpToTheCap) {
    struct Case {
        const char* why;
        Rarity rarity;
        int32_t exp;
        int32_t maxLevel;
        float progress;
        int32_t enhanced;
    };
    // 20 of 40 exp gives 1.5. 50 pays 40 and leaves 10 of 60. 500 is far beyond the 100 that both
    // rows ask together, so it ends at 3, or at 2 under a cap of 2. Rows costing 0 must be passed
    // without a division by their cost, and a rarity without a sheet stays at 1 however much exp
    // it has.
    const Case cases[] = {
        {"short of the first row", Rarity::RARE, 20, 5, 1.5f, 1},
        {"the first row paid, part of the second", Rarity::RARE, 50, 5, 2.0f + 10.0f / 60.0f, 2},
        {"the first row paid exactly", Rarity::RARE, 40, 5, 2.0f, 2},
        {"past the last row", Rarity::RARE, 500, 5, 3.0f, 3},
        {"past the last row, capped", Rarity::RARE, 500, 2, 2.0f, 2},
        {"a row asking nothing is passed at once", Rarity::LEGENDARY, 0, 5, 2.0f, 2},
        {"a material without exp asks nothing", Rarity::ULTIMATE, 0, 5, 2.0f, 2},
        {"a rarity without a sheet", Rarity::MAGIC, 900, 5, 1.0f, 1},
    };
    for (const Case& c : cases) {
        const ChargedAncientSkill skill(7000, 1, 0, c.exp, c.rarity);
        EXPECT_FLOAT_EQ(AncientUtils::GetAncientSkillLevelProgress(*enhancement, skill, c.maxLevel), c.progress)
            << c.why;
        // The enhanced level is the progress cut down, not rounded: 1.5 stays level 1.
        EXPECT_EQ(AncientUtils::GetEnhancedLevel(*enhancement, skill, c.maxLevel), c.enhanced) << c.why;
    }
}

// Every value moves linearly with (level - 1) / (maxEnhancedLevel - 1), and the level is held
// between 1 and the row's maximum.
TEST_F(AncientUtilsTest, PowerCooldownAndExtraStatsRunFromMinimumToMaximum) {
    const auto* stat = AncientUtils::GetActiveSkillStat(*relics, 7000, 1);
    ASSERT_NE(stat, nullptr);
    struct Case {
        int32_t enhanced;
        double power;
        double cooldown;
        double duration;
    };
    // Level 3 of 5 is (3 - 1) / (5 - 1) = 0.5: power 1.5, cooldown 20 - 4 = 16, duration 3. Level
    // 0 reads as level 1 and level 9 as level 5, so nothing runs past the row's ends.
    const Case cases[] = {{0, 1.0, 20, 2}, {1, 1.0, 20, 2}, {3, 1.5, 16, 3}, {5, 2.0, 12, 4}, {9, 2.0, 12, 4}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(AncientUtils::GetAncientSkillPower(*stat, c.enhanced), c.power) << c.enhanced;
        EXPECT_DOUBLE_EQ(AncientUtils::GetCooldown(*stat, c.enhanced), c.cooldown) << c.enhanced;
        const auto extras = AncientUtils::GetAncientSkillExtraStats(*stat, c.enhanced);
        // Stops the test before the indexing below would read past the end of a shorter list.
        ASSERT_EQ(extras.size(), 2u);
        // The stats come back in the order in which the row lists them.
        EXPECT_EQ(extras[0].Type(), SkillExtraStatType::duration);
        EXPECT_DOUBLE_EQ(extras[0].Value(), c.duration) << c.enhanced;
        EXPECT_EQ(extras[1].Type(), SkillExtraStatType::hpRecover);
    }

    // A row of one enhanced level stays at its minimum instead of dividing
    // by its empty span.
    const auto* single = AncientUtils::GetActiveSkillStat(*relics, 7000, 2);
    ASSERT_NE(single, nullptr);
    // The row's maximums of 9, 4 and 7 are out of reach: with maxEnhancedLevel 1 the share would
    // be 0 / 0, so the minimum is given as it stands.
    EXPECT_DOUBLE_EQ(AncientUtils::GetAncientSkillPower(*single, 1), 1.5);
    EXPECT_DOUBLE_EQ(AncientUtils::GetCooldown(*single, 1), 8);
    EXPECT_DOUBLE_EQ(AncientUtils::GetAncientSkillExtraStats(*single, 1)[0].Value(), 1);

    // The power at a skill's own level uses its truncated progress (2.17).
    const ChargedAncientSkill skill(7000, 1, 0, 50, Rarity::RARE);
    // This overload works out the level from the skill's exp: 2.17 becomes 2, and (2 - 1) / (5 -
    // 1) = 0.25 gives 1.25. The uncut progress would give about 1.29.
    EXPECT_DOUBLE_EQ(AncientUtils::GetAncientSkillPower(*enhancement, skill, *stat), 1.25);
}

// A row's key is the relic id text followed by an underscore and the level, so "0_0_7000" at level
// 2 reads "0_0_7000_2".
TEST_F(AncientUtilsTest, RowsAndChargesAreFoundByTheRelicIdText) {
    EXPECT_EQ(AncientUtils::AncientSkillConfigId(7005), "0_0_7005");
    EXPECT_EQ(AncientUtils::GetMaxCharge(*relics, "0_0_7000", 2), 3);
    // Without a row for level 4 the charge is 0, not an error.
    EXPECT_EQ(AncientUtils::GetMaxCharge(*relics, "0_0_7000", 4), 0);
    EXPECT_EQ(AncientUtils::GetActiveSkillStat(*relics, 7001, 1), nullptr);
    EXPECT_EQ(AncientUtils::ConvertToExp(*enhancement, Rarity::MAGIC), 10);
    // No material of that rarity is in the table, so it is worth no exp.
    EXPECT_EQ(AncientUtils::ConvertToExp(*enhancement, Rarity::ULTIMATE), 0);
    // Relic skills are numbered 7000 to 7999, both ends included; the cases stand on either side
    // of each border.
    for (const auto& [number, ancient] : std::vector<std::pair<int32_t, bool>>{
             {6999, false}, {7000, true}, {7999, true}, {8000, false}}) {
        EXPECT_EQ(AncientUtils::IsAncientSkill(number), ancient) << number;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
