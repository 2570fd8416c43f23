#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/http/HttpClient.h"

namespace test_support {

// An HTTP client that answers requests in the order they are sent (the
// by-address client is support/platform/http): each request takes the next
// scripted reply (or, when none is left, never finishes) and finishes it
// after the reply's number of polls. Every request is kept so tests can read
// what was sent.
class SequenceHttpClient final : public platform::http::HttpClient {
public:
    struct Reply {
        int status = 200;
        std::string text = {};
        // Non-empty to fail the transfer with it.
        std::string error = {};
        // Polls before the transfer finishes; 0 finishes it inside Send (no
        // real client does: it tests callers that check before waiting).
        int polls = 1;
        // Never finishes (until aborted).
        bool hang = false;
    };

    void Script(Reply reply) { script_.push_back(std::move(reply)); }
    const std::vector<platform::http::HttpRequest>& Sent() const { return sent_; }
    // Transfers that neither finished nor were aborted yet.
    int Pending() const {
        int count = 0;
        for (const auto& item : running_) count += item.state->done ? 0 : 1;
        return count;
    }

    std::unique_ptr<platform::http::HttpTransfer> Send(platform::http::HttpRequest request) override {
        sent_.push_back(request);
        auto state = std::make_shared<platform::http::TransferState>();
        Reply reply;
        if (next_ < script_.size()) reply = script_[next_++];
        else reply.hang = true;
        if (reply.polls <= 0 && !reply.hang) Finish(*state, reply);
        running_.push_back(Running{state, std::move(reply)});
        return std::make_unique<platform::http::HttpTransfer>(state);
    }

    void Poll() override {
        for (auto& item : running_) {
            if (item.state->done) continue;
            if (item.state->abortRequested) {
                item.state->Finish("Aborted", 0, "");
                continue;
            }
            if (item.reply.hang || --item.reply.polls > 0) continue;
            Finish(*item.state, item.reply);
        }
    }

private:
    static void Finish(platform::http::TransferState& state, const Reply& reply) {
        std::string error = reply.error;
        if (error.empty() && reply.status >= 400) error = "HTTP error " + std::to_string(reply.status);
        state.Finish(std::move(error), reply.status, reply.text);
    }

    struct Running {
        std::shared_ptr<platform::http::TransferState> state;
        Reply reply;
    };
    std::vector<Reply> script_;
    std::size_t next_ = 0;
    std::vector<platform::http::HttpRequest> sent_;
    std::vector<Running> running_;
};

}  // namespace test_support
