#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "userdata/cloud/CloudRecordRequests.h"

namespace platform::cloud {
class Database;
class RemoteConfig;
}  // namespace platform::cloud

namespace userdata {
class UserData;
}

namespace userdata::cloud {

// Writes an account as the cloud record of a user, or one integer member of
// that record.
class CirrusUserDataSavingOperation {
public:
    static constexpr std::string_view PATH_TO_USER_DATA = kPathToUserData;
    // (success, message): the message is empty on success.
    using Callback = std::function<void(bool, std::string)>;

    CirrusUserDataSavingOperation(platform::cloud::Database& defaultInstance, const platform::cloud::RemoteConfig& remoteConfig)
        : defaultInstance_(defaultInstance), remoteConfig_(remoteConfig) {}

    // Writes a copy of the account, its sections compressed and its map keys
    // postfixed, in place of the user's record; the account passed in is not
    // changed. Returns at once; the callback runs exactly once: before the
    // return when the id is refused or the copy cannot be postfixed
    // (nothing is written then), else when the request ends.
    void Save(std::string_view userId, const UserData& userData, Callback callback) const;
    // Writes `value` at "/lastTimeLoaded" or "/todayLoadAvailable" of the
    // user's record, leaving the rest; any other member is refused before the
    // request.
    void SaveInt(std::string_view userId, std::string_view path, int32_t value, Callback callback) const;

    // The record's text for an account: a private copy, its sections
    // compressed (a compression error is logged and the copy goes on as it
    // was left) and its map keys postfixed, written with type hints. Throws
    // when the copy cannot be postfixed.
    static std::string Document(const UserData& userData, const platform::cloud::RemoteConfig& remoteConfig);

private:
    platform::cloud::Database& defaultInstance_;
    const platform::cloud::RemoteConfig& remoteConfig_;
};

// Removes the whole cloud record of a user; only the developer tools do.
class CirrusUserDataDeletingOperation {
public:
    static constexpr std::string_view PATH_TO_USER_DATA = kPathToUserData;
    using Callback = CirrusUserDataSavingOperation::Callback;

    explicit CirrusUserDataDeletingOperation(platform::cloud::Database& defaultInstance) : defaultInstance_(defaultInstance) {}

    // The callback runs exactly once: before the return for a refused id,
    // else when the request ends.
    void Delete(std::string_view userId, Callback callback) const;

private:
    platform::cloud::Database& defaultInstance_;
};

}  // namespace userdata::cloud
