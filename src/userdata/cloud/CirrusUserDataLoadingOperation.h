#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/json/Mapper.h"
#include "userdata/cloud/CloudRecordRequests.h"
#include "userdata/cloud/DictionaryKeyPostfix.h"

namespace platform::cloud {
class Database;
class RemoteConfig;
}  // namespace platform::cloud

namespace userdata {
class UserData;
}

namespace userdata::cloud {

// Reads the cloud record of a user back into an account, repairing heroes
// written in older layouts; or one integer member of the record.
class CirrusUserDataLoadingOperation {
public:
    static constexpr std::string_view PATH_TO_USER_DATA = kPathToUserData;

    // What a completed request found.
    enum class ErrorCode : int32_t { NotExistedData = 0, Unknown = 1, Ok = 2 };
    // (request completed, message, code, account or null).
    using Callback = std::function<void(bool, std::string, ErrorCode, std::unique_ptr<UserData>)>;
    // (request completed, message, code, value).
    using IntCallback = std::function<void(bool, std::string, ErrorCode, int32_t)>;

    CirrusUserDataLoadingOperation(platform::cloud::Database& defaultInstance, const platform::cloud::RemoteConfig& remoteConfig)
        : defaultInstance_(defaultInstance), remoteConfig_(remoteConfig) {}

    // Returns at once; the callback runs exactly once: before the return for
    // a refused id, else when the request has ended and the record has been
    // decoded. The operation must outlive its requests.
    void Load(std::string_view userId, Callback callback) const;
    // Reads "/lastTimeLoaded" or "/todayLoadAvailable" of the user's record;
    // any other member is refused before the request.
    void LoadInt(std::string_view userId, std::string_view path, IntCallback callback) const;

    // The account of a stored record's text: repaired, parsed, its map keys
    // stripped of the postfix and its sections expanded. Throws when the
    // text cannot be decoded; a failure of the expansion as a whole is only
    // logged ("Decompress Error: ") and leaves the account unexpanded.
    static std::unique_ptr<UserData> Decode(const std::string& rawJson, const platform::cloud::RemoteConfig& remoteConfig);

    // The record's text with every hero that does not read as a hero in the
    // current layout repaired: maps still stored as arrays are turned into
    // maps keyed as the cloud keys them, or emptied where they cannot be.
    // The text passes through the JSON tree even when nothing needs repair.
    // Throws when the text is no JSON, the hero list no array, a hero no
    // object or a repaired value of the wrong form.
    static std::string Correct(const std::string& rawJsonValue);

    // The reading direction of the record walk: removes the last character
    // of every key of the listed maps, in place; a map of an unlisted value
    // type is logged and kept. Null does nothing. Throws on an empty key.
    template <platform::json::Record T>
    static void RemovePostfixFromDictionaryKeys(T* obj) {
        if (obj == nullptr) return;
        DictionaryKeyPostfixWalker walker(DictionaryKeyPostfixWalker::Direction::Remove);
        platform::json::WalkMembers(*obj, walker);
    }

private:
    platform::cloud::Database& defaultInstance_;
    const platform::cloud::RemoteConfig& remoteConfig_;
};

}  // namespace userdata::cloud
