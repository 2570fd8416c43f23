#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/DLog.h"
#include "features/arena/api/ArenaCalls.h"
#include "features/arena/api/ArenaHttpRequest.h"
#include "features/arena/api/CharacterId.h"
#include "features/arena/api/ResponseFromServer.h"
#include "platform/Error.h"
#include "platform/json/Json.h"
#include "platform/json/Mapper.h"

// What the arena's call classes share: the query of a URL, the refusal of a
// bad user id and the decoding of a result. For the calls' .cpp files only.
namespace features::arena_calls {

using Query = std::vector<std::pair<std::string_view, std::string>>;

// The URL followed by "?" and each key "=" its percent-encoded value, joined
// by "&"; the URL alone for no parameters.
std::string WithQuery(std::string url, const Query& query);

// The names of the values joined by ",", in order.
template <typename E>
std::string JoinNames(const std::vector<E>& values) {
    std::string joined;
    for (const E value : values) {
        if (!joined.empty()) joined += ',';
        joined += helpers::EnumToString(value);
    }
    return joined;
}

// Answers 101 "Invalid character id" (logged) and gives true when the id
// cannot name a record.
template <typename Result>
bool RefuseBadUserId(std::string_view call, const std::string& userId, const ArenaCallback<Result>& callback) {
    if (CharacterId::IsValidId(userId)) return false;
    core::DLog::LogError(fmt::format("{0}: the user id of '{1}' cannot name a record", call, CharacterId::LogName(userId)));
    callback(false, StatusCode::ERROR_INVALID_OR_MISSING_PARAM, kInvalidCharacterIdMessage, nullptr);
    return true;
}

// Fails the call with 100 "Invalid reply" after logging why.
template <typename Result>
void FailInvalidReply(std::string_view call, std::string_view why, const ArenaCallback<Result>& callback) {
    core::DLog::LogError(fmt::format("{0}: invalid reply: {1}", call, why));
    callback(false, StatusCode::ERROR, kInvalidReplyMessage, nullptr);
}

// The record of a node; absent keys keep their defaults, and an absent node
// is a record of defaults. Throws platform::Error for a value of the wrong
// kind or out of range.
template <typename Result>
Result Decode(const platform::json::Json& node) {
    if (node.is_null()) return Result{};
    return platform::json::FromJson<Result>(node);
}

// The two outcomes of a request whose result is decoded as the record.
template <typename Result>
ArenaHttpRequest::SuccessCallback DecodingSuccess(std::string_view call, ArenaCallback<Result> callback) {
    return [call, callback = std::move(callback)](StatusCode status, const std::string& message, const ResponseFromServer& response) {
        std::optional<Result> record;
        try {
            record = Decode<Result>(response.Result());
        } catch (const platform::Error& error) {
            FailInvalidReply(call, error.what(), callback);
            return;
        }
        callback(true, status, message, &*record);
    };
}

template <typename Result>
ArenaHttpRequest::FailedCallback Failure(ArenaCallback<Result> callback) {
    return [callback = std::move(callback)](StatusCode status, const std::string& message) { callback(false, status, message, nullptr); };
}

// Runs a GET and answers with its result decoded as the record.
template <typename Result>
void RequestRecord(std::string_view call, const ArenaHttpRequest& request, const std::string& url, ArenaCallback<Result> callback) {
    request.Act(url, DecodingSuccess(call, callback), Failure(callback));
}

// Values of a reply's object read key by key: an absent or null key gives
// the default; a value of the wrong kind or out of the type's range throws
// platform::Error naming the key.
template <typename Int>
Int ReadInt(const platform::json::Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return 0;
    if (!found->is_number_integer()) throw platform::Error(fmt::format("\"{0}\" is not a whole number", key));
    if (found->is_number_unsigned()) {
        if (found->template get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<Int>::max()))
            throw platform::Error(fmt::format("\"{0}\" is out of range", key));
        return static_cast<Int>(found->template get<uint64_t>());
    }
    const int64_t value = found->template get<int64_t>();
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
        throw platform::Error(fmt::format("\"{0}\" is out of range", key));
    return static_cast<Int>(value);
}

inline bool ReadBool(const platform::json::Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return false;
    if (!found->is_boolean()) throw platform::Error(fmt::format("\"{0}\" is not true or false", key));
    return found->get<bool>();
}

inline std::string ReadText(const platform::json::Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return {};
    if (!found->is_string()) throw platform::Error(fmt::format("\"{0}\" is not a text", key));
    return found->get<std::string>();
}

// An absent or null member reads as an empty object.
inline const platform::json::Json& ReadObject(const platform::json::Json& object, const char* key) {
    static const platform::json::Json kEmpty = platform::json::Json::object();
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return kEmpty;
    if (!found->is_object()) throw platform::Error(fmt::format("\"{0}\" is not an object", key));
    return *found;
}

// Runs a GET and answers with its result read by `read`, which throws
// platform::Error for a result it cannot read (answered as "Invalid reply").
template <typename Result, typename Reader>
void RequestRead(std::string_view call, const ArenaHttpRequest& request, const std::string& url, Reader read,
                 ArenaCallback<Result> callback) {
    request.Act(
        url,
        [call, read = std::move(read), callback](StatusCode status, const std::string& message, const ResponseFromServer& response) {
            std::optional<Result> record;
            try {
                record = read(response.Result());
            } catch (const platform::Error& error) {
                FailInvalidReply(call, error.what(), callback);
                return;
            }
            callback(true, status, message, &*record);
        },
        Failure(callback));
}

}  // namespace features::arena_calls
