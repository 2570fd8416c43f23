/*
 * Loads short JSON texts into the service tables through LoadTable and checks what their lookups
 * answer. Each test builds its own tables, so no test depends on another's state. The row keys in
 * several texts are out of alphabetical order, so a lookup that sorted by key would give a
 * different answer. The tables treat a missing row in different ways: as an empty list, an
 * all-zero record, a null pointer or an exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TableFixtures.h"
#include "av/localization/Localization.h"
#include "config/liveops/FeatureUnlockConfig.h"
#include "config/liveops/GiftCodeRewardConfig.h"
#include "config/liveops/InterstitialAdsConfig.h"
#include "config/liveops/KeyConfig.h"
#include "config/liveops/LoadingTipConfig.h"
#include "config/liveops/PromptConfigs.h"
#include "config/registry/MissingKeyError.h"
#include "core/Errors.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;

// The rows of set 1 are keyed x, a and b, with a row of set 2 in between. The expected order Soul,
// RandomEquipment, CommonHpPotion holds only if the order of the text is kept; sorted by key,
// RandomEquipment would come first.
TEST(GiftCodeRewardConfigTest, ASetIsEveryRowOfItsIdInTextOrder) {
    const auto table = LoadTable<GiftCodeRewardConfig>(R"({"rewards": {
      "x": {"rewardId": 1, "itemType": "Soul", "quantity": 500}, "y": {"rewardId": 2, "itemType": "Crystal"},
      "a": {"rewardId": 1, "itemType": "RandomEquipment", "itemId": 12, "quantity": 3},
      "b": {"rewardId": 1, "itemType": "CommonHpPotion", "quantity": 5}}})");
    struct Case {
        int32_t rewardId;
        std::vector<std::string> kinds;
    };
    // Set 3 has no row, which must give an empty list and not an error.
    const Case cases[] = {{1, {"Soul", "RandomEquipment", "CommonHpPotion"}}, {2, {"Crystal"}}, {3, {}}};
    for (const auto& c : cases) {
        std::vector<std::string> kinds;
        for (const auto& reward : table->FindRewardsById(c.rewardId)) kinds.push_back(reward.itemType);
        EXPECT_EQ(kinds, c.kinds) << c.rewardId;
    }
}

TEST(KeyConfigTest, EachKeyIsItsRequiredRow) {
    const auto table = LoadTable<KeyConfig>(R"({"keys": {
      "s": {"id": 0, "max": 60, "intervalInSeconds": 300}, "v": {"id": 1, "max": 5, "enableDailyMode": true},
      "a": {"id": 2, "max": 5, "intervalInSeconds": 1800}}})");
    EXPECT_EQ(table->GetStaminaConfig().intervalInSeconds, 300);
    EXPECT_TRUE(table->GetVideoPointConfig().enableDailyMode);
    EXPECT_EQ(table->GetArenaKeyConfig().id, 2);
    // A table without the arena row still loads and answers for its other rows. The gap shows only
    // when that row is asked for, and the message then names the row's key in the text, 'a', not
    // its id 2.
    const auto withoutArena = LoadTable<KeyConfig>(R"({"keys": {"s": {"id": 0}, "v": {"id": 1}}})");
    EXPECT_EQ(withoutArena->GetStaminaConfig().id, 0);
    try {
        withoutArena->GetArenaKeyConfig();
        // Reached only if the getter returns; without this line the test would pass when nothing
        // is thrown.
        ADD_FAILURE() << "found";
    } catch (const MissingKeyError& error) {
        EXPECT_STREQ(error.what(), "The given key 'a' was not present in the dictionary.");
    }
}

// The first GetTipInfos call filters the rows by the language current at that moment, and the
// table keeps that list for later calls.
TEST(LoadingTipConfigTest, TipsWithATextInTheLanguageOfTheFirstCallAreKept) {
    av::TermTable terms;
    terms.AddLanguage({"English", "en"}, "TIP_1 = Dash\nTIP_2 =\nTIP_4 = Runes\n", "English.txt");
    // French has texts for TIP_1, TIP_2 and TIP_3 but none for TIP_4. A list filtered again after
    // the switch would be TIP_1, TIP_2, TIP_3, so it can be told from the kept one, TIP_4, TIP_1.
    terms.AddLanguage({"French", "fr"}, "TIP_1 = Foncez\nTIP_2 = Forge\nTIP_3 = Étoiles\n", "French.txt");
    av::Localization localization(std::move(terms));
    const auto table = LoadTable<LoadingTipConfig>(R"({"tips": {
      "a": {"localize": "TIP_4"}, "b": {"localize": "TIP_1"}, "c": {"localize": "TIP_2"}, "d": {"localize": "TIP_3"}}})");
    const auto keys = [](const std::vector<TipInfo>& tips) {
        std::vector<std::string> keys;
        for (const auto& tip : tips) keys.push_back(tip.localize);
        return keys;
    };
    // An empty text and a missing one are both left out; the key is no text.
    EXPECT_EQ(keys(table->GetTipInfos(localization)), (std::vector<std::string>{"TIP_4", "TIP_1"}));
    // The switch has to succeed, or the unchanged list below would prove nothing.
    ASSERT_TRUE(localization.SetCurrentLanguage("French"));
    EXPECT_EQ(keys(table->GetTipInfos(localization)), (std::vector<std::string>{"TIP_4", "TIP_1"}));
    // A newly loaded table has no kept list yet, so it filters in French, where TIP_2 has the text
    // that is empty in English.
    EXPECT_EQ(keys(LoadTable<LoadingTipConfig>(R"({"tips": {"c": {"localize": "TIP_2"}}})")->GetTipInfos(localization)),
              std::vector<std::string>{"TIP_2"});
}

TEST(PromptConfigsTest, TheFirstRowOrAllZero) {
    // The second row's reward of 99 would show up if a later row won.
    const auto save = LoadTable<AskForSaveConfig>(R"({"info": {
      "1": {"sessionTimeMinutes": 20.5, "cooldownMinutes": 720, "reward": 20}, "2": {"reward": 99}}})");
    EXPECT_EQ(save->GetInfo().sessionTimeMinutes, 20.5);
    EXPECT_EQ(save->GetInfo().cooldownMinutes, 720);
    EXPECT_EQ(save->GetInfo().reward, 20);
    // A text without info and one with an empty info both load and give a zeroed record, so there
    // is no null case to handle here.
    for (const char* text : {"{}", R"({"info": {}})"}) {
        // The record is copied into a local, so it can still be read once the temporary table
        // pointer is gone at the end of the statement.
        const auto empty = LoadTable<AskForSaveConfig>(text)->GetInfo();
        EXPECT_EQ(empty.sessionTimeMinutes, 0) << text;
        EXPECT_EQ(empty.cooldownMinutes, 0) << text;
        EXPECT_EQ(empty.reward, 0) << text;
        const auto rate = LoadTable<AskForRateConfig>(text)->GetInfo();
        EXPECT_EQ(rate.sessionTimeMinutes, 0) << text;
        EXPECT_EQ(rate.cooldownMinutes, 0) << text;
    }
    EXPECT_EQ(LoadTable<AskForRateConfig>(R"({"info": {"x": {"cooldownMinutes": 1440}}})")->GetInfo().cooldownMinutes,
              1440);
}

TEST(InterstitialAdsConfigTest, TheRetryDelayDefaultsToFifteenMinutes) {
    // The text leaves out the black list and the retry delay, so the list stays empty and the
    // delay keeps its default of 15 x 60 = 900 seconds.
    const auto table = LoadTable<InterstitialAdsConfig>(
        R"({"config": {"countdown": 3, "cooldown": 300, "countryWhiteList": ["VN"], "rate": 0.5, "levelRange": [5, 60]}})");
    EXPECT_EQ(table->config.timeRequireToEnableWhenRetryDungeon, 900.0);
    EXPECT_EQ(table->config.countryWhiteList, std::vector<std::string>{"VN"});
    EXPECT_TRUE(table->config.countryBlackList.empty());
    EXPECT_EQ(table->config.levelRange, (std::vector<int32_t>{5, 60}));
    // A delay given in the text replaces the default, and the other members may be absent.
    EXPECT_EQ(LoadTable<InterstitialAdsConfig>(R"({"config": {"timeRequireToEnableWhenRetryDungeon": 60}})")
                  ->config.timeRequireToEnableWhenRetryDungeon,
              60.0);
}

TEST(FeatureUnlockConfigTest, TheFirstRowOfAFeatureOrNull) {
    using helpers::FeatureName;
    // Two rows name Tower; an answer of 8 rather than 99 shows that the first in the text wins.
    const auto table = LoadTable<FeatureUnlockConfig>(R"({"features": {
      "1": {"featureName": "Tower", "levelRequire": 8, "dungeonRequire": "1_5"},
      "2": {"featureName": "Tower", "levelRequire": 99},
      "3": {"featureName": "Vendor", "levelRequire": 8, "dungeonRequire": "NULL"}}})");
    struct Case {
        FeatureName feature;
        int32_t levelRequire;  // -1: no row
    };
    const Case cases[] = {{FeatureName::Tower, 8}, {FeatureName::Vendor, 8}, {FeatureName::Pet, -1}};
    for (const auto& c : cases) {
        const auto* row = table->GetFeatureUnlockInfo(c.feature);
        EXPECT_EQ(row == nullptr ? -1 : row->levelRequire, c.levelRequire);
    }
    EXPECT_EQ(table->GetFeatureUnlockInfo(FeatureName::Tower)->GetFeatureName(), FeatureName::Tower);
    // A name that reads as no feature fails the lookups that reach it.
    const auto broken = LoadTable<FeatureUnlockConfig>(
        R"({"features": {"1": {"featureName": "Tower"}, "2": {"featureName": "Towers"}}})");
    // Names are converted row by row during the search, not at load. Tower matches row 1, so the
    // search ends before it reads 'Towers'. Pet does not match row 1, so the search goes on to row
    // 2 and throws there.
    EXPECT_NE(broken->GetFeatureUnlockInfo(FeatureName::Tower), nullptr);
    try {
        broken->GetFeatureUnlockInfo(FeatureName::Pet);
        ADD_FAILURE() << "found";
    } catch (const core::FormatError& error) {
        EXPECT_STREQ(error.what(), "Requested value 'Towers' was not found in enum 'FeatureName'");
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
