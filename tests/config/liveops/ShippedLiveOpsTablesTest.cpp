/*
 * Loads the shipped texts of the liveops tables and checks the rows, counts and event windows that
 * the game's screens ask for. Shipped finds a text by the class name in the table's type and
 * passes it to LoadTable. Event windows are compared with the current time, so the tests that ask
 * about them pin the clock first. Each test also captures the log from its start and ends by
 * requiring that no problem was logged. The expected numbers mirror the shipped data, so a change
 * to that data may need a change here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../TableFixtures.h"
#include "config/liveops/CampaignConfig.h"
#include "config/liveops/DailyLoginConfig.h"
#include "config/liveops/DailyQuestConfig.h"
#include "config/liveops/DoublePackageValueEventConfig.h"
#include "config/liveops/EventConfig.h"
#include "config/liveops/EventDemonInvasionConfig.h"
#include "config/liveops/EventLoginConfig.h"
#include "config/liveops/EventShopConfig.h"
#include "config/liveops/EventWarConfig.h"
#include "config/liveops/FeatureUnlockConfig.h"
#include "config/liveops/FirstAnniversaryEventConfig.h"
#include "config/liveops/GiftCodeRewardConfig.h"
#include "config/liveops/InterstitialAdsConfig.h"
#include "config/liveops/JsonAchievementConfig.h"
#include "config/liveops/KeyConfig.h"
#include "config/liveops/LoadingTipConfig.h"
#include "config/liveops/PromptConfigs.h"
#include "config/liveops/XmasEventConfig.h"
#include "helpers/TimeUtils.h"
#include "support/config/ManualClockScope.h"
#include "support/config/ShippedTableText.h"
#include "support/core/LogCapture.h"

namespace config {
namespace GAME_FILE_LOCAL {

// The text is looked up by Type().className, so T needs a static Type(). Nothing is cached here:
// each call runs the load again, which is why tests keep the pointer when they have several
// questions for one table.
template <class T>
std::shared_ptr<T> Shipped() {
    return config_test::LoadTable<T>(test_support::ShippedTableText(std::string(T::Type().className)));
}

// Works for any window type with GetStartTime and GetEndTime. Both ends belong to the window, so a
// time equal to the start or the end counts as open. A null window counts as shut.
template <class Window>
bool Open(const Window* window) {
    if (window == nullptr) return false;
    const auto now = helpers::TimeUtils::CurrentUtcTime();
    return window->GetStartTime() <= now && now <= window->GetEndTime();
}

// What the daily systems and the event screens ask of the shipped tables.
TEST(ShippedLiveOpsTablesTest, TheDailySystemsHaveTheirQuestsGiftsAndRules) {
    // With the clock pinned, answers that depend on the date stay the same on whatever day the
    // test runs.
    const test_support::ManualClockScope clock("2026-06-01T12:00:00");
    // Made before the first load, so that messages logged while loading count as well.
    const test_support::LogCapture log;
    const auto daily = Shipped<DailyQuestConfig>();
    EXPECT_EQ(daily->ListAllQuests().size(), 12u);
    EXPECT_EQ(daily->ListAllMetrics().size(), 20u);
    EXPECT_EQ(daily->ListAllValidTimeBasedMasterQuests().size(), 1u);
    EXPECT_EQ(daily->GetDailyQuestPropertyItem(7).cookies, std::vector<std::string>{"4005"});
    EXPECT_TRUE(daily->GetDailyQuest(1).notRandom);
    const auto achievements = Shipped<JsonAchievementConfig>();
    EXPECT_EQ(achievements->ListAllMetrics().size(), 17u);
    // Metric 0 can list several achievements, and one is enough. Its first property item must hold
    // exactly 4005 and HARD, in that order. Once one is found, the || skips the comparison for the
    // rest.
    bool hardBoss = false;
    for (const auto* achievement : achievements->GetListAchievementWithMetric(0)) {
        hardBoss = hardBoss || achievement->PropertyItems.at(0).cookies == std::vector<std::string>{"4005", "HARD"};
    }
    EXPECT_TRUE(hardBoss);
    const auto campaign = Shipped<CampaignConfig>();
    // The stated duration and the last day that has quests must agree on 7; the loop then requires
    // three quests on each of those days, so no day is left bare.
    EXPECT_EQ(campaign->GetConstants().durationByDay, 7);
    EXPECT_EQ(campaign->GetLastestDay(), 7);
    for (int32_t day = 1; day <= 7; ++day) EXPECT_EQ(campaign->GetQuestsByDay(day).size(), 3u) << day;
    EXPECT_EQ(campaign->GetQuestWithMetric(10).size(), 3u);
    const auto login = Shipped<DailyLoginConfig>();
    // Levels 1 and 25 lie on either side of the doubling at level 20, and both must get the full
    // list of 28 gifts.
    EXPECT_EQ(login->GetDailyLoginGifts(1).size(), 28u);
    EXPECT_EQ(login->GetDailyLoginGifts(25).size(), 28u);
    // Day 1's souls: the amount stands in the id, doubled from level 20.
    EXPECT_EQ(login->GetDailyLoginGifts(1).at(0).configId, 1000);
    // With 1000 at level 1, this asks for 2000 at level 25. The doubling goes into configId, so
    // quantity stays 1 below.
    EXPECT_EQ(login->GetDailyLoginGifts(25).at(0).configId, 2 * login->GetDailyLoginGifts(1).at(0).configId);
    EXPECT_EQ(login->GetDailyLoginGifts(25).at(0).quantity, 1);
    EXPECT_EQ(login->GetDailyRewardInfos().size(), 3u);
    EXPECT_TRUE(log.Problems().empty()) << log.Text();
}

TEST(ShippedLiveOpsTablesTest, TheEventsOfThisBuildAreOpenAndTheSeasonalOnesShut) {
    const test_support::ManualClockScope clock("2026-06-01T12:00:00");
    const test_support::LogCapture log;
    // The table is a temporary that lives until the end of the whole statement, so the window
    // pointer taken from it is still valid while Open reads it.
    EXPECT_TRUE(Open(Shipped<EventWarConfig>()->GetTimeInfo()));
    EXPECT_EQ(Shipped<EventWarConfig>()->GetListWarRewards().size(), 4u);
    EXPECT_TRUE(Open(Shipped<EventLoginConfig>()->GetTimeInfo()));
    EXPECT_EQ(Shipped<EventLoginConfig>()->GetLoginRewardCount(), 7);
    const auto shop = Shipped<EventShopConfig>();
    EXPECT_TRUE(Open(shop->GetTimeInfo()));
    EXPECT_EQ(shop->GetAllSkus().size(), 2u);
    // The invasion has separate windows for the event, its challenge and its daily login, and all
    // three must be open at the pinned time.
    const auto invasion = Shipped<EventDemonInvasionConfig>();
    EXPECT_TRUE(Open(invasion->GetEventTimeInfo()));
    EXPECT_TRUE(Open(invasion->GetChallengeTimeInfo()));
    EXPECT_TRUE(Open(invasion->GetDailyLoginTimeInfo()));
    EXPECT_EQ(invasion->GetDemonPassProductInfo().productId, 9101);
    EXPECT_EQ(invasion->GetRewards().size(), 30u);
    // Comparing the whole list checks the number of ranks, their times and their rising order in
    // one step.
    std::vector<int32_t> times;
    for (const auto& rank : invasion->GetRanks()) times.push_back(rank.time);
    EXPECT_EQ(times, (std::vector<int32_t>{200, 400, 600, 900, 9999}));
    const auto events = Shipped<EventConfig>();
    EXPECT_EQ(events->GetDoravRequestPackInfos().size(), 3u);
    EXPECT_EQ(events->GetMoreThanSoulInfo().at(2).price, 100000);
    const auto xmas = Shipped<XmasEventConfig>();
    // The Christmas windows are asked for by name; the name is printed on failure to show which of
    // them was open.
    for (const char* window : {"login", "online", "war"}) EXPECT_FALSE(Open(xmas->GetTimeInfo(window))) << window;
    EXPECT_FALSE(Open(Shipped<FirstAnniversaryEventConfig>()->GetTimeInfo("quest")));
    const auto doubleValue = Shipped<DoublePackageValueEventConfig>();
    // The mode picks the row to read. The weekly row ends on a weekday name, not on a date.
    EXPECT_EQ(doubleValue->GetMode(), DoublePackageValueMode::Weekly);
    EXPECT_EQ(doubleValue->GetInfo(DoublePackageValueMode::Weekly)->endTime, "Friday");
    EXPECT_TRUE(log.Problems().empty()) << log.Text();
}

// No time window is asked about here, so this test does not pin the clock.
TEST(ShippedLiveOpsTablesTest, TheServiceTablesHoldTheirRequiredRows) {
    const test_support::LogCapture log;
    const auto keys = Shipped<KeyConfig>();
    EXPECT_EQ(keys->GetStaminaConfig().max, 60);
    EXPECT_EQ(keys->GetStaminaConfig().intervalInSeconds, 300);
    EXPECT_TRUE(keys->GetVideoPointConfig().enableDailyMode);
    // Only a value above zero is required, so the shipped number can be tuned without a change
    // here.
    EXPECT_GT(keys->GetArenaKeyConfig().max, 0);
    EXPECT_EQ(Shipped<LoadingTipConfig>()->tips.Count(), 8u);
    EXPECT_EQ(Shipped<AskForSaveConfig>()->GetInfo().reward, 20);
    EXPECT_GT(Shipped<AskForRateConfig>()->GetInfo().sessionTimeMinutes, 0);
    const auto ads = Shipped<InterstitialAdsConfig>();
    EXPECT_EQ(ads->config.countdown, 3);
    EXPECT_EQ(ads->config.levelRange, (std::vector<int32_t>{5, 60}));
    const auto features = Shipped<FeatureUnlockConfig>();
    EXPECT_EQ(features->GetFeatureUnlockInfo(helpers::FeatureName::Tower)->dungeonRequire, "1_5_NORMAL");
    EXPECT_EQ(features->GetFeatureUnlockInfo(helpers::FeatureName::Mastery)->levelRequire, 12);
    // The lookup does not filter on enable: a feature that is switched off still has its row
    // returned, and the caller has to read the flag.
    EXPECT_FALSE(features->GetFeatureUnlockInfo(helpers::FeatureName::CrossPromotion)->enable);
    const auto gifts = Shipped<GiftCodeRewardConfig>();
    // An id without rows gives an empty list and no error, so each of the sets 1 to 3 has to be
    // checked for emptiness.
    for (int32_t set = 1; set <= 3; ++set) EXPECT_FALSE(gifts->FindRewardsById(set).empty()) << set;
    EXPECT_TRUE(log.Problems().empty()) << log.Text();
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
