/*
 * Sends a GET or POST and reduces transport result and reply envelope to one call of either the
 * success or the failure handler. Act and ActPost both end in the static Evaluate and move their
 * handlers into the request's lambda, so a temporary ArenaHttpRequest is enough to start a call.
 */
#include "features/arena/api/ArenaHttpRequest.h"

#include <memory>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "core/DLog.h"
#include "features/arena/api/HttpRequest.h"
#include "features/arena/api/ResponseFromServer.h"

namespace features {

int32_t ArenaHttpRequest::GetTimeout() const {
    // Zero counts as a set value: a request built with -3 stores 0 and returns 0, while the
    // default one stores -1 and gets 60.
    if (timeout >= 0) return timeout;
    core::DLog::Log(fmt::format("Timeout: {0}", kDefaultTimeout));
    return kDefaultTimeout;
}

void ArenaHttpRequest::Evaluate(bool success, const std::string& text, const SuccessCallback& successCallback,
                                const FailedCallback& failedCallback) {
    // The text is ignored when the transport failed, whatever it holds.
    if (!success) {
        failedCallback(StatusCode::ERROR, kTimeoutMessage);
        return;
    }
    // Lives only for this call, so a success handler must copy what it needs from the response.
    const std::optional<ResponseFromServer> response = ResponseFromServer::Parse(text);
    if (!response) {
        // The reply itself may carry player data: only its length is logged.
        core::DLog::LogError(fmt::format("Cloud function reply of {0} bytes is no valid answer", text.size()));
        failedCallback(StatusCode::ERROR, kInvalidReplyMessage);
        return;
    }
    // Kept as a number because the server's value is cast on failure without a range check;
    // handlers should expect codes that they do not know.
    const int32_t status = response->ShowStatusCode();
    if (status == StatusCodeMethods::IntValue(StatusCode::SUCCESS))
        successCallback(StatusCode::SUCCESS, response->ShowMessage(), *response);
    else
        failedCallback(static_cast<StatusCode>(status), response->ShowMessage());
}

void ArenaHttpRequest::Act(const std::string& url, SuccessCallback successCallback, FailedCallback failedCallback) const {
    HttpRequest(GetTimeout()).GetAsText(url, [onSuccess = std::move(successCallback), onFailure = std::move(failedCallback)](
                                                 bool success, const std::string& text) {
        Evaluate(success, text, onSuccess, onFailure);
    });
}

void ArenaHttpRequest::ActPost(const std::string& url, const std::string& text, SuccessCallback successCallback,
                               FailedCallback failedCallback) const {
    HttpRequest(GetTimeout())
        .PostAsText(url, text, [onSuccess = std::move(successCallback), onFailure = std::move(failedCallback)](
                                   bool success, const std::string& body) { Evaluate(success, body, onSuccess, onFailure); });
}

}  // namespace features
