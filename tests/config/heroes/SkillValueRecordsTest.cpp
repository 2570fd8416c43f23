/*
 * Checks the records that join three sources: a skill table loaded from JSON, the levels stored in
 * a loadout, and a hero. Each test sets levels in the loadout first and then builds a record,
 * which looks up its row and exposes the value for that level. A row that is not in the table
 * leaves zeros and an error in the log instead of an exception.
 */
#include <gtest/gtest.h>

#include "../TableFixtures.h"
#include "config/fighters/HeroData.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/LevelledSkillValues.h"
#include "config/heroes/SkillRuneValue.h"
#include "support/core/LogCapture.h"
#include "userdata/SkillEquippedData.h"

namespace config {
namespace GAME_FILE_LOCAL {

using loadout::RuneType;

// The arrays differ in length, five power runes against two arcane and two tactic, so one case can
// run past the end of some and stay inside another.
constexpr const char* kRows = R"({
    "characterActiveSkillStats": {
        "1_1_1003": {"groupId": 1, "subId": 1, "skillId": 1003, "scalePower": 1.5, "cooldown": 8,
                     "powerRunes": [2, 3, 4, 5, 6], "arcaneRunes": [7, 6], "tacticRunes": [0.1, 0.2]}},
    "signatureSkillStats": {
        "1_1_10": {"groupId": 1, "subId": 1, "skillId": 10, "name": "Dash", "scalePower": 0.5, "value": [0.6, 0.7]}},
    "passiveSkillStats": {
        "1_1_2001": {"groupId": 1, "subId": 1, "skillId": 2001, "name": "IncreaseAttack", "value": [0.1, 0.25]}}})";

class SkillValueRecordsTest : public ::testing::Test {
protected:
    // The test framework makes a new fixture for each test, so levels set in one test do not reach
    // the next.
    std::shared_ptr<HeroConfig> heroes = config_test::LoadTable<HeroConfig>(kRows);
    userdata::SkillEquippedData loadout;
    HeroData hero{1, 1, 20, nullptr};
};

TEST_F(SkillValueRecordsTest, RuneValuesFollowTheLevelsOfTheLoadout) {
    struct Case {
        int power, arcane, tactic;
        double powerValue, arcaneValue, tacticValue;
    };
    // Levels 3, 2, 1 read power element 2 (4), arcane element 1 (6) and tactic element 0 (0.1).
    // Levels 6 and 3 lie past the five power and two arcane runes, so those return to scalePower
    // 1.5 and cooldown 8.
    for (const Case& c : {Case{0, 0, 0, 1.5, 8, 0}, Case{3, 2, 1, 4, 6, 0.1}, Case{6, 3, 2, 1.5, 8, 0.2}}) {
        loadout.SetRuneLevel(1003, RuneType::Power, c.power);
        loadout.SetRuneLevel(1003, RuneType::Arcane, c.arcane);
        loadout.SetRuneLevel(1003, RuneType::Tactic, c.tactic);
        // Built after the levels are set and anew on each pass, so nothing here shows whether an
        // existing record follows a later change of level.
        const SkillRuneValue value(1003, *heroes, loadout, hero);
        EXPECT_DOUBLE_EQ(value.Power(), c.powerValue) << "power level " << c.power;
        EXPECT_DOUBLE_EQ(value.Arcane(), c.arcaneValue) << "arcane level " << c.arcane;
        EXPECT_DOUBLE_EQ(value.Tactic(), c.tacticValue) << "tactic level " << c.tactic;
    }
}

TEST_F(SkillValueRecordsTest, SignatureAndPassiveValuesFollowTheirLevels) {
    loadout.SetSignatureSkillLevel(10, 2);
    loadout.SetPassiveSkillLevel(2001, 1);
    EXPECT_FLOAT_EQ(SignatureSkillValue(SkillConfigId("1_1_10"), *heroes, loadout, hero).Value(), 0.7f);
    EXPECT_FLOAT_EQ(PassiveSkillValue(SkillConfigId("1_1_2001"), *heroes, loadout, hero).Value(), 0.1f);
    loadout.SetSignatureSkillLevel(10, 0);
    loadout.SetPassiveSkillLevel(2001, 0);
    EXPECT_FLOAT_EQ(SignatureSkillValue(SkillConfigId("1_1_10"), *heroes, loadout, hero).Value(), 0.5f);
    EXPECT_FLOAT_EQ(PassiveSkillValue(SkillConfigId("1_1_2001"), *heroes, loadout, hero).Value(), 0.0f);
}

TEST_F(SkillValueRecordsTest, AMissingRowIsLoggedAndLeavesZero) {
    // The capture has to exist before the records are built, because the errors checked below are
    // logged while they are made or read.
    test_support::LogCapture log;
    const SkillRuneValue rune(1009, *heroes, loadout, hero);
    EXPECT_EQ(rune.Power(), 0.0);
    EXPECT_EQ(rune.Arcane(), 0.0);
    EXPECT_EQ(PassiveSkillValue(SkillConfigId("1_1_2009"), *heroes, loadout, hero).Value(), 0.0f);
    EXPECT_EQ(SignatureSkillValue(SkillConfigId("1_1_11"), *heroes, loadout, hero).Value(), 0.0f);
    EXPECT_TRUE(log.HasError("There is no active skill stat of id '1_1_1009'"));
    EXPECT_TRUE(log.HasError("There is no passive skill stat of id '1_1_2009'"));
    EXPECT_TRUE(log.HasError("There is no signature skill stat of id '1_1_11'"));
}

}  // namespace
}  // namespace config
