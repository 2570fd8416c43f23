/*
 * Runs the content checker on copies of the game's content that have been broken on purpose and
 * expects a finding for each breakage under the right table. An edit changes a table's JSON inside
 * a ContentCopy, CheckContent reads the copy with the game's table types, and the report is
 * searched by table and text. The first test puts all its breakages into one copy, so they must
 * not hide one another; the second takes a fresh copy per case; the third covers faults that stop
 * a table from loading.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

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

// One copy of the game's content with one breakage per shop and reward
// table; each must be reported against its table.
TEST(ShopContentRulesTest, EachBrokenShopRowIsFoundAndNamed) {
    // The table name picks the file to edit and, with one exception made below, the source the
    // finding must carry. The finding may be just a part of the message, as in the shopStamina
    // case, which ends at the colon. It is a std::string because one text is built with the SKU
    // prefix at run time.
    struct Case {
        const char* table;
        std::function<void(Json&)> edit;
        std::string finding;
    };
    // Since all edits share one copy, a new case must leave alone the rows that others rely on.
    // For example, crystal 102 takes over the sku of 101, so 101 has to keep its own for the clash
    // to be found.
    const Case cases[] = {
        // The store catalogue: SKUs only on store products, each once.
        {"ShopConfig", [](Json& t) { t["shopSoul"]["201"]["sku"] = "soul_201"; },
         "shopSoul row '201': only store products carry a sku; it costs Crystal"},
        {"ShopConfig", [](Json& t) { t["shopCrystal"]["102"]["sku"] = "crystal_101"; },
         "ShopConfig shopCrystal row '102': the final SKU '" + std::string(Sku::PREFIX()) +
             "crystal_101' is also the one of ShopConfig shopCrystal row '101'"},
        {"ShopConfig", [](Json& t) { t["shopCrystal"]["103"]["sku"] = ""; },
         "shopCrystal row '103': a store product needs a sku"},
        {"ShopConfig", [](Json& t) { t["shopSoul"]["202"]["currency"] = "Gold"; },
         "shopSoul row '202': the currency 'Gold' is no Currency"},
        // Ids named, enum texts and windows.
        {"ShopConfig", [](Json& t) { t["bundleRewards"]["1"]["rewardType"] = "Gems"; },
         "bundleRewards row '1': Requested value 'Gems' was not found in enum 'ItemType'"},
        {"ShopConfig", [](Json& t) { t["bundleRewards"]["3"]["rewardValue"] = 999; },
         "bundleRewards row '3': random equipment 999 does not exist"},
        {"ShopConfig",
         [](Json& t) {
             // Moves each reward row of bundle 1106 to another id. A single row left behind would
             // still form a group and the finding would not appear.
             for (auto& [key, row] : t["bundleRewards"].items()) {
                 if (row["bundleRewardId"] == 1106) row["bundleRewardId"] = 1199;
             }
         },
         "shopBundles row '1106': bundle 1106 has no reward group"},
        {"ShopConfig", [](Json& t) { t["shopBundles"]["1102"]["endTime"] = "31/02/2030"; },
         "shopBundles row '1102': the endTime '31/02/2030' is not a date and time"},
        {"ShopConfig", [](Json& t) { t["shopBundles"]["1101"]["category"] = Json::array({"HOT"}); },
         "shopBundles row '1101': the bundle category 'HOT' does not exist"},
        {"ShopConfig", [](Json& t) { t["shopStamina"]["301"]["type"] = "Raid"; }, "shopStamina row '301': "},
        {"ShopConfig", [](Json& t) { t["shopTreasure"]["509"]["baseEquipmentId"] = 9; },
         "shopTreasure row '509': random rune 9 does not exist"},
        {"ShopConfig", [](Json& t) { t["shopTreasure"]["515"]["price"] = 3; },
         "shopTreasure row '515': a free draw costs one video, not 3"},
        {"ShopConfig", [](Json& t) { t["bundleCategories"]["2"]["showType"] = "TwoProduct"; },
         "bundleCategories row '2': Requested value 'TwoProduct'"},
        {"CharacterSelectionConfig", [](Json& t) { t["characterInit"]["2_1"]["productIdsFromShopBundle"] = Json::array({1199}); },
         "characterInit '2_1': bundle 1199 does not exist"},
        {"CosmeticGalleryConfig", [](Json& t) { t["sets"]["2"]["bundleProductId"] = 1199; },
         "Not found product info with productId: 1199 of set 2"},
        {"ShopVendorConfig", [](Json& t) { t["lv20"]["10202"]["value"] = 77; },
         "the pool from level 20, offer 10202: random equipment 77 does not exist"},
        {"ShopVendorConfig", [](Json& t) { t["items"]["10003"]["weight"] = 0; },
         "the pool from level 0, offer 10003: a weight of 0 is never drawn"},
        {"ShopVendorConfig", [](Json& t) { t["items"]["10004"]["price"] = -5; },
         "the pool from level 0, offer 10004: the price is negative"},
        {"ShopVendorConfig", [](Json& t) { t["lv10"]["10104"]["value"] = 9; },
         "the pool from level 10, offer 10104: crafting material 9 does not exist"},
        {"ShopDoubleExpPackageConfig", [](Json& t) { t["productInfos"]["4002"]["duration"] = 0; },
         "productInfos row '4002': it lasts no day"},
        {"ShopNewLevelUpPackageConfig", [](Json& t) { t["levelUp3001"]["4"]["rewardType"] = "Chest"; },
         "reward table 'levelUp3001' row 4: Requested value 'Chest'"},
        {"ShopNewSubscribePackageConfig", [](Json& t) { t["productInfos"]["2002"]["nameOfTableReward"] = "weekly"; },
         "Not found reward with table name |weekly| of product has product id 2002"},
        {"FirstTimePurchaseConfig", [](Json& t) { t["firstTopUp5003"]["3"]["rewardValue"] = 8; },
         "reward table 'firstTopUp5003' row 3: random pet 8 does not exist"},
        {"FirstTimePurchaseConfig", [](Json& t) { t["firstTopUp5001"]["2"]["rewardVal"] = 3; },
         "row 'firstTopUp5001.2': nothing reads the key 'rewardVal'"},
        {"PiggyBankConfig", [](Json& t) { t["crystal"]["6004"]["piggyBankType"] = "SOUL"; },
         "crystal row '6004': a SOUL bank in the crystal banks"},
        {"FlashSaleEventConfig",
         [](Json& t) {
             // The shipped table has 8 items; setting three rates to 0 leaves 5 that can be drawn,
             // one fewer than the 6 a flash sale needs.
             for (const char* id : {"7001", "7002", "7003"}) t["items"][id]["rate"] = 0;
         },
         "only 5 items can be drawn (rate above 0); a flash sale draws from at least 6"},
        {"FlashSaleEventConfig",
         [](Json& t) {
             t["conditions"]["2"]["itemIdBonusRate"] = Json::array({7099});
             // Emptying info belongs to the next FlashSaleEventConfig case, whose own edit does
             // nothing and which looks for the finding that this line causes. The two cases must
             // stay together.
             t["info"] = Json::object();
         },
         "conditions row '2': item 7099 does not exist"},
        {"FlashSaleEventConfig", [](Json&) {}, "info has no row: a flash sale never appears"},
        {"ShopBlackFridayConfig", [](Json& t) { t["items"]["8004"]["itemRandomValue"] = Json::array(); },
         "items row '8004': a random pet needs itemRandomValue"},
        {"ShopBlackFridayConfig", [](Json& t) { t["time"]["event"]["endTime"] = "later"; },
         "time row 'event': 'later' is not a date and time"},
        {"TutorialRewardConfig",
         [](Json& t) {
             // Sets the group of each prepared item to 0, so that none remains for group 4;
             // changing one row could leave others in the group.
             for (auto& [key, row] : t["prepareItems"].items()) row["prepareItemId"] = 0;
         },
         "tutorial group 4 prepares no items"},
        {"FacebookRewardConfig", [](Json& t) { t["login"]["1"]["rewardType"] = "Crystals"; },
         "login row '1': Requested value 'Crystals' was not found in enum 'ItemType'"},
    };
    test_support::ContentCopy copy;
    // The edits are applied in list order and all of them before the check, so several cases for
    // one table add up in the same file.
    for (const auto& c : cases) copy.EditJson(fmt::format("config/{0}.json", c.table), c.edit);
    const ContentReport report = CheckContent(copy.Source(), GameTableTypes());
    for (const auto& c : cases) {
        // Other tables' references to bundles are the shop's findings.
        const std::string source = c.finding.find("characterInit") == 0 ? "ShopConfig" : c.table;
        // EXPECT rather than ASSERT, so one run names all the missing findings, each with the full
        // list of what was reported.
        EXPECT_TRUE(test_support::HasFinding(report.findings, source, c.finding)) << c.table << ": " << c.finding << "\n" << test_support::DescribeFindings(report.findings);
    }
}

// The mastery lesson trains the first mastery (offense runes) with a rune it
// prepares: only a prepared draw that is always of that kind makes it doable.
TEST(ShopContentRulesTest, TheMasteryLessonPreparesARuneOfTheFirstMasterysKind) {
    const std::string finding = "tutorial group 4 prepares no rune of the first mastery's kind OFFENSE";
    // The unedited case is the control: the finding must be absent there, or its presence in the
    // other cases would prove nothing. Those four all change row 3 of prepareItems, the row that
    // gives the lesson its rune.
    const struct {
        const char* what;
        std::function<void(Json&)> edit;
        bool found;
    } cases[] = {
        {"as shipped", [](Json&) {}, false},
        {"a draw of any kind", [](Json& t) { t["prepareItems"]["3"]["value"] = 1; }, true},
        {"a random rune that does not exist", [](Json& t) { t["prepareItems"]["3"]["value"] = 99; }, true},
        {"a fixed rune, which the table cannot name", [](Json& t) { t["prepareItems"]["3"]["type"] = "Rune"; }, true},
        {"the rune given to another lesson", [](Json& t) { t["prepareItems"]["3"]["prepareItemId"] = 105; }, true},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case is needed because the edits hit the same row. In a shared
        // copy the value 1 from the second case would still be there later and could produce the
        // finding by itself.
        test_support::ContentCopy copy;
        copy.EditJson("config/TutorialRewardConfig.json", c.edit);
        const ContentReport report = CheckContent(copy.Source(), GameTableTypes());
        // Compares with the expected flag, so a finding that should not be there fails the case
        // just as a missing one does.
        EXPECT_EQ(test_support::HasFinding(report.findings, "TutorialRewardConfig", finding), c.found)
            << c.what << "\n" << test_support::DescribeFindings(report.findings);
    }
}

// Both faults strike while a table is being read, not in a rule about its rows. They sit in one
// copy and both must be reported, so a table that fails to load must not end the check of the
// others.
TEST(ShopContentRulesTest, AFlagInAVendorBracketFailsTheVendorTable) {
    test_support::ContentCopy copy;
    copy.EditJson("config/ShopVendorConfig.json", [](Json& t) { t["lv10"]["10101"]["enable"] = true; });
    // The copied row repeats the name of category 7 as well, but the expected finding is about the
    // key, so the key must be judged before the repeated name.
    copy.EditJson("config/ShopConfig.json", [](Json& t) { t["bundleCategories"]["x"] = t["bundleCategories"]["7"]; });
    const ContentReport report = CheckContent(copy.Source(), GameTableTypes());
    EXPECT_TRUE(test_support::HasFinding(report.findings, "ShopVendorConfig", "for property 'enable' of ShopVendorProductInfo")) << test_support::DescribeFindings(report.findings);
    EXPECT_TRUE(test_support::HasFinding(report.findings, "ShopConfig", "The bundle category key 'x' is not a 32-bit whole number")) << test_support::DescribeFindings(report.findings);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
