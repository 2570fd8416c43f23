#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/StoreModule.h"
#include "platform/store/StoreTransactionLog.h"

namespace platform::engine {
class MainThreadQueue;
}

namespace platform::store {

// A product of the local catalogue, by its short SKU.
struct CatalogueEntry {
    double price = 0;
    std::string currency;
    std::string text;
};

// The catalogue file's text: {"products": {"<short SKU>": {"price": 0.99,
// "currency": "USD", "text": "$0.99"}, ...}}. Throws platform::Error naming
// the entry at fault.
std::map<std::string, CatalogueEntry, std::less<>> ParseCatalogue(std::string_view text);

// How the local store answers a purchase of one product, for testers.
enum class ScriptedOutcome {
    Success,      // delivered once
    Cancel,       // the player cancels: UserCancelled
    Fail,         // the payment is declined: PaymentDeclined
    Redeliver,    // delivered twice with the same transaction
    Unavailable,  // listed, but not available for purchase
};
// "success", "cancel", "fail", "redeliver", "unavailable"; none for another text.
std::optional<ScriptedOutcome> ParseScriptedOutcome(std::string_view text);

// The store on this machine: no money moves. A purchase is approved (the
// approval may ask the player) and answered on a later tick; each purchase
// is kept in the transaction log until it is confirmed, and delivered again
// at every initialisation until then. Without a log nothing survives a
// restart.
class LocalStore final : public StoreModule, public StoreController, private ExtensionProvider {
public:
    // Asks whether the purchase goes ahead; answers once, now or later.
    using Approval = std::function<void(const Product&, std::function<void(bool approved)>)>;

    struct Settings {
        std::string skuPrefix;
        std::map<std::string, CatalogueEntry, std::less<>> catalogue;
        // By final SKU; a product not listed succeeds.
        std::map<std::string, ScriptedOutcome, std::less<>> outcomes;
        // Null: every purchase is approved. A product with a scripted
        // outcome is never asked about: its outcome is the player's answer.
        Approval approval;
    };

    LocalStore(engine::MainThreadQueue& queue, Settings settings, std::unique_ptr<StoreTransactionLog> log);
    ~LocalStore() override;

    void Initialize(std::vector<std::string> productIds, StoreListener& listener) override;
    void StopListening(const StoreListener& listener) override;
    const Product* WithId(std::string_view id) const override;
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(const Product& product) override;

private:
    void Start(const std::vector<std::string>& productIds);
    void Approved(const std::string& productId, bool approved);
    void Deliver(const Product& purchased);
    void Fail(const Product& product, PurchaseFailureReason reason);
    ScriptedOutcome OutcomeOf(std::string_view productId) const;
    void Later(std::function<void()> action);

    engine::MainThreadQueue& queue_;
    Settings settings_;
    std::unique_ptr<StoreTransactionLog> log_;
    StoreListener* listener_ = nullptr;
    std::vector<Product> products_;
    bool purchaseInFlight_ = false;
    // Answers posted to the queue run only while the store lives and has a
    // listener.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::store
