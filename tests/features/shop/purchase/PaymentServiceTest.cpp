/*
 * Takes purchases through the payment service and a local store backed by a log file, checking
 * what the listener is told, when it is told, and what stays pending. A StoreRun stands for one
 * run of the game: the constructor wires store, service and listener, Start begins initialisation,
 * and Ticks drains the queue on which answers arrive, so tests tick after starting and after
 * buying. Runs over the same file act as restarts, since the log is what they share, while the
 * account passed in decides whether an earlier grant is remembered. The last test covers catalogue
 * parsing alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/shop/purchase/PaymentService.h"
#include "platform/Error.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/store/LocalStore.h"
#include "userdata/UserData.h"

namespace GAME_FILE_LOCAL {

using platform::store::LocalStore;
using platform::store::ScriptedOutcome;

constexpr const char* kPrefix = "com.example.game.";
const std::string kCrystal = std::string(kPrefix) + "crystal_1";
const std::string kPack = std::string(kPrefix) + "pack_1";

// One answer as the listener received it. success and valid are separate: a transaction the
// account already holds comes back successful but not valid.
struct Result {
    bool success;
    bool valid;
    std::string error;
    std::string transactionId;
};

// One run of the game's store: the local store over a file, the service,
// and a router that grants a valid result by recording its transaction and
// confirming it, as the purchase router does once the grant is saved.
class StoreRun {
public:
    // With the defaults nothing is scripted, no player is asked, a listed product is bought
    // successfully and a valid result is confirmed. Passing false for confirms leaves the purchase
    // in the log, like a run that stopped right after the grant.
    StoreRun(const std::filesystem::path& file, std::shared_ptr<userdata::UserData> account,
             std::map<std::string, ScriptedOutcome, std::less<>> outcomes = {}, bool confirms = true,
             LocalStore::Approval approval = {})
        : account(std::move(account)) {
        LocalStore::Settings settings;
        settings.skuPrefix = kPrefix;
        settings.catalogue = platform::store::ParseCatalogue(
            R"({"products": {"crystal_1": {"price": 0.99, "currency": "USD", "text": "$0.99"},
                             "pack_1": {"price": 4.99, "currency": "USD", "text": "$4.99"}}})");
        settings.outcomes = std::move(outcomes);
        settings.approval = std::move(approval);
        store = std::make_shared<LocalStore>(queue, std::move(settings), platform::store::StoreTransactionLog::Open(file).Value());
        // The service posts its own answers to the same queue, so a purchase it turns down itself
        // is also reported in a later tick and not inside BuyProduct.
        service = std::make_unique<features::PaymentService>(store, [this](std::function<void()> a) { queue.Post(std::move(a)); });
        service->ListenToPurchaseResult([this, confirms](bool success, const platform::store::Product& product,
                                                         std::string error, features::PurchaseValidationResult v) {
            // Recorded before the checks below, so that refused and invalid answers are counted
            // too.
            results.push_back({success, v.IsValid(), error, product.transactionID});
            if (!success || !v.IsValid()) return;
            // The constructor's parameter of the same name hides the member and has already been
            // moved from, hence the explicit this.
            this->account->AddTransactionId(product.transactionID);
            if (confirms) service->ConfirmPendingPurchase(product);
        });
    }
    // kCrystal is passed twice, so each run started this way also takes a repeated id through
    // initialisation.
    void Start() { service->InitWithSkus({kCrystal, kPack, kCrystal}, account); }
    void Ticks(int count = 4) {
        for (int i = 0; i < count; ++i) queue.Drain();
    }

    // Declared before store and service, and so destroyed after them; the service's posting
    // function reaches it through this.
    platform::engine::MainThreadQueue queue;
    std::shared_ptr<userdata::UserData> account;
    std::shared_ptr<LocalStore> store;
    std::unique_ptr<features::PaymentService> service;
    std::vector<Result> results;
};

class PaymentServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("store-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = folder / "cloud.sqlite";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    std::filesystem::path file;
    std::shared_ptr<userdata::UserData> account = std::make_shared<userdata::UserData>();
};

// Gives the message of a platform::Error, or an empty string when the call returns normally, so
// comparing with an expected message also fails when nothing was thrown. Exceptions of other types
// pass through to the test.
std::string ThrownBy(const std::function<void()>& call) {
    try {
        call();
    } catch (const platform::Error& error) {
        return error.what();
    }
    return "";
}

// The life of one purchase on the local store, outcome by outcome.
TEST_F(PaymentServiceTest, EachOutcomeAnswersOnceAndReleasesThePurchase) {
    struct Case {
        const char* what;
        std::string sku;
        std::optional<ScriptedOutcome> outcome;
        std::vector<std::pair<bool, bool>> successAndValid;
        std::string error;
    };
    // A redelivery gives two answers to one purchase: the first puts the transaction in the
    // account, so the second finds it there and is successful but not valid. The unknown product
    // is not in the catalogue and ends with the same error as a scripted Unavailable.
    const Case cases[] = {
        {"success", kCrystal, std::nullopt, {{true, true}}, ""},
        {"cancel", kCrystal, ScriptedOutcome::Cancel, {{false, false}}, "UserCancelled"},
        {"failure", kCrystal, ScriptedOutcome::Fail, {{false, false}}, "PaymentDeclined"},
        {"unavailable", kCrystal, ScriptedOutcome::Unavailable, {{false, false}}, "ProductUnavailable"},
        {"unknown product", std::string(kPrefix) + "nothing", std::nullopt, {{false, false}}, "ProductUnavailable"},
        {"duplicate redelivery", kCrystal, ScriptedOutcome::Redeliver, {{true, true}, {true, false}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's log, so that the check for pending purchases at the end
        // concerns this case alone.
        std::filesystem::remove(file);
        std::map<std::string, ScriptedOutcome, std::less<>> outcomes;
        if (c.outcome) outcomes[c.sku] = *c.outcome;
        StoreRun run(file, std::make_shared<userdata::UserData>(), outcomes);
        run.Start();
        run.Ticks();
        ASSERT_TRUE(run.service->IsInitSuccessful());
        run.service->BuyProduct(c.sku);
        // BuyProduct only starts the purchase. It is in progress at once, even for the unknown
        // product, and the answer waits for the queue.
        EXPECT_TRUE(run.service->IsPurchaseInProgress());
        EXPECT_TRUE(run.results.empty()) << "answered inside BuyProduct";
        run.Ticks();
        ASSERT_EQ(run.results.size(), c.successAndValid.size());
        for (size_t i = 0; i < run.results.size(); ++i) {
            EXPECT_EQ(run.results[i].success, c.successAndValid[i].first);
            EXPECT_EQ(run.results[i].valid, c.successAndValid[i].second);
        }
        EXPECT_EQ(run.results[0].error, c.error);
        EXPECT_FALSE(run.service->IsPurchaseInProgress());
        // A declined purchase must leave the log as empty as a confirmed one, or it could come
        // back at the next start.
        EXPECT_TRUE(platform::store::StoreTransactionLog::Open(file).Value()->Pending().empty());
    }
}

// A store that asks the player (a window's) asks about each purchase whose
// answer is not scripted, and goes by the answer; a scripted outcome is the
// player's answer, given without asking.
TEST_F(PaymentServiceTest, ThePlayerIsAskedUnlessTheOutcomeIsScripted) {
    struct Case {
        const char* what;
        std::optional<ScriptedOutcome> outcome;
        bool playerBuys;
        int asked;
        bool success;
        std::string error;
    };
    // In the scripted rows the player would give the opposite answer: scripted success goes with a
    // player who declines, scripted cancel and failure with one who buys. A store that asked
    // anyway would show it in the result as well as in the count of 0.
    const Case cases[] = {
        {"the player buys", std::nullopt, true, 1, true, ""},
        {"the player cancels", std::nullopt, false, 1, false, "UserCancelled"},
        {"scripted success", ScriptedOutcome::Success, false, 0, true, ""},
        {"scripted cancel", ScriptedOutcome::Cancel, true, 0, false, "UserCancelled"},
        {"scripted failure", ScriptedOutcome::Fail, true, 0, false, "PaymentDeclined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file);
        std::map<std::string, ScriptedOutcome, std::less<>> outcomes;
        if (c.outcome) outcomes[kPack] = *c.outcome;
        int asked = 0;
        // The answer is given before this function returns, so the store must cope with a reply
        // inside its own call. asked is captured by reference and is declared before run, so it
        // outlives the store that holds this function.
        auto approval = [&asked, buys = c.playerBuys](const platform::store::Product&, std::function<void(bool)> answer) {
            ++asked;
            answer(buys);
        };
        StoreRun run(file, std::make_shared<userdata::UserData>(), outcomes, true, approval);
        run.Start();
        run.Ticks();
        run.service->BuyProduct(kPack);
        run.Ticks();
        EXPECT_EQ(asked, c.asked);
        ASSERT_EQ(run.results.size(), 1u);
        EXPECT_EQ(run.results[0].success, c.success);
        EXPECT_EQ(run.results[0].error, c.error);
        EXPECT_FALSE(run.service->IsPurchaseInProgress());
    }
}

TEST_F(PaymentServiceTest, RefusesToBuyBeforeTheStoreRunsAndWhileAPurchaseIsInProgress) {
    StoreRun run(file, account);
    // Nothing has failed yet, so there is no reason to give and the message ends right after the
    // colon and space.
    EXPECT_EQ(ThrownBy([&] { run.service->BuyProduct(kCrystal); }), "Payment service is unsuccessfully inited, error: ");
    run.Start();
    run.Ticks();
    run.service->BuyProduct(kCrystal);
    EXPECT_EQ(ThrownBy([&] { run.service->BuyProduct(kCrystal); }),
              "Purchase is in progress. Please wait for it to be completed.");
    run.Ticks();
    // The refused second call neither adds an answer of its own nor disturbs the purchase already
    // under way.
    EXPECT_EQ(run.results.size(), 1u);
}

TEST_F(PaymentServiceTest, AStoreWithoutProductsFailsToStartAndSaysWhy) {
    StoreRun run(file, account);
    // The one id asked for is not in the catalogue, so the start fails. kCrystal is listed there,
    // which shows that the refusal below comes from the failed start and not from the product.
    run.service->InitWithSkus({std::string(kPrefix) + "nothing"}, account);
    run.Ticks();
    EXPECT_FALSE(run.service->IsInitSuccessful());
    EXPECT_EQ(ThrownBy([&] { run.service->BuyProduct(kCrystal); }),
              "Payment service is unsuccessfully inited, error: NoProductsAvailable");
}

// A run stopped between the grant and the confirmation gets the purchase
// again at its next start; once its transaction is in the account it is
// confirmed without a second grant.
TEST_F(PaymentServiceTest, APurchaseNotConfirmedIsRedeliveredAtTheNextStart) {
    std::string transaction;
    {
        // This run grants into the fixture's account, which keeps the transaction id. Later runs
        // take either that account or a new one, depending on whether the save is meant to have
        // survived.
        StoreRun first(file, account, {}, /*confirms=*/false);
        first.Start();
        first.Ticks();
        first.service->BuyProduct(kCrystal);
        first.Ticks();
        ASSERT_EQ(first.results.size(), 1u);
        transaction = first.results[0].transactionId;
    }
    // The prefix LOCAL- takes 6 of the 38 characters and leaves 32 for the rest of the id.
    EXPECT_EQ(transaction.size(), 38u);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(transaction.rfind("LOCAL-", 0), 0u);
    // The save was lost with the run: a fresh account gets the grant once.
    StoreRun second(file, std::make_shared<userdata::UserData>());
    second.Start();
    second.Ticks();
    ASSERT_EQ(second.results.size(), 1u);
    EXPECT_TRUE(second.results[0].valid);
    EXPECT_EQ(second.results[0].transactionId, transaction);
    // The account is new again, so no remembered id can be what stops the delivery; it is the
    // confirmation made by the second run.
    StoreRun third(file, std::make_shared<userdata::UserData>());
    third.Start();
    third.Ticks();
    EXPECT_TRUE(third.results.empty()) << "confirmed purchases are not delivered again";
    // The save was kept but the confirmation lost: delivered, not valid.
    StoreRun unconfirmed(file, account, {}, false);
    // The log holds nothing pending at this start. kPack is then bought, recorded in the fixture's
    // account and left unconfirmed, so the next run finds it pending with its id already known.
    unconfirmed.Start();
    unconfirmed.Ticks();
    unconfirmed.service->BuyProduct(kPack);
    unconfirmed.Ticks();
    StoreRun again(file, account);
    again.Start();
    again.Ticks();
    ASSERT_EQ(again.results.size(), 1u);
    EXPECT_FALSE(again.results[0].valid);
    // The listener returns before confirming an invalid result, so it is the service that
    // confirmed this one.
    EXPECT_TRUE(platform::store::StoreTransactionLog::Open(file).Value()->Pending().empty());
}

