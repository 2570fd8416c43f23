#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// The files the game kept aside from `relativePath` under `mark`
// ("<relativePath>.<mark>-<time>-<n>") in `folder`, as paths relative to the
// folder, sorted by name.
std::vector<std::string> KeptAside(const std::filesystem::path& folder, std::string_view relativePath,
                                   std::string_view mark);

}  // namespace test_support
