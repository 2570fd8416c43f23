/*
 * Stores the single outcome of a transfer, which its owner then reads by polling the shared state.
 */
#include "platform/http/HttpTransfer.h"

#include <utility>

namespace platform::http {

void TransferState::Finish(std::string errorText, int statusCode, std::string body) {
    if (done) return;
    done = true;
    error = std::move(errorText);
    status = statusCode;
    text = std::move(body);
}

}  // namespace platform::http
