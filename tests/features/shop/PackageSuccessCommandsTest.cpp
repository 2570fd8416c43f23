/*
 * Runs the commands that follow a successful package purchase and checks what they leave behind:
 * the hero's updated record, the reward sent out and the result signal. GrantRig stands in for the
 * surroundings. Its Services hand a command the hero and the reward signal, whose listener stores
 * each grant, while signals made by Counted raise a shared counter. A test prepares the hero's
 * record first, executes one command with a product, then reads the record, the grants and the
 * counter. The last test swaps in a missing hero and expects neither grants nor results.
 */
#include "features/shop/PackageSuccessCommands.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../../config/TableFixtures.h"
#include "config/shop/FlashSaleEventConfig.h"
#include "config/shop/PiggyBankConfig.h"
#include "config/shop/ShopDoubleExpPackageConfig.h"
#include "helpers/TimeUtils.h"
#include "services/rewards/AddRewardParameter.h"
#include "support/config/ManualClockScope.h"
#include "ui/resources/ResourceBarSignals.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/RewardReason.h"

namespace GAME_FILE_LOCAL {

using userdata::ItemType;

// A hero, the reward signal's grants as they come, and how often the
// command's result signal ran.
struct GrantRig {
    GrantRig() {
        // The listener captures this, so a rig must stay where it was built: a copy would share
        // the signal, but its grants would still land in the first rig. The parameter is stored by
        // value.
        addReward->AddListener([this](std::shared_ptr<app::AddRewardParameter> reward) { granted.push_back(*reward); });
    }
    features::PackageGrantServices Services() {
        // The hero is handed over as a function returning a pointer to the rig's own member, so
        // the rig must outlive any command that uses these services.
        return {.currentHero = [this] { return &hero; }, .addReward = addReward};
    }
    // Makes a new signal of the type a command expects. All signals made by one rig raise the same
    // counter, so done is the total over them.
    template <class S>
    std::shared_ptr<S> Counted() {
        auto signal = std::make_shared<S>();
        signal->AddListener([this] { ++done; });
        return signal;
    }

    userdata::MainCharacterData hero;
    std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward = std::make_shared<app::AddRewardFromItemInfoSignal>();
    std::vector<app::AddRewardParameter> granted;
    int done = 0;
};

TEST(PackageSuccessCommandsTest, ADoubleExpPackageStartsTheBuffAndGrantsItsReward) {
    // Holds the time still, so the purchase second stored by the command equals the one read again
    // in the check below.
    test_support::ManualClockScope clock("2026-06-01T12:00:00");
    GrantRig rig;
    auto product = std::make_shared<config::DoubleExpPackageProductInfo>();
    product->duration = 3;
    product->crystal = 50;
    product->soul = 200;
    features::BuyDoubleExpPackageSuccessCmd(rig.Services(), rig.Counted<ui::OnBuyDoubleExppackageSuccessSignal>())
        .Execute(product);
    EXPECT_EQ(rig.hero.GetDoubleExpBoughtData().timePurchased, helpers::TimeUtils::CurrentTimeInSecond());
    EXPECT_EQ(rig.hero.GetDoubleExpBoughtData().duration, 3);
    ASSERT_EQ(rig.granted.size(), 1u);
    EXPECT_EQ(rig.granted[0].rewardReason, userdata::RewardReason::DoubleExpPackage);
    // Crystal and soul amounts travel in one grant as two entries, crystals first.
    ASSERT_EQ(rig.granted[0].ItemInfos.size(), 2u);
    EXPECT_EQ(rig.granted[0].ItemInfos[0]->type, ItemType::Crystal);
    EXPECT_EQ(rig.granted[0].ItemInfos[0]->value, 50);
    EXPECT_EQ(rig.done, 1);
}

TEST(PackageSuccessCommandsTest, AFlashSaleItemIsMarkedBoughtAndGranted) {
    GrantRig rig;
    // Two products are put on the hero's list so that the checks can tell marking the bought one
    // from marking the whole list.
    rig.hero.GetFlashSaleEventData().GenerateNewData({7, 9}, 0, 0);
    auto item = std::make_shared<config::FlashSaleItemInfo>();
    item->productId = 9;
    // The config names the item type as text; the command has to turn it into ItemType::Crystal
    // for the grant.
    item->itemType = "Crystal";
    item->itemValue = 300;
    item->itemQuantity = 1;
    features::BuyFlashSaleItemSuccessCmd(rig.Services(), rig.Counted<features::UpdateFlashSaleUISignal>()).Execute(item);
    EXPECT_TRUE(rig.hero.GetFlashSaleEventData().HasBought(9));
    EXPECT_FALSE(rig.hero.GetFlashSaleEventData().HasBought(7));
    ASSERT_EQ(rig.granted.size(), 1u);
    EXPECT_EQ(rig.granted[0].rewardReason, userdata::RewardReason::FlashSaleEvent);
    EXPECT_EQ(rig.granted[0].source, "Vendor");
    ASSERT_EQ(rig.granted[0].ItemInfos.size(), 1u);
    EXPECT_EQ(rig.granted[0].ItemInfos[0]->type, ItemType::Crystal);
    EXPECT_EQ(rig.granted[0].ItemInfos[0]->value, 300);
    EXPECT_EQ(rig.done, 1);
}

// Two soul levels and one crystal level: breaking moves a bank to its next
// level's initial amount, and past its last level to 1.
const char* const kBanks = R"({
  "soul": {"a": {"productId": 6001, "sku": "piggy_6001", "useProductWithPurchasedCount": 0, "lv": 1,
                 "init": 100, "piggyBankType": "SOUL"},
           "b": {"productId": 6002, "sku": "piggy_6002", "useProductWithPurchasedCount": 1, "lv": 2,
                 "init": 250, "piggyBankType": "SOUL"}},
  "crystal": {"c": {"productId": 6003, "sku": "piggy_6003", "useProductWithPurchasedCount": 0, "lv": 1,
                    "init": 500, "piggyBankType": "CRYSTAL"}}
})";

