#pragma once

// What every fuzz target shares. A property that does not hold stops the run
// with its reason, so libFuzzer keeps the input as a crash.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/DLog.h"

namespace fuzz {

inline void Expect(bool holds, std::string_view property) {
    if (holds) return;
    std::fprintf(stderr, "Property broken: %.*s\n", static_cast<int>(property.size()), property.data());
    std::abort();
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The game logs every input it refuses; millions of such lines would only
// slow the run down.
inline void SilenceLog() {
    core::DLog::SetInfoEnabled(false);
    core::DLog::SetWarningEnabled(false);
    core::DLog::SetErrorEnabled(false);
}

}  // namespace fuzz
