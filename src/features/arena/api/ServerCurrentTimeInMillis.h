#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "features/arena/api/StatusCode.h"

namespace features {

class HttpEndPoints;
namespace raid {
class HttpEndPoints;
}

// The cloud's clock: one GET of the server-time function with a 5 s
// time-out. The answer is true with the time in milliseconds, or false with
// the status, the message and 0.
class ServerCurrentTimeInMillis {
public:
    using Callback = std::function<void(bool success, StatusCode status, const std::string& message, int64_t millis)>;

    static constexpr int32_t kTimeout = 5;

    explicit ServerCurrentTimeInMillis(std::shared_ptr<const HttpEndPoints> endPoints) : endPoints_(std::move(endPoints)) {}

    void Request(Callback callback) const;

    // What the function's address answers; shared with the raid's twin.
    static void RequestFrom(const std::string& url, Callback callback);

private:
    std::shared_ptr<const HttpEndPoints> endPoints_;
};

namespace raid {

// The same clock asked through the raid's set.
class ServerCurrentTimeInMillis {
public:
    explicit ServerCurrentTimeInMillis(std::shared_ptr<const HttpEndPoints> endPoints) : endPoints_(std::move(endPoints)) {}

    void Request(features::ServerCurrentTimeInMillis::Callback callback) const;

private:
    std::shared_ptr<const HttpEndPoints> endPoints_;
};

}  // namespace raid
}  // namespace features
