#include "platform/cloud/DatabaseRules.h"

#include <vector>

namespace platform::cloud {
namespace {

constexpr std::string_view kCorpsesRoot = "corpses";

std::vector<std::string_view> PathSegments(std::string_view path) {
    std::vector<std::string_view> segments;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        segments.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return segments;
}

// The corpse id a write at the path names, or empty for any other path.
std::string_view CorpseIdOf(const std::vector<std::string_view>& segments) {
    if (segments.empty() || segments[0] != kCorpsesRoot) return {};
    if (segments.size() == 3 && segments[1] == "corpseList") return segments[2];
    if (segments.size() == 4 && segments[1] == "corpseListOfNode") return segments[3];
    return {};
}

}  // namespace

bool DatabaseRules::MayRead(std::string_view path) const {
    const auto segments = PathSegments(path);
    return !segments.empty() && segments[0] == kCorpsesRoot;
}

bool DatabaseRules::MayWrite(std::string_view path, bool exists, bool removes) const {
    const std::string_view id = CorpseIdOf(PathSegments(path));
    if (id.empty() || !corpsesUpload || exists || removes || writerDeviceId.empty()) return false;
    return id.size() > writerDeviceId.size() + 1 && id.substr(0, writerDeviceId.size()) == writerDeviceId &&
           id[writerDeviceId.size()] == '_';
}

}  // namespace platform::cloud