// The service keeps the store it buys through, however long it lives; a
// store that outlives its service says nothing more to it.
TEST_F(PaymentServiceTest, TheServiceKeepsItsStoreAndAStoreOutlivingItsServiceAnswersNoOne) {
    StoreRun run(file, account);
    run.Start();
    run.Ticks();
    // A weak pointer does not keep the store alive, so if it has not expired after the reset
    // below, the service must hold a reference of its own.
    std::weak_ptr<LocalStore> store = run.store;
    run.store.reset();
    ASSERT_FALSE(store.expired());
    features::LocalizedPriceInfo price;
    EXPECT_TRUE(run.service->LocalizedPrice(kCrystal, price));
    EXPECT_EQ(price.localizedPriceString, "$0.99");
    run.service->BuyProduct(kCrystal);
    run.Ticks();
    ASSERT_EQ(run.results.size(), 1u);
    EXPECT_TRUE(run.results[0].success);

    // The store's answer to a purchase, and the purchaser's own failure of
    // one that cannot start, both still waiting when the service goes.
    for (const std::string& sku : {std::string(kPack), std::string(kPrefix) + "nothing"}) {
        SCOPED_TRACE(sku);
        StoreRun gone(file, account);
        gone.Start();
        gone.Ticks();
        gone.service->BuyProduct(sku);
        // Only the service goes. The queue, the store and the results list live on, so the waiting
        // work still runs and a late answer would show up as an entry in the list.
        gone.service.reset();
        gone.Ticks();
        EXPECT_TRUE(gone.results.empty()) << "a purchase answered after its service was gone";
    }
}

// These texts are well-formed JSON, so the refusal comes from the catalogue's own rules: no
// products, no price, a negative price, no currency.
TEST(LocalStoreCatalogue, RefusesAnEntryWithoutPriceCurrencyOrText) {
    const char* broken[] = {
        R"({})",
        R"({"products": {"a": {"currency": "USD", "text": "$1"}}})",
        R"({"products": {"a": {"price": -1, "currency": "USD", "text": "$1"}}})",
        R"({"products": {"a": {"price": 1, "text": "$1"}}})",
    };
    for (const char* text : broken) EXPECT_THROW(platform::store::ParseCatalogue(text), platform::Error) << text;
}

}  // namespace GAME_FILE_LOCAL
