/*
 * Sends a request one of two ways: a network address that passes the checks goes straight to the
 * network client, while local requests and refusals wait in one queue. Queue records a request
 * with either a service or a failure text. Poll settles aborts and refusals and gives the rest to
 * Answer, which asks the service and starts a download's body, or to SendBlock, which carries that
 * body on over later polls. Client and caller share the TransferState, through which aborts come
 * in and outcomes go out.
 */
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
    // The sizes are compared first because std::equal reads b for the whole length of a.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

RoutingHttpClient::RoutingHttpClient(HttpSettings settings, std::unique_ptr<HttpClient> network)
    : settings_(std::move(settings)), network_(std::move(network)) {}

void RoutingHttpClient::Handle(std::string service, LocalHandler handler) {
    // A service has its handler in one of the two maps only. Answer looks in fileHandlers_ first,
    // so an entry left there would hide the new handler.
    fileHandlers_.erase(service);
    handlers_[std::move(service)] = std::move(handler);
}

void RoutingHttpClient::HandleFiles(std::string service, LocalFileHandler handler) {
    handlers_.erase(service);
    fileHandlers_[std::move(service)] = std::move(handler);
}

std::unique_ptr<HttpTransfer> RoutingHttpClient::Queue(HttpRequest request, std::string service, std::string failure) {
    auto state = std::make_shared<TransferState>();
    state->handler = request.handler;
    queued_.push_back(Queued{state, std::move(request), std::move(service), std::move(failure), nullptr});
    return std::make_unique<HttpTransfer>(std::move(state));
}

std::unique_ptr<HttpTransfer> RoutingHttpClient::Send(HttpRequest request) {
    const auto parts = ParseUrl(request.url);
    if (!parts) return Queue(std::move(request), "", "Not an address");
    if (parts->scheme == "local") {
        // Only the name is checked here. The handler is looked up when the request is answered, so
        // one replaced in between is the one that answers.
        if (!handlers_.contains(parts->host) && !fileHandlers_.contains(parts->host)) {
            return Queue(std::move(request), "", fmt::format("No local service '{0}'", parts->host));
        }
        return Queue(std::move(request), parts->host, "");
    }
    if (parts->scheme != "https" && parts->scheme != "http") {
        return Queue(std::move(request), "", fmt::format("Unsupported address scheme: {0}", parts->scheme));
    }
    const bool allowed = std::any_of(settings_.allowedHosts.begin(), settings_.allowedHosts.end(),
                                     [&](const std::string& host) { return SameHost(host, parts->host); });
    // Without a network client every outside address is refused here, so the last line can use
    // network_ unchecked.
    if (!allowed || !network_) {
        return Queue(std::move(request), "", fmt::format("Address not allowed by settings: {0}", parts->host));
    }
    if (parts->scheme == "http" && !IsLoopbackHost(parts->host)) {
        return Queue(std::move(request), "", fmt::format("Plain http is allowed only to this machine: {0}", parts->host));
    }
    return network_->Send(std::move(request));
}

