#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform::http {
class HttpClient;
}

namespace features {

// One text GET or POST to a cloud function, run as a routine on the shared
// runner (stopped, callback and all, when the scene is cleared). The routine
// polls the transfer every 0.25 s of scaled game time and gives up once it
// has waited longer than the time-out, so with 60 s it fails after 241 waits;
// while the time scale is 0 no wait ends. The callback runs once, on the game
// thread: true and the body, or false and an empty text (an error, an HTTP
// error status or the time-out).
class HttpRequest {
public:
    using Callback = std::function<void(bool success, const std::string& text)>;

    // The client every request goes through; null detaches it. It must
    // outlive the requests.
    static void UseClient(platform::http::HttpClient* client);

    explicit HttpRequest(int32_t timeoutSeconds) : timeout(timeoutSeconds) {}

    void GetAsText(const std::string& url, Callback callback) const;
    // The body goes as ASCII (any other character as "?") with the one header
    // "Content-Type: text/plain".
    void PostAsText(const std::string& url, const std::string& text, Callback callback) const;

    int32_t timeout;
};

}  // namespace features
