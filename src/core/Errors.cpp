/*
 * Captures the call stack as text when a GameError is made, for DescribeException to put after the
 * message.
 */
#include "core/Errors.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace core {

GameError::GameError(const std::string& message) : std::runtime_error(message), trace_(CaptureStackTrace()) {}

std::string CaptureStackTrace() {
    constexpr int kMaxFrames = 48;
    void* frames[kMaxFrames];
    // A deeper stack is cut to its 48 innermost frames, which give at most 47 lines of trace.
    const int count = backtrace(frames, kMaxFrames);
    if (count <= 0) return {};
    // The names and their pointer array share one malloc'd block, so a single free releases both.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    if (!symbols) return {};
    std::string trace;
    // Frame 0 is this function itself.
    for (int i = 1; i < count; ++i) {
        trace += symbols.get()[i];
        trace += '\n';
    }
    return trace;
}

std::string DescribeException(const std::exception& error) {
    std::string text = error.what();
    text += '\n';
    // Other exceptions carry no trace, so their text ends at the newline.
    if (const auto* game = dynamic_cast<const GameError*>(&error)) text += game->Trace();
    return text;
}

}  // namespace core
