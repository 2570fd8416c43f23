/*
 * Finds kept-aside copies by file name prefix in the original's own folder.
 */
#include "support/platform/KeptAside.h"

#include <algorithm>

namespace test_support {

std::vector<std::string> KeptAside(const std::filesystem::path& folder, std::string_view relativePath,
                                   std::string_view mark) {
    const std::filesystem::path original(relativePath);
    // For "saves/a.json" and the mark "bad" the prefix is "a.json.bad-", and matches are returned
    // with "saves/" in front.
    const std::string prefix = original.filename().string() + "." + std::string(mark) + "-";
    std::vector<std::string> kept;
    std::error_code error;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder / original.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) kept.push_back((original.parent_path() / name).string());
    }
    std::sort(kept.begin(), kept.end());
    return kept;
}

}  // namespace test_support
