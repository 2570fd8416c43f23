/*
 * Takes a crystal purchase from the store's answer through the grant to its confirmation, using
 * the game's tables, an account, a save controller and a local store over a log file in a
 * temporary folder. PurchaseGrant wires these together: the payment service hands each result to a
 * listener, which executes the command, and the two signals record what was granted. Answers
 * travel through a queue, so a purchase moves on only when Ticks drains it. The tests then compare
 * the rewards sent, the save on disk and the transactions still pending in the log.
 */
#include "features/shop/purchase/OnPurchaseResultCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/economy/Sku.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "features/shop/ShopResultSignals.h"
#include "features/shop/purchase/PaymentService.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/store/LocalStore.h"
#include "services/rewards/AddRewardParameter.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/UserData.h"

namespace GAME_FILE_LOCAL {

const std::string kCrystalSku = "crystal_101";

// The shipped tables, a local store over a purchase log, the service, and
// the command the purchase listener runs, as the game wires them; the save
// folder can be made unwritable.
class PurchaseGrant {
public:
    // Members are initialised in the order they are declared, not the order of this list. The
    // queue must stay declared before assets, assets before tables, and disk before saves, because
    // each is used to build the one after it.
    explicit PurchaseGrant(const std::filesystem::path& folder)
        : folder(folder),
          assets(std::filesystem::path(GAME_SOURCE_DIR) / "data", queue),
          tables(std::make_shared<config::ConfigManager>(config::GameTableTypes(), config::BuiltInTextLoader(assets), "1.0.0")),
          account(std::make_shared<userdata::UserData>()),
          disk(platform::engine::PersistentFolder::Open(folder).Value()),
          saves(std::make_shared<userdata::SaveAndLoadDataController>(*disk, [] { return std::string("Main"); })) {
        tables->Init();
        saves->SetTarget(account);
        platform::store::LocalStore::Settings settings;
        // The catalogue lists the bare crystal_101 while purchases ask for the prefixed id; this
        // prefix lets the store match the two.
        settings.skuPrefix = config::Sku::PREFIX();
        settings.catalogue = platform::store::ParseCatalogue(
            R"({"products": {"crystal_101": {"price": 0.99, "currency": "USD", "text": "$0.99"}}})");
        store = std::make_shared<platform::store::LocalStore>(
            queue, std::move(settings), platform::store::StoreTransactionLog::Open(folder / "cloud.sqlite").Value());
        payments = std::make_shared<features::PaymentService>(store, [this](std::function<void()> a) { queue.Post(std::move(a)); });
        addReward->AddListener([this](std::shared_ptr<app::AddRewardParameter> reward) { rewards.push_back(reward); });
        crystalBought->AddListener([this] { ++crystalSignals; });
        // The callbacks capture this and are kept by the service and the signals, so a
        // PurchaseGrant must stay at the address where it was built.
        payments->ListenToPurchaseResult([this](bool success, const platform::store::Product& product, std::string error,
                                                features::PurchaseValidationResult validation) {
            features::OnPurchaseResultCommand::Services services;
            services.configManager = tables;
            services.userData = account;
            services.saves = saves;
            services.payments = payments;
            services.addReward = addReward;
            services.onBuyCrystalSuccess = crystalBought;
            features::OnPurchaseResultCommand(services).Execute(success, product, error, validation);
        });
    }

    // Starts the store, which delivers what the log still holds.
    void Start() {
        payments->InitWithSkus({config::Sku::PREFIX() + kCrystalSku}, account);
        Ticks();
    }

    void Buy() {
        payments->BuyProduct(config::Sku::PREFIX() + kCrystalSku);
        Ticks();
    }
    void Ticks() {
        // An action run from the queue may post another, as the service does through the function
        // it was given, so a single drain might not carry a purchase to its end.
        for (int i = 0; i < 4; ++i) queue.Drain();
    }
    std::vector<platform::store::PendingTransaction> Pending() {
        // Opens the log file afresh instead of asking the running store, so the answer is what a
        // later run would find on disk.
        return platform::store::StoreTransactionLog::Open(folder / "cloud.sqlite").Value()->Pending();
    }

