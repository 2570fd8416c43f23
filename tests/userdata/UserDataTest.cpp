/*
 * Checks the in-memory account: how heroes get their ids, are selected, found and deleted, and how
 * purchases, rate-prompt closings and links are recorded. Heroes are handed over as owned pointers
 * through AddCharacter, and the reference it returns is what the tests later select by or delete.
 * Every test builds its own account, so nothing carries over from one to the next. The last test
 * covers a separate table that remembers the highest value put under a name.
 */
#include "userdata/UserData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "userdata/HighestValueData.h"

namespace userdata {
namespace GAME_FILE_LOCAL {

std::unique_ptr<MainCharacterData> Hero(int32_t id, int32_t groupId = 0, int32_t subId = 0) {
    auto hero = std::make_unique<MainCharacterData>(id);
    hero->groupId = groupId;
    hero->subId = subId;
    return hero;
}

struct AddCharacterCase {
    const char* name;
    std::vector<int32_t> existing;
    int32_t ownId;
    int32_t expected;
};

class AddCharacter : public testing::TestWithParam<AddCharacterCase> {};

// The new id is one above the maximum of the existing ids and the hero's own: {1, 2, 5} with own
// id 0 gives 6, so gaps are not filled, and {1} with own id 9 gives 10. With {-4} and own id 0 the
// answer is 1, not -3.
TEST_P(AddCharacter, GivesOneAboveTheLargestId) {
    const AddCharacterCase& c = GetParam();
    UserData account;
    // The list must hold exactly the ids of the case, because one extra hero could raise the
    // maximum.
    account.MainCharacterCollectDatas.clear();
    for (int32_t id : c.existing) account.MainCharacterCollectDatas.push_back(Hero(id));
    EXPECT_EQ(account.AddCharacter(Hero(c.ownId)).id, c.expected);
}

INSTANTIATE_TEST_SUITE_P(UserData, AddCharacter,
                         testing::Values(AddCharacterCase{"FirstHero", {}, 0, 1},
                                         AddCharacterCase{"AfterAGap", {1, 2, 5}, 0, 6},
                                         AddCharacterCase{"OwnIdCounts", {1}, 9, 10},
                                         AddCharacterCase{"NegativeIdsCountFromZero", {-4}, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UserData, IdsAreReusedOnlyOnceTheHighestIsGone) {
    UserData account;
    for (int i = 0; i < 2; ++i) account.AddCharacter(Hero(0));
    MainCharacterData& third = account.AddCharacter(Hero(0));
    EXPECT_EQ(third.id, 3);
    // Ids 1 and 2 remain, so the next hero is given 3 again. A deleted id comes back only when it
    // was the highest.
    account.DeleteCharacter(&third);
    EXPECT_EQ(account.AddCharacter(Hero(0)).id, 3);
}

TEST(UserData, DeletingTheSelectedHeroSelectsTheFirstRemaining) {
    UserData account;
    MainCharacterData& first = account.AddCharacter(Hero(0));
    MainCharacterData& second = account.AddCharacter(Hero(0));
    // The id is copied because the hero behind the reference is deleted before the last comparison
    // needs it.
    const int32_t firstId = first.id;
    account.SetSelectCharacter(second.id);
    account.DeleteCharacter(&second);
    EXPECT_EQ(account.currentSelectCharacter, firstId);
    account.DeleteCharacter(&first);
    EXPECT_EQ(account.currentSelectCharacter, firstId) << "no hero left: the selection stays";
    // The selection still names the deleted hero's id, so callers must expect null here even
    // though an id is selected.
    EXPECT_EQ(account.GetCurrentCharacterData(), nullptr);
}

TEST(UserData, LookupsAnswerNullForMissingHeroes) {
    UserData account;
    account.AddCharacter(Hero(0, 2, 1));
    EXPECT_EQ(account.GetMainCharacterData(5), nullptr);
    // Group and sub id must both match: the hero is (2, 1), so (2, 2) finds nothing although the
    // group exists.
    EXPECT_EQ(account.FindCharacterWithGroupId(2, 2), nullptr);
    ASSERT_NE(account.FindCharacterWithGroupId(2, 1), nullptr);
    account.MainCharacterCollectDatas.push_back(nullptr);  // a null hero read from a file
    // No hero has id 7, so the search cannot stop early and has to get past the null entry.
    EXPECT_EQ(account.GetMainCharacterData(7), nullptr);
    EXPECT_NO_THROW(account.DeleteCharacter(nullptr));
}

TEST(UserData, TransactionIdsAreKeptOnceAndNeverEmpty) {
    UserData account;
    account.AddTransactionId("");
    account.AddTransactionId("a");
    account.AddTransactionId("a");
    account.AddTransactionId("b");
    EXPECT_EQ(account.TransactionIdsOfReceipts(), (std::vector<std::string>{"a", "b"}));
}

// Unlike transaction ids, an identical product and receipt are not merged, so the list grows with
// each call.
TEST(UserData, PurchasesAreKeptEvenWhenRepeated) {
    UserData account;
    account.AddValidPurchasedProduct(PurchasedProduct("sku", "r"));
    account.AddValidPurchasedProduct(PurchasedProduct("sku", "r"));
    ASSERT_EQ(account.validPurchasedProducts.size(), 2u);
    EXPECT_EQ(account.validPurchasedProducts[1].ShowReceipt(), "r");
}

TEST(UserData, RatePromptRemembersEachNodeOnceAndCountsEveryClosing) {
    UserData account;
    account.IncreaseNumberOfClosingRatePopUp(9);
    account.IncreaseNumberOfClosingRatePopUp(9);
    account.IncreaseNumberOfClosingRatePopUp(19);
    EXPECT_EQ(account.GetNumberOfClosingRatePopUp(), 3);
    // Three closings at nodes 9, 9 and 19 raise the counter to 3 but leave only two entries in the
    // dictionary.
    EXPECT_EQ(account.ratingDict.Count(), 2u);
    EXPECT_TRUE(account.IsOpenedRatePopUpAtDungeon(19));
    EXPECT_FALSE(account.IsOpenedRatePopUpAtDungeon(1));
}

TEST(UserData, LinksAreKeptOnceAndTheCloudIdReachesEveryHero) {
    UserData account;
    account.AddCharacter(Hero(0));
    // Two heroes are needed for the loop at the end to show that the id reaches more than the
    // first one; with an empty list it would check nothing.
    account.AddCharacter(Hero(0));
    account.LinkDataTo(UserDataType::Google);
    account.LinkDataTo(UserDataType::Google);
    EXPECT_EQ(account.linked.size(), 1u);
    EXPECT_TRUE(account.HasLinkWith(UserDataType::Google));
    EXPECT_FALSE(account.HasLinkWith(UserDataType::Facebook));
    account.SetCirrusUID("uid-1");
    for (const auto& hero : account.MainCharacterCollectDatas) EXPECT_EQ(hero->cirrusUID, "uid-1");
}

TEST(UserData, InitDataMarksANewDeviceAccount) {
    UserData account;
    EXPECT_EQ(account.GetUserType(), UserDataType::Guest);
    // A selection other than 0 is set first, so that the reset by InitData can be seen.
    account.currentSelectCharacter = 4;
    account.InitData();
    EXPECT_EQ(account.GetUserType(), UserDataType::Init);
    EXPECT_EQ(account.currentSelectCharacter, 0);
}

TEST(HighestValueData, NeverDecreasesAndKeepsAFirstNegativeValue) {
    HighestValueData values;
    values.PutValue(ValueName::Soul, 10);
    values.PutValue(ValueName::Soul, 7);
    // A first value is stored as it is. Were it compared with the 0 that an unset name answers, -3
    // would be lost.
    values.PutValue(ValueName::Hp, -3);
    EXPECT_EQ(values.GetValue(ValueName::Soul), 10.0f);
    EXPECT_EQ(values.GetValue(ValueName::Hp), -3.0f);
    EXPECT_EQ(values.GetValue(ValueName::Attack), 0.0f);
    // The clone must not share storage with its source: raising the source to 20 leaves 10 in the
    // clone.
    HighestValueData before = values.Clone();
    values.PutValue(ValueName::Soul, 20);
    EXPECT_EQ(before.GetValue(ValueName::Soul), 10.0f);
}

}  // namespace
}  // namespace userdata
