/*
 * Runs the buy, free-take and claim commands of the subscriptions over small tables, a plain hero
 * and an injection binder. A purchase writes a record on the hero; the bought-info objects read
 * that record against the clock, and a claim goes through such an info. Signals sent on the way
 * are written as text into one list, so a test can compare both what happened and in which order.
 * The clock must be set before a purchase or a question about days, since both take the current
 * time from it.
 */
#include "features/shop/packages/SubscriptionCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/ShopConfig.h"
#include "config/shop/ShopNewSubscribePackageConfig.h"
#include "features/shop/ShopResultSignals.h"
#include "features/shop/SubscribePackageLogic.h"
#include "features/shop/packages/SubscribeBoughtInfos.h"
#include "helpers/TimeUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/inject/InjectionBinder.h"
#include "services/rewards/AddRewardParameter.h"
#include "services/shop/ShopPopupSignals.h"
#include "support/config/ManualClockScope.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ItemInfo.h"

namespace GAME_FILE_LOCAL {

using userdata::ItemType;

// A 30-day subscription paying crystals and a daily video ticket, a 7-day
// one free three times; the old single subscription of three days.
const char* const kSubscriptions = R"({
  "productInfos": {
    "2001": {"productId": 2001, "enable": true, "sku": "subscribe_2001", "name": "S30", "price": 9.99,
             "nameOfTableReward": "rewards", "day": 30, "maxFreeBought": 0, "dailyVideoTicket": 1},
    "2003": {"productId": 2003, "enable": true, "sku": "subscribe_2003", "name": "S7", "price": 1.99,
             "nameOfTableReward": "rewards", "day": 7, "maxFreeBought": 3}},
  "rewards": {
    "1": {"productId": 2001, "rewardType": "Crystal", "instantly": 300, "perDay": 100, "dayCount": 30},
    "2": {"productId": 2001, "rewardType": "VideoTicket", "instantly": 0, "perDay": 1, "dayCount": 30},
    "3": {"productId": 2003, "rewardType": "Soul", "instantly": 1000, "perDay": 50, "dayCount": 7}}
})";
// The reward row is tied to the pack by product id 7. Its amounts differ from those of the current
// generation, so a grant of 20 can only have come from this table.
const char* const kOldSubscription = R"({
  "shopPack": {"p": {"productId": 7, "sku": "pack_7", "name": "OLD", "type": "SubscriptionPackage", "enable": true}},
  "subscriptionPackage": {
    "1": {"productId": 7, "rewardType": "Crystal", "instantly": 500, "perDay": 20, "dayCount": 3}}
})";

// The hero, the tables and the signals the commands dispatch, heard in
// order; the clock is the test's.
class SubscriptionsTest : public testing::Test {
protected:
    SubscriptionsTest() {
        configs->MapConfig<config::ShopNewSubscribePackageConfig>(kSubscriptions);
        configs->MapConfig<config::ShopConfig>(kOldSubscription);
        Hear<features::OnClaimSubscriptionPackageRewardSuccessSignal>("claimed");
        Hear<features::OnBuySubscriptionPackageSuccessSignal>("bought");
        Hear<features::HideNewSubscribePackageCategoryPopupSignal>("hide choice");
        binder.Bind<features::ShowSubscribePackagePopupSignal>().ToSingleton();
        binder.Get<features::ShowSubscribePackagePopupSignal>()->AddListener(
            [this](std::shared_ptr<features::ISubscribePackageLogic> logic, features::ShowSubscribePackageParameters) {
                // The state is read while the signal is being dispatched, so "show bought" proves
                // that the purchase was recorded before the screen was asked for.
                heard.push_back(logic->IsBought() ? "show bought" : "show not bought");
            });
        binder.Bind<app::AddRewardFromItemInfoSignal>().ToSingleton();
        binder.Get<app::AddRewardFromItemInfoSignal>()->AddListener([this](std::shared_ptr<app::AddRewardParameter> reward) {
            // One line per grant: the source, then each item's value. A claim of 300 crystals
            // reads "grant Shop.Subscription 300", and a second item would add a second number.
            std::string line = "grant " + reward->source;
            for (const auto& item : reward->ItemInfos) line += " " + std::to_string(item->value);
            heard.push_back(line);
        });
        binder.Bind<features::BuySubscriptionPackageSuccessSignal>().ToSingleton();
        // Carries a reported success through to the hero's record, so a free take here ends as a
        // full purchase. The id has to be logged first, because the product pointer is moved into
        // the command on the next line.
        binder.Get<features::BuySubscriptionPackageSuccessSignal>()->AddListener(
            [this](std::shared_ptr<const config::NewSubscribePackageProductInfo> product) {
                heard.push_back("success " + std::to_string(product->productId));
                features::BuySubscriptionPackageSuccessCmd(Cards()).Execute(std::move(product));
            });
    }

