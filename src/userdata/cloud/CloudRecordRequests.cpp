/*
 * Builds the database paths of a user's record and its integer members, and the texts that report
 * a refused path or a faulted request.
 */
#include "userdata/cloud/CloudRecordRequests.h"

#include <fmt/format.h>

namespace userdata::cloud {

std::optional<std::string> UserRecordPath(std::string_view userId) {
    if (!platform::cloud::IsValidDatabaseKey(userId)) return std::nullopt;
    return std::string(kPathToUserData).append(userId);
}

std::optional<std::string> UserIntegerPath(std::string_view userId, std::string_view memberPath) {
    // The match includes the leading slash, so "lastTimeLoaded" without it is refused.
    if (memberPath != kLastTimeLoadedPath && memberPath != kTodayLoadAvailablePath) return std::nullopt;
    auto path = UserRecordPath(userId);
    // For the id "abc" and "/lastTimeLoaded" this gives "usersData/abc/lastTimeLoaded"; a refused
    // id stays empty.
    if (path) path->append(memberPath);
    return path;
}

std::string InvalidPathMessage(std::string_view userId, std::string_view memberPath) {
    return fmt::format("Invalid database path '{0}{1}{2}'", kPathToUserData, userId, memberPath);
}

std::string FaultedMessage(const platform::cloud::TaskResult& result, bool withStack) {
    std::string message = "Faulted, exception: " + result.fault;
    if (withStack) message += "\n" + result.faultStack;
    return message + "\n" + result.innerFault + "\n" + result.innerFaultStack;
}

}  // namespace userdata::cloud
