/*
 * Checks which first top-up offers a hero sees, how paging moves between them and what a purchase
 * leaves behind. The fixture loads four offers and takes the hero, the signals and the dungeon
 * tables from GameNoticeWorld. Paging sends a new offer through the popup signal; the fixture's
 * listener keeps it in shown, calls its OnShow and notes its product id in heard. The purchase
 * test builds the success command itself and writes grant, save and success signal into one list
 * to check their order.
 */
#include "features/shop/FirstTopUp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "config/TableFixtures.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "helpers/DateTime.h"
#include "config/liveops/DoublePackageValueEventConfig.h"
#include "config/registry/ConfigManager.h"
#include "services/rewards/AddRewardParameter.h"
#include "services/shop/ShopPopupSignals.h"
#include "support/ui/GameNoticeWorld.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/RewardReason.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

// Offers from levels 1, 3 and 5: one after node 1_2 of the normal
// difficulty, one naming no node, one naming a key that is no node; one
// more without rewards.
const char* const kFirstTopUps = R"({
  "productInfos": {
    "901": {"productId": 901, "enable": true, "sku": "first_901", "name": "N901", "level": 3, "map": "NULL", "order": 1, "nameOfTableReward": "r901"},
    "902": {"productId": 902, "enable": true, "sku": "first_902", "name": "N902", "level": 1, "map": "1_2_NORMAL", "order": 5, "nameOfTableReward": "r902"},
    "903": {"productId": 903, "enable": true, "sku": "first_903", "name": "N903", "level": 5, "map": "", "order": 2, "nameOfTableReward": "r903"},
    "904": {"productId": 904, "enable": true, "sku": "first_904", "name": "N904", "level": 1, "map": "9_9", "order": 0, "nameOfTableReward": "r904"}},
  "r901": {"1": {"productId": 901, "rewardType": "Crystal", "rewardValue": 300, "order": 1},
           "2": {"productId": 901, "rewardType": "Soul", "rewardValue": 5000, "order": 2}},
  "r902": {"1": {"productId": 902, "rewardType": "Crystal", "rewardValue": 900, "order": 1}},
  "r903": {"1": {"productId": 903, "rewardType": "Soul", "rewardValue": 1, "order": 1}},
  "r904": {"1": {"productId": 904, "rewardType": "Soul", "rewardValue": 2, "order": 1}}
})";

class FirstTopUp : public testing::Test, protected test_support::GameNoticeWorld {
protected:
    FirstTopUp() {
        hero.SetWorldMapData(std::make_unique<userdata::WorldMapData>());
        // The binding has to come before the Get below, and as a singleton it makes the listener
        // and the offers share one signal.
        signals.Bind<features::ShowBundlePackageOneProductPopupSignal>().ToSingleton();
        signals.Get<features::ShowBundlePackageOneProductPopupSignal>()->AddListener(
            [this](const features::OneProductOffer& offer) {
                // Stays null if the popup is asked to show another kind of package, which the
                // check below reports. The assertion leaves this listener and not the test.
                shown = std::dynamic_pointer_cast<features::ShowFirstTimePurchasePackageInfoParameter>(
                    std::get<std::shared_ptr<features::AbsShowPackageInfoParameter>>(offer));
                ASSERT_NE(shown, nullptr);
                shown->OnShow();
                heard.push_back(shown->ProductInfo().productId);
            });
    }

    std::vector<int32_t> ValidAt(int32_t level) const {
        std::vector<int32_t> ids;
        for (const auto* product : features::GetFirstTimePurchaseProductInfos(*offers, *dungeons, hero, level))
            ids.push_back(product->productId);
        return ids;
    }
    void Clear(const char* node) {
        int32_t id = 0;
        ASSERT_TRUE(config::WorldMapUtils::ParseToNodeId(node, *dungeons, id));
        // The save holds the node after the last one cleared, hence the + 1: with the id itself
        // the node would still count as open.
        hero.GetWorldMapData()->LoadDataSave(id + 1);
    }
    // Builds the offer at position `at` of a list in exactly the order of the ids given, so paging
    // can be tested apart from the sorting. An id without a row is left out, which would shift the
    // positions after it.
    features::ShowFirstTimePurchasePackageInfoParameter Offer(const std::vector<int32_t>& ids, std::size_t at) {
        std::vector<const config::FirstTimePurchaseProductInfo*> list;
        // Level 99 is above all the levels in the table, so every offer can be found here.
        for (int32_t id : ids)
            for (const auto* product : offers->GetProductInfos(99))
                if (product->productId == id) list.push_back(product);
        return {*list[at], list, [] {}, [] {}, {&signals, configs, [this] { return &hero; }, {}}};
    }

    std::shared_ptr<const config::FirstTimePurchaseConfig> offers =
        config_test::LoadTable<config::FirstTimePurchaseConfig>(kFirstTopUps);
    // Can use configs here because the base class is fully built before the members of this one.
    std::shared_ptr<const config::DungeonConfig> dungeons = configs->GetConfig<config::DungeonConfig>();
    std::shared_ptr<features::ShowFirstTimePurchasePackageInfoParameter> shown;
    std::vector<int32_t> heard;
};

