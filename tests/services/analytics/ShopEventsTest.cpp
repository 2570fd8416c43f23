/*
 * Drives the shop calls of a Metric on a test rig and compares what the rig recorded with
 * written-out expectations. A table of cases covers the calls that send at once: each case runs on
 * its own rig, and the event names are checked first, then the keys with their type letters, then
 * chosen values. The separate tests cover what depends on state kept between calls: the arena
 * season read through the hero, the start, end and send of a timed shop visit, and two flags on
 * the hero that let an event out once after a purchase or a top-up.
 */
#include "services/analytics/shop/ShopEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/analytics/Metric.h"
#include "support/core/LogCapture.h"
#include "support/services/CoreloopKeys.h"
#include "support/services/ProgressionRig.h"
#include "userdata/records/UserSeasonProgress.h"

namespace GAME_FILE_LOCAL {

using Rig = test_support::ProgressionRig;
using test_support::Keys;
using test_support::KeysOf;
using test_support::kFirstHead;
using test_support::kHead;
using test_support::operator+;

Rig::Value T(const char* text) { return Rig::Value(std::string(text)); }
Rig::Value I(int64_t number) { return Rig::Value(number); }
Rig::Value R(double number) { return Rig::Value(number); }

// The letter after a key is its value type: t for text, i for a whole number, r for a real one.
// Keys is a sequence, so comparing two of them also compares the order, and a key added to an
// event has to be inserted here at the place where it is sent.
const Keys kShopBag = kHead + Keys{{"real_money_spent", 'i'}, {"arena", 't'}};
const Keys kGoods{{"goodName", 't'}, {"sku", 't'}};

// One expected event. The position in the case's list is the expected sending order, and an event
// that goes out twice is listed twice.
struct Sent {
    std::string name;
    Keys keys;
};

// One value to check, found by event name and key. A case lists just the values that its keys and
// types do not already settle.
struct Expected {
    std::string event;
    std::string key;
    Rig::Value value;
};

// What one shop operation sends to the engine service, in order, and the
// values that matter, for the rig's hero (a Daz who spent 4.99).
struct ShopCase {
    const char* label;
    // Takes the whole rig rather than its metric, because one case needs the battle port from the
    // rig, and two cases ignore the shop data altogether.
    std::function<void(Rig&, const services::ShopAndIapData&)> send;
    std::vector<Sent> events;
    // May be empty; the names and keys of the case are still checked.
    std::vector<Expected> values;
};

// GoogleTest prints a parameter through this operator when a case fails. It has to stay in the
// namespace of ShopCase to be found by argument lookup; without it the failure shows a raw byte
// dump instead of the label.
std::ostream& operator<<(std::ostream& out, const ShopCase& c) { return out << c.label; }

class ShopFamily : public testing::TestWithParam<ShopCase> {};

TEST_P(ShopFamily, SendsItsEventsWithTheirKeysAndValues) {
    const ShopCase& c = GetParam();
    Rig rig;
    // An amount with a fraction shows how the money is cut: 4.99 is expected as the whole number 4
    // in "real_money_spent", where rounding would give 5.
    rig.hero->AddRealMoneySpent(4.99);
    const auto data = services::DefaultShopAndIapData::OfRunningGame(*rig.hero);
    c.send(rig, data);
    std::vector<std::string> names;
    for (const Sent& sent : c.events) names.push_back(sent.name);
    // This has to stop the test on a mismatch, since the loops below dereference the parameters of
    // each expected event and would have nothing to read for one that was not sent.
    ASSERT_EQ(rig.Names(), names);
    // The lookup goes by name alone, so for an event listed twice both rounds ask for the same
    // name. The second copy is proven by the list of names above, not by this check.
    for (const Sent& sent : c.events) EXPECT_EQ(KeysOf(*rig.ParamsOf(sent.name)), sent.keys) << sent.name;
    for (const Expected& value : c.values)
        EXPECT_EQ(rig.ParamOf(value.event, value.key), value.value) << value.event << " " << value.key;
}

// Adding a row adds a test; nothing else has to change. The rows come in pairs or groups where one
// rule differs: the hero postfix turns "pack_1" into "pack_1.Daz" when the flag is true and leaves
// it alone when false. The vendor row expects "null" as the arena because the rig's hero has no
// season loaded. The battle port row offers "Ruzoz" on trial but expects "Daz" as the hero name,
// so the good on offer and the hero being played cannot be mixed up.
INSTANTIATE_TEST_SUITE_P(
    Shop, ShopFamily,
    testing::Values(
        ShopCase{"buy resource",
                 [](Rig& r, const auto& d) { r.metric.SendShopAndIapBuyResource(d, "crystal", "crystal_100"); },
                 {{"ShopAndIap.BuyResource", kFirstHead + kGoods}},
                 {{"ShopAndIap.BuyResource", "sku", T("crystal_100")}}},
        ShopCase{"package with the hero postfix",
                 [](Rig& r, const auto& d) { r.metric.SendShopAndIapBuyPackageBundle(d, "starter", "pack_1", true); },
                 {{"ShopAndIap.BuyPackageBundle", kFirstHead + kGoods}},
                 {{"ShopAndIap.BuyPackageBundle", "sku", T("pack_1.Daz")}}},
        ShopCase{"package without the postfix",
                 [](Rig& r, const auto& d) { r.metric.SendShopAndIapBuyPackageBundle(d, "level_up", "pack_1", false); },
                 {{"ShopAndIap.BuyPackageBundle", kFirstHead + kGoods}},
                 {{"ShopAndIap.BuyPackageBundle", "sku", T("pack_1")}}},
        ShopCase{"card", [](Rig& r, const auto& d) { r.metric.SendShopAndIapBuyCard(d, "WEAPON", "Id_3"); },
                 {{"ShopAndIap.BuyCard", kFirstHead + kGoods}}, {}},
        ShopCase{"hero", [](Rig& r, const auto& d) { r.metric.SendShopAndIapBuyHero(d, "Dorav", "hero_3"); },
                 {{"ShopAndIap.BuyHero", kFirstHead + kGoods}}, {}},
        ShopCase{"package shown",
                 [](Rig& r, const auto& d) { r.metric.SendShopAndIapShowPackageBundle(d, "LevelUpPackage", "lv_10"); },
                 {{"ShopAndIap.ShopAndIapShowPackageBundle", kFirstHead + kGoods}}, {}},
        ShopCase{"vendor", [](Rig& r, const auto& d) { r.metric.SendShopAndIapBuyFromVendor(d, "Equipment", "Id_9"); },
                 {{"ShopAndIap.BuyFromVendor", kFirstHead + kGoods},
                  {"shop_buy_vendor", kShopBag + Keys{{"item_name", 't'}, {"item_id", 't'}}}},
                 {{"shop_buy_vendor", "item_name", T("Equipment")},
                  {"shop_buy_vendor", "item_id", T("Id_9")},
                  {"shop_buy_vendor", "real_money_spent", I(4)},
                  {"shop_buy_vendor", "arena", T("null")}}},
        ShopCase{"vendor reset", [](Rig& r, const auto& d) { r.metric.SendShopAndIapResetVendor(d); },
                 {{"ShopAndIap.ResetVendor", kFirstHead}, {"shop_reset_vendor", kShopBag}}, {}},
        ShopCase{"checkout",
                 [](Rig& r, const auto& d) { r.metric.SendShopCheckout(d, "bundle", "starter", "pack_1", "USD", 4.99, 2); },
                 {{"shop_begin_checkout", kShopBag + Keys{{"item_category", 't'},
                                                          {"item_name", 't'},
                                                          {"item_id", 't'},
                                                          {"currency_type", 't'},
                                                          {"money", 'r'},
                                                          {"view_count", 'i'}}}},
                 {{"shop_begin_checkout", "money", R(4.99)}, {"shop_begin_checkout", "view_count", I(2)}}},
        ShopCase{"purchased",
                 [](Rig& r, const auto& d) {
                     // The two counts differ on purpose of the check: 1 must arrive as
                     // "item_purchased_count" and 3 as "purchased_count". With equal numbers,
                     // swapped arguments would go unnoticed.
                     r.metric.SendShopPurchased(d, "resources", "crystal", "crystal_100", "USD", 1, 3, 1.99, 5);
                 },
                 {{"shop_purchased", kShopBag + Keys{{"item_category", 't'},
                                                     {"item_name", 't'},
                                                     {"item_id", 't'},
                                                     {"money", 'r'},
                                                     {"currency_type", 't'},
                                                     {"purchased_count", 'i'},
                                                     {"item_purchased_count", 'i'},
                                                     {"view_count", 'i'}}}},
                 {{"shop_purchased", "purchased_count", I(3)}, {"shop_purchased", "item_purchased_count", I(1)}}},
        ShopCase{"store view", [](Rig& r, const auto& d) { r.metric.SendShopViewStore(d); },
                 {{"shop_view_store", kShopBag}}, {}},
        ShopCase{"item view of the current hero",
                 [](Rig& r, const auto&) { r.metric.SendShopViewItem("level_up", "lv_10", "10", 9.99, "USD", 4); },
                 {{"shop_view_item", kShopBag + Keys{{"item_category", 't'},
                                                     {"item_name", 't'},
                                                     {"item_id", 't'},
                                                     {"money", 'r'},
                                                     {"view_count", 'i'},
                                                     {"currency_type", 't'}}}},
                 {{"shop_view_item", "hero_name", T("Daz")}}},
        ShopCase{"first purchase icon", [](Rig& r, const auto& d) { r.metric.SendShopAndIapClickFirstTimePurchase(d); },
                 {{"ShopAndIap.ClickFirstTimePurchase", kFirstHead}}, {}},
        ShopCase{"hot deal icon", [](Rig& r, const auto& d) { r.metric.SendShopAndIapClickHotDeal(d); },
                 {{"ShopAndIap.ClickHotDeal", kFirstHead}}, {}},
        ShopCase{"main scene icon", [](Rig& r, const auto& d) { r.metric.SendShopClickIconInMainScene(d, "PiggyBank", 3); },
                 {{"shop_click_icon", kShopBag + Keys{{"item_category", 't'}, {"click_icon_count", 'i'}}}},
                 {{"shop_click_icon", "click_icon_count", I(3)}}},
        ShopCase{"interstitial", [](Rig& r, const auto& d) { r.metric.SendShopAndIapIntersAdsShow(d); },
                 {{"ShopAndIap.IntersAdsShow", kFirstHead}}, {}},
        ShopCase{"video started: the engine has it twice",
                 [](Rig& r, const auto& d) { r.metric.SendShopAndIapWatchVod(d, "RefreshDailyQuest"); },
                 {{"ShopAndIap.ShopAndIapWatchVod", kFirstHead + Keys{{"source", 't'}}},
                  {"ShopAndIap.ShopAndIapWatchVod", kFirstHead + Keys{{"source", 't'}}},
                  {"shop_show_ad", kShopBag + Keys{{"ad_location", 't'}}}},
                 {{"shop_show_ad", "ad_location", T("RefreshDailyQuest")}}},
        ShopCase{"video rewarded", [](Rig& r, const auto& d) { r.metric.SendShopAndIapRewardVod(d, "RefreshDailyQuest"); },
                 {{"shop_rewarded_ad", kShopBag + Keys{{"ad_location", 't'}}}}, {}},
        ShopCase{"hero trial", [](Rig& r, const auto& d) { r.metric.SendShopAndIapTestHero(d, "Ruzoz"); },
                 {{"ShopAndIap.TestHero", kFirstHead + Keys{{"goodName", 't'}}},
                  {"shop_test_hero", kShopBag + Keys{{"good_name", 't'}}}},
                 {{"shop_test_hero", "good_name", T("Ruzoz")}}},
        ShopCase{"hero trial through the battle's port",
                 [](Rig& r, const auto&) { r.metric.SendShopAndIapTestHero(r.At(1), "Ruzoz"); },
                 {{"ShopAndIap.TestHero", kFirstHead + Keys{{"goodName", 't'}}},
                  {"shop_test_hero", kShopBag + Keys{{"good_name", 't'}}}},
                 {{"ShopAndIap.TestHero", "heroName", T("Daz")}}}));

// The watch-video event reaches the hosted service once.
TEST(ShopEventsTest, TheWatchVideoEventReachesTheHostedServiceOnce) {
    // The rig records two destinations. Names() holds what the engine service got, where the table
    // above expects this event twice, and HostedNames() holds what the hosted service got. The
    // hosted name has an underscore where the engine's has a dot: "ShopAndIap.ShopAndIapWatchVod"
    // becomes "ShopAndIap_ShopAndIapWatchVod".
    Rig rig;
    rig.metric.SendShopAndIapWatchVod(services::DefaultShopAndIapData::OfRunningGame(*rig.hero), "Vendor");
    EXPECT_EQ(rig.HostedNames(), (std::vector<std::string>{"ShopAndIap_ShopAndIapWatchVod", "shop_show_ad"}));
}

// The arena standing: none without a loaded season, the tier and division
// of the season's stars, a champion alone.
TEST(ShopEventsTest, TheArenaStandingNamesTheSeasonsTierAndDivision) {
    Rig rig;
    // Built once and asked again after every change below. The answers follow the hero's current
    // season, so the data must go on reading the hero and not keep the standing it had when it was
    // made.
    const auto data = services::DefaultShopAndIapData::OfRunningGame(*rig.hero);
    EXPECT_EQ(data.Arena(), "null");
    userdata::DuelArenaData& arena = rig.hero->GetDuelArenaData();
    // The arena data owns the progress object. Creating it is not enough to give a standing: the
    // loaded flag is still false, and the answer stays "null" until that flag is set.
    arena.newSeasonProgress = std::make_unique<userdata::UserSeasonProgress>();
    EXPECT_EQ(data.Arena(), "null") << "a season not loaded yet";
    arena.hasLoadSeasonProgress = true;
    struct Case {
        int64_t stars;
        const char* standing;
    };
    // The stars walk up the tiers: 1 gives "bronze_5", 27 "silver_5" and 74 "gold_1". From a
    // champion's stars on there is no division suffix, and more stars change nothing: 126 and 500
    // both give plain "champion".
    for (const Case& c : {Case{1, "bronze_5"}, Case{27, "silver_5"}, Case{74, "gold_1"}, Case{126, "champion"},
                          Case{500, "champion"}}) {
        arena.newSeasonProgress->s = c.stars;
        EXPECT_EQ(data.Arena(), c.standing) << c.stars;
    }
}

// A shop visit is timed from its start to its end: the exact seconds in
// the first generation, the whole seconds in "shop_play_shop" with its
// location. Sending again repeats it; a send without a start, or before
// the end, is logged and sends nothing.
TEST(ShopEventsTest, AShopVisitIsTimedFromItsStartToItsEnd) {
    // The shops share one flow, so a case is three member pointers and two texts. The shop data
    // goes in at the start call alone; end takes just a time and send takes nothing, which means
    // the metric has to hold the visit between the calls.
    struct Case {
        void (services::Metric::*start)(const services::ShopAndIapData&, double);
        void (services::Metric::*end)(double);
        void (services::Metric::*send)();
        const char* event;
        // Expected in "shop_play_shop", the event name the shops share; this text is what tells
        // one shop from another there.
        const char* location;
    };
    using M = services::Metric;
    const Case cases[] = {
        {&M::StartTrackShopAndIapPlayCardShop, &M::EndTrackShopAndIapPlayCardShop, &M::SendShopAndIapPlayCardShop,
         "ShopAndIap.PlayCardShop", "card_shop"},
        {&M::StartTrackShopAndIapPlayResourceShop, &M::EndTrackShopAndIapPlayResourceShop,
         &M::SendShopAndIapPlayResourceShop, "ShopAndIap.PlayResourceShop", "resource_shop"},
        {&M::StartTrackShopAndIapPlayCostumeGallery, &M::EndTrackShopAndIapPlayCostumeGallery,
         &M::SendShopAndIapPlayCostumeGallery, "ShopAndIap.PlayCostumeGallery", "gallery"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // A new rig for each shop keeps a visit of one from leaking into the next, and lets the
        // exact list of names below start from nothing.
        Rig rig;
        {
            // The capture lives in its own block so that it sees these calls alone. Both come
            // before any start, and each logs one error, which makes two.
            test_support::LogCapture log;
            (rig.metric.*c.end)(3.0);
            (rig.metric.*c.send)();
            EXPECT_EQ(log.Errors().size(), 2u) << log.Text();
        }
        (rig.metric.*c.start)(services::DefaultShopAndIapData::OfRunningGame(*rig.hero), 10.0);
        {
            // A visit that is started but not ended has no duration yet, so sending it logs an
            // error. The visit itself survives this and can still be ended and sent afterwards.
            test_support::LogCapture log;
            (rig.metric.*c.send)();
            EXPECT_FALSE(log.Errors().empty()) << "not ended yet";
        }
        (rig.metric.*c.end)(22.7);
        (rig.metric.*c.send)();
        (rig.metric.*c.send)();
        // The list is exact, so it also proves that the refused calls above sent nothing. The two
        // sends after the end give two events each, in the same order, which makes four names.
        ASSERT_EQ(rig.Names(), (std::vector<std::string>{c.event, "shop_play_shop", c.event, "shop_play_shop"}));
        EXPECT_EQ(KeysOf(*rig.ParamsOf(c.event)), (kFirstHead + Keys{{"duration", 'r'}}));
        EXPECT_EQ(KeysOf(*rig.ParamsOf("shop_play_shop")), (kShopBag + Keys{{"duration", 'r'}, {"location", 't'}}));
        // 22.7 minus 10.0 is 12.7, compared with a tolerance because binary floating point does
        // not hold these times exactly.
        EXPECT_NEAR(std::get<double>(*rig.ParamOf(c.event, "duration")), 12.7, 1e-4);
        // The same 12.7 seconds cut to 12, not rounded to 13. The value is whole but its type is
        // still real, hence R and not I.
        EXPECT_EQ(rig.ParamOf("shop_play_shop", "duration"), R(12.0));
        EXPECT_EQ(rig.ParamOf("shop_play_shop", "location"), T(c.location));
    }
}

// The first crystal spend after a crystal top-up goes out once, after the
// spend's own events; a new top-up arms it again.
TEST(ShopEventsTest, TheFirstCrystalSpendAfterATopUpIsSentOncePerTopUp) {
    Rig rig;
    // The hero starts with nothing armed, so a spend gives its own two events and no more.
    rig.metric.SendCoreLoopCrystalOut(*rig.hero, "Vendor", 5);
    EXPECT_EQ(rig.Names(), (std::vector<std::string>{"Coreloop.CrystalOut", "core_spend_currency"}))
        << "no top-up yet";
    // False means that a top-up is waiting for its first spend. Setting it by hand stands for the
    // top-up here; sending the event puts it back to true, as the last check shows.
    rig.hero->actionAfterBuyCrystal = false;
    rig.metric.SendCoreLoopCrystalOut(*rig.hero, "Vendor", 5);
    rig.metric.SendCoreLoopCrystalOut(*rig.hero, "Vendor", 3);
    // The rig keeps adding to one list, so the two names of the first spend are still at the
    // front: two from before the top-up, three from the spend of 5, two from the spend of 3.
    EXPECT_EQ(rig.Names(), (std::vector<std::string>{"Coreloop.CrystalOut", "core_spend_currency", "Coreloop.CrystalOut",
                                                     "core_spend_currency", "shop_first_action_after_top_up_crystal",
                                                     "Coreloop.CrystalOut", "core_spend_currency"}));
    const char* first = "shop_first_action_after_top_up_crystal";
    EXPECT_EQ(KeysOf(*rig.ParamsOf(first)), (kHead + Keys{{"currency_type", 't'}, {"source", 't'}, {"value", 'i'}}));
    EXPECT_EQ(rig.ParamOf(first, "currency_type"), T("crystal"));
    // The amount is that of the first spend after the top-up, 5, and not the later 3.
    EXPECT_EQ(rig.ParamOf(first, "value"), I(5));
    EXPECT_TRUE(rig.hero->actionAfterBuyCrystal);
}

// A purchase arms the first battle after it: one start of a match sends
// the event, the next does not.
TEST(ShopEventsTest, APurchaseArmsTheFirstMatchAfterIt) {
    Rig rig;
    const auto data = services::DefaultShopAndIapData::OfRunningGame(*rig.hero);
    rig.metric.SendShopPurchased(data, "resources", "crystal", "crystal_100", "USD", 1, 1, 1.99, 0);
    // The purchase call itself clears the flag, and false means that the next match start is still
    // to be reported. Nothing in this test sets it by hand.
    EXPECT_FALSE(rig.hero->fightingAfterBuyWithMoney);
    rig.metric.SendPlayerProgressionStartMatch(rig.At(1), config::BattleMode::Adventure, "null", 0);
    rig.metric.SendPlayerProgressionStartMatch(rig.At(1), config::BattleMode::Adventure, "null", 0);
    const auto names = rig.Names();
    // Counted rather than compared as a whole list, because a match start may send events of its
    // own that are not the subject here. Two starts must leave exactly one of this name.
    EXPECT_EQ(std::count(names.begin(), names.end(), "shop_first_match_after_purchased"), 1);
    EXPECT_TRUE(rig.hero->fightingAfterBuyWithMoney);
}

}  // namespace GAME_FILE_LOCAL
