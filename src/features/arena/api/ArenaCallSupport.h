#pragma once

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

}  // namespace features::arena_calls