    template <class S>
    void Hear(std::string what) {
        // The singleton binding makes the listener and the commands share one signal object. With
        // a new instance for each request, a command would dispatch on a signal nobody listens to.
        binder.Bind<S>().ToSingleton();
        binder.Get<S>()->AddListener([this, what] { heard.push_back(what); });
    }
    // The bundle points at the fixture's own binder and hero, so nothing built from it may outlive
    // the test. The last function is left empty.
    features::ShopCardServices Cards() { return {&binder, configs, [this] { return &hero; }, {}}; }
    // The result of the lookup is dereferenced unchecked, so the id must be in the table above.
    const config::NewSubscribePackageProductInfo& Product(int32_t id) const {
        return *configs->GetConfig<config::ShopNewSubscribePackageConfig>()->GetProductInfoWithProductId(id);
    }
    // Bought now through the store's success.
    void Buy(int32_t id) {
        // The pointer shares ownership of the config manager while pointing at the product inside
        // it, which keeps the table alive for as long as the command holds the product, without
        // copying it.
        features::BuySubscriptionPackageSuccessCmd(Cards()).Execute(
            std::shared_ptr<const config::NewSubscribePackageProductInfo>(configs, &Product(id)));
    }
    // Writes the old record directly, with no command and no signals, so the list of heard events
    // stays as it was. The three days match the reward row in the old table.
    void BuyOld() {
        userdata::SubscribePackageBoughtData& old = hero.GetOldSubscriptionPackageBoughtData();
        old.boughtTime = static_cast<int32_t>(helpers::TimeUtils::CurrentTimeInSecond());
        old.dayCount = 3;
    }
    std::shared_ptr<features::ISubscribeBoughtInfo> NewInfo() { return features::NewSubscribePackageLogic(Cards()).BoughtInfo(); }
    std::shared_ptr<features::ISubscribeBoughtInfo> OldInfo() { return features::OldSubscribePackageLogic(Cards()).BoughtInfo(); }
    // The indexes 0 to 4 that can be claimed now.
    static std::string Claimable(const features::ISubscribeBoughtInfo& info) {
        // Index 0 is the instant reward and 1 to 4 are days, so "012" means the instant reward and
        // the first two days are open.
        std::string days;
        for (int32_t day = 0; day <= 4; ++day)
            if (info.CanClaimRewardSubscriptionPackage(day)) days += std::to_string(day);
        return days;
    }
    void Claim(int32_t day, std::shared_ptr<features::ISubscribeBoughtInfo> info) {
        features::ClaimSubscriptionPackageRewardCmd(binder).Execute(day, std::move(info));
    }

    // Declared first, so the test's time is already in force when the other members are built.
    test_support::ManualClockScope clock{"2026-05-01T23:59:00"};
    std::shared_ptr<config::ConfigManager> configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    platform::inject::InjectionBinder binder;
    userdata::MainCharacterData hero;
    std::vector<std::string> heard;
};

// Bought at 23:59 UTC: the current generation counts calendar days, the old
// one 24-hour periods; claims never run ahead and the last day is the 30th.
TEST_F(SubscriptionsTest, DaysAreCountedByTheGenerationsOwnClock) {
    Buy(2001);
    BuyOld();
    struct Case {
        const char* at;
        const char* newClaimable;
        int32_t newDaysLeft;
        const char* oldClaimable;
    };
    // The purchase day is day 1, leaving 30 - 1 = 29. Two minutes later the date has changed: the
    // new subscription opens day 2 and has 28 left, while the old one waits for 23:59, when 24
    // hours have passed. On 30 May the new one is on day 30 with 0 left, and the three days of the
    // old one are long over.
    const Case cases[] = {
        {"2026-05-01T23:59:00", "01", 29, "01"},
        {"2026-05-02T00:01:00", "012", 28, "01"},
        {"2026-05-02T23:59:00", "012", 28, "012"},
        {"2026-05-30T12:00:00", "01234", 0, ""},
    };
    for (const Case& c : cases) {
        clock.Set(c.at);
        EXPECT_EQ(Claimable(*NewInfo()), c.newClaimable) << c.at;
        EXPECT_EQ(NewInfo()->DayRemaining(helpers::TimeUtils::CurrentTimeInSecond()), c.newDaysLeft) << c.at;
        EXPECT_EQ(Claimable(*OldInfo()), c.oldClaimable) << c.at;
    }
    // Day 30 is 30 May, so the first second of 31 May is already outside the period. The clock
    // alone ends it: no claim or purchase happens in between.
    clock.Set("2026-05-31T00:00:00");
    EXPECT_EQ(Claimable(*NewInfo()), "") << "run out: the hero is not subscribed any more";
    EXPECT_FALSE(features::NewSubscribePackageLogic(Cards()).IsBought());
}

