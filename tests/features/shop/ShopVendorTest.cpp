/*
 * Checks the vendor's random offer, its renewal in time, and the commands that buy an item or
 * refresh early. The tests share one small table whose values are derived from product ids, so a
 * drawn item can be traced back to its row. The offer tests call the free functions directly with
 * seeded generators; the command tests start from an offer already drawn for a level 10 hero and
 * compare the recorded payments, grants and saves in order.
 */
#include "features/shop/ShopVendor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "config/shop/ShopVendorConfig.h"
#include "features/shop/ShopResultSignals.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/Random.h"
#include "platform/json/Json.h"
#include "support/config/ManualClockScope.h"
#include "support/features/HeardShopPurchases.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using userdata::ItemType;

// Bracket 0 holds twelve soul rows of weight 1 and one of weight 0; from
// level 10 four rows: a video-point item priced 3, one priced 1, a crystal
// item and a rune. Three early refreshes a day, an hour apart.
std::shared_ptr<config::ShopVendorConfig> VendorTable() {
    std::string items;
    // The value is the id times 100, which lets a test compute what a drawn item should hold. The
    // loop leaves a trailing comma that row 13 below relies on.
    for (int32_t id = 1; id <= 12; ++id)
        items += fmt::format(R"("{0}": {{"productId": {0}, "itemType": "Soul", "value": {1}, "price": 49.9, )"
                             R"("currency": "Crystal", "weight": 1}},)",
                             id, id * 100);
    items += R"("13": {"productId": 13, "itemType": "Soul", "value": 1, "price": 1, "currency": "Crystal", "weight": 0})";
    // Doubled braces are the formatter's escape for a literal brace; {0} is the single place where
    // text is inserted.
    const std::string text = fmt::format(R"({{
      "items": {{{0}}},
      "lv10": {{
        "a": {{"productId": 101, "itemType": "Stamina", "value": 30, "price": 3, "currency": "VideoPoint", "weight": 5}},
        "b": {{"productId": 102, "itemType": "Soul", "value": 900, "price": 1, "currency": "VideoPoint", "weight": 5}},
        "c": {{"productId": 103, "itemType": "Crystal", "value": 50, "price": 49, "currency": "Soul", "weight": 5}},
        "d": {{"productId": 104, "itemType": "Rune", "value": 7, "price": 20, "currency": "Crystal", "weight": 5}}
      }},
      "refreshInfo": {{"a": {{"maxShopVenderRefresh": 3, "crystal": 50, "cooldown": 3600}}}}
    }})",
                                         items);
    // The table is set up in two steps, create with the parsed text and then OnMapValue with the
    // raw text, and both are done before it is handed out.
    auto table = std::static_pointer_cast<config::ShopVendorConfig>(
        config::ShopVendorConfig::Type().create(platform::json::Parse(text)));
    table->OnMapValue(text);
    return table;
}

features::RandomRewardRolls RuneRolls() {
    features::RandomRewardRolls rolls;
    // Runes are the one kind in the table that needs a roll, so the equipment and pet rolls are
    // left unset.
    rolls.rune = [](int32_t) {
        userdata::Rune rune;
        rune.mCount = 1;
        return std::optional<userdata::Rune>(rune);
    };
    return rolls;
}

std::set<int32_t> Products(const std::vector<userdata::ShopVendorItemData>& items) {
    // A set drops duplicates, so when its size equals that of the offer the products are all
    // different.
    std::set<int32_t> ids;
    for (const auto& item : items) ids.insert(item.productId);
    return ids;
}

TEST(ShopVendorOffer, TenDifferentProductsOfTheBracketOrWhatItHasAndNeverAWeightOfZero) {
    const auto vendor = VendorTable();
    // A fixed seed makes a failure repeatable, and since the rounds share the generator they keep
    // drawing new offers from it.
    platform::engine::Random generator(5);
    for (int round = 0; round < 20; ++round) {
        // The two numbers are the hero's level and the count of items wanted. Bracket 0 has twelve
        // drawable rows, so ten can be filled without repeats.
        const auto low = features::GenerateListShopVendorItemDatas(*vendor, RuneRolls(), 1, 10, generator);
        ASSERT_EQ(low.size(), 10u);
        const std::set<int32_t> ids = Products(low);
        EXPECT_EQ(ids.size(), 10u) << "all of different products";
        EXPECT_EQ(ids.count(13), 0u) << "a row of weight 0 is never drawn";
        for (const auto& item : low) {
            ASSERT_TRUE(features::IsValid(item));
            EXPECT_EQ(item.ItemInfo->type, ItemType::Soul);
            EXPECT_EQ(item.ItemInfo->value, item.productId * 100);
            EXPECT_FALSE(item.soldOut);
            EXPECT_EQ(item.invest, 0);
        }
    }
    // Level 10 is the first level of its bracket. Ten items are still asked for, but rows are not
    // repeated to reach that number.
    const auto high = features::GenerateListShopVendorItemDatas(*vendor, RuneRolls(), 10, 10, generator);
    EXPECT_EQ(Products(high), (std::set<int32_t>{101, 102, 103, 104})) << "four rows give four items";

    // A rune that cannot be rolled leaves its item without one: not shown.
    const auto unrolled = features::GenerateListShopVendorItemDatas(*vendor, {}, 10, 10, generator);
    // An item that could not be rolled keeps its place in the list, so the count stays at four and
    // code that shows items has to test IsValid.
    ASSERT_EQ(unrolled.size(), 4u);
    for (const auto& item : unrolled) EXPECT_EQ(features::IsValid(item), item.productId != 104) << item.productId;
}

