/*
 * Captures warnings and errors by pointing the log at a temporary file and reading back what was
 * appended to it. The constructor opens the file and mutes information lines, TakeLines continues
 * from the offset kept in consumed_, and the destructor closes the log, restores information lines
 * and deletes the file.
 */
#include "config/check/LogRecorder.h"

#include <unistd.h>

#include <atomic>
#include <string_view>

#include "core/DLog.h"
#include "platform/WholeFile.h"

namespace config {
namespace {

constexpr std::string_view kErrorPrefix = "[error] ";
constexpr std::string_view kWarningPrefix = "[warning] ";

std::filesystem::path RecordFile() {
    // The process id keeps two running processes apart and the counter keeps recorders of one
    // process apart, so their file names differ.
    static std::atomic<int> counter{0};
    return std::filesystem::temp_directory_path() /
           ("game-content-check-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".log");
}

}  // namespace

LogRecorder::LogRecorder() : path_(RecordFile()) {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
    core::DLog::SetInfoEnabled(false);
    core::DLog::OpenLogFile(path_);
}

LogRecorder::~LogRecorder() {
    core::DLog::CloseLogFile();
    core::DLog::SetInfoEnabled(true);
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

std::vector<LoggedLine> LogRecorder::TakeLines() {
    const std::string all = platform::ReadWholeFile(path_).value_or(std::string());
    std::vector<LoggedLine> lines;
    // substr throws when its start lies past the end, so the offset is capped for a file that
    // reads shorter than before or not at all.
    std::string_view rest = std::string_view(all).substr(std::min(consumed_, all.size()));
    consumed_ = all.size();
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (line.substr(0, kErrorPrefix.size()) == kErrorPrefix) {
            lines.push_back({true, std::string(line.substr(kErrorPrefix.size()))});
        } else if (line.substr(0, kWarningPrefix.size()) == kWarningPrefix) {
            lines.push_back({false, std::string(line.substr(kWarningPrefix.size()))});
        }
    }
    return lines;
}

}  // namespace config