    std::filesystem::path folder;
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets;
    std::shared_ptr<config::ConfigManager> tables;
    std::shared_ptr<userdata::UserData> account;
    std::unique_ptr<platform::engine::PersistentFolder> disk;
    std::shared_ptr<userdata::SaveAndLoadDataController> saves;
    std::shared_ptr<platform::store::LocalStore> store;
    std::shared_ptr<features::PaymentService> payments;
    std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward = std::make_shared<app::AddRewardFromItemInfoSignal>();
    std::shared_ptr<features::OnBuyCrystalSuccessSignal> crystalBought = std::make_shared<features::OnBuyCrystalSuccessSignal>();
    std::vector<std::shared_ptr<app::AddRewardParameter>> rewards;
    int crystalSignals = 0;
};

class OnPurchaseResultCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name in the path keeps the tests of this suite out of each other's folders,
        // and clearing it first removes what a run that never reached TearDown left behind.
        folder = std::filesystem::temp_directory_path() /
                 ("purchase-grant-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(OnPurchaseResultCommandTest, AGrantIsSavedWithItsTransactionBeforeTheStoreIsToldAndOnlyThen) {
    struct Case {
        const char* what;
        bool saveFails;
    };
    for (const Case& c : {Case{"the save is written", false}, Case{"the save cannot be written", true}}) {
        SCOPED_TRACE(c.what);
        // The run of the previous case has been destroyed by now, so its folder can be emptied;
        // otherwise the second case would find the first one's save and log.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // A file where the save's folder goes: no save can be written.
        if (c.saveFails) std::ofstream(folder / "data") << "not a folder";
        PurchaseGrant run(folder);
        run.Start();
        run.Buy();
        // The grant in memory is the same in both cases: one reward, one signal, one recorded
        // transaction. A failed save shows only in the missing file and in the purchase that stays
        // pending.
        ASSERT_EQ(run.rewards.size(), 1u);
        ASSERT_EQ(run.rewards[0]->ItemInfos.size(), 1u);
        EXPECT_EQ(run.rewards[0]->ItemInfos[0]->type, userdata::ItemType::Crystal);
        EXPECT_EQ(run.crystalSignals, 1);
        ASSERT_EQ(run.account->TransactionIdsOfReceipts().size(), 1u);
        EXPECT_EQ(std::filesystem::is_regular_file(folder / userdata::SaveAndLoadDataController::fileName2), !c.saveFails);
        // Unsaved, the purchase stays the store's to deliver again.
        EXPECT_EQ(run.Pending().size(), c.saveFails ? 1u : 0u);
    }
}

TEST_F(OnPurchaseResultCommandTest, ARedeliveredTransactionIsConfirmedWithoutASecondGrant) {
    // Declared outside the block because the first run, and its store over the log, must be gone
    // before the restarted one opens the same file.
    std::string transaction;
    {
        // Stopped between the grant and its confirmation: saved, not confirmed.
        PurchaseGrant first(folder);
        // The test relies on this listener taking the place of the one set in the constructor. If
        // the command ran too, it would confirm the purchase and nothing would be left pending.
        first.payments->ListenToPurchaseResult([&](bool, const platform::store::Product& product, std::string,
                                                   features::PurchaseValidationResult) {
            transaction = product.transactionID;
            first.account->AddTransactionId(product.transactionID);
        });
        first.Start();
        first.Buy();
        ASSERT_EQ(first.Pending().size(), 1u);
        first.saves->ForceSave();
    }
    PurchaseGrant restarted(folder);
    // The new run starts with an empty account and loads no save here, so the id is put in by
    // hand. It must be there before Start, which already delivers the pending purchase.
    restarted.account->AddTransactionId(transaction);
    restarted.Start();
    EXPECT_TRUE(restarted.rewards.empty());
    EXPECT_EQ(restarted.crystalSignals, 0);
    // Confirmed although nothing was granted; otherwise the store would deliver the same
    // transaction at each start.
    EXPECT_TRUE(restarted.Pending().empty());
}

}  // namespace GAME_FILE_LOCAL
