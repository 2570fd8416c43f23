#include "platform/cloud/DatabaseRules.h"

#include <vector>

namespace platform::cloud {
namespace {

constexpr std::string_view kCorpsesRoot = "corpses";
constexpr std::string_view kUsersRoot = "usersData";
constexpr std::string_view kCrashReportsRoot = "crashReports";

using Segments = std::vector<std::string_view>;

Segments PathSegments(std::string_view path) {
    Segments segments;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        segments.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return segments;
}

// The corpse id a write at the path names, or empty for any other path.
std::string_view CorpseIdOf(const Segments& segments) {
    if (segments.empty() || segments[0] != kCorpsesRoot) return {};
    if (segments.size() == 3 && segments[1] == "corpseList") return segments[2];
    if (segments.size() == 4 && segments[1] == "corpseListOfNode") return segments[3];
    return {};
}

bool IsConfiguration(const Segments& segments) {
    if (segments.empty()) return false;
    if (segments[0] == "config" || segments[0] == "giftCodeConfig") return true;
    return segments.size() >= 2 && (segments[0] == "arena" || segments[0] == "raid") && segments[1] == "config";
}

// Whether the path is the signed-in user's record or below it.
bool IsOwnRecord(const Segments& segments, const DatabaseIdentity& who) {
    return !who.userId.empty() && segments.size() >= 2 && segments[0] == kUsersRoot && segments[1] == who.userId;
}

bool MayWriteCorpse(std::string_view id, bool exists, bool removes, const DatabaseRules& rules) {
    const std::string& device = rules.writerDeviceId;
    if (!rules.corpsesUpload || exists || removes || device.empty()) return false;
    return id.size() > device.size() + 1 && id.substr(0, device.size()) == device && id[device.size()] == '_';
}

}  // namespace

bool DatabaseRules::MayRead(std::string_view path, const DatabaseIdentity& who) const {
    const Segments segments = PathSegments(path);
    if (segments.empty()) return false;
    return segments[0] == kCorpsesRoot || IsConfiguration(segments) || IsOwnRecord(segments, who);
}

bool DatabaseRules::MayWrite(std::string_view path, bool exists, bool removes, const DatabaseIdentity& who) const {
    const Segments segments = PathSegments(path);
    if (segments.empty()) return false;
    if (segments[0] == kCorpsesRoot) {
        const std::string_view id = CorpseIdOf(segments);
        return !id.empty() && MayWriteCorpse(id, exists, removes, *this);
    }
    if (IsConfiguration(segments)) return who.isOperator;
    if (IsOwnRecord(segments, who))
        return segments.size() == 2 ||
               (segments.size() == 3 && (segments[2] == kLastTimeLoaded || segments[2] == kTodayLoadAvailable));
    if (segments[0] == kCrashReportsRoot) return segments.size() == 2 && !who.userId.empty() && !exists && !removes;
    return false;
}

}  // namespace platform::cloud
