/*
 * Sets up buying for the run, once, and on later runs only hands the loaded account to the
 * existing PaymentService. The presence of that service in core::Service tells the two cases
 * apart. On the first run the listeners are attached, the store is started over the catalogue, and
 * the service and its router are then published both through the root context and through
 * core::Service.
 */
#include "features/shop/purchase/InitIapCommand.h"

#include <exception>
#include <string>

#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "features/shop/purchase/PaymentService.h"
#include "features/shop/purchase/PurchaseResultRouter.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/store/StoreConnection.h"
#include "services/analytics/EventData.h"
#include "services/analytics/Metric.h"
#include "services/analytics/Sender.h"
#include "services/state/PlayState.h"
#include "userdata/UserData.h"

namespace features {

void SendBeginCheckout(services::Metric& metric, std::string_view isoCurrencyCode, float price) {
    // This runs from the pre-buy listener, so an exception let through here would reach the
    // purchase that is starting.
    try {
        services::CustomEventData bag;
        bag.Add("currency", std::string(isoCurrencyCode)).Add("value", static_cast<double>(price));
        metric.GetSender().Send("begin_checkout", bag);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

// Each dependency may be absent and is then null; Execute decides what can be done without it.
InitIapCommand::InitIapCommand(const platform::inject::InjectionBinder& binder)
    : configManager(binder.TryGet<config::ConfigManager>()),
      onPurchaseResultSignal(binder.TryGet<OnPurchaseResultSignal>()),
      store(binder.TryGet<platform::store::StoreConnection>()),
      metric(binder.TryGet<services::Metric>()) {}

void InitIapCommand::Execute(std::shared_ptr<userdata::UserData> userData) {
    // An account passed in comes first; the registered one is used only when none was given.
    if (!userData && core::Service::IsSet<userdata::UserData>()) userData = core::Service::Get<userdata::UserData>();
    if (core::Service::IsSet<PaymentService>()) {
        core::Service::Get<PaymentService>()->UpdateUserData(userData);
        return;
    }
    // Nothing has been registered at this point, so a later run gets past the check above and
    // tries the setup again.
    if (!store || !store->module || !configManager) {
        core::DLog::LogError("There is no store to buy through: nothing can be bought in this run");
        return;
    }
    // The scene is read through the callback, not captured now, because it changes during the run;
    // without a play state there is none.
    auto router = std::make_shared<PurchaseResultRouter>(onPurchaseResultSignal, [] {
        const auto state = app::PlayState();
        return state ? state->GetCurrentScene() : std::nullopt;
    });
    auto payments = std::make_shared<PaymentService>(store->module, store->later);
    payments->ListenToInitResult([](bool, std::string) {});
    // The listeners go in before Init, so that an outcome delivered while the store starts already
    // finds the router.
    payments->ListenToPurchaseResult(
        [router](bool success, const platform::store::Product& product, std::string error,
                 PurchaseValidationResult validation) { router->Route(success, product, std::move(error), validation); });
    if (metric) {
        // The lambda shares ownership of the metric, since the payment service outlives this
        // command.
        payments->ListenToOnPreBuy([metric = metric](const std::string& isoCurrencyCode, float price) {
            SendBeginCheckout(*metric, isoCurrencyCode, price);
        });
    }
    payments->Init(*configManager, userData);
    if (platform::inject::Context* root = platform::inject::Context::Root()) {
        root->Injection().Bind<PaymentService>().ToValue(payments).CrossContext();
        root->Injection().Bind<PurchaseResultRouter>().ToValue(router).CrossContext();
    }
    // Set outside the condition above, so the later-run check works without a root context too.
    core::Service::Set<PaymentService>(payments);
    core::Service::Set<PurchaseResultRouter>(router);
}

}  // namespace features
