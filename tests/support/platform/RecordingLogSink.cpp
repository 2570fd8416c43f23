/*
 * Puts itself in the platform log's place while it lives and keeps a copy of each line under a
 * mutex, so logging and reading may happen on different threads.
 */
#include "support/platform/RecordingLogSink.h"

namespace test_support {

RecordingLogSink::RecordingLogSink() : previous_(&::platform::Log()) { ::platform::SetLog(this); }

// Nested sinks must go in the reverse order of their making, since each restores the one it found.
RecordingLogSink::~RecordingLogSink() { ::platform::SetLog(previous_); }

void RecordingLogSink::Write(Level level, std::string_view line) {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(level, std::string(line));
}

// Returns a copy, so the caller can walk it without the lock while logging goes on.
std::vector<RecordingLogSink::Line> RecordingLogSink::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::string RecordingLogSink::Text() const {
    std::lock_guard lock(mutex_);
    std::string text;
    for (const auto& [level, line] : lines_) text += line + "\n";
    return text;
}

}  // namespace test_support
