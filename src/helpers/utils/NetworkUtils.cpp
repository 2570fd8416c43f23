/*
 * Tells whether the network is reachable by sending one request to a configured address and
 * reporting the outcome through a callback. SetConnectivityProbe stores the client and address in
 * a function-local static that the check reads; the transfer then passes to a coroutine that polls
 * it until it is done.
 */
#include "helpers/utils/NetworkUtils.h"

#include <memory>
#include <utility>

#include "core/DLog.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/http/HttpClient.h"

namespace helpers::Utils {
namespace {

struct Probe {
    platform::http::HttpClient* client = nullptr;
    std::string address;
};

Probe& Configured() {
    static Probe probe;
    return probe;
}

// Takes both parameters by value so that the coroutine frame owns them across suspensions;
// references would dangle once CheckInternetConnection has returned.
core::Routine AwaitProbe(std::unique_ptr<platform::http::HttpTransfer> transfer, std::function<void(bool)> action) {
    while (!transfer->IsDone()) co_await core::WaitFrames{1};
    if (action) action(transfer->Error().empty());
}

}  // namespace

void SetConnectivityProbe(platform::http::HttpClient* client, std::string probeAddress) {
    Configured() = Probe{client, std::move(probeAddress)};
}

const std::string& ConnectivityProbeAddress() { return Configured().address; }

void CheckInternetConnection(std::function<void(bool)> action, std::string_view url) {
    const Probe& probe = Configured();
    if (probe.client == nullptr || probe.address.empty()) {
        core::DLog::LogWarning("No connectivity probe is configured");
        // Runs before CheckInternetConnection returns, so callers must be ready for a synchronous
        // answer.
        if (action) action(false);
        return;
    }
    if (url != probe.address) {
        core::DLog::LogWarning("The connectivity check asked for another address; the configured probe is used");
    }
    auto transfer = probe.client->Send(platform::http::HttpRequest{probe.address});
    core::KRELCoroutiner::StartCoroutine(AwaitProbe(std::move(transfer), std::move(action)), true);
}

}  // namespace helpers::Utils
