/*
 * Damages copies of the game's content on purpose and checks that the content check reports the
 * damage under the right table. Edits change the parsed JSON of a ContentCopy, CheckContent then
 * reads the copy with the game's table types, and HasFinding searches the report for the expected
 * text. The row keys, dates and neighbouring values in the expectations come from the real
 * content, so changing that content can mean changing a case here. The first test covers rules
 * within a table, the second the SKU rules that span several tables.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "config/ConfigTables.h"
#include "config/check/ContentCheck.h"
#include "config/economy/Sku.h"
#include "platform/json/Json.h"
#include "support/config/AssetCheckRun.h"
#include "support/config/ContentCopy.h"

namespace config {
namespace GAME_FILE_LOCAL {

using platform::json::Json;

// One copy of the game's content with one breakage per quest, event and
// service table; each must be reported against its table.
TEST(LiveOpsContentRulesTest, EachBrokenRowIsFoundAndNamed) {
    // One breakage and the report it must cause. Several cases may name the same table; their
    // edits all land in the same copy, so a case must not undo or hide what another one expects.
    struct Case {
        // Used twice: it gives the path config/<table>.json to edit, and it is the table the
        // finding must be filed under.
        const char* table;
        // Receives the root of the table's JSON and changes it in place. An empty function is
        // allowed, for a second finding that an earlier edit of the same table already causes.
        std::function<void(Json&)> edit;
        // Can be just a part of the message: 'weekly row '1': ' pins the place and leaves the
        // reason open, while other cases spell out the offending value as well.
        std::string finding;
    };
    // Edits run in this order and add up. Setting watchCount of dailyReward row '3' to 4 has two
    // effects, a number outside 1 to 3 and no reward left for video row 3, so the empty edit after
    // it only checks the second. 'Rising' means strictly rising: a rank time of 400 after 400 is
    // reported. Window lengths are whole days from the content's start: 2026-05-25 to 2035-01-01
    // is 3143 days, far above the 42 allowed, and to 2027-01-01 it is 221.
    const Case cases[] = {
        // One rule per quest, of five tokens.
        {"DailyQuestConfig", [](Json& t) { t["quests"]["3"]["properties"].push_back("g=10 c= gt=1 i=0 t=daily"); },
         "quests row '3': 2 properties strings; a quest keeps one rule"},
        {"DailyQuestConfig", [](Json& t) { t["quests"]["4"]["properties"][0] = "g=3 c=  gt=3 i=0 t=daily"; },
         "quests row '4': properties 'g=3 c=  gt=3 i=0 t=daily' is not five label=value tokens"},
        {"DailyQuestConfig", [](Json& t) { t["quests"]["5"]["rewardType"] = "Gems"; },
         "quests row '5': Requested value 'Gems' was not found in enum 'ItemType'"},
        {"DailyQuestConfig", [](Json& t) { t["masterQuests"]["3"]["to"] = "31/13/2034"; },
         "masterQuests row '3': to '31/13/2034' is not a date d/M/yyyy"},
        {"JsonAchievementConfig", [](Json& t) { t["achievements"]["2"]["properties"] = Json::array(); },
         "achievements row '2': 0 properties strings; a quest keeps one rule"},
        {"JsonAchievementConfig", [](Json& t) { t["achievements"]["6"]["properties"][0] = "g=1 c=1;HARD gt=1 t=a"; },
         "achievements row '6': properties 'g=1 c=1;HARD gt=1 t=a' is not five label=value tokens"},
        // Cookies as the feeders write them (rows before row 6, whose broken
        // rule ends the table's parse).
        {"JsonAchievementConfig", [](Json& t) { t["achievements"]["4"]["properties"][0] = "g=3 c=1;normal gt=1 i=0 t=a"; },
         "achievements row '4': the cookies '1;normal' are not of the form group 3 is fed with"},
        {"JsonAchievementConfig",
         [](Json& t) { t["achievements"]["1"]["properties"][0] = "g=5 c=LEGENDARY;weapon gt=1 i=0 t=a"; },
         "achievements row '1': the cookies 'LEGENDARY;weapon' are not of the form group 5 is fed with"},
        {"JsonAchievementConfig", [](Json& t) { t["achievements"]["3"]["properties"][0] = "g=21 c= gt=1 i=0 t=a"; },
         "achievements row '3': nothing feeds group 21"},
        {"CampaignConfig", [](Json& t) { t["quests"]["402"]["properties"][0] = "g=5 c=GOLD;3 gt=1 i=0 t=campaign"; },
         "quests row '402': the cookies 'GOLD;3' are not of the form group 5 is fed with"},
        {"CampaignConfig", [](Json& t) { t["quests"]["502"]["properties"][0] = "g=6 c= gt=5 i=0 t=campaign"; },
         "quests row '502': the cookies '' are not of the form group 6 is fed with"},
        {"CampaignConfig", [](Json& t) { t["constants"].erase("0"); }, "constants has no row '0'"},
        {"CampaignConfig", [](Json& t) { t["masterQuests"]["903"]["rewardValue"][0] = 9; },
         "masterQuests row '903': random pet 9 does not exist"},
        {"DailyLoginConfig", [](Json& t) { t["lv20"]["14"]["configId"] = 77; },
         "gift of level 20 day 14: random equipment 77 does not exist"},
        // A sheet of 28 days, amounts in the id, video rows 1 to 3.
        {"DailyLoginConfig", [](Json& t) { t["lv20"].erase("28"); },
         "the sheet of level 20 has 27 gifts, not one for each day 1 to 28"},
        {"DailyLoginConfig", [](Json& t) { t["lv20"]["1"]["configId"] = 0; },
         "gift of level 20 day 1: Soul gives 0 (an amount stands in configId)"},
        {"DailyLoginConfig", [](Json& t) { t["dailyReward"]["3"]["watchCount"] = 4; },
         "dailyReward row '3': watchCount 4 is not a video row 1 to 3"},
        {"DailyLoginConfig", [](Json&) {}, "dailyReward has no reward for video row 3"},
        // Windows, window rows and the pass product.
        {"EventLoginConfig", [](Json& t) { t["time"]["login"]["endTime"] = "2035-02-30T00:00:00"; },
         "time row 'login': '2035-02-30T00:00:00' is not a date and time"},
        {"EventShopConfig", [](Json& t) { t["time"] = Json::object({{"shop", t["time"]["token"]}}); },
         "time has no row 'token'"},
        {"EventWarConfig", [](Json& t) { t["rewards"]["_4"]["value"] = 5; }, "rewards row '_4': random pet 5"},
        // An event lasts days to a few weeks: a window of years would have
        // its timer read thousands of days.
        {"EventWarConfig", [](Json& t) { t["time"]["war"]["endTime"] = "2035-01-01T00:00:00"; },
         "time row 'war': a window of 3143 days (2026-05-25T00:00:00 to 2035-01-01T00:00:00), longer than an "
         "event's 42"},
        {"EventDemonInvasionConfig", [](Json& t) { t["time"]["event"]["endTime"] = "2026-05-01T00:00:00"; },
         "time row 'event': the window ends at 2026-05-01T00:00:00, not after its start 2026-05-25T00:00:00"},
        {"DoublePackageValueEventConfig", [](Json& t) { t["info"]["1"]["endTime"] = "2027-01-01T00:00:00"; },
         "info row '1': a window of 221 days"},
        {"EventDemonInvasionConfig", [](Json& t) { t["time"].erase("challenge"); }, "time has no row 'challenge'"},
        // Ranks from the fastest to the loss's, milestones and days rising.
        {"EventDemonInvasionConfig", [](Json& t) { t["ranks"]["3"]["time"] = 400; },
         "ranks row '3': time 400 does not rise above row '2''s 400"},
        {"EventDemonInvasionConfig", [](Json& t) { t["rewards"]["7"]["token"] = 55; },
         "rewards row '7': token 55 does not rise above row '6''s 60"},
        {"EventDemonInvasionConfig", [](Json& t) { t["gifts"]["4"]["day"] = 2; },
         "gifts row '4': day 2 does not rise above row '3''s 3"},
        {"EventWarConfig", [](Json& t) { t["rewards"]["_3"]["token"] = 50; },
         "rewards row '_3': token 50 does not rise above row '_2''s 50"},
        {"EventDemonInvasionConfig", [](Json& t) { t["shop"] = Json::object({{"2", t["shop"]["1"]}}); },
         "shop has no row '1' (the pass product)"},
        // Spend-more thresholds rising, each rewarded, amounts in the id.
        {"EventConfig", [](Json& t) { t["moreThanCrystalInfos"]["2"]["price"] = 50; },
         "moreThanCrystalInfos row '2': the threshold 50 does not rise above 100"},
        {"EventConfig", [](Json& t) { t["moreThanSoulRewards"].erase("3"); t["moreThanSoulRewards"].erase("3b"); },
         "moreThanSoulInfos row '3': threshold 3 has no reward"},
        {"EventConfig", [](Json& t) { t["moreThanCrystalRewards"]["1"]["itemValue"] = 0; },
         "moreThanCrystalRewards row '1': Crystal gives 0 (an amount stands in configId)"},
        // Every calendar day with a reward row.
        {"EventLoginConfig", [](Json& t) { t["rewards"]["_3"]["day"] = 8; }, "rewards: day 3 of 7 has no reward row"},
        {"XmasEventConfig", [](Json& t) { t["loginRewards_Lv20"].erase("5"); },
         "loginRewards_Lv20: day 5 of 7 has no reward row"},
        {"EventConfig", [](Json& t) { t["doravRequestPacks"]["9501"]["currency"] = "Gold"; },
         "doravRequestPacks row '9501': "},
        {"EventConfig", [](Json& t) { t["doravRequestQuests"]["2"]["properties"].push_back("g=4 c= gt=1 i=0 t=r"); },
         "doravRequestQuests row '2': 2 properties strings"},
        {"FirstAnniversaryEventConfig", [](Json& t) { t["loginRewards_Lv20"].erase("3"); },
         "loginRewards_Lv20: day 3 of 7 has no reward row"},
        // The anniversary chain: a milestone within it, crystals for every
        // quest, no division by 0, a description for every kind.
        {"FirstAnniversaryEventConfig", [](Json& t) { t["milestoneInfo"]["3"]["questCount"] = 19; },
         "milestoneInfo row '3': quest 19 lies outside the chain of 18 quests"},
        {"FirstAnniversaryEventConfig", [](Json& t) { t["questInfo"]["1"]["questRewardConstantB"] = 0.0; },
         "questInfo row '1': questRewardConstantB must be above 0 (no crystals)"},
        {"FirstAnniversaryEventConfig", [](Json& t) { t["questInfo"]["2"]["questRequireConstantA"] = 0.0; },
         "questInfo row '2': questRequireConstantA must be above 0"},
        {"FirstAnniversaryEventConfig", [](Json& t) { t["questDesc"].erase("8"); },
         "questInfo row '17': no questDesc row describes PLAY_TOWER"},
        {"XmasEventConfig", [](Json& t) { t["time"].erase("online"); }, "time has no row 'online'"},
        {"FirstAnniversaryEventConfig", [](Json& t) { t["time"]["quest"]["startTime"] = "soon"; },
         "time row 'quest': 'soon' is not a date and time"},
        {"DoublePackageValueEventConfig", [](Json& t) { t["weekly"]["1"]["endTime"] = "friday"; },
         "weekly row '1': "},
        // Service tables.
        {"KeyConfig", [](Json& t) { t["keys"].erase("v"); }, "keys has no row 'v'"},
        {"FeatureUnlockConfig", [](Json& t) { t["features"]["2"]["featureName"] = "Daily_Login"; },
         "features row '2': Requested value 'Daily_Login' was not found in enum 'FeatureName'"},
        {"FeatureUnlockConfig", [](Json& t) { t["features"]["21"]["dungeonRequire"] = "1_5"; },
         "features row '21' requires the node '1_5', which is no dungeon"},
        {"GiftCodeRewardConfig", [](Json& t) { t["rewards"]["5"]["itemId"] = 8; },
         "rewards row '5': random rune 8 does not exist"},
    };
    // The edits go into this copy, and the check below reads through its Source(), so the game's
    // own files are not what gets changed.
    test_support::ContentCopy copy;
    // All edits are made before the single check, which keeps the test to one pass over the
    // content. The price is that breakages can mask each other: where a broken row ends a table's
    // parse, as achievements row '6' does, rows meant to be reported from parsed data must come
    // before it.
    for (const auto& c : cases) copy.EditJson(std::string("config/") + c.table + ".json", c.edit);
    // The check is given every type the game registers through GameTableTypes, not just the edited
    // ones, because rules look across tables: a reward's pet, rune or equipment id, for instance,
    // is tested against the content that defines it.
    const ContentReport report = CheckContent(copy.Source(), GameTableTypes());
    // The same list is walked again, now for its expectations. By this point each edit is in
    // place, so the order of the cases no longer matters.
    for (const auto& c : cases) {
        // A non-fatal expectation, so one missing finding does not hide the rest; the failure text
        // prints the complete report to show what was found instead. Only presence is tested: an
        // additional finding caused by the same edit does not fail the test.
        EXPECT_TRUE(test_support::HasFinding(report.findings, c.table, c.finding))
            << c.table << ": " << c.finding << "\n" << test_support::DescribeFindings(report.findings);
    }
}

// The event tables' products are part of the store catalogue the shop's rule
// holds: final SKUs unique, and only on store products.
TEST(LiveOpsContentRulesTest, EventProductsJoinTheStoreCatalogue) {
    // A fresh copy, so none of the breakages from the test above can add findings or stop a table
    // from being read here.
    test_support::ContentCopy copy;
    // Gives a shop token product the sku that the demon invasion pass already has. Each is valid
    // within its own table; the clash shows only when the products of both tables are put
    // together.
    copy.EditJson("config/EventShopConfig.json", [](Json& t) { t["shopToken"]["_9002"]["sku"] = "demonpass_9101"; });
    // This pack is paid in EventCoin, an in-game currency, so it is not a store product and may
    // not carry a sku, even one that is unique.
    copy.EditJson("config/EventConfig.json", [](Json& t) { t["doravRequestPacks"]["9502"]["sku"] = "request_9502"; });
    const ContentReport report = CheckContent(copy.Source(), GameTableTypes());
    // Uniqueness is judged on the final SKU, prefix included, which is why the expected text is
    // built with Sku::PREFIX(). The clash is reported at the demon invasion row and names the shop
    // row as the other holder, although the shop row is the one that was edited.
    const std::string expected[] = {
        "EventDemonInvasionConfig shop row '1': the final SKU '" + Sku::PREFIX() +
            "demonpass_9101' is also the one of EventShopConfig shopToken row '_9002'",
        "EventConfig doravRequestPacks row '9502': only store products carry a sku; it costs EventCoin",
    };
    for (const auto& finding : expected) {
        // Both findings are filed under ShopConfig, the table whose rule covers the whole
        // catalogue, and not under the tables that were edited. The text itself names the table
        // and row at fault.
        EXPECT_TRUE(test_support::HasFinding(report.findings, "ShopConfig", finding))
            << finding << "\n" << test_support::DescribeFindings(report.findings);
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
