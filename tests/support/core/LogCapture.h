#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/LogSink.h"

namespace test_support {

// Takes every line the game logs (through DLog or the platform's log) while
// it exists, in place of standard error and the log file, and puts the
// previous log back when it goes.
class LogCapture final : public ::platform::LogSink {
public:
    using Line = std::pair<Level, std::string>;

    LogCapture();
    ~LogCapture() override;

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(Level level, std::string_view line) override;

    std::vector<Line> Lines() const;
    // The lines of one level so far, without a level prefix.
    std::vector<std::string> Errors() const { return LinesOf(Level::Error); }
    std::vector<std::string> Warnings() const { return LinesOf(Level::Warning); }
    // The error lines, then the warning lines.
    std::vector<std::string> Problems() const;

    bool HasError(std::string_view text) const { return CountErrors(text) > 0; }
    bool HasWarning(std::string_view text) const;
    // How many error lines hold the text.
    int CountErrors(std::string_view text) const;
    // How many lines of any level hold the text.
    int Count(std::string_view text) const;

    // Every line as the log file writes it ("[error] " and "[warning] "
    // prefixes), one per line, for searching.
    std::string Text() const;

private:
    // A line as a stretch of the kept text.
    struct Stretch {
        Level level;
        std::size_t start;
        std::size_t size;
    };

    std::vector<std::string> LinesOf(Level level) const;

    mutable std::mutex mutex_;
    // Every line's text one after the other, and where each one lies: a line
    // costs no allocation of its own, so a benchmark that captures the log
    // counts the game's allocations, not the capture's.
    std::string text_;
    std::vector<Stretch> stretches_;
    ::platform::LogSink* previous_;
};

}  // namespace test_support
