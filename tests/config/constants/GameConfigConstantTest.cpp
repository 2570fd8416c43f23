/*
 * Loads game constants from short JSON texts to check the defaults, the key spelling and the
 * absent case, then calls the ad-watch lookups on a GameConfig built by hand. The table holds its
 * config as an optional, so presence has to be settled before anything is read through it. The
 * lookups need no table, as they work on the object's own arrays.
 */
#include "config/constants/GameConfigConstant.h"

#include <gtest/gtest.h>

#include "support/core/LogCapture.h"
#include "../TableFixtures.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;

TEST(GameConfigConstantTest, AnEmptyConfigObjectKeepsEveryDefault) {
    const auto table = LoadTable<GameConfigConstant>(R"({"config": {}})");
    ASSERT_TRUE(table->config.has_value());
    const GameConfig& c = *table->config;
    EXPECT_EQ(c.highestDungeonUnlockWhenInit, "1_1");
    EXPECT_EQ(c.resurrectionCost, 50);
    EXPECT_EQ(c.maxSkillPointCanPurchase, 20);
    EXPECT_EQ(c.crystalPerSkillPoint, 10);
    EXPECT_DOUBLE_EQ(c.bonusExpGainTicketValue, 1.0);
    EXPECT_DOUBLE_EQ(c.bonusSoulGainTicketvalue, 1.0);
    // The expected number is 0.3 stored as a float and widened to double, so a default of plain
    // double 0.3 would fail this exact comparison.
    EXPECT_EQ(c.hpPotionValue, 0.30000001192092896);
    EXPECT_DOUBLE_EQ(c.hpPotionCooldown, 20.0);
    EXPECT_EQ(c.loadDataCooldown, 43200);
    EXPECT_DOUBLE_EQ(c.intervalAutoSaveToCloud, 3600.0);
    EXPECT_DOUBLE_EQ(c.intervalSaveToCloud, 600.0);
    EXPECT_TRUE(c.enableSelectLanguageWhenInit);
    EXPECT_TRUE(c.bonusExpFromWatchVodRate.empty());
    // The extra parentheses keep the commas inside the pair from splitting the macro's arguments.
    EXPECT_EQ(GameConfig::DISPLAY_NAME_LENGHT, (std::pair<int, int>{3, 14}));
}

TEST(GameConfigConstantTest, KeysAreReadUnderTheirExactNames) {
    const auto table = LoadTable<GameConfigConstant>(
        R"({"config": {"resurrectionCost": 1, "bonusSoulGainTicketvalue": 0.5, "bonusSoulGainTicketValue": 9,
                       "raidJoinSeason": "local://cloud/raidJoinSeason"}})");
    EXPECT_EQ(table->config->resurrectionCost, 1);
    EXPECT_DOUBLE_EQ(table->config->bonusSoulGainTicketvalue, 0.5) << "the lower-case v is part of the key";
    EXPECT_EQ(table->config->raidJoinSeason, "local://cloud/raidJoinSeason");
}

TEST(GameConfigConstantTest, ATextWithoutConfigLeavesItAbsent) {
    EXPECT_FALSE(LoadTable<GameConfigConstant>(R"({"other": 1})")->config.has_value());
}

TEST(GameConfigConstantTest, AdWatchStepsStayInsideTheArray) {
    GameConfig config;
    config.bonusExpFromWatchVodRate = {1, 1, 2};
    config.bonusSoulFromWatchVodRate = {3, 4};
    struct Case {
        int watchTimes;
        int exp;
        int soul;
    };
    // Counts start at 1 and are clamped to the array: soul steps {3, 4} give 3 for one watch, 4
    // for two and still 4 for nine, while 0 and -5 take the first step.
    for (const Case& c : {Case{-5, 1, 3}, Case{0, 1, 3}, Case{1, 1, 3}, Case{2, 1, 4}, Case{3, 2, 4}, Case{9, 2, 4}}) {
        EXPECT_EQ(config.GetBonusExpFromWatchVodRate(c.watchTimes), c.exp) << c.watchTimes;
        EXPECT_EQ(config.GetBonusSoulFromWatchVodRate(c.watchTimes), c.soul) << c.watchTimes;
    }
}

TEST(GameConfigConstantTest, AnEmptyAdWatchArrayAnswersZeroAndNamesTheKey) {
    test_support::LogCapture log;
    GameConfig config;
    EXPECT_EQ(config.GetBonusSoulFromWatchVodRate(1), 0);
    EXPECT_TRUE(log.HasError("GameConfigConstant: the ad-watch array 'bonusSoulFromWatchVodRate' is empty"));
}

}  // namespace
}  // namespace config
