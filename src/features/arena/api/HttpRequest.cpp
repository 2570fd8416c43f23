/*
 * Sends a request through the one attached client and polls its transfer in a routine until it is
 * done or has waited too long. Both public methods only build the request; Start checks the
 * callback and the client and hands the work to Run. The client must therefore be attached before
 * the first request.
 */
#include "features/arena/api/HttpRequest.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "core/DLog.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/http/HttpClient.h"

namespace features {
namespace {

constexpr float kPollSeconds = 0.25f;

platform::http::HttpClient*& Client() {
    static platform::http::HttpClient* client = nullptr;
    return client;
}

// Works on lead bytes, without decoding the characters.
std::string AsciiOnly(const std::string& text) {
    // Each character outside ASCII, whatever its length in UTF-8, becomes "?".
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            ascii.push_back(static_cast<char>(byte));
            ++i;
            continue;
        }
        ascii.push_back('?');
        // The lead byte says how many bytes to skip, and a stray continuation byte counts as one
        // character. The loop below stops at a byte that is no continuation, so a cut-off sequence
        // does not swallow the next letter. In C3 A9 21 the first two bytes become one "?" and "!"
        // stays.
        std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        i += 1;
        while (--length > 0 && i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return ascii;
}

// The request and the callback are taken by value because the routine lives on after Start
// returns; the client is only referenced.
core::Routine Run(platform::http::HttpClient& client, platform::http::HttpRequest request, int32_t timeout,
                  HttpRequest::Callback callback) {
    std::unique_ptr<platform::http::HttpTransfer> transfer = client.Send(std::move(request));
    float waited = 0.0f;
    while (true) {
        if (transfer->IsDone()) {
            if (transfer->Error().empty()) {
                // The body is taken out before the transfer is freed, as the callback still needs
                // it.
                const std::string body = transfer->Text();
                transfer.reset();
                callback(true, body);
            } else {
                transfer.reset();
                callback(false, "");
            }
            co_return;
        }
        // Tested after IsDone, so a transfer that finishes during the last wait still succeeds.
        // The comparison is strict: with a time-out of 1 the sum 1.0 passes and the fifth wait, at
        // 1.25, ends it.
        if (waited > static_cast<float>(timeout)) {
            transfer->Abort();
            transfer.reset();
            callback(false, "");
            co_return;
        }
        co_await core::WaitSeconds{kPollSeconds};
        waited += kPollSeconds;
    }
}

void Start(platform::http::HttpRequest request, int32_t timeout, HttpRequest::Callback callback) {
    if (!callback) throw std::invalid_argument("HttpRequest needs a callback");
    platform::http::HttpClient* client = Client();
    if (client == nullptr) {
        core::DLog::LogError("HttpRequest: no HTTP client is attached; the request fails");
        // This failure is answered at once, before GetAsText or PostAsText returns, so callers
        // must be ready for the callback inside their own call.
        callback(false, "");
        return;
    }
    core::KRELCoroutiner::StartCoroutine(Run(*client, std::move(request), timeout, std::move(callback)), true);
}

}  // namespace

void HttpRequest::UseClient(platform::http::HttpClient* client) { Client() = client; }

void HttpRequest::GetAsText(const std::string& url, Callback callback) const {
    Start(platform::http::HttpRequest{url}, timeout, std::move(callback));
}

void HttpRequest::PostAsText(const std::string& url, const std::string& text, Callback callback) const {
    platform::http::HttpRequest request{url};
    request.method = platform::http::HttpMethod::Post;
    request.body = AsciiOnly(text);
    request.headers = {{"Content-Type", "text/plain"}};
    Start(std::move(request), timeout, std::move(callback));
}

}  // namespace features
