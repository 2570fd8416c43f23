/*
 * Chooses where log lines go: Log tries two atomic pointers, the override before the installed
 * sink, and falls back to a sink on standard error.
 */
#include "platform/LogSink.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace platform {
namespace {

class StandardErrorSink final : public LogSink {
public:
    void Write(Level level, std::string_view line) override {
        std::lock_guard lock(mutex_);
        const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
        // A string_view need not end in a null byte, so its length goes along as the precision.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    }

private:
    std::mutex mutex_;
};

StandardErrorSink& FallbackSink() {
    // Built on first use, so it is ready even for a line logged during static initialisation.
    static StandardErrorSink sink;
    return sink;
}

std::atomic<LogSink*> installed{nullptr};
std::atomic<LogSink*> overriding{nullptr};

}  // namespace

LogSink& Log() {
    if (LogSink* first = overriding.load()) return *first;
    if (LogSink* game = installed.load()) return *game;
    return FallbackSink();
}

void SetLog(LogSink* sink) { installed = sink; }

LogSink* SetLogOverride(LogSink* sink) { return overriding.exchange(sink); }

}  // namespace platform
