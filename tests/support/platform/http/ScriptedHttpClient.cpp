/*
 * Plays scripted replies without a network. Send only records the address and queues the transfer
 * with a copy of its reply; each Poll then moves every queued transfer on by at most one stage:
 * wait, one block of body, or finish. The queue and the returned transfer share one state object,
 * through which an abort request comes in and the result goes out.
 */
#include "support/platform/http/ScriptedHttpClient.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace test_support {

std::unique_ptr<platform::http::HttpTransfer> ScriptedHttpClient::Send(platform::http::HttpRequest request) {
    auto state = std::make_shared<platform::http::TransferState>();
    state->handler = request.handler;
    sent_.push_back(request.url);
    const auto script = scripts_.find(request.url);
    Reply reply;
    if (script != scripts_.end()) {
        reply = script->second;
    } else {
        reply.status = 404;
        reply.error = "HTTP error 404";
    }
    pending_.push_back(InFlight{state, std::move(request), std::move(reply), 0, 0, false});
    return std::make_unique<platform::http::HttpTransfer>(std::move(state));
}

void ScriptedHttpClient::Poll() {
    // Transfers still running are moved here and become the new queue at the end; one that has
    // finished is simply not moved.
    std::vector<InFlight> going;
    for (InFlight& item : pending_) {
        platform::http::DownloadHandler* handler = item.state->handler;
        // Tested before the hang, so that a transfer that hangs can still be aborted.
        if (item.state->abortRequested) {
            if (handler != nullptr) handler->Cancel();
            item.state->Finish("Aborted", 0, "");
            continue;
        }
        // With a delay of 2, the first two polls wait and the third goes on.
        if (item.reply.hang || item.polls++ < item.reply.delayPolls) {
            going.push_back(std::move(item));
            continue;
        }
        const std::string& body = item.reply.body;
        // One block a poll: a body of 150000 bytes in blocks of 65536 goes out as 65536, 65536 and
        // 18928, and the fourth poll finishes. An empty body skips this stage, so no length is
        // announced for it.
        if (handler != nullptr && item.sent < body.size()) {
            if (!item.started && item.reply.announceLength) handler->ReceiveContentLength(body.size());
            item.started = true;
            const std::size_t count = std::min(item.reply.blockBytes, body.size() - item.sent);
            const bool goOn = handler->ReceiveData(reinterpret_cast<const uint8_t*>(body.data() + item.sent), count);
            item.sent += count;
            if (!goOn) {
                item.state->Finish("Download stopped by its handler", item.reply.status, "");
                continue;
            }
            going.push_back(std::move(item));
            continue;
        }
        // A scripted error ends the transfer without CompleteContent, even though the handler has
        // had the whole body.
        if (!item.reply.error.empty()) {
            item.state->Finish(item.reply.error, item.reply.status, "");
        } else {
            if (handler != nullptr) handler->CompleteContent();
            // The body is passed as text only without a handler, since a handler has already
            // received it in blocks.
            item.state->Finish("", item.reply.status, handler != nullptr ? std::string() : body);
        }
    }
    pending_ = std::move(going);
}

}  // namespace test_support
