#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/http/HttpClient.h"

namespace platform::http {

// Limits of the network client. The time-outs are a ceiling above every
// wait the game makes of its own, so that a hung transfer still ends.
struct CurlOptions {
    long connectTimeoutSeconds = 10;
    long transferTimeoutSeconds = 120;
    std::size_t maxTextBytes = 16u * 1024u * 1024u;
};

// Requests over the network through libcurl's multi interface, without
// blocking: Poll lets libcurl do what it can and finishes the transfers that
// are over. Follows no redirects and speaks only http and https. Anything it
// is asked goes out: put it behind RoutingHttpClient, which keeps to the
// addresses the settings allow. Game thread only.
class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(CurlOptions options = {});
    // Transfers still pending end with the error "HTTP client closed".
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::unique_ptr<HttpTransfer> Send(HttpRequest request) override;
    void Poll() override;

private:
    struct Pending;

    void Release(std::size_t index, std::string error, int status);

    CurlOptions options_;
    void* multi_;
    std::vector<std::unique_ptr<Pending>> pending_;  // in send order
};

}  // namespace platform::http
