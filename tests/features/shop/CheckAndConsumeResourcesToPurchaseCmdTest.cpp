/*
 * Checks how a price is taken from the hero in each currency, and that the purchase callback runs
 * once when the price is paid and not at all when it is refused. Till is the world of one case: it
 * fills the hero, wires the consume signals, the ads and the event sinks, and hands them to the
 * command through Services. Pay runs one command and answers how often the callback ran; the tests
 * then read what is left on the hero, the tooltips, the sources and the recorded events. Each
 * table row builds a new Till, so no balance carries over to the next.
 */
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "features/online/AdController.h"
#include "platform/ads/AdsMediation.h"
#include "platform/cloud/AnalyticsSink.h"
#include "services/analytics/AppsFlyerController.h"
#include "services/analytics/Metric.h"
#include "services/currency/CurrencySignals.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using config::Currency;
using platform::ads::LocalShowOutcome;

// Points at a hero it does not own. Till sets the pointer, and the case without a hero sets it
// back to null; the other answers are plain defaults.
class Wallet final : public dungeon::HeroInventory {
public:
    userdata::MainCharacterData* GetMainCharacterData() override { return hero; }
    int32_t GetCurrentInventorySlot() override { return 0; }
    int32_t GetNumOfEquipmentInInventory() override { return 0; }
    std::vector<userdata::EquipmentCollectData*> GetEquippedAncients() override { return {}; }
    userdata::MainCharacterData* hero = nullptr;
};

// Packs a metric and its value into one number so that a whole update compares at once: metric 9
// with value 1 becomes 901. This reads back clearly while values stay below 100.
class VideoQuests final : public dungeon::DailyQuestLogic {
public:
    void UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>&) override {
        updates.push_back(metricId * 100 + value);
    }
    std::vector<int32_t> updates;
};

// A hero with 50 crystals, 70 souls, 40 event coins, 3 video points and the
// tickets asked for; the consume signals take from the hero as the shell's
// commands do; the rewarded videos play the script given.
struct Till {
    // Without arguments there are no tickets, a video is ready and its script is empty, which is
    // enough for the currencies that show no video. The listeners capture this, so a Till must
    // stay where it was built.
    explicit Till(int tickets = 0, bool videoReady = true, std::vector<LocalShowOutcome> script = {}) {
        hero.SetCrystal(50, "test");
        hero.AddSoul(70, "test", userdata::RewardReason::Undifined);
        hero.GetDoravRequestEventData().eventCoin = 40;
        hero.GetVideoPointData().SetupConfig(0, 99999);
        hero.GetVideoPointData().SetCurrentKey(3.0f);
        hero.GetVideoTicketData().SetupConfig(0, 5);
        hero.GetVideoTicketData().SetCurrentKey(static_cast<float>(tickets));
        wallet.hero = &hero;
        // The crystals leave the hero here and not in the command as well: paying 30 of 50 must
        // leave 20, and a second deduction would show. The source is kept to check how the
        // spending is booked.
        consume.AddListener([this](int32_t value, std::string source, helpers::Reason reason) {
            hero.ConsumeCrystal(value, source, reason);
            sources.push_back(source);
        });
        consumeSoul.AddListener([this](int32_t value, std::string source, helpers::Reason reason) {
            hero.ConsumeSoul(value, source, reason);
            sources.push_back(source);
        });
        tooltip.AddListener([this](dungeon::ShowTooltipParameter p) { tooltips.push_back(p.message); });
        // videoReady is captured by value because the mediation asks for it after this constructor
        // has returned.
        const auto network = std::make_shared<platform::ads::LocalAdsMediation>([videoReady] { return videoReady; }, script);
        ads = std::make_shared<features::AdController>(std::vector<std::shared_ptr<features::IAdsService>>{
            std::make_shared<features::IronSourceAdsService>(network, "key")});
        ads->Start();
    }

