#pragma once

#include <string_view>

#include "platform/json/Json.h"

namespace platform::json {

// Reads a text straight into a tree, for the texts the library's own reader
// accepts within the limits of Parse: the same tree, member for member and of
// the same number kinds (an integer without a sign is unsigned, one with a
// minus signed, "-0" the signed 0; a later duplicate key replaces the value at
// the first one's place). It turns down, with false, every text it does not
// read exactly so: any fault, a nesting or a limit passed, an integer beyond
// 64 bits, a real out of the double's range; the library then reads that text
// again and words its fault. `limits` may be null. `out` is left as it was on
// false.
bool ReadTree(std::string_view text, const ParseLimits* limits, Json& out);

}  // namespace platform::json
