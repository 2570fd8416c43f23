/*
 * Plays a store in process: it lists products from a catalogue, takes one purchase at a time and
 * reports to a single listener. Initialize and InitiatePurchase only post work through Later, so
 * the listener hears back from the queue and not inside its own call. A purchase goes from
 * InitiatePurchase through the approval to Approved, which either fails it or records and delivers
 * it. The log keeps a delivered purchase until it is confirmed, and Start delivers what is still
 * pending.
 */
#include "platform/store/LocalStore.h"

#include <algorithm>
#include <random>
#include <utility>

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/json/Json.h"

namespace platform::store {

const char* ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

const char* ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

std::map<std::string, CatalogueEntry, std::less<>> ParseCatalogue(std::string_view text) {
    const json::Json root = json::Parse(text);
    if (!root.is_object() || !root.contains("products") || !root["products"].is_object())
        throw Error("The store catalogue has no \"products\" object");
    std::map<std::string, CatalogueEntry, std::less<>> catalogue;
    // The checks run left to right, so a member is looked up only once it is known to be there. A
    // price of 0 is accepted; one bad product fails the whole catalogue.
    for (const auto& [sku, entry] : root["products"].items()) {
        if (!entry.is_object() || !entry.contains("price") || !entry["price"].is_number() || entry["price"] < 0 ||
            !entry.contains("currency") || !entry["currency"].is_string() || !entry.contains("text") ||
            !entry["text"].is_string())
            throw Error(fmt::format("The store catalogue's product '{0}' needs a price of at least 0, a currency and a text", sku));
        catalogue[sku] = {entry["price"].get<double>(), entry["currency"].get<std::string>(), entry["text"].get<std::string>()};
    }
    return catalogue;
}

std::optional<ScriptedOutcome> ParseScriptedOutcome(std::string_view text) {
    static constexpr std::pair<std::string_view, ScriptedOutcome> kNames[] = {
        {"success", ScriptedOutcome::Success},         {"cancel", ScriptedOutcome::Cancel},
        {"fail", ScriptedOutcome::Fail},               {"redeliver", ScriptedOutcome::Redeliver},
        {"unavailable", ScriptedOutcome::Unavailable},
    };
    for (const auto& [name, outcome] : kNames)
        if (name == text) return outcome;
    return std::nullopt;
}

namespace {

// "LOCAL-" and 32 hexadecimal digits.
std::string NewTransactionId() {
    static std::random_device device;
    std::string id = "LOCAL-";
    // Four 32-bit draws, each padded to 8 digits (42 gives "0000002a"), make the 32.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", static_cast<uint32_t>(device()));
    return id;
}

std::string ReceiptOf(const std::string& transactionId, const std::string& productId) {
    json::Json receipt = json::Json::object();
    receipt["Store"] = "LocalStore";
    receipt["TransactionID"] = transactionId;
    receipt["ProductID"] = productId;
    receipt["Payload"] = "Local purchase, no payment";
    return receipt.dump();
}

}  // namespace

LocalStore::LocalStore(engine::MainThreadQueue& queue, Settings settings, std::unique_ptr<StoreTransactionLog> log)
    : queue_(queue), settings_(std::move(settings)), log_(std::move(log)) {}

// Actions still in the queue see this flag, or an expired pointer, and do nothing.
LocalStore::~LocalStore() { *alive_ = false; }

void LocalStore::Later(std::function<void()> action) {
    // The weak pointer is tested before anything touches the store, since the queue can outlive
    // it. The listener is tested when the action runs, not when it is posted, so actions may use
    // listener_ without a check of their own.
    queue_.Post([this, alive = std::weak_ptr<bool>(alive_), action = std::move(action)] {
        if (auto living = alive.lock(); living && *living && listener_ != nullptr) action();
    });
}

void LocalStore::StopListening(const StoreListener& listener) {
    // A listener that has already been replaced cannot detach its successor.
    if (listener_ == &listener) listener_ = nullptr;
}

void LocalStore::Initialize(std::vector<std::string> productIds, StoreListener& listener) {
    // The listener is set at once, because Later drops actions that find none; the products appear
    // only when Start runs.
    listener_ = &listener;
    Later([this, ids = std::move(productIds)] { Start(ids); });
}

void LocalStore::Start(const std::vector<std::string>& productIds) {
    products_.clear();
    for (const std::string& id : productIds) {
        // Repeated ids and ids without the prefix are passed over in silence, as are those the
        // catalogue lacks.
        if (WithId(id) != nullptr || !id.starts_with(settings_.skuPrefix)) continue;
        // The catalogue goes by short SKU: with the prefix "shop." the id "shop.gold" is looked up
        // as "gold".
        const auto entry = settings_.catalogue.find(std::string_view(id).substr(settings_.skuPrefix.size()));
        if (entry == settings_.catalogue.end()) continue;
        Product product;
        product.definition = {id, id};
        product.availableToPurchase = OutcomeOf(id) != ScriptedOutcome::Unavailable;
        product.metadata = {entry->second.currency, entry->second.price, entry->second.text};
        products_.push_back(std::move(product));
    }
    if (products_.empty()) {
        listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        return;
    }
    // The listener gets the store, as controller and as extension provider, before any pending
    // purchase reaches it.
    listener_->OnInitialized(*this, *this);
    if (!log_) return;
    for (const PendingTransaction& pending : log_->Pending()) {
        const Product* product = WithId(pending.productId);
        // A pending purchase of a product not listed this time is not confirmed, so it stays in
        // the log.
        if (product == nullptr) continue;
        Product purchased = *product;
        purchased.transactionID = pending.transactionId;
        purchased.receipt = pending.receipt;
        Deliver(purchased);
    }
}

const Product* LocalStore::WithId(std::string_view id) const {
    const auto found = std::find_if(products_.begin(), products_.end(),
                                    [id](const Product& product) { return product.definition.id == id; });
    return found == products_.end() ? nullptr : &*found;
}

ScriptedOutcome LocalStore::OutcomeOf(std::string_view productId) const {
    const auto found = settings_.outcomes.find(productId);
    return found == settings_.outcomes.end() ? ScriptedOutcome::Success : found->second;
}

// Refusals are posted too, with a copy of the product, because the caller's reference may be gone
// by then.
void LocalStore::InitiatePurchase(const Product& product) {
    const Product* known = WithId(product.definition.id);
    if (known == nullptr || !known->availableToPurchase) {
        Later([this, product] { Fail(product, PurchaseFailureReason::ProductUnavailable); });
        return;
    }
    if (purchaseInFlight_) {
        Later([this, product] { Fail(product, PurchaseFailureReason::ExistingPurchasePending); });
        return;
    }
    // Set before posting, so a second call in the same tick is already refused.
    purchaseInFlight_ = true;
    Later([this, id = product.definition.id] {
        const Product* asked = WithId(id);
        // A scripted answer stands for the player's.
        if (!settings_.approval || settings_.outcomes.contains(id)) {
            // Any scripted outcome skips the question, success included; Approved then applies the
            // script.
            Approved(id, true);
            return;
        }
        settings_.approval(*asked, [this, id](bool approved) {
            // The answer may come inside the question: it still reaches the
            // listener on a later tick.
            Later([this, id, approved] { Approved(id, approved); });
        });
    });
}

void LocalStore::Approved(const std::string& productId, bool approved) {
    // Cleared before the listener is called, so it can start the next purchase from inside its
    // callback.
    purchaseInFlight_ = false;
    const Product& product = *WithId(productId);
    if (!approved) return Fail(product, PurchaseFailureReason::UserCancelled);
    const ScriptedOutcome outcome = OutcomeOf(productId);
    if (outcome == ScriptedOutcome::Cancel) return Fail(product, PurchaseFailureReason::UserCancelled);
    if (outcome == ScriptedOutcome::Fail) return Fail(product, PurchaseFailureReason::PaymentDeclined);
    // The transaction goes on a copy; the listed product keeps an empty id and receipt.
    Product purchased = product;
    purchased.transactionID = NewTransactionId();
    purchased.receipt = ReceiptOf(purchased.transactionID, productId);
    // Recorded before delivery: if the game stops before confirming, the next initialisation can
    // deliver it again.
    if (log_) log_->Record({purchased.transactionID, productId, purchased.receipt});
    Deliver(purchased);
    // The second delivery carries the same transaction id and is not recorded anew, which lets a
    // tester see whether the game grants it twice.
    if (outcome == ScriptedOutcome::Redeliver) Later([this, purchased] { Deliver(purchased); });
}

void LocalStore::Deliver(const Product& purchased) {
    // Complete confirms at once; after Pending the entry waits for ConfirmPendingPurchase.
    if (listener_->ProcessPurchase(purchased) == PurchaseProcessingResult::Complete && log_)
        log_->Confirm(purchased.transactionID);
}

void LocalStore::Fail(const Product& product, PurchaseFailureReason reason) { listener_->OnPurchaseFailed(product, reason); }

void LocalStore::ConfirmPendingPurchase(const Product& product) {
    // The log goes by transaction id, so this needs the product as delivered to ProcessPurchase;
    // one from WithId carries no id.
    if (log_) log_->Confirm(product.transactionID);
}

}  // namespace platform::store
