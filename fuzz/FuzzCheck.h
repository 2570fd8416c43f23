#pragma once

// What every fuzz target shares. A property that does not hold stops the run
// with its reason, so libFuzzer keeps the input as a crash.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "core/DLog.h"

namespace fuzz {

inline void Expect(bool holds, std::string_view property) {
    if (holds) return;
    std::fprintf(stderr, "Property broken: %.*s\n", static_cast<int>(property.size()), property.data());
    std::abort();
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The game logs every input it refuses; millions of such lines would only
// slow the run down.
inline void SilenceLog() {
    core::DLog::SetInfoEnabled(false);
    core::DLog::SetWarningEnabled(false);
    core::DLog::SetErrorEnabled(false);
}

// A folder of this run's own under the temporary folder, for the inputs the
// game reads from files; removed with its files at exit.
class ScratchFolder {
public:
    ScratchFolder()
        : path_(std::filesystem::temp_directory_path() / ("fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Replaces the file's bytes with these.
    void Write(const std::string& name, std::string_view bytes) const {
        std::ofstream(path_ / name, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    void Remove(const std::string& name) const {
        std::error_code ignored;
        std::filesystem::remove(path_ / name, ignored);
    }

private:
    std::filesystem::path path_;
};

}  // namespace fuzz
