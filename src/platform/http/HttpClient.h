#pragma once

#include <memory>
#include <string>

#include "platform/http/HttpTransfer.h"

namespace platform::http {

struct HttpRequest {
    std::string url;
};

// Sends requests and drives them from the game thread: Poll, once per tick,
// makes progress and finishes transfers. A transfer never finishes inside
// Send, so a caller always sees it pending first.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    // A GET of the URL's text.
    virtual std::unique_ptr<HttpTransfer> Send(HttpRequest request) = 0;
    virtual void Poll() = 0;
};

}  // namespace platform::http
