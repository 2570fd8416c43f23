/*
 * Runs transfers by polling libcurl's multi interface. Send fills a Pending, whose address libcurl
 * keeps as write target and private pointer, and adds its handle to the set. Poll first ends
 * aborted and unstarted transfers, then lets libcurl work, during which Pending::Write collects
 * text or passes a download's bytes to its handler, and last settles the transfers libcurl reports
 * as over. Endings go through Release, which frees the handle and records the outcome in the state
 * shared with the caller.
 */
#include "platform/http/curl/CurlHttpClient.h"

#include <curl/curl.h>

#include <mutex>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/Error.h"

namespace platform::http {
namespace {

// Must run before the other libcurl calls, so the constructor begins with it. When the set-up
// throws, call_once does not count it as done, and the next client tries again.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw Error("HTTP: libcurl could not be initialised");
    });
}

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

}  // namespace

// libcurl holds this object's address while the transfer runs, so it must not move; pending_
// therefore stores pointers, which may shift while the objects stay put.
struct CurlHttpClient::Pending {
    CURL* easy = nullptr;
    std::shared_ptr<TransferState> state;
    std::string url;
    // What a POST sends; libcurl reads it until the transfer ends.
    std::string requestBody;
    // libcurl does not copy the list, so it is freed only in Release, after the handle.
    curl_slist* headers = nullptr;
    std::string body;
    std::size_t maxBytes = 0;
    // libcurl reports a refused write the same way whatever the cause; this flag and
    // stoppedByHandler tell Poll which reason to name.
    bool tooLarge = false;
    bool download = false;
    bool lengthAnnounced = false;
    bool stoppedByHandler = false;

    // libcurl calls this from within curl_multi_perform, so download handlers run inside Poll. It
    // is static because libcurl takes a plain function pointer; user is the Pending given as
    // CURLOPT_WRITEDATA.
    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Pending*>(user);
        const size_t bytes = size * count;
        if (self->download) return self->Stream(data, bytes);
        // Checked before appending, so body never grows past maxBytes; a text of exactly that size
        // is still accepted.
        if (self->body.size() + bytes > self->maxBytes) {
            self->tooLarge = true;
            return 0;  // makes libcurl end the transfer
        }
        self->body.append(data, bytes);
        return bytes;
    }

    size_t Stream(char* data, size_t bytes) {
        DownloadHandler* handler = state->handler;
        if (handler == nullptr) return 0;  // the transfer was dropped
        // Announced once, ahead of the first bytes. The length is -1 when the server named none,
        // and the handler is then told nothing.
        if (!lengthAnnounced) {
            lengthAnnounced = true;
            curl_off_t length = -1;
            if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length >= 0) {
                handler->ReceiveContentLength(static_cast<uint64_t>(length));
            }
        }
        if (!handler->ReceiveData(reinterpret_cast<const uint8_t*>(data), bytes)) {
            stoppedByHandler = true;
            return 0;  // makes libcurl end the transfer
        }
        return bytes;
    }
};

CurlHttpClient::CurlHttpClient(CurlOptions options) : options_(options) {
    InitialiseCurlOnce();
    multi_ = curl_multi_init();
    if (multi_ == nullptr) throw Error("HTTP: cannot create a transfer set");
}

CurlHttpClient::~CurlHttpClient() {
    while (!pending_.empty()) Release(pending_.size() - 1, "HTTP client closed", 0);
    // Every handle has left the set by now, as libcurl asks before a set is cleaned up.
    curl_multi_cleanup(Multi(multi_));
}

