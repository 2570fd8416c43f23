/*
 * Checks how the tutorial table links groups to item lists through ids, and how the Facebook table
 * picks a reward by share count or by action. Written texts go through LoadTable, and the lookups
 * are compared with the expected items. The two tables treat an unknown item type differently: the
 * tutorial table logs an error and leaves the item out, while the Facebook table answers
 * ItemType::Invalid without logging. A tutorial group given twice stops the load with an
 * exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TableFixtures.h"
#include "config/liveops/FacebookRewardConfig.h"
#include "config/liveops/TutorialRewardConfig.h"
#include "config/registry/ConfigDataError.h"
#include "support/core/LogCapture.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;
using userdata::ItemType;

// Groups 4 and 5 share prepare id 40, and group 6 has ids that no item row uses. Id 41 appears
// among both the prepare and the reward items, so a lookup that mixed the two kinds would add a
// Soul to the rewards of group 4. 'Potion' is not a known item type.
const char* const kTutorial = R"({
  "group": {"a": {"tutorialGroup": 4, "prepareItemId": 40, "rewardItemId": 41},
            "b": {"tutorialGroup": 5, "prepareItemId": 40, "rewardItemId": 51},
            "c": {"tutorialGroup": 6, "prepareItemId": 60, "rewardItemId": 61}},
  "prepareItems": {"1": {"prepareItemId": 40, "value": 3, "type": "CommonHpPotion"},
                   "2": {"prepareItemId": 40, "value": 9, "type": "Potion"},
                   "3": {"prepareItemId": 41, "value": 1, "type": "Soul"}},
  "rewardItems": {"1": {"rewardItemId": 41, "value": 50, "type": "Crystal"},
                  "2": {"rewardItemId": 51, "value": 500, "type": "Soul"},
                  "3": {"rewardItemId": 41, "value": 12, "type": "RandomEquipment"}}
})";

TEST(TutorialRewardConfigTest, EachGroupGetsTheItemsItsIdsLink) {
    const test_support::LogCapture log;
    const auto table = LoadTable<TutorialRewardConfig>(kTutorial);
    struct Case {
        int32_t group;
        std::vector<ItemType> prepared;
        std::vector<ItemType> rewards;
    };
    // Group 4 has reward id 41, which matches reward rows 1 and 3 and skips row 2, giving Crystal
    // and then RandomEquipment in text order. Group 6 exists but links to nothing, and group 99
    // does not exist; both give empty lists.
    const Case cases[] = {
        {4, {ItemType::CommonHpPotion}, {ItemType::Crystal, ItemType::RandomEquipment}},
        // Sharing a prepare id gives an equal list of its own.
        {5, {ItemType::CommonHpPotion}, {ItemType::Soul}},
        {6, {}, {}},
        {99, {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<ItemType> prepared;
        for (const auto& item : table->GetPrepareItemInfos(c.group)) prepared.push_back(item.type);
        std::vector<ItemType> rewards;
        for (const auto& item : table->GetRewardInfo(c.group)) rewards.push_back(item.type);
        EXPECT_EQ(prepared, c.prepared) << c.group;
        EXPECT_EQ(rewards, c.rewards) << c.group;
    }
    // The text gives a value of 50 but no quantity, which therefore stays at its default of 1.
    const auto& crystal = table->GetRewardInfo(4)[0];
    EXPECT_EQ(crystal.value, 50);
    EXPECT_EQ(crystal.quantity, 1);
    // Equal addresses show that the list is kept in the table and not built anew for each call.
    EXPECT_EQ(&table->GetRewardInfo(4), &table->GetRewardInfo(4));
    // The Potion row has prepare id 40, so it is parsed once for the list of group 4 and once for
    // that of group 5, which makes two errors from one row.
    EXPECT_EQ(log.CountErrors("parse item type error: Potion"), 2);
}

// The group number has to be unique even when the row keys, here a and b, differ. The message
// names the group number and not the row key.
TEST(TutorialRewardConfigTest, AGroupGivenTwiceEndsTheLoad) {
    try {
        LoadTable<TutorialRewardConfig>(R"({"group": {"a": {"tutorialGroup": 4}, "b": {"tutorialGroup": 4}}})");
        ADD_FAILURE() << "loaded";
    } catch (const ConfigDataError& error) {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added. Key: 4");
    }
}

// The rows are pasted in as they stand, so they must already form a complete JSON object; {} gives
// {"share": {}}.
std::string ShareTable(const char* rows) {
    return std::string(R"({"share": )") + rows + "}";
}

TEST(FacebookRewardConfigTest, ShareCountsFallInTheirBands) {
    struct Case {
        const char* rows;
        int32_t shareCount;
        int32_t value;  // 0: no reward
    };
    // A band runs from its times to just below the next larger one. With 1, 3 and 9999999, counts
    // 1 and 2 earn 10, 3 to 9999998 earn 30, and 9999999 earns 99. The last band covers only its
    // own count, so with 2 and 5 a count of 6 earns nothing. The largest row is written first, so
    // the table has to order the bands itself.
    const Case cases[] = {
        // Bands from 1, 3 and the closing MAX, rewards 10, 30 and 99.
        {R"({"c": {"times": 9999999, "value": 99}, "a": {"times": 1, "value": 10}, "b": {"times": 3, "value": 30}})", 1, 10},
        {R"({"c": {"times": 9999999, "value": 99}, "a": {"times": 1, "value": 10}, "b": {"times": 3, "value": 30}})", 2, 10},
        {R"({"c": {"times": 9999999, "value": 99}, "a": {"times": 1, "value": 10}, "b": {"times": 3, "value": 30}})", 3, 30},
        {R"({"c": {"times": 9999999, "value": 99}, "a": {"times": 1, "value": 10}, "b": {"times": 3, "value": 30}})",
         9999998, 30},
        {R"({"c": {"times": 9999999, "value": 99}, "a": {"times": 1, "value": 10}, "b": {"times": 3, "value": 30}})",
         9999999, 99},
        {R"({"c": {"times": 9999999, "value": 99}, "a": {"times": 1, "value": 10}, "b": {"times": 3, "value": 30}})",
         10000000, 0},
        // Bands from 2 and 5 only.
        {R"({"a": {"times": 2, "value": 20}, "b": {"times": 5, "value": 50}})", 1, 0},
        {R"({"a": {"times": 2, "value": 20}, "b": {"times": 5, "value": 50}})", 2, 20},
        {R"({"a": {"times": 2, "value": 20}, "b": {"times": 5, "value": 50}})", 4, 20},
        {R"({"a": {"times": 2, "value": 20}, "b": {"times": 5, "value": 50}})", 5, 50},
        {R"({"a": {"times": 2, "value": 20}, "b": {"times": 5, "value": 50}})", 6, 0},
        {R"({})", 1, 0},
    };
    for (const auto& c : cases) {
        const auto table = LoadTable<FacebookRewardConfig>(ShareTable(c.rows));
        const auto* band = table->GetShareRewardInfo(c.shareCount);
        // No row has a value of 0, so 0 can stand for a null band without being taken for a real
        // reward.
        EXPECT_EQ(band == nullptr ? 0 : band->value, c.value) << c.rows << " " << c.shareCount;
    }
    // The texts above spell this number out, and this check ties them to the constant.
    EXPECT_EQ(FacebookShareRewardInfo::MAX, 9999999);
}

TEST(FacebookRewardConfigTest, OnlyTheFirstRowOfEachActionCounts) {
    const test_support::LogCapture log;
    // Under like, z stands before a, so the answer Soul shows that first means first in the text
    // and not in key order. There are no join-us rows, which gives null below.
    const auto table = LoadTable<FacebookRewardConfig>(R"({
      "like": {"z": {"rewardType": "Soul", "value": 100}, "a": {"rewardType": "Crystal", "value": 5}},
      "invite": {"1": {"rewardType": "Crystal", "value": 10, "maxInvite": 10}},
      "login": {"1": {"rewardType": "Crystals", "value": 20}},
      "share": {"1": {"times": 5, "value": 2}, "2": {"times": 1, "value": 1}}})");
    const auto like = table->GetFacebookLikeRewardInfo()->GetItemInfo();
    EXPECT_EQ(like.type, ItemType::Soul);
    EXPECT_EQ(like.value, 100);
    EXPECT_EQ(like.quantity, 1);
    EXPECT_EQ(table->GetFacebookInviteRewardInfo()->maxInvite, 10);
    EXPECT_EQ(table->GetFacebookJoinUsRewardInfo(), nullptr);
    EXPECT_EQ(table->GetFacebookLoginRewardInfo()->GetItemType(), ItemType::Invalid);
    // Checked after the unknown type 'Crystals' has been read, to show that Invalid comes back
    // without an error in the log.
    EXPECT_TRUE(log.Errors().empty());
    const auto& shares = table->GetListFacebookShareRewardInfos();
    // The indexing below needs both entries. The text has times 5 before 1, and the list comes
    // back in rising order.
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0]->times, 1);
    EXPECT_EQ(shares[1]->times, 5);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