// An offer is renewed when it is empty or when more than one cooldown has passed. The new
// appearance time is the old one plus the whole cooldowns elapsed, so renewals stay on a fixed
// grid however late the check is made.
TEST(ShopVendorOffer, RenewalsFollowTheCooldownGridOfTheLastAppearance) {
    const auto vendor = VendorTable();
    platform::engine::Random generator(9);
    userdata::ShopVendorData data;
    constexpr int64_t kStart = 1'800'000'000;
    EXPECT_TRUE(features::RenewShopVendorIfDue(data, kStart + 0.5, *vendor, RuneRolls(), 1, generator)) << "empty";
    // The time is stored in whole seconds; the half second is cut.
    EXPECT_EQ(data.lastTimeAppearInSeconds, kStart);
    EXPECT_EQ(data.ItemDatas.size(), 10u);
    EXPECT_EQ(features::GetTimeResetShopVendorInSecond(data, *vendor, kStart + 600), 3000);

    // The cases run in order on the same data. The last one starts from kStart + 3600, where 9000
    // seconds hold two whole cooldowns of 3600, so the offer is dated kStart + 10800.
    const struct {
        double now;
        bool renewed;
        int64_t appeared;
    } cases[] = {
        {kStart + 3600.0, false, kStart},                // exactly the cooldown: kept
        {kStart + 3600.5, true, kStart + 3600},          // just past it
        {kStart + 3600 + 2.5 * 3600, true, kStart + 3 * 3600},  // 2.5 cooldowns on: half a cooldown in the past
    };
    for (const auto& c : cases) {
        EXPECT_EQ(features::RenewShopVendorIfDue(data, c.now, *vendor, RuneRolls(), 1, generator), c.renewed) << c.now;
        EXPECT_EQ(data.lastTimeAppearInSeconds, c.appeared) << c.now;
    }
    // 1800 seconds have passed since kStart + 10800, which leaves 1800 of the 3600.
    EXPECT_EQ(features::GetTimeResetShopVendorInSecond(data, *vendor, kStart + 3600 + 2.5 * 3600), 1800)
        << "the next renewal comes half a cooldown later";
    // Long overdue, the remaining time stops at 0 and does not go negative.
    EXPECT_EQ(features::GetTimeResetShopVendorInSecond(data, *vendor, kStart + 10 * 3600), 0);
    EXPECT_EQ(data.refreshCount, 0) << "automatic renewals are not counted";

    // A refresh on request is dated at the given time and starts a new grid there. The true
    // argument is what makes it count against the daily limit.
    features::RefreshShopVendorItem(data, kStart + 40000, *vendor, RuneRolls(), 1, true, generator);
    EXPECT_EQ(data.lastTimeAppearInSeconds, kStart + 40000);
    EXPECT_EQ(data.refreshCount, 1);
    EXPECT_EQ(features::RemainingShopVendorRefreshes(data, *vendor), 2);
    // More refreshes than the maximum of 3 leave 0, not -2.
    data.refreshCount = 5;
    EXPECT_EQ(features::RemainingShopVendorRefreshes(data, *vendor), 0);
    features::ResetRefreshCount(data);
    EXPECT_EQ(features::RemainingShopVendorRefreshes(data, *vendor), 3);
}

// The payment, the grant and the success, heard; the hero is level 10, so
// the offer is the four rows of that bracket.
class ShopVendorCommandsTest : public testing::Test {
protected:
    // The callbacks in services read the fixture's members through this. The first offer is drawn
    // uncounted, so refreshCount starts at 0, and it contains the four rows of the bracket
    // whatever the seed.
    ShopVendorCommandsTest() {
        shop.HearAs<features::OnBuyShopVendorItemSuccessSignal>("told");
        shop.HearAs<features::OnRefreshShopVendorSuccessSignal>("refreshed");
        services.purchase = shop.purchase;
        services.rolls = RuneRolls();
        services.hero = [this] { return &hero; };
        services.vendor = [this] { return vendor; };
        services.heroLevel = [](const userdata::MainCharacterData&) { return 10; };
        platform::engine::Random generator(3);
        features::RefreshShopVendorItem(hero.GetShopVendorData(), 1'800'000'000, *vendor, services.rolls, 10, false,
                                        generator);
    }

