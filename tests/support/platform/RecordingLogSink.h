#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/LogSink.h"

namespace test_support {

// Collects what platform code logs while it exists (it installs itself as the
// platform log and puts the previous one back when it goes).
class RecordingLogSink final : public ::platform::LogSink {
public:
    using Line = std::pair<Level, std::string>;

    RecordingLogSink();
    ~RecordingLogSink() override;

    RecordingLogSink(const RecordingLogSink&) = delete;
    RecordingLogSink& operator=(const RecordingLogSink&) = delete;

    void Write(Level level, std::string_view line) override;

    std::vector<Line> Lines() const;
    // Every line joined, one per line, for searching.
    std::string Text() const;

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    ::platform::LogSink* previous_;
};

}  // namespace test_support
