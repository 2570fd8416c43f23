#include "platform/http/RoutingHttpClient.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "platform/http/Url.h"

namespace platform::http {
namespace {

bool SameHost(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

RoutingHttpClient::RoutingHttpClient(HttpSettings settings, std::unique_ptr<HttpClient> network)
    : settings_(std::move(settings)), network_(std::move(network)) {}

void RoutingHttpClient::Handle(std::string service, LocalHandler handler) {
    handlers_[std::move(service)] = std::move(handler);
}

std::unique_ptr<HttpTransfer> RoutingHttpClient::Queue(HttpRequest request, std::string service, std::string failure) {
    auto state = std::make_shared<TransferState>();
    queued_.push_back(Queued{state, std::move(request), std::move(service), std::move(failure)});
    return std::make_unique<HttpTransfer>(std::move(state));
}

std::unique_ptr<HttpTransfer> RoutingHttpClient::Send(HttpRequest request) {
    const auto parts = ParseUrl(request.url);
    if (!parts) return Queue(std::move(request), "", "Not an address");
    if (parts->scheme == "local") {
        if (!handlers_.contains(parts->host)) {
            return Queue(std::move(request), "", fmt::format("No local service '{0}'", parts->host));
        }
        return Queue(std::move(request), parts->host, "");
    }
    if (parts->scheme != "https" && parts->scheme != "http") {
        return Queue(std::move(request), "", fmt::format("Unsupported address scheme: {0}", parts->scheme));
    }
    const bool allowed = std::any_of(settings_.allowedHosts.begin(), settings_.allowedHosts.end(),
                                     [&](const std::string& host) { return SameHost(host, parts->host); });
    if (!allowed || !network_) {
        return Queue(std::move(request), "", fmt::format("Address not allowed by settings: {0}", parts->host));
    }
    if (parts->scheme == "http" && !IsLoopbackHost(parts->host)) {
        return Queue(std::move(request), "", fmt::format("Plain http is allowed only to this machine: {0}", parts->host));
    }
    return network_->Send(std::move(request));
}

void RoutingHttpClient::Poll() {
    // Answers queued before this poll; a handler that sends waits for the next.
    std::vector<Queued> answering = std::move(queued_);
    queued_.clear();
    for (Queued& item : answering) {
        if (item.state->abortRequested) {
            item.state->Finish("Aborted", 0, "");
        } else if (item.service.empty()) {
            item.state->Finish(std::move(item.failure), 0, "");
        } else {
            LocalReply reply;
            try {
                reply = handlers_.at(item.service)(item.request);
            } catch (const std::exception& error) {
                reply = LocalReply{500, "", fmt::format("Local service '{0}' failed: {1}", item.service, error.what())};
            }
            if (reply.error.empty() && reply.status >= 400) reply.error = fmt::format("HTTP error {0}", reply.status);
            item.state->Finish(std::move(reply.error), reply.status, std::move(reply.text));
        }
    }
    if (network_) network_->Poll();
}

}  // namespace platform::http
