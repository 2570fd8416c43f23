/*
 * Assembles the local store from a catalogue file, scripted outcomes in the settings and a
 * transaction log in the persistent folder. OpenLocalStore gathers these parts, moves them into a
 * LocalStore and returns it in a connection together with a way to post work to the main thread's
 * queue. A part that cannot be read is logged and left out, so the store still opens with less.
 * ReleaseStoreServices separately takes the purchase services out of the service locator.
 */
#include "app/store/LocalStorePlatform.h"

#include <fmt/format.h>

#include <exception>
#include <string>
#include <utility>

#include "config/economy/Sku.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "features/shop/purchase/PaymentService.h"
#include "features/shop/purchase/PurchaseResultRouter.h"
#include "platform/WholeFile.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/engine/Platform.h"
#include "platform/settings/Settings.h"
#include "platform/store/LocalPurchaseConfirmation.h"
#include "platform/store/LocalStore.h"
#include "platform/store/StoreConnection.h"

namespace app {
namespace {

// An unreadable file and a catalogue that does not parse both give an empty map, with different
// log lines, so the caller needs no error path.
std::map<std::string, platform::store::CatalogueEntry, std::less<>> ReadCatalogue(const std::filesystem::path& file) {
    const std::optional<std::string> text = platform::ReadWholeFile(file);
    if (!text) {
        core::DLog::LogError(fmt::format("The store has no catalogue: '{0}' cannot be read", file.string()));
        return {};
    }
    try {
        return platform::store::ParseCatalogue(*text);
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The store has no catalogue: '{0}': {1}", file.string(), error.what()));
        return {};
    }
}

// The scripted outcomes of the settings, by final SKU.
std::map<std::string, platform::store::ScriptedOutcome, std::less<>> OutcomesOf(const platform::Settings& settings) {
    std::map<std::string, platform::store::ScriptedOutcome, std::less<>> outcomes;
    const std::string_view prefix = kStoreOutcomeSettingPrefix;
    for (const std::string& key : settings.Keys()) {
        if (!key.starts_with(prefix)) continue;
        // A key without a text value is parsed as empty text and not skipped beforehand.
        const std::string text = settings.Text(key).value_or("");
        if (const auto outcome = platform::store::ParseScriptedOutcome(text)) {
            // The prefix is swapped for the SKU prefix: a key made of the setting prefix and
            // "gems" is filed under the SKU prefix followed by "gems".
            outcomes[config::Sku::PREFIX() + key.substr(prefix.size())] = *outcome;
        } else {
            // One bad setting is logged and passed over; the remaining keys are still read.
            core::DLog::LogError(fmt::format("The setting '{0}' names no store outcome: '{1}'", key, text));
        }
    }
    return outcomes;
}

}  // namespace

std::shared_ptr<platform::store::StoreConnection> OpenLocalStore(platform::engine::Platform& platform,
                                                                 const platform::Settings& settings,
                                                                 const std::filesystem::path& contentFolder) {
    platform::store::LocalStore::Settings store;
    store.skuPrefix = config::Sku::PREFIX();
    store.catalogue = ReadCatalogue(contentFolder / kStoreCataloguePath);
    store.outcomes = OutcomesOf(settings);
    // A headless run has no one to answer a dialog, so approval keeps its default there.
    if (!platform.IsHeadless()) store.approval = platform::store::SystemPurchaseConfirmation();

    // Stays null when the log cannot be opened, and the store is then built without one.
    std::unique_ptr<platform::store::StoreTransactionLog> log;
    auto opened = platform::store::StoreTransactionLog::Open(platform.GetFolder().Root() /
                                                             platform::store::StoreTransactionLog::kFileName);
    if (opened.Ok()) {
        log = std::move(opened.Value());
    } else {
        core::DLog::LogError(fmt::format("Store purchases will not survive a restart: {0}", opened.ErrorMessage()));
    }
    platform::engine::MainThreadQueue& queue = platform.GetQueue();
    auto connection = std::make_shared<platform::store::StoreConnection>();
    connection->module = std::make_shared<platform::store::LocalStore>(queue, std::move(store), std::move(log));
    // The queue is captured by reference, so the platform must outlive the connection and every
    // copy of this function.
    connection->later = [&queue](std::function<void()> action) { queue.Post(std::move(action)); };
    return connection;
}

// Removes the router first, then the payment service; a connection returned by OpenLocalStore is
// not touched here.
void ReleaseStoreServices() {
    core::Service::Unset<features::PurchaseResultRouter>();
    core::Service::Unset<features::PaymentService>();
}

}  // namespace app
