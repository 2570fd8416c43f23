/*
 * Makes a uniquely named folder on construction, fills it on request and deletes the whole tree on
 * destruction.
 */
#include "support/platform/TempFolder.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace test_support {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "game-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and the pattern holds the
    // real path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("Cannot make a temporary folder");
    path_ = pattern;
}

void TempFolder::Write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << text;
    // A failed open leaves the stream in a failed state too, so this check also catches it.
    if (!out) throw std::runtime_error("Cannot write " + file.string());
}

TempFolder::~TempFolder() {
    // Passing an error code keeps a filesystem error from being thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace test_support
