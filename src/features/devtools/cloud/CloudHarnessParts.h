#pragma once

#include "platform/engine/scene/Color.h"

// What the cloud harnesses share: the content colour of their buttons and
// how their log lines write a flag.
namespace features::cloudharness {

inline constexpr platform::engine::Color kContentColor{1.0f, 0.0f, 0.0f, 1.0f};

inline const char* TrueOrFalse(bool flag) { return flag ? "True" : "False"; }

}  // namespace features::cloudharness
