/*
 * Asks a cloud function for the server's time and passes on whole milliseconds or a failure. The
 * two Request methods differ in the endpoint set that supplies the address; RequestFrom sends the
 * GET, Evaluate splits the reply into success or failure, and ServerMillis reads the time out of a
 * successful one.
 */
#include "features/arena/api/ServerCurrentTimeInMillis.h"

#include <charconv>
#include <optional>
#include <utility>

#include "core/DLog.h"
#include "features/arena/api/ArenaHttpRequest.h"
#include "features/arena/api/HttpEndPoints.h"
#include "features/arena/api/HttpRequest.h"
#include "features/arena/api/RaidHttpEndPoints.h"
#include "features/arena/api/ResponseFromServer.h"
#include "platform/json/Json.h"

namespace features {
namespace {

// "result"."value" as a whole number of milliseconds, given as a JSON
// number or as its decimal text; none for anything else.
std::optional<int64_t> ServerMillis(const platform::json::Json& result) {
    // A reply without "result" arrives here as null and ends at this check.
    if (!result.is_object()) return std::nullopt;
    const auto value = result.find("value");
    if (value == result.end()) return std::nullopt;
    if (value->is_number_integer()) {
        // Values above INT64_MAX are held as unsigned and would wrap when read as signed:
        // 18446744073709551615 would become -1.
        if (value->is_number_unsigned() && value->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
        return value->get<int64_t>();
    }
    if (!value->is_string()) return std::nullopt;
    const auto& text = value->get_ref<const std::string&>();
    int64_t millis = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), millis);
    // from_chars stops without an error at the first character that does not fit, so the end is
    // compared too: "12.5" parses as 12 with ".5" left over and is refused. Empty or overflowing
    // text sets the error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return millis;
}

}  // namespace

void ServerCurrentTimeInMillis::Request(Callback callback) const { RequestFrom(endPoints_->CurrentTimeInMillis(), std::move(callback)); }

void ServerCurrentTimeInMillis::RequestFrom(const std::string& url, Callback callback) {
    HttpRequest(kTimeout).GetAsText(url, [callback = std::move(callback)](bool success, const std::string& text) {
        // Both handlers borrow callback by reference from the enclosing closure, so they are valid
        // only while it runs and must not be stored for later.
        ArenaHttpRequest::Evaluate(
            success, text,
            [&callback](StatusCode status, const std::string& message, const ResponseFromServer& response) {
                const std::optional<int64_t> millis = ServerMillis(response.Result());
                // An accepted reply can still lack a usable time; it is reported as an error, so 0
                // is not taken for a real clock value.
                if (!millis) {
                    core::DLog::LogError("The server time's reply holds no whole number of milliseconds");
                    callback(false, StatusCode::ERROR, kInvalidReplyMessage, 0);
                    return;
                }
                callback(true, status, message, *millis);
            },
            [&callback](StatusCode status, const std::string& message) { callback(false, status, message, 0); });
    });
}

namespace raid {

// Shares RequestFrom with the arena's clock, so a change to how replies are read applies to both.
// The endpoint set must not be null.
void ServerCurrentTimeInMillis::Request(features::ServerCurrentTimeInMillis::Callback callback) const {
    features::ServerCurrentTimeInMillis::RequestFrom(endPoints_->CurrentTimeInMillis(), std::move(callback));
}

}  // namespace raid
}  // namespace features