    const userdata::ShopVendorItemData& Item(int32_t productId) {
        // The lookup result is dereferenced unchecked, so the id must be on offer. It is looked up
        // again on each call, which gives the state after the latest command.
        return *features::FindShopVendorItemData(hero.GetShopVendorData(), productId);
    }

    std::shared_ptr<config::ShopVendorConfig> vendor = VendorTable();
    test_support::HeardShopPurchases shop;
    userdata::MainCharacterData hero;
    features::ShopVendorServices services;
};

// A price in video points is paid one point per call, and invest counts up to it: with a price of
// 3, the third call grants the item and marks it sold out. Other currencies pay the whole price at
// once, such as 49 for product 103.
TEST_F(ShopVendorCommandsTest, EachPaymentCountsAndTheItemIsHandedOverOnceThePriceIsMet) {
    const std::vector<std::string> told{"told", "saved"};
    // Appends the shared ending of a successful payment; the success signal and the save follow
    // even when nothing was granted yet. The list is taken by value so that it can be extended.
    const auto then = [&](std::vector<std::string> before) {
        before.insert(before.end(), told.begin(), told.end());
        return before;
    };
    features::BuyShopVendorItemCmd buy(services);
    // Priced 3 videos: two payments only count, the third hands it over.
    for (int32_t paid = 1; paid <= 2; ++paid) {
        shop.heard.clear();
        buy.Execute(101);
        EXPECT_EQ(shop.heard, then({"pay 3 1 as 2"})) << paid;
        EXPECT_EQ(Item(101).invest, paid);
        EXPECT_FALSE(Item(101).soldOut);
    }
    shop.heard.clear();
    buy.Execute(101);
    EXPECT_EQ(shop.heard, then({"pay 3 1 as 2", "grant 2 30 from Shop.Vendor as 16 with the popup"}));
    EXPECT_TRUE(Item(101).soldOut);

    struct Case {
        int32_t product;
        std::vector<std::string> heard;
    };
    // These cases build on the purchases above: 101 is refused because the loop and the third
    // payment have already sold it out.
    const std::vector<Case> cases{
        {102, then({"pay 3 1 as 2", "grant 3 900 from Shop.Vendor as 16 with the popup"})},  // one video
        {103, then({"pay 2 49 as 2", "grant 1 50 from Shop.Vendor as 16 with the popup"})},  // souls
        {101, {}},  // sold out: refused
        {999, {}},  // not on offer
    };
    for (const Case& c : cases) {
        shop.heard.clear();
        buy.Execute(c.product);
        EXPECT_EQ(shop.heard, c.heard) << c.product;
    }
}

TEST_F(ShopVendorCommandsTest, ARefusedPaymentLeavesTheItemAsItWas) {
    shop.paymentSucceeds = false;
    features::BuyShopVendorItemCmd(services).Execute(101);
    EXPECT_EQ(shop.heard, std::vector<std::string>{"pay 3 1 as 2"});
    EXPECT_EQ(Item(101).invest, 0);
}

TEST_F(ShopVendorCommandsTest, AnItemWhoseRowTheHerosBracketLacksCannotBeBought) {
    // Changed before the command is built from services. Product 103 stays in the hero's offer,
    // but its row is sought in the bracket of the current level, where it does not exist, so no
    // payment is asked for.
    services.heroLevel = [](const userdata::MainCharacterData&) { return 1; };  // back in bracket 0
    features::BuyShopVendorItemCmd(services).Execute(103);
    EXPECT_TRUE(shop.heard.empty());
}

TEST_F(ShopVendorCommandsTest, AnEarlyRefreshDrawsFromNowAndCounts) {
    // Fixes the present so that the stored appearance time can be compared to the second.
    test_support::ManualClockScope clock("2027-01-15T08:00:00");
    userdata::ShopVendorData& data = hero.GetShopVendorData();
    // Marks an old item so that the checks at the end show the offer was replaced and not just
    // given a new date.
    data.ItemDatas.front().soldOut = true;
    features::RefreshShopVendorCmd(services).Execute();
    EXPECT_EQ(shop.heard, (std::vector<std::string>{"refreshed", "saved"}));
    EXPECT_EQ(data.lastTimeAppearInSeconds, helpers::TimeUtils::CurrentTimeInSecond());
    EXPECT_EQ(data.refreshCount, 1);
    EXPECT_EQ(data.ItemDatas.size(), 4u);
    for (const auto& item : data.ItemDatas) EXPECT_FALSE(item.soldOut);
}

}  // namespace GAME_FILE_LOCAL
