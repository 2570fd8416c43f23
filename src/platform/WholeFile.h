#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The file's bytes, read in one go of its size (a file still growing is read
// to its end); none when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace platform
