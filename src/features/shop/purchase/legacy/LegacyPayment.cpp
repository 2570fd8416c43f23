/*
 * Keeps payment transactions across sessions. PaymentModel holds them as pending until they are
 * completed, DataService writes its stored entries to the player preferences, and
 * DefaultPaymentService loads the model at Init and collects what was left pending. PaymentFlag
 * holds actions back until a payment service is there to run them on.
 */
#include "features/shop/purchase/legacy/LegacyPayment.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/Errors.h"
#include "helpers/PlayerPrefsX.h"

namespace features::legacy {

// Built once, on first use. The strings are the names in the saved JSON, so changing one cuts the
// field off from data already stored.
const platform::json::FieldTable<Purchase>& Purchase::JsonFields() {
    static const auto table = platform::json::FieldTable<Purchase>("Purchase")
                                  .Field("uid", &Purchase::uid)
                                  .Field("ItemType", &Purchase::ItemType)
                                  .Field("OrderId", &Purchase::OrderId)
                                  .Field("PackageName", &Purchase::PackageName)
                                  .Field("Sku", &Purchase::Sku)
                                  .Field("PurchaseTime", &Purchase::PurchaseTime)
                                  .Field("PurchaseState", &Purchase::PurchaseState)
                                  .Field("DeveloperPayload", &Purchase::DeveloperPayload)
                                  .Field("Token", &Purchase::Token)
                                  .Field("OriginalJson", &Purchase::OriginalJson)
                                  .Field("Signature", &Purchase::Signature)
                                  .Field("AppstoreName", &Purchase::AppstoreName);
    return table;
}

bool PaymentModel::HasTransaction(std::string_view tranId) const {
    return std::find(completedTransactions.begin(), completedTransactions.end(), tranId) != completedTransactions.end() ||
           pendingTransactions.Contains(tranId);
}

// Refuses an id that is pending or completed, so a finished transaction can't become pending again
// and a pending purchase isn't overwritten.
bool PaymentModel::AddPendingTransaction(std::string_view tranId, Purchase purchase) {
    if (HasTransaction(tranId)) return false;
    pendingTransactions.Set(tranId, std::move(purchase));
    return true;
}

void PaymentModel::RemovePendingTransaction(std::string_view tranId) { pendingTransactions.Remove(tranId); }

// Moves an id from pending to completed and succeeds once: for a pending "t1" the first call
// returns true, a second returns false because "t1" is no longer pending. An id that was never
// pending is refused too.
bool PaymentModel::CompleteTransaction(std::string_view tranId) {
    const bool completed =
        std::find(completedTransactions.begin(), completedTransactions.end(), tranId) != completedTransactions.end();
    if (!pendingTransactions.Contains(tranId) || completed) return false;
    pendingTransactions.Remove(tranId);
    completedTransactions.emplace_back(tranId);
    return true;
}

const platform::json::FieldTable<PaymentModel>& PaymentModel::JsonFields() {
    static const auto table = platform::json::FieldTable<PaymentModel>("PaymentModel")
                                  .Field("completedTransactions", &PaymentModel::completedTransactions)
                                  .Field("pendingTransactions", &PaymentModel::pendingTransactions);
    return table;
}

void DataService::OnPause(bool pauseStatus) {
    // Listeners run before the flush, so what they change in the stored data is still written. The
    // flush happens for either value of pauseStatus.
    if (PreSavingEvent.ListenerCount() > 0) PreSavingEvent.Dispatch(pauseStatus);
    Flush();
}

// Quitting ends in a pause, so the saving listeners run after the quitting ones and the data is
// flushed last.
void DataService::OnQuit() {
    if (PreQuitingEvent.ListenerCount() > 0) PreQuitingEvent.Dispatch();
    OnPause(true);
}

void DataService::Flush() {
    for (const auto& [key, stored] : storage) helpers::PlayerPrefsX::SetString(key, stored.write());
}

// Asks for the key first, so a missing entry comes back as nullopt instead of the "{}" default.
std::optional<std::string> DataService::Preference(const std::string& key) {
    if (!helpers::PlayerPrefsX::HasKey(key)) return std::nullopt;
    return helpers::PlayerPrefsX::GetString(key, "{}");
}

void DataService::WrongType(const std::string& key) {
    throw core::FormatError(fmt::format("The data of '{0}' is not of the type asked for", key));
}

void DefaultPaymentService::Init() {
    paymentModel = dataService->Load<PaymentModel>(PAYMENT_KEY);
    if (!paymentModel) {
        // A first start has no stored model. An empty one is made and handed to the data service,
        // and with nothing pending there is nothing to collect.
        paymentModel = std::make_shared<PaymentModel>();
        dataService->Save(PAYMENT_KEY, paymentModel);
        return;
    }
    // Whatever is still pending at load was not completed in an earlier session. It is recorded by
    // the purchase's OrderId, not by the key it is stored under.
    for (const auto& [id, purchase] : paymentModel->pendingTransactions) {
        core::DLog::Log(fmt::format("Interrupted transaction {0}", purchase.OrderId));
        interruptedTransactions.insert(purchase.OrderId);
    }
}

// Runs the held actions in the order they were added, passing each the service.
void PaymentFlag::OnPaymentServiceInited(IPaymentService& paymentService) {
    for (const auto& action : actions) action(paymentService);
}

void PaymentFlag::ExecuteResults(IPaymentService&) {
    if (!isPaymentServiceInited) actions.emplace_back([](IPaymentService& service) { Execute(service); });
}

}  // namespace features::legacy