    // The command gets addresses of members and a callback that captures this, so the Till has to
    // outlive every command built from it.
    features::CheckAndConsumeResourcesToPurchaseCmd::Services Services() {
        return {&wallet, &consume, &consumeSoul, &tooltip, ads, attribution, metric, quests, [this] { ++saves; }};
    }
    // Pays for `reason`; answers how many times the purchase ran.
    int Pay(Currency currency, int32_t price, helpers::Reason reason = helpers::Reason::EnterChallenge) {
        // The callback writes to this local through a reference, so it has to run before Execute
        // returns. That holds for the rewarded videos too: the scripted network must answer within
        // the call.
        int ran = 0;
        features::CheckAndConsumeResourcesToPurchaseCmd(Services()).Execute(currency, price, [&ran] { ++ran; }, reason);
        return ran;
    }
    int32_t VideoPoints() { return static_cast<int32_t>(hero.GetVideoPointData().CurrentKeyNow()); }
    int32_t Tickets() { return static_cast<int32_t>(hero.GetVideoTicketData().CurrentKeyNow()); }
    std::vector<std::string> ShopEvents() const {
        std::vector<std::string> names;
        // Keeps the events marked custom and passes over the others that reach the same sink, in
        // the order they were sent.
        for (const auto& event : analytics->Events())
            if (event.custom) names.push_back(event.name);
        return names;
    }

    userdata::MainCharacterData hero;
    Wallet wallet;
    app::ConsumeCrystalSignal consume;
    app::ConsumeSoulSignal consumeSoul;
    dungeon::ShowTooltipPopupSignal tooltip;
    std::shared_ptr<features::AdController> ads;
    // Declared before the controller that is built on it, since members are initialized in the
    // order of declaration; the analytics sink and the metric below depend on the same order.
    std::shared_ptr<platform::cloud::RecordingSink> attributionSink = std::make_shared<platform::cloud::RecordingSink>();
    std::shared_ptr<services::AppsFlyerController> attribution =
        std::make_shared<services::AppsFlyerController>(attributionSink);
    std::shared_ptr<platform::cloud::RecordingSink> analytics = std::make_shared<platform::cloud::RecordingSink>();
    std::shared_ptr<services::Metric> metric = std::make_shared<services::Metric>(analytics);
    std::shared_ptr<VideoQuests> quests = std::make_shared<VideoQuests>();
    std::vector<std::string> sources;
    std::vector<std::string> tooltips;
    int saves = 0;
};

