#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/http/DownloadHandler.h"
#include "platform/http/HttpTransfer.h"

namespace platform::http {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    std::string url;
    // When set, the body goes to it (and must outlive the transfer) instead
    // of the transfer's text.
    DownloadHandler* handler = nullptr;
    HttpMethod method = HttpMethod::Get;
    // What a POST sends; a GET sends no body.
    std::string body = {};
    // Sent as given, in order ({"Content-Type", "text/plain"}).
    std::vector<std::pair<std::string, std::string>> headers = {};
};

// Sends requests and drives them from the game thread: Poll, once per tick,
// makes progress and finishes transfers. A transfer never finishes inside
// Send, so a caller always sees it pending first.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    // The request's answer as text, or its body into the request's handler.
    virtual std::unique_ptr<HttpTransfer> Send(HttpRequest request) = 0;
    virtual void Poll() = 0;
};

}  // namespace platform::http
