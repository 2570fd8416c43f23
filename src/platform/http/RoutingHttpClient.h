#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/http/HttpClient.h"

namespace platform::http {

// Which outside hosts the game may reach; none unless settings name them.
struct HttpSettings {
    // Host names, compared without regard to case ("api.example.com").
    std::vector<std::string> allowedHosts;
};

// The game's HTTP client. "local://<service>/..." addresses are answered in
// the process by the handler of that service; "https://" addresses go to
// the network client when the settings allow their host, and "http://" only
// to this machine's own addresses, also when allowed. Any other address
// fails with a message naming the reason and the host, never the whole
// address (which may carry a key). Every answer, failures included, arrives
// at a later poll; a download's body reaches its handler one 65,536-byte
// block a poll. Game thread only.
class RoutingHttpClient final : public HttpClient {
public:
    struct LocalReply {
        int status = 200;
        std::string text;
        // Non-empty to fail the request with it.
        std::string error;
        // Held back this many more polls; never given while silent (the
        // request then only ends when aborted).
        int delayPolls = 0;
        bool silent = false;
    };
    using LocalHandler = std::function<LocalReply(const HttpRequest&)>;
    // A service that answers with a file: its bytes go to a download's
    // handler block by block, one block a poll (or whole as the text).
    struct LocalFileReply {
        int status = 200;
        std::filesystem::path file;  // read when the status is below 400
    };
    using LocalFileHandler = std::function<LocalFileReply(const HttpRequest&)>;

    RoutingHttpClient(HttpSettings settings, std::unique_ptr<HttpClient> network);

    // Answers "local://<service>/..." requests; replaces an earlier handler.
    void Handle(std::string service, LocalHandler handler);
    void HandleFiles(std::string service, LocalFileHandler handler);

    std::unique_ptr<HttpTransfer> Send(HttpRequest request) override;
    void Poll() override;

private:
    // A download's body on its way to the handler.
    struct Body {
        std::string text;
        std::unique_ptr<std::ifstream> file;
        std::string block;  // one block read from the file
        uint64_t size = 0;
        uint64_t sent = 0;
    };
    struct Queued {
        // Shared with the caller's transfer; either may go first.
        std::shared_ptr<TransferState> state;
        HttpRequest request;
        std::string service;  // empty: fail with `failure`
        std::string failure;
        std::unique_ptr<Body> body;  // set once a download has been answered
        // A service's reply held back (see LocalReply::delayPolls).
        std::optional<LocalReply> held = std::nullopt;
    };

    std::unique_ptr<HttpTransfer> Queue(HttpRequest request, std::string service, std::string failure);
    // Answers a queued request from its service; false when it is finished.
    bool Answer(Queued& item);
    // Hands the next block of a download to its handler; false when it is finished.
    static bool SendBlock(Queued& item);

    HttpSettings settings_;
    std::unique_ptr<HttpClient> network_;
    // Looked up only, never walked.
    std::unordered_map<std::string, LocalHandler> handlers_;
    std::unordered_map<std::string, LocalFileHandler> fileHandlers_;
    std::vector<Queued> queued_;  // in send order
};

}  // namespace platform::http