TEST(CheckAndConsumeResourcesToPurchaseCmd, EachCurrencyPaysAtOrAboveThePriceAndRefusesBelowIt) {
    struct Case {
        const char* name;
        Currency currency;
        int32_t price;
        bool runs;
        // The balances expected afterwards, all three in every row, so that a payment from the
        // wrong purse shows up as well. A refused row repeats the starting 50, 70 and 40.
        int32_t crystals, souls, coins;
        const char* tooltip;
    };
    // Each currency is tried at its exact balance and one above it: 50 crystals pay a price of 50
    // and leave 0, while 51 is refused and leaves 50.
    const Case cases[] = {
        {"enough crystals", Currency::Crystal, 30, true, 20, 70, 40, ""},
        {"exactly the crystals", Currency::Crystal, 50, true, 0, 70, 40, ""},
        {"a price of 0", Currency::Crystal, 0, true, 50, 70, 40, ""},
        {"too few crystals", Currency::Crystal, 51, false, 50, 70, 40, "NOT_ENOUGH_CRYSTAL"},
        // Each purse is its own: paying souls never touches the crystals.
        {"enough souls", Currency::Soul, 60, true, 50, 10, 40, ""},
        {"exactly the souls", Currency::Soul, 70, true, 50, 0, 40, ""},
        {"too few souls", Currency::Soul, 71, false, 50, 70, 40, "NOT_ENOUGH_SOUL"},
        {"enough event coins", Currency::EventCoin, 25, true, 50, 70, 15, ""},
        {"exactly the event coins", Currency::EventCoin, 40, true, 50, 70, 0, ""},
        {"too few event coins", Currency::EventCoin, 41, false, 50, 70, 40, "NOT_ENOUGH_EVENT_COIN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Till till;
        // Starts after the Till is set up, so the errors counted are those of the payment.
        const test_support::LogCapture log;
        EXPECT_EQ(till.Pay(c.currency, c.price), c.runs ? 1 : 0);
        EXPECT_EQ(till.hero.GetCrystal(), c.crystals);
        EXPECT_EQ(till.hero.GetSoul(), c.souls);
        EXPECT_EQ(till.hero.GetDoravRequestEventData().eventCoin, c.coins);
        EXPECT_EQ(till.tooltips, *c.tooltip ? std::vector<std::string>{c.tooltip} : std::vector<std::string>{});
        // Crystals and souls go out through a consume signal that carries the source. Event coins
        // are taken from the hero without one, so no source is heard and the amount is found in
        // previousSpendCoins instead. A price of 0 crystals still sends its signal.
        const bool purse = c.currency != Currency::EventCoin;
        EXPECT_EQ(till.sources, c.runs && purse ? std::vector<std::string>{"Challenge.Enter"} : std::vector<std::string>{});
        EXPECT_EQ(till.hero.GetDoravRequestEventData().previousSpendCoins,
                  c.runs && c.currency == Currency::EventCoin ? c.price : 0);
        EXPECT_EQ(log.CountErrors(""), 0);
    }
}

TEST(CheckAndConsumeResourcesToPurchaseCmd, WhatCannotBePaidIsLoggedAndNothingRuns) {
    struct Case {
        const char* name;
        Currency currency;
        int32_t price;
        bool hasHero;
        const char* error;
    };
    // These are errors in the call and not a hero short of money, so they go to the log and no
    // tooltip appears. A currency without a name is logged by its number, as with 9.
    const Case cases[] = {
        {"cash", Currency::Cash, 1, true, "Not support currency: Cash"},
        {"an unknown currency", static_cast<Currency>(9), 1, true, "Not support currency: 9"},
        {"a negative crystal price", Currency::Crystal, -5, true, "A purchase for EnterChallenge has a negative price -5"},
        {"a negative video price", Currency::VideoPoint, -1, true, "A purchase for EnterChallenge has a negative price -1"},
        {"no hero", Currency::Crystal, 1, false, "No hero to pay the purchase for EnterChallenge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Till till;
        // Cuts the wallet off from the hero, while the Till keeps its own hero, whose balances can
        // still be read below.
        if (!c.hasHero) till.wallet.hero = nullptr;
        const test_support::LogCapture log;
        EXPECT_EQ(till.Pay(c.currency, c.price), 0);
        EXPECT_TRUE(log.HasError(c.error));
        EXPECT_TRUE(till.tooltips.empty());
        EXPECT_EQ(till.hero.GetCrystal(), 50);
        EXPECT_EQ(till.VideoPoints(), 3);
    }
}

// Video points: tickets first, and only while a rewarded video is ready; a
// ticket pays without a video and says how many are left; otherwise the
// video pays once it was watched to its reward. Every result of a video
// reaches the attribution hook; the shop's events hear of the video started
// and of the purchase rewarded (by the video or a ticket), and the daily
// quests count each paid purchase as a video watched.
TEST(CheckAndConsumeResourcesToPurchaseCmd, VideoPointsNeedAReadyVideoAndPayByTicketOrByTheVideo) {
    const char* watch = "ShopAndIap.ShopAndIapWatchVod";
    struct Case {
        const char* name;
        int tickets;
        bool ready;
        std::vector<LocalShowOutcome> script;
        int32_t price;
        int runs;
        // Every row starts with 3 points, so a refused row expects 3 points and all of its tickets
        // back.
        int32_t pointsAfter, ticketsAfter;
        std::vector<std::string> tooltips;
        // One for each video shown, whether it was rewarded, closed early or failed; none when a
        // ticket pays or the purchase is refused beforehand.
        size_t attributionEvents;
        std::vector<std::string> shopEvents;
    };
    // A ticket covers one point of the price: with 2 tickets a price of 4 takes both and 2 of the
    // 3 points, leaving 1. With 1 ticket the most that can be paid is 1 + 3 = 4, so 5 is refused
    // and the ticket kept. The points for a video are taken after its reward, so closing it early
    // costs none of them.
    const Case cases[] = {
        {"a video rewarded", 0, true, {LocalShowOutcome::Rewarded}, 2, 1, 1, 0, {}, 1,
         {watch, watch, "shop_show_ad", "shop_rewarded_ad"}},
        {"a video closed early", 0, true, {LocalShowOutcome::ClosedWithoutReward}, 2, 0, 3, 0,
         {"VIDEO_REWARD_UNAVAILABLE"}, 1, {watch, watch, "shop_show_ad"}},
        {"a video that failed", 0, true, {LocalShowOutcome::ShowFailed}, 2, 0, 3, 0, {"VIDEO_REWARD_UNAVAILABLE"}, 1,
         {watch, watch, "shop_show_ad"}},
        {"a ticket pays without a video", 1, true, {}, 1, 1, 3, 0, {"VIDEO_TICKET_REMAINING"}, 0, {"shop_rewarded_ad"}},
        {"tickets first, the rest in points", 2, true, {}, 4, 1, 1, 0, {"VIDEO_TICKET_REMAINING"}, 0, {"shop_rewarded_ad"}},
        {"no video ready, even with tickets", 2, false, {}, 1, 0, 3, 2, {"VIDEO_REWARD_UNAVAILABLE"}, 0, {}},
        {"too few points and tickets", 1, true, {}, 5, 0, 3, 1, {"NOT_ENOUGH_VIDEO_POINT"}, 0, {}},
        {"exactly the points and tickets", 1, true, {}, 4, 1, 0, 0, {"VIDEO_TICKET_REMAINING"}, 0, {"shop_rewarded_ad"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Till till(c.tickets, c.ready, c.script);
        // Uses another reason than the default, which shows that the quest update and the shop
        // events do not hang on entering a challenge.
        EXPECT_EQ(till.Pay(Currency::VideoPoint, c.price, helpers::Reason::RefreshDailyQuest), c.runs);
        EXPECT_EQ(till.VideoPoints(), c.pointsAfter);
        EXPECT_EQ(till.Tickets(), c.ticketsAfter);
        EXPECT_EQ(till.tooltips, c.tooltips);
        EXPECT_EQ(till.attributionSink->Events().size(), c.attributionEvents);
        EXPECT_EQ(till.ShopEvents(), c.shopEvents);
        // The quest counts one video for the purchase and not the points spent: a price of 4 still
        // adds 1 to metric 9.
        EXPECT_EQ(till.quests->updates, c.runs ? std::vector<int32_t>{901} : std::vector<int32_t>{});
    }
}

TEST(CheckAndConsumeResourcesToPurchaseCmd, SpendingsAreBookedUnderTheSourceOfTheirReason) {
    using helpers::Reason;
    // The source is the name a spending is booked under, so changing one moves the spending to
    // another heading. Several reasons may share a source: the last three rows are all booked as
    // Shop.BuyFromShop.
    const std::pair<Reason, const char*> cases[] = {
        {Reason::Vendor, "Shop.Vendor"},
        {Reason::RefreshShopvendor, "Shop.RefreshShopVendor"},
        {Reason::ExpandInventory, "Core.ExpandInventory"},
        {Reason::BuySkillPoint, "Core.BuySkillPoint"},
        {Reason::AwakenEquipment, "Core.AwakenEquipment"},
        {Reason::TrainMastery, "Core.TrainMastery"},
        {Reason::CraftItem, "Craft.CraftItem"},
        {Reason::ReforgeEquipment, "Core.ReforgeEquipment"},
        {Reason::EnhanceAncient, "Core.EnhanceAncient"},
        {Reason::EnterChallenge, "Challenge.Enter"},
        {Reason::ShopBlackFriday, "Shop.BlackFriday"},
        {Reason::EnhanceEquipment, "Shop.BuyFromShop"},
        {Reason::RefreshLeaderboard, "Shop.BuyFromShop"},
        {Reason::Resurrection, "Shop.BuyFromShop"},
    };
    for (const auto& [reason, source] : cases)
        EXPECT_EQ(features::CheckAndConsumeResourcesToPurchaseCmd::GetSourceFromReason(reason), source)
            << helpers::EnumToString(reason);
}

}  // namespace GAME_FILE_LOCAL
