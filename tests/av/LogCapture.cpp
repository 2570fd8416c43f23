/*
 * Sends the DLog output to a temporary file for as long as the object lives, and reads its lines
 * back by prefix.
 */
#include "av/LogCapture.h"

#include <unistd.h>

#include <fstream>

#include "core/DLog.h"

namespace av_test {

LogCapture::LogCapture() {
    static int counter = 0;
    // The process id and the counter keep parallel runs and captures apart; a leftover file of the
    // same name is removed first.
    path_ = std::filesystem::temp_directory_path() /
            ("av-test-log-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".txt");
    std::filesystem::remove(path_);
    core::DLog::OpenLogFile(path_);
}

LogCapture::~LogCapture() {
    core::DLog::CloseLogFile();
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

// Errors come first, then warnings, not in the order logged.
std::vector<std::string> LogCapture::Problems() const {
    auto lines = Errors();
    for (auto& line : Warnings()) lines.push_back(std::move(line));
    return lines;
}

bool LogCapture::Contains(const std::vector<std::string>& lines, std::string_view text) {
    for (const auto& line : lines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

std::vector<std::string> LogCapture::Lines(std::string_view prefix) const {
    std::ifstream in(path_);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(prefix.size()));
    }
    return lines;
}

}  // namespace av_test
