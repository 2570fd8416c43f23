#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/signals/Signal.h"
#include "platform/json/FieldTable.h"
#include "platform/json/Mapper.h"
#include "platform/json/OrderedMap.h"

// An older payment layer kept beside the store purchase service: a data
// service that writes objects to the preferences at a pause or at quit, a
// payment service that keeps its transactions there, and a flag that holds
// actions until a payment service is ready. Nothing in the game creates or
// binds it; every purchase goes through PaymentService.
namespace features::legacy {

enum class PaymentErrorCode : int32_t {
    OK = 0,
    PurchaseNetworkError = 1,
    PurchaseDuplicateTransactionId = 2,
    PurchaseFailedEvent = 3,
    PurchaseCancelledEvent = 4,
    PurchaseErrorPayload = 5,
    PurchasePending = 6,
};
enum class ValidationErrorCode : int32_t { Valid = 0, Invalid = 1, Timeout = 2, NetworkError = 3, Initiated = 4 };
enum class AppStoreNames : int32_t { GooglePlay = 0, AppStore = 1, FacebookStore = 2 };

// One purchase as a store reported it.
struct Purchase {
    std::string uid;
    std::string ItemType;
    std::string OrderId;
    std::string PackageName;
    std::string Sku;
    int64_t PurchaseTime = 0;
    int32_t PurchaseState = 0;
    std::string DeveloperPayload;
    std::string Token;
    std::string OriginalJson;
    std::string Signature;
    std::string AppstoreName;

    static const platform::json::FieldTable<Purchase>& JsonFields();
};

// Transactions move from pending to completed once; an id in either list
// cannot be added again.
class PaymentModel {
public:
    bool HasTransaction(std::string_view tranId) const;
    bool AddPendingTransaction(std::string_view tranId, Purchase purchase);
    void RemovePendingTransaction(std::string_view tranId);
    bool CompleteTransaction(std::string_view tranId);

    std::vector<std::string> completedTransactions;
    platform::json::OrderedMap<Purchase> pendingTransactions;

    static const platform::json::FieldTable<PaymentModel>& JsonFields();
};

// Objects kept by key and written to the preferences as JSON text only when
// the application pauses or quits; a key not held is read from the
// preferences on first use.
class DataService {
public:
    // Raised before the objects are written, with the pause status.
    core::Signal<bool> PreSavingEvent;
    core::Signal<> PreQuitingEvent;

    // The object of the key, read from the preferences when not held yet;
    // none when neither holds it. A held object of another type, or a text
    // that is not a T, throws core::FormatError.
    template <class T>
    std::shared_ptr<T> Load(const std::string& key);
    // Holds the object under the key until the next write; null is ignored.
    template <class T>
    void Save(const std::string& key, std::shared_ptr<T> instance);

    void OnPause(bool pauseStatus);
    void OnQuit();
    void Flush();

private:
    struct Stored {
        std::shared_ptr<void> object;
        std::type_index type;
        std::function<std::string()> write;
    };
    // The preference text of the key, if the preferences hold it.
    static std::optional<std::string> Preference(const std::string& key);
    template <class T>
    static std::shared_ptr<T> Read(const std::string& key, const std::string& text);
    [[noreturn]] static void WrongType(const std::string& key);

    std::map<std::string, Stored> storage;
};

class IPaymentService {
public:
    virtual ~IPaymentService() = default;
    virtual void BuyItem(const std::string& itemId, const std::string& payload) = 0;
    virtual void OnInit() = 0;
    virtual void OnConfigReady() = 0;
    virtual bool IsProductsAlready() = 0;
    virtual bool IsInterruptedTransaction(const std::string& transactionId) = 0;
    virtual void OnProductListReceived(std::function<void()> eventDelegate) = 0;
    virtual void OnUserVariablesUpdated() = 0;
    virtual std::shared_ptr<PaymentModel> GetPaymentModel() = 0;
};

// Keeps its transactions under "default_payment"; buys nothing.
class DefaultPaymentService final : public IPaymentService {
public:
    static constexpr const char* PAYMENT_KEY = "default_payment";

    explicit DefaultPaymentService(std::shared_ptr<DataService> dataService) : dataService(std::move(dataService)) {}

    // Loads the model, or holds a new empty one for the next write; the
    // pending purchases of a loaded model are interrupted transactions.
    void Init();
    void BuyItem(const std::string&, const std::string&) override {}
    void OnInit() override {}
    void OnConfigReady() override {}
    bool IsProductsAlready() override { return true; }
    bool IsInterruptedTransaction(const std::string&) override { return true; }
    void OnProductListReceived(std::function<void()>) override {}
    void OnUserVariablesUpdated() override {}
    std::shared_ptr<PaymentModel> GetPaymentModel() override { return paymentModel; }
    const std::set<std::string>& InterruptedTransactions() const { return interruptedTransactions; }

private:
    std::shared_ptr<DataService> dataService;
    std::shared_ptr<PaymentModel> paymentModel;
    std::set<std::string> interruptedTransactions;
};

// Whether a payment service is ready, and the actions waiting for one; the
// queue is run at each ready report and never emptied.
class PaymentFlag {
public:
    static void SetPSInited(bool value) { isPaymentServiceInited = value; }
    static bool IsPSInited() { return isPaymentServiceInited; }
    static void OnPaymentServiceInited(IPaymentService& paymentService);
    static void ExecuteResults(IPaymentService& paymentService);
    static void Execute(IPaymentService&) {}

private:
    static inline bool isPaymentServiceInited = false;
    static inline std::vector<std::function<void(IPaymentService&)>> actions;
};

template <class T>
std::shared_ptr<T> DataService::Load(const std::string& key) {
    if (const auto held = storage.find(key); held != storage.end()) {
        if (held->second.type != std::type_index(typeid(T))) WrongType(key);
        return std::static_pointer_cast<T>(held->second.object);
    }
    const std::optional<std::string> text = Preference(key);
    if (!text) return nullptr;
    std::shared_ptr<T> loaded = Read<T>(key, *text);
    Save(key, loaded);
    return loaded;
}

template <class T>
void DataService::Save(const std::string& key, std::shared_ptr<T> instance) {
    if (!instance) return;
    storage.insert_or_assign(key, Stored{instance, std::type_index(typeid(T)),
                                         [instance] { return platform::json::Write(*instance); }});
}

template <class T>
std::shared_ptr<T> DataService::Read(const std::string& key, const std::string& text) {
    auto read = platform::json::Read<T>(text.empty() ? std::string("{}") : text);
    if (!read.Ok()) WrongType(key);
    return std::make_shared<T>(std::move(read).Value());
}

}  // namespace features::legacy