TEST(PackageSuccessCommandsTest, BreakingABankGrantsItsSavingsAndMovesItToItsNextLevel) {
    const std::shared_ptr<const config::PiggyBankConfig> banks = config_test::LoadTable<config::PiggyBankConfig>(kBanks);
    struct Case {
        const char* what;
        userdata::PiggyBankType type;
        // Selects the level being broken: the row whose useProductWithPurchasedCount equals this
        // count.
        int32_t purchasedBefore;
        ItemType granted;
        // Follows from the count after the purchase. A soul bank going from 0 to 1 matches row "b"
        // and starts at 250; going from 1 to 2 it matches no row and starts at 1. The crystal bank
        // has no row for count 1, so it also starts at 1.
        int32_t nextAmount;
    };
    const Case kCases[] = {
        {"a soul bank with a next level", userdata::PiggyBankType::SOUL, 0, ItemType::Soul, 250},
        {"a soul bank at its last level", userdata::PiggyBankType::SOUL, 1, ItemType::Soul, 1},
        {"the crystal bank's only level", userdata::PiggyBankType::CRYSTAL, 0, ItemType::Crystal, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        GrantRig rig;
        // A reference into the hero's data, so the checks after Execute see what the command
        // changed.
        userdata::PiggyBankData& bank = rig.hero.GetPiggyBankData(c.type);
        bank.purchasedCount = c.purchasedBefore;
        // SaveValue adds to the savings, so passing the difference brings the bank to exactly 777
        // whatever it held before. A bank holding 100 would get 677 more.
        bank.SaveValue(777 - bank.GetSavedValue());
        // Copies the row out of the const table, since the command is given a shared product of
        // its own. The row must be looked up with the count before the purchase.
        auto row = std::make_shared<config::PiggyBankItem>(*banks->GetPiggyBankItem(c.type, c.purchasedBefore));
        features::BuyPiggyBankSuccessCmd(rig.Services(), [banks] { return banks; },
                                         rig.Counted<ui::OnBuyPiggyBankSuccessSignal>())
            .Execute(row);
        ASSERT_EQ(rig.granted.size(), 1u);
        EXPECT_EQ(rig.granted[0].rewardReason, userdata::RewardReason::PiggyBank);
        ASSERT_EQ(rig.granted[0].ItemInfos.size(), 1u);
        EXPECT_EQ(rig.granted[0].ItemInfos[0]->type, c.granted);
        // The grant is the amount saved, not the row's initial amount; 777 appears nowhere in the
        // table, so the two can't be confused.
        EXPECT_EQ(rig.granted[0].ItemInfos[0]->value, 777);
        EXPECT_EQ(bank.purchasedCount, c.purchasedBefore + 1);
        EXPECT_EQ(bank.GetSavedValue(), c.nextAmount);
        EXPECT_EQ(rig.done, 1);
    }
}

// Without a hero there is nothing to grant to: no reward and no result.
TEST(PackageSuccessCommandsTest, NothingIsGrantedWithoutAHero) {
    GrantRig rig;
    // Keeps the rig's real reward signal, so a grant sent despite the missing hero would still be
    // recorded.
    features::PackageGrantServices noHero{.currentHero = [] { return static_cast<userdata::MainCharacterData*>(nullptr); },
                                          .addReward = rig.addReward};
    auto product = std::make_shared<config::DoubleExpPackageProductInfo>();
    product->duration = 1;
    features::BuyDoubleExpPackageSuccessCmd(noHero, rig.Counted<ui::OnBuyDoubleExppackageSuccessSignal>()).Execute(product);
    auto item = std::make_shared<config::FlashSaleItemInfo>();
    features::BuyFlashSaleItemSuccessCmd(noHero, rig.Counted<features::UpdateFlashSaleUISignal>()).Execute(item);
    EXPECT_TRUE(rig.granted.empty());
    // Both commands report to this one counter, so zero covers the two of them.
    EXPECT_EQ(rig.done, 0);
}

}  // namespace GAME_FILE_LOCAL
