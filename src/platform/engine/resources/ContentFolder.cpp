/*
 * Walks up from a program's path to find the game's data folder, and reads that path from Linux's
 * /proc.
 */
#include "platform/engine/resources/ContentFolder.h"

#include <fmt/format.h>

#include <system_error>

namespace platform::engine {

Result<std::filesystem::path> FindContentFolder(const std::filesystem::path& executable) {
    constexpr int kLevels = 5;  // the executable's folder and four parents
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(executable, error).parent_path();
    // For /g/build/bin/game this tries /g/build/bin/data, then /g/build/data, then /g/data.
    for (int level = 0; level < kLevels && !folder.empty(); ++level) {
        const std::filesystem::path candidate = folder / "data";
        if (std::filesystem::is_directory(candidate, error)) return candidate;
        // A root folder is its own parent, so going on would only test it again.
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    return Failure{fmt::format("No content folder 'data' found near '{0}'", executable.string())};
}

std::filesystem::path ThisExecutable() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}

}  // namespace platform::engine
