#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "features/arena/api/StatusCode.h"

namespace features {

class ResponseFromServer;

// A cloud-function request read through the reply envelope. Exactly one
// callback runs, once: success for status 1, failure with the server's
// status and message otherwise, with 100 "Timeout" for every transport
// failure and 100 "Invalid reply" (logged) for a reply that is no valid
// envelope.
class ArenaHttpRequest {
public:
    using SuccessCallback = std::function<void(StatusCode status, const std::string& message, const ResponseFromServer& response)>;
    using FailedCallback = std::function<void(StatusCode status, const std::string& message)>;

    static constexpr int32_t kDefaultTimeout = 60;

    // The default time-out.
    ArenaHttpRequest() = default;
    explicit ArenaHttpRequest(int32_t timeoutSeconds) : timeout(timeoutSeconds < 0 ? 0 : timeoutSeconds) {}

    void Act(const std::string& url, SuccessCallback successCallback, FailedCallback failedCallback) const;
    void ActPost(const std::string& url, const std::string& text, SuccessCallback successCallback,
                 FailedCallback failedCallback) const;
    // Seconds; a negative stored value (the default) logs and gives 60.
    int32_t GetTimeout() const;

    // The outcome of a reply body as Act reports it (the success flag is the
    // transport's). Used by the calls that run their own request.
    static void Evaluate(bool success, const std::string& text, const SuccessCallback& successCallback,
                         const FailedCallback& failedCallback);

    int32_t timeout = -1;
};

}  // namespace features
