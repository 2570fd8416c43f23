#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/cloud/Database.h"

namespace userdata::cloud {

// Where the cloud keeps the accounts, one record per user id.
inline constexpr std::string_view kPathToUserData = "usersData/";

// The members of a record that are written and read one at a time.
inline constexpr std::string_view kLastTimeLoadedPath = "/lastTimeLoaded";
inline constexpr std::string_view kTodayLoadAvailablePath = "/todayLoadAvailable";

// The path of the user's record, or none when the id could not name one: an
// empty id, or one holding "/", ".", "#", "$", "[", "]" or a control
// character, would reach other records or the whole of them.
std::optional<std::string> UserRecordPath(std::string_view userId);
// The path of one integer member of the user's record; none unless the id
// is valid and the member is one of the two above.
std::optional<std::string> UserIntegerPath(std::string_view userId, std::string_view memberPath);
// What a refused id or member says: "Invalid database path '{0}'".
std::string InvalidPathMessage(std::string_view userId, std::string_view memberPath = {});

// The message of a faulted request: its reason, the stack where there is
// one when `withStack`, then the inner failure's reason and stack, joined by
// newlines after "Faulted, exception: ".
std::string FaultedMessage(const platform::cloud::TaskResult& result, bool withStack);

}  // namespace userdata::cloud
