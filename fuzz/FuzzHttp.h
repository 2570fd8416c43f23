#pragma once

// The web as a fuzz target gives it: a client that answers each address with
// the text it was told, finishing every request at the next poll, and
// failing with "HTTP error 404" for an address it was told nothing of.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/http/HttpClient.h"

namespace fuzz {

class AnsweringHttpClient final : public platform::http::HttpClient {
public:
    // Replaces what the address answers.
    void Answer(std::string url, std::string text) { answers_[std::move(url)] = std::move(text); }

    std::unique_ptr<platform::http::HttpTransfer> Send(platform::http::HttpRequest request) override {
        auto state = std::make_shared<platform::http::TransferState>();
        sent_.push_back(request.url);
        pending_.emplace_back(state, std::move(request.url));
        return std::make_unique<platform::http::HttpTransfer>(std::move(state));
    }

    void Poll() override {
        for (auto& [state, url] : pending_) {
            const auto answer = answers_.find(url);
            if (state->abortRequested) {
                state->Finish("Aborted", 0, {});
            } else if (answer == answers_.end()) {
                state->Finish("HTTP error 404", 404, {});
            } else {
                state->Finish({}, 200, answer->second);
            }
        }
        pending_.clear();
    }

    // Every address sent, in order.
    const std::vector<std::string>& Sent() const { return sent_; }

private:
    std::map<std::string, std::string> answers_;
    std::vector<std::string> sent_;
    std::vector<std::pair<std::shared_ptr<platform::http::TransferState>, std::string>> pending_;
};

}  // namespace fuzz
