/*
 * Picks the data folder from the explicit choice, then two environment variables, and returns a
 * path without touching the disk. An explicit folder that is empty or cannot be made absolute ends
 * in a Failure; it never falls through to the environment.
 */
#include "platform/engine/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include <fmt/format.h>

namespace platform::engine {
namespace {

// Unset, empty and relative values all come back as nullopt, so the caller simply moves on to its
// next candidate.
std::optional<std::filesystem::path> AbsoluteEnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

}  // namespace

Result<std::filesystem::path> ResolveDataFolder(const std::optional<std::string>& explicitFolder) {
    if (explicitFolder) {
        if (explicitFolder->empty()) return Failure{"The data folder given is empty"};
        std::error_code error;
        std::filesystem::path absolute = std::filesystem::absolute(*explicitFolder, error);
        if (error) {
            return Failure{fmt::format("Cannot use '{0}' as the data folder: {1}", *explicitFolder,
                                       error.message())};
        }
        // Normalising is purely textual: with "/home/p" as working directory, "a/../b" becomes
        // "/home/p/b", and symbolic links are not resolved.
        return absolute.lexically_normal();
    }
    if (auto xdg = AbsoluteEnvironmentPath("XDG_DATA_HOME")) return *xdg / kGameFolderName;
    if (auto home = AbsoluteEnvironmentPath("HOME")) return *home / ".local" / "share" / kGameFolderName;
    return Failure{"Cannot find the data folder: neither XDG_DATA_HOME nor HOME is set to an absolute path; "
                   "pass --data-dir DIR"};
}

}  // namespace platform::engine
