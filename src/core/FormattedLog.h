#pragma once

#include <fmt/format.h>

#include <iterator>
#include <string_view>
#include <utility>

#include "core/DLog.h"

namespace core {

// An information line formatted in a buffer on the stack (lines of up to 500
// characters need no other memory) and written through DLog::Log: for the
// lines a battle may log at every kill, where a formatted std::string would
// be allocated for each one.
template <class... Args>
void LogFormatted(fmt::format_string<Args...> format, Args&&... args) {
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), format, std::forward<Args>(args)...);
    DLog::Log(std::string_view(line.data(), line.size()));
}

}  // namespace core
