#pragma once

#include <string_view>

namespace helpers::Utils {

// Whether `currentVersion` is older than `version`. Both are four whole
// numbers joined by "." ("1.4.0.12"; parts after the fourth are not read),
// compared from the left. An empty text on either side is not older, with
// no error. A text of fewer than four parts, or with a part that is not a
// whole number, sets `error` and counts as older, so every migration step
// guarded by a version check runs; otherwise `error` is cleared.
bool IsOlderVersion(std::string_view currentVersion, std::string_view version, bool& error);

}  // namespace helpers::Utils