// Each index pays once, the daily lists without the video ticket; the old
// generation pays its own rows.
TEST_F(SubscriptionsTest, AClaimPaysItsIndexOnce) {
    Buy(2001);
    BuyOld();
    // Buying has already logged its own signals; they are dropped so that the comparison below
    // covers claims alone.
    heard.clear();
    // Just over eight hours after the purchase, the new subscription is on its second calendar
    // day, while the old one is still in its first 24 hours. Hence index 2 is claimed from one and
    // index 1 from the other.
    clock.Set("2026-05-02T08:00:00");
    Claim(0, NewInfo());
    Claim(0, NewInfo());
    Claim(2, NewInfo());
    Claim(2, NewInfo());
    Claim(1, OldInfo());
    Claim(1, OldInfo());
    // Six claims leave three pairs of entries: a repeated claim neither announces success nor
    // grants anything. Day 2 pays 100 crystals with no further number, although the table also
    // lists one video ticket a day.
    EXPECT_EQ(heard, (std::vector<std::string>{"claimed", "grant Shop.Subscription 300", "claimed",
                                               "grant Shop.Subscription 100", "claimed", "grant Shop.Subscription 20"}));
    EXPECT_TRUE(NewInfo()->HasClaimRewardSubscriptionPackage(2));
    // Day 1 was open but skipped, which shows that claiming a later day does not mark the earlier
    // ones as taken.
    EXPECT_FALSE(NewInfo()->HasClaimRewardSubscriptionPackage(1));
    for (const auto& item : NewInfo()->GetListSubscribeItemInfos(3)) EXPECT_NE(item.type, ItemType::VideoTicket);
    EXPECT_EQ(NewInfo()->Title(), "S30");
    EXPECT_EQ(NewInfo()->DayCount(), 30);
    EXPECT_EQ(OldInfo()->DayCount(), 3);
}

// A purchase starts a fresh period, over a running one too, and opens the
// subscription.
TEST_F(SubscriptionsTest, APurchaseStartsAFreshPeriodAndOpensTheSubscription) {
    Buy(2003);
    // Sets the instant-claim flag on the first subscription, so that the check on the new record
    // can show it was reset.
    Claim(0, NewInfo());
    heard.clear();
    clock.Set("2026-05-03T10:00:00");
    Buy(2001);
    EXPECT_EQ(heard, (std::vector<std::string>{"bought", "hide choice", "show bought"}));
    const userdata::NewSubscribePackageBoughtData& record = hero.GetNewSubscriptionPackageBoughtData();
    EXPECT_EQ(record.productId, 2001);
    EXPECT_EQ(record.dayCount, 30);
    EXPECT_FALSE(record.hasClaimRewardInstant);
    // The first subscription began on 1 May and would be on day 3 by now. Only the instant reward
    // and day 1 are open, so the days are counted from the second purchase.
    EXPECT_EQ(Claimable(*NewInfo()), "01");
}

// Free takes follow the remote switch and the product's allowance; a
// product missing from the table is refused and logged.
TEST_F(SubscriptionsTest, FreeTakesFollowTheSwitchAndTheAllowance) {
    auto remote = std::make_shared<platform::cloud::RemoteConfig>();
    // Every take uses a new command, so the number of free takes used can only be carried by the
    // hero.
    const auto take = [&](const config::NewSubscribePackageProductInfo& product) {
        features::BuyFreeSubscriptionPackageCmd(
            {{nullptr, [this] { return &hero; }, nullptr}, configs->GetConfig<config::ShopNewSubscribePackageConfig>(),
             remote, binder.Get<features::BuySubscriptionPackageSuccessSignal>(), {}})
            .Execute(&product);
    };
    take(Product(2003));
    EXPECT_TRUE(heard.empty()) << "switched off";
    remote->SetDefaults({{std::string("free_subscribe_enabled"), true}});
    // The allowance is three, so the fourth take is refused: the count stops at 3 and the success
    // signal is heard three times.
    for (int i = 0; i < 4; ++i) take(Product(2003));
    EXPECT_EQ(hero.GetFreeSubscribePackageBoughtCount(), 3);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "success 2003"), 3);
    take(Product(2001));
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "success 2001"), 0) << "no free allowance";

    // Only the sku is changed; the product id is still 2003, which is in the table. The refusal
    // therefore depends on the sku.
    config::NewSubscribePackageProductInfo missing = Product(2003);
    missing.sku = "subscribe_9999";
    // The first hero has used up all free takes and would be refused for that reason. A new hero
    // with the switch still on leaves the unknown product as the cause.
    userdata::MainCharacterData other;
    const test_support::LogCapture log;
    features::BuyFreeSubscriptionPackageCmd({{nullptr, [&other] { return &other; }, nullptr},
                                             configs->GetConfig<config::ShopNewSubscribePackageConfig>(), remote,
                                             binder.Get<features::BuySubscriptionPackageSuccessSignal>(), {}})
        .Execute(&missing);
    EXPECT_EQ(other.GetFreeSubscribePackageBoughtCount(), 0);
    // Capturing began just before this take, so the single error belongs to it. The assertion also
    // guards the access to the first entry on the next line.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors().front().find("subscribe_9999"), std::string::npos);
}

}  // namespace GAME_FILE_LOCAL
