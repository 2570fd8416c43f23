#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/HttpClient.h"

namespace test_support {

// An HTTP client that answers from a script, by address: each reply waits
// `delayPolls` polls, then hands its body to the request's download handler
// `blockBytes` at a time, one block a poll (or sets it as the text), and
// finishes at the poll after the last block. An address without a script
// fails with "HTTP error 404".
class ScriptedHttpClient final : public platform::http::HttpClient {
public:
    struct Reply {
        int status = 200;
        std::string body;
        // Non-empty: the transfer fails with it once the body has been sent.
        std::string error;
        bool announceLength = true;
        int delayPolls = 0;
        std::size_t blockBytes = 65536;
        // Keeps sending nothing, never finishing.
        bool hang = false;

        Reply& WithStatus(int value) { status = value; return *this; }
        Reply& WithBody(std::string value) { body = std::move(value); return *this; }
        Reply& WithError(std::string value) { error = std::move(value); return *this; }
        Reply& WithoutLength() { announceLength = false; return *this; }
        Reply& WithBlockBytes(std::size_t value) { blockBytes = value; return *this; }
    };

    // Replaces the script of the address.
    void Script(std::string url, Reply reply) { scripts_[std::move(url)] = std::move(reply); }

    std::unique_ptr<platform::http::HttpTransfer> Send(platform::http::HttpRequest request) override;
    void Poll() override;

    // Every address sent, in order.
    const std::vector<std::string>& Sent() const { return sent_; }
    // Transfers not finished yet.
    std::size_t Pending() const { return pending_.size(); }

private:
    struct InFlight {
        std::shared_ptr<platform::http::TransferState> state;
        platform::http::HttpRequest request;
        Reply reply;
        int polls = 0;
        std::size_t sent = 0;
        bool started = false;
    };

    std::map<std::string, Reply> scripts_;
    std::vector<std::string> sent_;
    std::vector<InFlight> pending_;
};

}  // namespace test_support
