#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace config {

// One line the game logged at warning or error level.
struct LoggedLine {
    bool error = false;
    // The first line of the message; continuation lines (stack traces) are
    // left out.
    std::string text;
};

// Records what the game logs at warning and error level while it is
// recording: the log also goes to a file of its own, and information lines
// are switched off meanwhile so that every record in the file starts with
// its level. Lines still go to standard error as always.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // The lines logged since the last call.
    std::vector<LoggedLine> TakeLines();

private:
    std::filesystem::path path_;
    std::size_t consumed_ = 0;
};

}  // namespace config
