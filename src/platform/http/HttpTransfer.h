#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/http/DownloadHandler.h"

namespace platform::http {

// What a client records about one transfer as it goes.
struct TransferState {
    bool done = false;
    bool abortRequested = false;
    // Empty on success.
    std::string error;
    int status = 0;
    std::string text;
    // Takes the body of a download; null for a text request, and once the
    // transfer's owner dropped it. Clients reach the handler only through it.
    DownloadHandler* handler = nullptr;

    // Marks the transfer finished; a finished transfer stays as it ended.
    void Finish(std::string errorText, int statusCode, std::string body);
};

// One request on its way, read by polling from the game thread. Dropping it
// aborts the request.
class HttpTransfer {
public:
    explicit HttpTransfer(std::shared_ptr<TransferState> state) : state_(std::move(state)) {}
    // Aborts; the download handler, which may go with the transfer, is not
    // called again.
    ~HttpTransfer() {
        Abort();
        state_->handler = nullptr;
    }
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    bool IsDone() const { return state_->done; }
    // Empty when the request succeeded; the reason once it failed (an HTTP
    // error status counts as a failure: "HTTP error 404").
    const std::string& Error() const { return state_->error; }
    // The HTTP status once known; 0 when there was no answer.
    int Status() const { return state_->status; }
    const std::string& Text() const { return state_->text; }
    // The download handler's progress; for a text request 0 until done, then 1.
    float DownloadProgress() const {
        if (state_->handler != nullptr) return state_->handler->GetProgress();
        return state_->done ? 1.0f : 0.0f;
    }

    // Stops the request; it ends with the error "Aborted" at the next poll.
    // Nothing for a finished transfer.
    void Abort() {
        if (!state_->done) state_->abortRequested = true;
    }

private:
    // Shared with the client that runs the transfer; either may go first.
    std::shared_ptr<TransferState> state_;
};

}  // namespace platform::http
