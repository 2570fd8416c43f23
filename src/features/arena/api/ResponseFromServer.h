#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/json/JsonFwd.h"

namespace features {

// A cloud function's reply envelope: "statusCode" (1 is success), "message"
// and, on success, the function's "result".
class ResponseFromServer {
public:
    // Longest reply read; a longer one is no valid answer.
    static constexpr std::size_t kMaxReplyBytes = 1024 * 1024;

    // The envelope of a reply text; none when the text is too long, is not a
    // JSON object, or holds "statusCode" that is no 32-bit whole number or
    // "message" that is no text. Absent keys read as 0 and "".
    static std::optional<ResponseFromServer> Parse(std::string text);

    ResponseFromServer(const ResponseFromServer& other);
    ResponseFromServer(ResponseFromServer&&) noexcept;
    ResponseFromServer& operator=(ResponseFromServer&&) noexcept;
    ~ResponseFromServer();

    int32_t ShowStatusCode() const { return statusCode_; }
    const std::string& ShowMessage() const { return message_; }
    // Null when the reply has no "result".
    const platform::json::Json& Result() const;
    // The reply as received.
    const std::string& ToString() const { return json; }

    std::string json;
    std::unique_ptr<platform::json::Json> root;

private:
    ResponseFromServer(std::string text, std::unique_ptr<platform::json::Json> tree, int32_t statusCode, std::string message);

    int32_t statusCode_ = 0;
    std::string message_;
};

}  // namespace features