std::unique_ptr<HttpTransfer> CurlHttpClient::Send(HttpRequest request) {
    auto state = std::make_shared<TransferState>();
    auto pending = std::make_unique<Pending>();
    pending->state = state;
    pending->url = std::move(request.url);
    pending->requestBody = std::move(request.body);
    pending->maxBytes = options_.maxTextBytes;
    pending->download = request.handler != nullptr;
    state->handler = request.handler;
    pending->easy = curl_easy_init();
    if (pending->easy == nullptr) {
        // Reported at the next poll, like every other failure.
        pending_.push_back(std::move(pending));
        return std::make_unique<HttpTransfer>(state);
    }
    CURL* easy = pending->easy;
    curl_easy_setopt(easy, CURLOPT_URL, pending->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A followed redirect could lead to a host that RoutingHttpClient never checked.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, options_.connectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, options_.transferTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Pending::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, pending.get());
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // With the size given, a body that contains zero bytes is sent whole instead of being
        // measured as a C string.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(pending->requestBody.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, pending->requestBody.c_str());
    }
    for (const auto& [name, value] : request.headers)
        pending->headers = curl_slist_append(pending->headers, fmt::format("{0}: {1}", name, value).c_str());
    if (pending->headers != nullptr) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, pending->headers);
    if (pending->download) curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, static_cast<long>(DownloadHandler::kBufferBytes));
    curl_easy_setopt(easy, CURLOPT_PRIVATE, pending.get());
    // A handle that cannot join the set is cleaned up here. The null left behind makes the next
    // Poll report the failure and keeps Release from cleaning it up twice.
    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        pending->easy = nullptr;
    }
    pending_.push_back(std::move(pending));
    return std::make_unique<HttpTransfer>(state);
}

// Takes the entry out of the list before finishing it, so later indices move down by one. The
// handle must leave the set before its cleanup. Text received so far is handed over even with an
// error, so the body of an HTTP error can still be read.
void CurlHttpClient::Release(std::size_t index, std::string error, int status) {
    std::unique_ptr<Pending> pending = std::move(pending_[index]);
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(index));
    if (pending->easy != nullptr) {
        curl_multi_remove_handle(Multi(multi_), pending->easy);
        curl_easy_cleanup(pending->easy);
    }
    curl_slist_free_all(pending->headers);
    pending->state->Finish(std::move(error), status, std::move(pending->body));
}

void CurlHttpClient::Poll() {
    // Goes backwards because Release erases entry i, which shifts only entries already visited.
    for (std::size_t i = pending_.size(); i-- > 0;) {
        if (pending_[i]->state->abortRequested) {
            if (DownloadHandler* handler = pending_[i]->state->handler) handler->Cancel();
            Release(i, "Aborted", 0);
        } else if (pending_[i]->easy == nullptr) {
            Release(i, "HTTP: the request could not be started", 0);
        }
    }
    if (pending_.empty()) return;

    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Pending* finished = nullptr;
        // The private pointer set in Send leads from libcurl's handle back to its Pending.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        std::string error;
        // Copied out now, since the message is no longer valid once Release removes the handle.
        const CURLcode result = message->data.result;
        // The order picks the most telling reason: the two flags come before the general libcurl
        // text, which would only speak of a failed write. To libcurl an answer of 404 is a
        // success, so the status has its own check, and CompleteContent is reached only when
        // nothing failed.
        if (result == CURLE_OPERATION_TIMEDOUT) {
            error = "Transfer timed out";
        } else if (finished->stoppedByHandler) {
            error = "Download stopped by its handler";
        } else if (finished->tooLarge) {
            error = fmt::format("Response text exceeds the limit of {0} bytes", finished->maxBytes);
        } else if (result != CURLE_OK) {
            error = curl_easy_strerror(result);
        } else if (status >= 400) {
            error = fmt::format("HTTP error {0}", status);
        } else if (finished->state->handler != nullptr) {
            finished->state->handler->CompleteContent();
        }
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            // Found by address, since indices shift as entries go. Release destroys the entry, so
            // the search stops there.
            if (pending_[i].get() == finished) {
                Release(i, std::move(error), static_cast<int>(status));
                break;
            }
        }
    }
}

}  // namespace platform::http
