#include "platform/LogSink.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

class StandardErrorSink final : public LogSink {
public:
    void Write(Level level, std::string_view line) override {
        std::lock_guard lock(mutex_);
        const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    }

private:
    std::mutex mutex_;
};

StandardErrorSink& FallbackSink() {
    static StandardErrorSink sink;
    return sink;
}

LogSink* current = nullptr;

}  // namespace

LogSink& Log() { return current ? *current : FallbackSink(); }

void SetLog(LogSink* sink) { current = sink; }

}  // namespace platform
