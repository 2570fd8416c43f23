#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/routines/Routines.h"

namespace platform::http {
class HttpClient;
}

namespace app {

// A web look-up that starts itself: its routine (on the shared runner, not
// stopped by a scene clear) sends the request up to a fixed number of times,
// waiting 1 s after each attempt, until an answer reads; then it calls back
// once with (true, result), or once with (false, none) when every attempt
// failed. The object lives as long as its routine; the client must outlive
// it.
template <class Result>
class WebApiLookup : public std::enable_shared_from_this<WebApiLookup<Result>> {
public:
    using CallBack = std::function<void(bool success, std::optional<Result> result)>;

    virtual ~WebApiLookup() = default;

    int Count() const { return count; }
    bool IsDone() const { return isDone; }

protected:
    WebApiLookup(platform::http::HttpClient& http, int attempts, CallBack callBack)
        : http(http), count(attempts), callBack(std::move(callBack)) {}

    // Starts the attempts; called once by the maker.
    void StartDetecting();

private:
    // The request's address.
    virtual std::string Url() const = 0;
    // The result an answer's text gives, or none when it does not read
    // (logged by the reader as the look-up's rules say).
    virtual std::optional<Result> Read(const std::string& text) const = 0;

    static core::Routine DetectCountry(std::shared_ptr<WebApiLookup> self);

    platform::http::HttpClient& http;
    int count;
    bool isDone = false;
    CallBack callBack;
};

}  // namespace app