// Gets the service's reply and holds it back if asked; otherwise it finishes the request, or sets
// up item.body and sends the first block in the same poll. True keeps the entry queued, for a held
// reply or an unfinished body.
bool RoutingHttpClient::Answer(Queued& item) {
    LocalReply reply;
    LocalFileReply fileReply;
    const bool fromFile = fileHandlers_.contains(item.service);
    try {
        if (fromFile) {
            fileReply = fileHandlers_.at(item.service)(item.request);
            reply.status = fileReply.status;
        } else {
            // A held reply is used again, so the service is not asked a second time after a delay.
            reply = item.held ? *item.held : handlers_.at(item.service)(item.request);
        }
    } catch (const std::exception& error) {
        // A std::exception from a service fails its own request with a 500, and the other requests
        // of this poll still get their turn.
        reply = LocalReply{500, "", fmt::format("Local service '{0}' failed: {1}", item.service, error.what())};
    }
    // With delayPolls 2, the poll that asks the service leaves 1, the next leaves 0 and the third
    // delivers the reply. A silent reply does not count down.
    if (reply.silent || reply.delayPolls > 0) {
        if (!reply.silent) --reply.delayPolls;
        item.held = std::move(reply);
        return true;
    }
    // A service's own error text wins over the one made from the status.
    if (reply.error.empty() && reply.status >= 400) reply.error = fmt::format("HTTP error {0}", reply.status);
    // A file service that threw has its error set by now, so its empty path is not opened.
    if (reply.error.empty() && fromFile) {
        // The file is read whole only for a text request.
        std::error_code error;
        const uint64_t size = std::filesystem::file_size(fileReply.file, error);
        auto file = std::make_unique<std::ifstream>(fileReply.file, std::ios::binary);
        if (error || !*file) {
            item.state->Finish(fmt::format("Local service '{0}' cannot read its file", item.service), 500, "");
            return false;
        }
        if (item.state->handler == nullptr) {
            std::string text(size, '\0');
            file->read(text.data(), static_cast<std::streamsize>(size));
            item.state->Finish("", reply.status, std::move(text));
            return false;
        }
        item.body = std::make_unique<Body>();
        item.body->file = std::move(file);
        item.body->size = size;
    } else if (!reply.error.empty() || item.state->handler == nullptr) {
        item.state->Finish(std::move(reply.error), reply.status, std::move(reply.text));
        return false;
    } else {
        item.body = std::make_unique<Body>();
        item.body->text = std::move(reply.text);
        item.body->size = item.body->text.size();
    }
    // Set ahead of the body, because SendBlock ends the transfer with this status.
    item.state->status = reply.status;
    item.state->handler->ReceiveContentLength(item.body->size);
    return SendBlock(item);
}

// A body of 150,000 bytes goes out as 65,536, 65,536 and 18,928 bytes in three polls and completes
// in the third. An empty body sends no block and completes at once.
bool RoutingHttpClient::SendBlock(Queued& item) {
    Body& body = *item.body;
    const auto count = static_cast<std::size_t>(std::min<uint64_t>(DownloadHandler::kBufferBytes, body.size - body.sent));
    if (count > 0) {
        const char* data = nullptr;
        if (body.file) {
            body.block.resize(DownloadHandler::kBufferBytes);
            body.file->read(body.block.data(), static_cast<std::streamsize>(count));
            // A file that became shorter after its size was taken gives fewer bytes than asked for
            // and ends the download.
            if (static_cast<std::size_t>(body.file->gcount()) != count) {
                item.state->Finish(fmt::format("Local service '{0}' cannot read its file", item.service), 500, "");
                return false;
            }
            data = body.block.data();
        } else {
            data = body.text.data() + body.sent;
        }
        body.sent += count;
        if (!item.state->handler->ReceiveData(reinterpret_cast<const uint8_t*>(data), count)) {
            item.state->Finish("Download stopped by its handler", item.state->status, "");
            return false;
        }
    }
    if (body.sent < body.size) return true;
    item.state->handler->CompleteContent();
    item.state->Finish("", item.state->status, "");
    return false;
}

void RoutingHttpClient::Poll() {
    // Answers queued before this poll; a handler that sends waits for the next.
    std::vector<Queued> answering = std::move(queued_);
    // Starting from an empty queue, a Send made by a handler below adds here and does not disturb
    // the list being walked.
    queued_.clear();
    std::vector<Queued> going;  // downloads with blocks still to send
    for (Queued& item : answering) {
        bool goesOn = false;
        // Looked at first, so a request aborted before its turn does not reach its service. The
        // handler is null for a text request or a dropped transfer, and then there is nothing to
        // cancel.
        if (item.state->abortRequested) {
            if (item.state->handler != nullptr) item.state->handler->Cancel();
            item.state->Finish("Aborted", 0, "");
        } else if (item.service.empty()) {
            item.state->Finish(std::move(item.failure), 0, "");
        } else {
            goesOn = item.body ? SendBlock(item) : Answer(item);
        }
        if (goesOn) going.push_back(std::move(item));
    }
    // Entries carried over go ahead of those sent during this poll, which keeps the queue in send
    // order.
    for (Queued& item : queued_) going.push_back(std::move(item));
    queued_ = std::move(going);
    if (network_) network_->Poll();
}

}  // namespace platform::http
