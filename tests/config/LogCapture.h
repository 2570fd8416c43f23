#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "core/DLog.h"

namespace config_test {

// Collects the game log while it lives: every line also goes to a log file
// of its own, which the accessors read back.
class LogCapture {
public:
    LogCapture() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("config-test-log-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".txt");
        std::filesystem::remove(path_);
        core::DLog::OpenLogFile(path_);
    }
    ~LogCapture() {
        core::DLog::CloseLogFile();
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The error lines so far, without their level prefix.
    std::vector<std::string> Errors() const { return LinesWithPrefix("[error] "); }
    std::vector<std::string> Warnings() const { return LinesWithPrefix("[warning] "); }

    // Whether an error line holds the text.
    bool HasError(std::string_view text) const {
        for (const auto& line : Errors()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    int CountErrors(std::string_view text) const {
        int count = 0;
        for (const auto& line : Errors()) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

private:
    std::vector<std::string> LinesWithPrefix(std::string_view prefix) const {
        std::ifstream in(path_);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(prefix.size()));
        }
        return lines;
    }

    std::filesystem::path path_;
};

}  // namespace config_test
