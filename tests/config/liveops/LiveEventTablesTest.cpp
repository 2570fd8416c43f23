/*
 * Loads small JSON texts into the event, login, shop, war and demon invasion tables and checks
 * what their getters answer. The texts put rows out of order, repeat keys or leave sections out,
 * so that sorting, first-match lookups and defaults show in the results. Most lookups answer null
 * for a row that is absent, whereas a malformed quest rule or a missing pass row makes the load
 * itself throw. Window times are kept as text and parsed when asked for, so a bad date surfaces
 * later than a bad rule.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TableFixtures.h"
#include "config/economy/Sku.h"
#include "config/liveops/EventConfig.h"
#include "config/liveops/EventDemonInvasionConfig.h"
#include "config/liveops/EventLoginConfig.h"
#include "config/liveops/EventShopConfig.h"
#include "config/liveops/EventWarConfig.h"
#include "config/registry/MissingKeyError.h"
#include "core/Errors.h"
#include "helpers/DateTimeText.h"
#include "platform/json/Json.h"
#include "support/core/LogCapture.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;

// The order of the rows matters to the tests below: metric 4 stands before 1 and price 500 before
// 100, so a table that sorted them would be caught. Two rows share the code DailyLogin, and group
// 77 of quest 3 has no metric.
const char* const kEvents = R"({
  "events": {"x": {"eventCode": "DailyLogin", "isEnable": true, "currentId": 3},
             "y": {"eventCode": "DailyLogin", "isEnable": false, "currentId": 4}},
  "doravRequestQuests": {
    "1": {"id": 1, "properties": ["g=1 c= gt=5 i=0 t=r"]},
    "2": {"id": 2, "properties": ["g=4 c= gt=100 i=0 t=r", "g=4 c= gt=1 i=0 t=r"]},
    "3": {"id": 3, "properties": ["g=77 c= gt=1 i=0 t=r"]}
  },
  "doravRequestMetrics": {"4": {"id": 4, "propertyGroup": 4}, "1": {"id": 1, "propertyGroup": 1}},
  "doravRequestPacks": {"9501": {"productId": 9501, "itemType": "RandomRune", "itemValue": 2, "itemQuantity": 3,
                                 "currency": "EventCoin", "price": 60, "buyCount": 3}},
  "moreThanCrystalInfos": {"2": {"productId": 2, "price": 500}, "1": {"productId": 1, "price": 100}},
  "moreThanCrystalRewards": {"1": {"productId": 1, "orderBy": 1, "itemType": "Crystal", "itemQuantity": 10}},
  "moreThanSoulInfos": {"1": {"productId": 1, "price": 10000}},
  "moreThanSoulRewards": {}
})";

TEST(EventConfigTest, TheRequestQuestsFeedTheRequestMetricsOfTheirGroup) {
    const auto table = LoadTable<EventConfig>(kEvents);
    std::vector<int32_t> quests;
    for (const auto& quest : table->GetDoravRequestQuestInfos()) quests.push_back(quest.id);
    // A quest whose group no metric names is listed all the same.
    EXPECT_EQ(quests, (std::vector<int32_t>{1, 2, 3}));
    const auto& metrics = table->GetDoravRequestMetricItems();
    ASSERT_EQ(metrics.size(), 2u);
    EXPECT_EQ(metrics[0].id, 4);
    // The ids are those of quests, one for each properties string of the metric's group. Quest 2
    // carries two strings with g=4, so it appears twice; the list is not made unique.
    EXPECT_EQ(metrics[0].PropertyIds(), (std::vector<int32_t>{2, 2}));
    EXPECT_EQ(metrics[1].PropertyIds(), (std::vector<int32_t>{1}));
}

TEST(EventConfigTest, TheSpendingListsKeepTextOrder) {
    const auto table = LoadTable<EventConfig>(kEvents);
    ASSERT_EQ(table->GetMoreThanCrystalInfo().size(), 2u);
    // Row '2' comes first in the text and stays first; sorting by productId would put the price
    // 100 here.
    EXPECT_EQ(table->GetMoreThanCrystalInfo()[0].price, 500);
    EXPECT_EQ(table->GetMoreThanCrystalReward()[0].GetItemInfo().quantity, 10);
    EXPECT_EQ(table->GetMoreThanSoulInfo()[0].price, 10000);
    EXPECT_TRUE(table->GetMoreThanSoulReward().empty());
    const auto& pack = table->GetDoravRequestPackInfos().at(0);
    EXPECT_EQ(pack.Currency(), Currency::EventCoin);
    EXPECT_EQ(pack.ItemType(), userdata::ItemType::RandomRune);
    const auto item = pack.GetItemInfo();
    EXPECT_EQ(item.value, 2);
    EXPECT_EQ(item.quantity, 3);
    EXPECT_EQ(pack.price, 60);
}

TEST(EventConfigTest, EventSwitchesAnswerTheFirstRowOfTheirNameOrADisabledDefault) {
    // Both rows are named DailyLogin. The answer is 'x' with id 3, and the disabled 'y' with id 4
    // does not override it.
    EXPECT_EQ(LoadTable<EventConfig>(kEvents)->GetEventInfo(av::EventCode::DailyLogin).currentId, 3);
    EXPECT_TRUE(LoadTable<EventConfig>(kEvents)->IsEnableEvent(av::EventCode::DailyLogin));
    const auto none = LoadTable<EventConfig>("{}");
    // With no events at all the answer is still a usable row: it carries the name that was asked
    // for, is disabled and has id 0, so callers need no null check.
    const auto info = none->GetEventInfo(av::EventCode::DailyLogin);
    EXPECT_EQ(info.eventCode, "DailyLogin");
    EXPECT_FALSE(info.isEnable);
    EXPECT_EQ(info.currentId, 0);
    EXPECT_FALSE(none->IsEnableEvent(av::EventCode::DailyLogin));
}

TEST(EventConfigTest, ARequestQuestOffTheGrammarEndsTheLoad) {
    const test_support::LogCapture log;
    // The rule has three tokens and lacks the 'i=' one, which is the part the logged message
    // names. The error is logged as well as thrown.
    EXPECT_THROW(LoadTable<EventConfig>(R"({"doravRequestQuests": {"1": {"id": 1, "properties": ["g=1 c= gt=5"]}}})"),
                 core::FormatError);
    EXPECT_TRUE(log.HasError("Error parsing 'init value' for property 'g=1 c= gt=5'."));
    // A quest without any properties member fails differently from one with a malformed string, so
    // the two exceptions are not interchangeable for a caller.
    EXPECT_THROW(LoadTable<EventConfig>(R"({"doravRequestQuests": {"1": {"id": 1}}})"), core::NullReferenceError);
}

TEST(EventLoginConfigTest, RewardsByDayAndById) {
    const auto table = LoadTable<EventLoginConfig>(R"({
      "time": {"login": {"startTime": "2025-01-01T00:00:00", "endTime": "2035-01-01T00:00:00"}},
      "rewards": {"_3": {"day": 2, "value": 30, "rewardType": "Soul"}, "_1": {"day": 1, "value": 10},
                  "_2": {"day": 2, "value": 20, "highlight": true}}})");
    std::vector<int32_t> values;
    for (const auto& reward : table->GetListRewards()) values.push_back(reward.value);
    // Sorted by day, with equal days kept in text order: '_3' (day 2, value 30) stands before '_2'
    // (day 2, value 20) in the text and so in the list. An unstable sort could swap them and
    // change what GetLoginReward(2) answers.
    EXPECT_EQ(values, (std::vector<int32_t>{10, 30, 20}));
    EXPECT_EQ(table->GetLoginRewardCount(), 3);
    // Two rows of day 2: the first of the sorted list.
    ASSERT_TRUE(table->GetLoginReward(2));
    EXPECT_EQ(table->GetLoginReward(2)->value, 30);
    EXPECT_FALSE(table->GetLoginReward(5));
    // The rows hold no id member; the id comes from the number in the row key. Id 2 is therefore
    // '_2', the highlighted row, and not the second entry of the sorted list, which is '_3'.
    ASSERT_NE(table->GetRewardById(2), nullptr);
    EXPECT_TRUE(table->GetRewardById(2)->highlight);
    EXPECT_EQ(table->GetRewardById(4), nullptr);
    EXPECT_EQ(table->GetRewardById(3)->ParseToItemInfo().type, userdata::ItemType::Soul);
    ASSERT_NE(table->GetTimeInfo(), nullptr);
    EXPECT_EQ(table->GetTimeInfo()->GetStartTime(), helpers::DateTimeText::ParseGeneral("2025-01-01"));
    // A table without a time section loads, and its window is null. Callers have to test for that
    // before reading a start or end.
    EXPECT_EQ(LoadTable<EventLoginConfig>("{}")->GetTimeInfo(), nullptr);
}

TEST(EventShopConfigTest, OnlyEnabledProductsAreListedAndFoundBySku) {
    const auto table = LoadTable<EventShopConfig>(R"({"shopToken": {
      "_9003": {"productId": 9003, "enable": true, "sku": "eventshop_9003", "token": 1000},
      "_9001": {"productId": 9001, "enable": true, "sku": "eventshop_9001", "token": 100, "bonus": -20},
      "_9002": {"productId": 9002, "enable": false, "sku": "eventshop_9002"},
      "_9004": {"productId": 9004, "enable": true, "sku": ""}}})");
    std::vector<int32_t> listed;
    for (const auto& product : table->GetListShopTokenProductInfos()) listed.push_back(product.productId);
    // Listed by rising productId although 9003 comes first in the text. The disabled 9002 is left
    // out.
    EXPECT_EQ(listed, (std::vector<int32_t>{9001, 9003, 9004}));
    const std::string prefix = Sku::PREFIX();
    // Unlike the product list, the SKUs keep text order, 9003 before 9001. Each is the row's sku
    // with the prefix put in front.
    EXPECT_EQ(table->GetAllSkus(), (std::vector<std::string>{prefix + "eventshop_9003", prefix + "eventshop_9001"}));
    struct Case {
        std::string sku;
        int32_t found;  // 0: none
    };
    // The lookup takes the full SKU with its prefix: the bare 'eventshop_9003' finds nothing,
    // though the prefixed one does. The disabled 9002 is not found either.
    const Case cases[] = {{prefix + "eventshop_9001", 9001}, {prefix + "eventshop_9002", 0}, {"eventshop_9003", 0},
                          {prefix + "eventshop_9003", 9003}};
    for (const auto& c : cases) {
        const auto* product = table->FindTokenProductBySku(c.sku);
        EXPECT_EQ(product == nullptr ? 0 : product->productId, c.found) << c.sku;
    }
    // Lookup by id ignores the enable flag, so a disabled product is still reachable this way. A
    // caller that wants to sell it must look at the flag itself.
    ASSERT_NE(table->FindTokenProductById(9002), nullptr);
    EXPECT_EQ(table->FindTokenProductById(9005), nullptr);
    EXPECT_EQ(table->FindTokenProductById(9001)->bonus, -20);
    EXPECT_EQ(EventShopTokenProductInfo{}.currency, "Cash");
}

TEST(EventWarConfigTest, RewardsByTokensAndTheWarWindow) {
    const auto table = LoadTable<EventWarConfig>(R"({
      "time": {"war": {"startTime": "2025-01-01T00:00:00", "endTime": "2035-01-01T00:00:00", "id": "7"}},
      "rewards": {"_2": {"id": 2, "token": 50}, "_1": {"id": 1, "token": 0}, "_3": {"id": 3, "token": 50}}})");
    std::vector<int32_t> ids;
    for (const auto& reward : table->GetListWarRewards()) ids.push_back(reward.id);
    // Ordered by tokens: id 1 needs 0 and moves to the front, while ids 2 and 3 both need 50 and
    // stay as they stand in the text.
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(table->GetWarRewardCount(), 3);
    EXPECT_EQ(table->GetWarReward(3)->token, 50);
    EXPECT_EQ(table->GetWarReward(4), nullptr);
    EXPECT_EQ(table->GetTimeInfo()->id, "7");
}

// Rewards and gifts are written in falling order, rank id 5 occurs twice, and the challenge window
// has an end that is no date. The product row has the key '1', under which the table looks for the
// pass.
const char* const kInvasion = R"({
  "time": {"event": {"startTime": "2025-01-01T00:00:00", "endTime": "2035-01-01T00:00:00", "id": "1"},
           "challenge": {"startTime": "2025-01-01", "endTime": "bad", "id": "2"}},
  "rewards": {"a": {"id": 1, "token": 20}, "b": {"id": 2, "token": 10}},
  "gifts": {"a": {"day": 2}, "b": {"day": 1}},
  "ranks": {"a": {"id": 5, "name": "S"}, "b": {"id": 6, "name": "A"}, "c": {"id": 5, "name": "B"}},
  "shop": {"1": {"productId": 9101, "price": 9.99, "currency": "Cash", "sku": "demonpass_9101", "enable": true}}
})";

TEST(EventDemonInvasionConfigTest, ThePassProductTracksAndRanks) {
    const auto table = LoadTable<EventDemonInvasionConfig>(kInvasion);
    EXPECT_EQ(table->GetDemonPassProductInfo().productId, 9101);
    EXPECT_EQ(table->GetDemonPassSku(), Sku::PREFIX() + "demonpass_9101");
    EXPECT_EQ(table->GetRewards().at(0).id, 2);
    EXPECT_EQ(table->GetGifts().at(0).day, 1);
    ASSERT_EQ(table->GetRanks().size(), 3u);
    // Ranks are neither sorted nor made unique: the second row with id 5 is still the third entry.
    EXPECT_EQ(table->GetRanks()[2].name, "B");
    struct Case {
        int32_t id;
        const char* name;
    };
    // For the repeated id 5 the first row wins, giving 'S' and not 'B'. An unknown id gives the
    // text 'N/A' instead of failing.
    for (const auto& c : {Case{5, "S"}, Case{6, "A"}, Case{7, "N/A"}}) EXPECT_EQ(table->GetNameRank(c.id), c.name);
    EXPECT_EQ(table->GetChallengeTimeInfo()->id, "2");
    EXPECT_EQ(table->GetDailyLoginTimeInfo(), nullptr);
    // The bad end did not stop the load and the window's id could be read; the error appears when
    // the end is parsed.
    EXPECT_THROW(table->GetChallengeTimeInfo()->GetEndTime(), core::FormatError);
}

TEST(EventDemonInvasionConfigTest, WithoutThePassRowTheLoadFailsAndThePassStaysEmpty) {
    // Created and mapped in two steps so that the table is still at hand after OnMapValue throws
    // and its state can be examined.
    auto table = std::static_pointer_cast<EventDemonInvasionConfig>(
        EventDemonInvasionConfig::Type().create(platform::json::Parse(R"({"shop": {"2": {"productId": 9}}})")));
    try {
        table->OnMapValue("");
        // Reached when nothing was thrown; without it a load that wrongly succeeded would pass the
        // try block unnoticed.
        ADD_FAILURE() << "loaded";
    } catch (const MissingKeyError& error) {
        EXPECT_STREQ(error.what(), "The given key '1' was not present in the dictionary.");
    }
    // The row under key '2' is not taken as a substitute: the product keeps its default id 0 and
    // not 9.
    EXPECT_EQ(table->GetDemonPassProductInfo().productId, 0);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
