/*
 * Sends the game log to a file in a temporary folder from construction to destruction, and reads
 * that file back on request.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/DLog.h"
#include "support/platform/TempFolder.h"

namespace userdata_test {

// Collects the game's log lines for the test's duration.
class LogCapture {
public:
    LogCapture() : path_(folder_.Path() / "log.txt") { core::DLog::OpenLogFile(path_); }
    ~LogCapture() { core::DLog::CloseLogFile(); }

    // A copy's destructor would close the log file while the first object still needs it.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string Text() const {
        std::ifstream in(path_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    // Declared before path_, which is built from it.
    test_support::TempFolder folder_;
    std::filesystem::path path_;
};

}  // namespace userdata_test
