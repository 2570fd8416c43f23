#pragma once

#include <memory>
#include <string>

#include "platform/http/DownloadHandler.h"
#include "platform/http/HttpTransfer.h"

namespace platform::http {

struct HttpRequest {
    std::string url;
    // When set, the body goes to it (and must outlive the transfer) instead
    // of the transfer's text.
    DownloadHandler* handler = nullptr;
};

// Sends requests and drives them from the game thread: Poll, once per tick,
// makes progress and finishes transfers. A transfer never finishes inside
// Send, so a caller always sees it pending first.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    // A GET of the URL's text, or of its body into the request's handler.
    virtual std::unique_ptr<HttpTransfer> Send(HttpRequest request) = 0;
    virtual void Poll() = 0;
};

}  // namespace platform::http