// By level, then product id; a node must be cleared, a key that names no
// node asks for nothing.
TEST_F(FirstTopUp, AProductIsValidFromItsLevelAndAfterItsNode) {
    struct Case {
        int32_t level;
        bool nodeCleared;
        std::vector<int32_t> valid;
    };
    // The order column of the rows has no say: 902 has order 5 and still comes before 904 with
    // order 0. At level 3 without the node 902 is left out, while 904 is there because its 9_9
    // names no node.
    const Case cases[] = {
        {0, false, {}},
        {1, false, {904}},
        {1, true, {902, 904}},
        {3, false, {904, 901}},
        {5, true, {902, 904, 901, 903}},
    };
    for (const Case& c : cases) {
        // A new map for each row, or a node cleared in one would stay cleared in the next.
        hero.SetWorldMapData(std::make_unique<userdata::WorldMapData>());
        if (c.nodeCleared) Clear("1_2_NORMAL");
        EXPECT_EQ(ValidAt(c.level), c.valid) << "level " << c.level << (c.nodeCleared ? ", node cleared" : "");
    }
}

TEST_F(FirstTopUp, PagingWrapsRoundTheValidProducts) {
    auto first = Offer({902, 904, 901}, 0);
    first.OnShow();
    EXPECT_EQ(first.CurIndex(), 0);
    // Paging shows another offer and leaves this one at its place. So from index 0 the previous
    // one wraps to 901 and the next one is 904, not 902.
    first.ClickPrevious();
    first.ClickNext();
    auto last = Offer({902, 904, 901}, 2);
    last.OnShow();
    last.ClickNext();
    EXPECT_EQ(heard, (std::vector<int32_t>{901, 904, 902}));
    // The offer shown last came from index 2 and wrapped round to the first.
    EXPECT_EQ(shown->CurIndex(), 0);
}

TEST_F(FirstTopUp, TheOfferHasNoLimitNorCountAndClearsTheBadgeWhenShown) {
    auto offer = Offer({901}, 0);
    // The badge is up before the offer has been seen; without this check the one after OnShow
    // would also pass for a badge that was never set.
    EXPECT_TRUE(hero.GetFirstTopUpBoughtData().HasNewItem());
    offer.OnShow();
    EXPECT_FALSE(hero.GetFirstTopUpBoughtData().HasNewItem());
    EXPECT_FALSE(offer.IsLimitedByTime());
    EXPECT_TRUE(offer.EnableBuy());
    EXPECT_EQ(offer.TextAvailable(), "");
    // With no limit the end is the greatest date there is, so code comparing the end with the
    // current time needs no special case.
    EXPECT_EQ(offer.GetEndTime(), helpers::DateTime::MaxValue());
    EXPECT_EQ(offer.IconHeight(), 170);
    EXPECT_EQ(offer.IconPositionY(), 204);
}

// The grant: the SKU recorded, the rewards granted as a bundle (doubled
// while the double-value event runs), saved, then told; a product without
// rewards grants nothing but is recorded all the same.
TEST_F(FirstTopUp, ThePurchaseIsRecordedGrantedSavedAndTold) {
    std::vector<std::string> events;
    auto addReward = std::make_shared<app::AddRewardFromItemInfoSignal>();
    addReward->AddListener([&events](const std::shared_ptr<app::AddRewardParameter>& grant) {
        std::string line = "grant " + grant->source + " " + std::to_string(static_cast<int>(grant->rewardReason));
        // Writes the values in the order they are granted, so the order of the rewards is checked
        // along with the amounts.
        for (const auto& item : grant->ItemInfos) line += " " + std::to_string(item->value);
        events.push_back(line);
    });
    auto bought = std::make_shared<ui::OnBuyFirstTopUpPackageSuccessSignal>();
    bought->AddListener([&events](const auto& product) { events.push_back("told " + product->sku); });
    // Each call builds a new command, but all of them write to the same hero and the same event
    // list. The doubling window runs from 2020 to 2099, so no clock is pinned here, and a null
    // table means no doubling.
    const auto grant = [&](bool doubled) {
        return features::BuyFirstTopUpPackageSuccessCmd(features::BuyFirstTopUpPackageSuccessCmd::Services{
            .grant = {[this] { return &hero; }, addReward},
            .offers = offers,
            .doubleValue = doubled ? config_test::LoadTable<config::DoublePackageValueEventConfig>(
                                         R"({"info": {"1": {"id": 1, "startTime": "2020-01-01T00:00:00", "endTime": "2099-01-01T00:00:00"}}})")
                                   : nullptr,
            .previewed = nullptr,
            .bought = bought,
            .save = [&events] { events.push_back("saved"); },
        });
    };
    // Answers a copy of the row or, for an id the table does not have, a product with just an id
    // and a SKU. That second kind has no rewards.
    const auto product = [this](int32_t id) {
        for (const auto* row : offers->GetProductInfos(99))
            if (row->productId == id) return std::make_shared<config::FirstTimePurchaseProductInfo>(*row);
        auto unknown = std::make_shared<config::FirstTimePurchaseProductInfo>();
        unknown->productId = id;
        unknown->sku = "first_" + std::to_string(id);
        return unknown;
    };
    // The listener writes the reason as a number, so the expected text is made from the enum and
    // follows it if its values change.
    const std::string reason = std::to_string(static_cast<int>(userdata::RewardReason::BundlePackage));

    grant(false).Execute(product(901));
    // Doubled, the 900 crystals of 902 are granted as 1800.
    grant(true).Execute(product(902));
    // Nothing is granted for 999, yet its SKU is recorded, saved and told, which is why three SKUs
    // are expected below.
    grant(false).Execute(product(999));
    EXPECT_TRUE(hero.GetFirstTopUpBoughtData().HasBoughtOneProduct());
    EXPECT_EQ(hero.GetFirstTopUpBoughtData().skuOfProductBought.size(), 3u);
    EXPECT_EQ(events, (std::vector<std::string>{"grant Shop.FirstTopUp " + reason + " 300 5000", "saved", "told first_901",
                                                "grant Shop.FirstTopUp " + reason + " 1800", "saved", "told first_902",
                                                "saved", "told first_999"}));
}

}  // namespace GAME_FILE_LOCAL
