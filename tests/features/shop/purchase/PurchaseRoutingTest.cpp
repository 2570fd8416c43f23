/*
 * Checks what happens to the account when a purchase result arrives, from finding the family that
 * sells a SKU to the signal, reward, price and quest count that follow. Routing assembles the
 * command's services over the shipped config tables and a one-hero account, and its listeners
 * write down what was dispatched. Buy builds a fresh command for each result, so a test may alter
 * the tables or the services between building Routing and buying. Expected prices and amounts are
 * written out by hand, so a change to the shipped tables can fail these tests without any change
 * in the routing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/economy/Sku.h"
#include "config/liveops/DoublePackageValueEventConfig.h"
#include "config/liveops/EventDemonInvasionConfig.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/FirstTimePurchaseConfig.h"
#include "config/shop/FlashSaleEventConfig.h"
#include "config/shop/PiggyBankConfig.h"
#include "config/shop/ShopBlackFridayConfig.h"
#include "config/shop/ShopConfig.h"
#include "config/shop/ShopDoubleExpPackageConfig.h"
#include "config/shop/ShopNewLevelUpPackageConfig.h"
#include "config/shop/ShopNewSubscribePackageConfig.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "features/heroroster/RosterSignals.h"
#include "features/shop/ShopResultSignals.h"
#include "features/shop/purchase/OnPurchaseResultCommand.h"
#include "features/shop/purchase/PurchaseFamily.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "services/liveevents/EventSignals.h"
#include "services/rewards/AddRewardParameter.h"
#include "support/config/ManualClockScope.h"
#include "ui/prompts/PromptSignals.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/RuneAndMaterial.h"

namespace GAME_FILE_LOCAL {

using features::PurchaseFamily;

// Tables hold the short SKU while the store's product carries the prefix, so "crystal_101" must
// pass through here before it is bought or looked up.
std::string Final(const std::string& sku) { return config::Sku::PREFIX() + sku; }

class CountedQuests final : public dungeon::DailyQuestLogic {
public:
    void UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>&) override {
        counted[metricId] += value;
    }
    std::map<int32_t, int32_t> counted;
};

// The shipped tables with a seasonal item sold for cash, a hero to buy
// for, every signal the routing may dispatch, and what reached them.
class Routing {
public:
    // The listeners below hold this, so a Routing must stay where it was built; the tests keep it
    // as a local and never copy it.
    Routing()
        : assets(std::filesystem::path(GAME_SOURCE_DIR) / "data", queue),
          tables(std::make_shared<config::ConfigManager>(config::GameTableTypes(), config::BuiltInTextLoader(assets), "1.0.0")),
          account(std::make_shared<userdata::UserData>()) {
        tables->Init();
        // Mapped once Init has loaded the shipped tables, so that this JSON is the seasonal table
        // in force. Its one row is what lets the seasonal_8101 case find a match.
        tables->MapConfig<config::ShopBlackFridayConfig>(
            R"({"time": {}, "items": {"8101": {"productId": 8101, "price": 2.99, "currency": "Cash", "sku": "seasonal_8101",
                "name": "SHOP_8101_NAME", "enable": true}}})");
        // The account takes ownership; hero is a plain pointer into it, good only while the
        // account keeps that character.
        hero = &account->AddCharacter(std::make_unique<userdata::MainCharacterData>());
        account->SetSelectCharacter(hero->id);
        Listen(services.onBuyCrystalSuccess, "crystal");
        Listen(services.unlockDemonPassSuccess, "demon pass");
        Listen(services.buyUnlockAllCharactersPackageSuccess, "unlock all");
        Listen(services.buyFlashSaleOreRuneBundleSuccess, "ore runes");
        Listen(services.onBuyEventTokenSuccess, "event tokens");
        ListenRow(services.buyBundlePackageSuccess, "bundle");
        ListenRow(services.buyFirstTopUpPackageSuccess, "first top-up");
        ListenRow(services.buyLevelUpPackageSuccess, "level-up");
        ListenRow(services.buySubscriptionPackageSuccess, "subscription");
        ListenRow(services.buyPiggyBankSuccess, "piggy bank");
        ListenRow(services.buyDoubleExpPackageSuccess, "double exp");
        ListenRow(services.buyFlashSaleItemSuccess, "flash sale");
        ListenRow(services.buyShopBlackFridayItemSuccess, "seasonal");
        services.showChangeDisplayNamePopup = std::make_shared<ui::ShowChangeDisplayNamePopupSignal>();
        services.showChangeDisplayNamePopup->AddListener(
            [this](ui::ShowChangeDisplayNameParameter parameter) { namePrompts.push_back(std::move(parameter)); });
        services.createCharacter = std::make_shared<features::CreateCharacterSignal>();
        services.addReward = std::make_shared<app::AddRewardFromItemInfoSignal>();
        services.addReward->AddListener([this](std::shared_ptr<app::AddRewardParameter> reward) { rewards.push_back(reward); });
        services.configManager = tables;
        services.userData = account;
        services.dailyQuestLogic = quests;
    }

    void Buy(const std::string& finalSku, bool success = true, bool valid = true) {
        platform::store::Product product;
        product.definition = {finalSku, finalSku};
        // Counts up, LOCAL-1 then LOCAL-2, so that buying one SKU twice makes two transactions and
        // not one delivered again.
        product.transactionID = "LOCAL-" + std::to_string(++transactions);
        features::OnPurchaseResultCommand(services).Execute(success, product, "", features::PurchaseValidationResult(valid));
    }

    // Names are added in dispatch order, so comparing with a one-element list also proves that no
    // other listened signal fired.
    std::vector<std::string> signals;
    // The final SKU of the row each row-carrying signal was given.
    std::vector<std::string> rowSkus;
    std::vector<std::shared_ptr<app::AddRewardParameter>> rewards;
    std::vector<ui::ShowChangeDisplayNameParameter> namePrompts;
    std::shared_ptr<CountedQuests> quests = std::make_shared<CountedQuests>();
    features::OnPurchaseResultCommand::Services services;
    // Members are built in this order: the asset store takes the queue and the table loader takes
    // the store, so moving either below its user would hand over an object not yet constructed.
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets;
    std::shared_ptr<config::ConfigManager> tables;
    std::shared_ptr<userdata::UserData> account;
    userdata::MainCharacterData* hero = nullptr;

private:
    // Puts a live signal into the given slot of services; name is captured by value because the
    // parameter is gone by the time the signal fires.
    template <class Signal>
    void Listen(std::shared_ptr<Signal>& signal, std::string name) {
        signal = std::make_shared<Signal>();
        signal->AddListener([this, name] { signals.push_back(name); });
    }
    template <class Signal>
    void ListenRow(std::shared_ptr<Signal>& signal, std::string name) {
        signal = std::make_shared<Signal>();
        signal->AddListener([this, name](const auto& row) {
            signals.push_back(name);
            // A null row is noted as an empty SKU, so it shows up as a mismatch rather than a
            // crash.
            rowSkus.push_back(row ? row->GetFinalSku() : "");
        });
    }
    int transactions = 0;
};

// One purchase per family, checked from lookup to outcome. Crystals and event tokens are granted
// by the command itself through addReward; the other families leave rewards empty and are seen by
// their signal.
TEST(PurchaseRoutingTest, EachFamilyAddsItsTablePriceAndGrantsOrHandsOnItsRow) {
    struct Case {
        PurchaseFamily family;
        const char* sku;
        double price;
        const char* signal;
        // The one reward granted here, if any: its type and amount.
        std::optional<userdata::ItemType> reward;
        int32_t amount;
    };
    const Case cases[] = {
        {PurchaseFamily::DemonPass, "demonpass_9101", 9.99, "demon pass", std::nullopt, 0},
        {PurchaseFamily::UnlockAllCharacters, "unlockall_9201", 9.99, "unlock all", std::nullopt, 0},
        {PurchaseFamily::CrystalProduct, "crystal_101", 0.99, "crystal", userdata::ItemType::Crystal, 60},
        {PurchaseFamily::BundlePackage, "bundle_1101", 0.99, "bundle", std::nullopt, 0},
        {PurchaseFamily::FirstTopUp, "firsttopup_5001", 1.99, "first top-up", std::nullopt, 0},
        {PurchaseFamily::LevelUpPackage, "levelup_3001", 4.99, "level-up", std::nullopt, 0},
        {PurchaseFamily::SubscriptionPackage, "subscribe_2001", 9.99, "subscription", std::nullopt, 0},
        {PurchaseFamily::PiggyBank, "piggybank_6001", 1.99, "piggy bank", std::nullopt, 0},
        {PurchaseFamily::DoubleExpPackage, "doubleexp_4001", 0.99, "double exp", std::nullopt, 0},
        {PurchaseFamily::FlashSaleItem, "flashsale_7001", 4.99, "flash sale", std::nullopt, 0},
        {PurchaseFamily::EventTokenProduct, "eventshop_9001", 0.99, "event tokens", userdata::ItemType::WarToken, 100},
        {PurchaseFamily::SeasonalSaleItem, "seasonal_8101", 2.99, "seasonal", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sku);
        Routing routing;
        const auto match = features::FindPurchaseFamily(*routing.tables, Final(c.sku));
        ASSERT_TRUE(match);
        EXPECT_EQ(match->family, c.family) << features::PurchaseFamilyName(match->family);
        routing.Buy(Final(c.sku));
        EXPECT_DOUBLE_EQ(routing.hero->GetRealMoneySpent(), c.price);
        EXPECT_EQ(routing.signals, std::vector<std::string>{c.signal});
        // The demon pass, unlock-all, crystal and event token signals carry no row and leave this
        // list empty. For the others the row must be that of the SKU bought, which catches a
        // neighbouring row being handed on.
        if (!routing.rowSkus.empty()) {
            EXPECT_EQ(routing.rowSkus, std::vector<std::string>{Final(c.sku)});
        }
        EXPECT_EQ(routing.quests->counted[dungeon::DailyQuestMetrics::MAKE_PURCHASES_WITH_CASH], 1);
        ASSERT_EQ(routing.rewards.size(), c.reward ? 1u : 0u);
        if (c.reward) {
            ASSERT_EQ(routing.rewards[0]->ItemInfos.size(), 1u);
            EXPECT_EQ(routing.rewards[0]->ItemInfos[0]->type, *c.reward);
            EXPECT_EQ(routing.rewards[0]->ItemInfos[0]->value, c.amount);
            EXPECT_TRUE(routing.rewards[0]->showPopup);
        }
    }
}

// Success and validity are both needed: without either one the purchase stops before the quest
// count, while an unknown SKU gets past both checks and then finds no family to grant it or give
// it a price.
TEST(PurchaseRoutingTest, NothingIsGrantedForAFailureAnInvalidResultOrASkuNoFamilySells) {
    struct Case {
        const char* what;
        std::string sku;
        bool success;
        bool valid;
        int cashPurchases;
    };
    const Case cases[] = {
        {"a failed purchase", Final("crystal_101"), false, true, 0},
        {"an invalid result", Final("crystal_101"), true, false, 0},
        // A valid purchase of nothing sold still counts as paid for.
        {"an unknown SKU", Final("nothing_1"), true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Routing routing;
        routing.Buy(c.sku, c.success, c.valid);
        EXPECT_TRUE(routing.signals.empty());
        EXPECT_TRUE(routing.rewards.empty());
        EXPECT_DOUBLE_EQ(routing.hero->GetRealMoneySpent(), 0);
        EXPECT_EQ(routing.quests->counted[dungeon::DailyQuestMetrics::MAKE_PURCHASES_WITH_CASH], c.cashPurchases);
    }
}

// Two families can hold the same SKU, and the search order decides. Here crystal_101 is both the
// pass at 9.99 and a crystal row, and the pass is met first.
TEST(PurchaseRoutingTest, TheFirstFamilyThatKnowsTheSkuTakesIt) {
    Routing routing;
    // The demon pass sold under a crystal product's SKU.
    routing.tables->MapConfig<config::EventDemonInvasionConfig>(
        R"({"time": {}, "rewards": {}, "gifts": {}, "ranks": {}, "shop": {"1": {"productId": 9101, "price": 9.99,
            "currency": "Cash", "sku": "crystal_101", "name": "SHOP_9101_TITLE", "enable": true}}})");
    const auto match = features::FindPurchaseFamily(*routing.tables, Final("crystal_101"));
    ASSERT_TRUE(match);
    EXPECT_EQ(match->family, PurchaseFamily::DemonPass);
    // Buying must follow the same order as the lookup: the pass signal goes out and the 60
    // crystals are not granted as well.
    routing.Buy(Final("crystal_101"));
    EXPECT_EQ(routing.signals, std::vector<std::string>{"demon pass"});
    EXPECT_TRUE(routing.rewards.empty());
}

// The second purchase finds the pass already unlocked and sends no signal, yet it was paid for and
// still counts: 9.99 + 9.99 = 19.98.
TEST(PurchaseRoutingTest, TheDemonPassUnlocksOnceAndAddsItsPriceEachTime) {
    Routing routing;
    routing.Buy(Final("demonpass_9101"));
    routing.Buy(Final("demonpass_9101"));
    EXPECT_TRUE(routing.hero->GetDemonInvasionData().isUnlockDemonPass);
    EXPECT_EQ(routing.signals, std::vector<std::string>{"demon pass"});
    EXPECT_DOUBLE_EQ(routing.hero->GetRealMoneySpent(), 2 * 9.99);
}

TEST(PurchaseRoutingTest, FreeHeroGroupsAreListedOnce) {
    Routing routing;
    // Group 3 is listed beforehand, so unlocking all appends just the missing 4 and 2 behind it.
    routing.account->characterCanCreateFree = {3};
    routing.Buy(Final("unlockall_9201"));
    EXPECT_EQ(routing.account->characterCanCreateFree, (std::vector<int32_t>{3, 4, 2}));
    // Neither a second unlock nor the single purchase of a hero already listed adds a duplicate.
    routing.Buy(Final("unlockall_9201"));
    routing.Buy(Final("hero_2"));
    EXPECT_EQ(routing.account->characterCanCreateFree, (std::vector<int32_t>{3, 4, 2}));
}

// Paying and creating are separate steps: the purchase lists the hero's group, adds the price and
// asks for a name, and the character is made once the name comes back.
TEST(PurchaseRoutingTest, AHeroBoughtAsksForItsNameAndThenCreatesIt) {
    Routing routing;
    int created = 0;
    routing.services.createCharacter->AddListener(
        [&](config::CharacterCode code, const std::string& name, services::CharacterCreationSource source) {
            ++created;
            EXPECT_EQ(code, config::CharacterCode::Dorav) << "the bought SKU's own group";
            EXPECT_EQ(name, "Hero");
            EXPECT_EQ(source, services::CharacterCreationSource::Paid);
        });
    routing.Buy(Final("hero_3"));
    EXPECT_EQ(routing.account->characterCanCreateFree, std::vector<int32_t>{3});
    EXPECT_DOUBLE_EQ(routing.hero->GetRealMoneySpent(), 4.99);
    ASSERT_EQ(routing.namePrompts.size(), 1u);
    EXPECT_EQ(created, 0);
    // Stands for the player entering a name; the count was 0 until here, so a purchase alone
    // creates nobody.
    routing.namePrompts[0].Output("Hero");
    EXPECT_EQ(created, 1);
}

TEST(PurchaseRoutingTest, TheOreRuneBundleGrantsEighteenLegendaryRunesDoubledWhileTheEventRuns) {
    using R = userdata::RuneType;
    const R kinds[] = {R::REFORGE_TIER,       R::REFORGE_SOCKET,     R::REFORGE_STAT_TYPE,
                       R::REFORGE_SKILL_TYPE, R::REFORGE_STAT_VALUE, R::REFORGE_SKILL_LEVEL};
    struct Case {
        const char* what;
        const char* now;
        int32_t count;
    };
    // The shipped event runs weekly from Monday to Friday; 2026-06-03 is a
    // Wednesday, 2026-06-06 a Saturday.
    for (const Case& c : {Case{"outside the event", "2026-06-06T12:00:00", 1}, Case{"during the event", "2026-06-03T12:00:00", 2}}) {
        SCOPED_TRACE(c.what);
        // Set before Routing is built and bought from, so the event check sees this date and not
        // the real one.
        test_support::ManualClockScope clock(c.now);
        Routing routing;
        routing.Buy(Final("orerune_9301"));
        ASSERT_EQ(routing.rewards.size(), 1u);
        const auto& items = routing.rewards[0]->ItemInfos;
        // Six kinds three times over make 18 entries. The event doubles the count inside an entry
        // and not the number of entries: 18 runes outside it, 36 during it.
        ASSERT_EQ(items.size(), 18u);
        for (size_t i = 0; i < items.size(); ++i) {
            ASSERT_TRUE(items[i]->Rune);
            EXPECT_EQ(items[i]->Rune->type, kinds[i % 6]);
            EXPECT_EQ(items[i]->Rune->rarity, userdata::RuneRarity::LEGENDARY);
            EXPECT_EQ(items[i]->Rune->count(), c.count);
        }
        EXPECT_EQ(routing.rewards[0]->rewardReason, userdata::RewardReason::BundlePackage);
        EXPECT_EQ(routing.signals, std::vector<std::string>{"ore runes"});
        const auto& offer = routing.hero->GetFlashSaleOreRuneBoughtData();
        EXPECT_TRUE(offer.hasShowPopup);
        // Compared as a difference, so the result does not depend on the clock: the next
        // appearance lies 432,000 seconds, five days, after the end.
        EXPECT_EQ(offer.nexTimeAppear - offer.endTime, 5 * 24 * 60 * 60);
    }
}

// The sign of the bonus is dropped before adding: 60 + |-15| = 75, where plain addition would give
// 45.
TEST(PurchaseRoutingTest, ACrystalRowWithANegativeBonusGrantsItsAbsoluteValueOnTop) {
    Routing routing;
    routing.tables->MapConfig<config::ShopConfig>(
        R"({"shopCrystal": {"1": {"productId": 1, "price": 0.99, "currency": "Cash", "sku": "crystal_1", "name": "N",
            "enable": true, "crystal": 60, "bonus": -15}}})");
    routing.Buy(Final("crystal_1"));
    ASSERT_EQ(routing.rewards.size(), 1u);
    EXPECT_EQ(routing.rewards[0]->ItemInfos[0]->value, 75);
}

TEST(PurchaseRoutingTest, APackageNothingGrantsYetIsLeftWithTheStoreUntouched) {
    Routing routing;
    // With no signal to send there is nobody to hand the bundle to, so the command must leave
    // before it writes a receipt, adds the price or counts the quest.
    routing.services.buyBundlePackageSuccess = nullptr;
    routing.Buy(Final("bundle_1101"));
    // Not recorded as granted, so it is neither confirmed nor lost.
    EXPECT_TRUE(routing.account->TransactionIdsOfReceipts().empty());
    EXPECT_DOUBLE_EQ(routing.hero->GetRealMoneySpent(), 0);
    EXPECT_EQ(routing.quests->counted[dungeon::DailyQuestMetrics::MAKE_PURCHASES_WITH_CASH], 0);
    // An unknown SKU, by contrast, is recorded: nothing will ever grant it.
    routing.Buy(Final("nothing_1"));
    EXPECT_EQ(routing.account->TransactionIdsOfReceipts().size(), 1u);
}

}  // namespace GAME_FILE_LOCAL
