#pragma once

#include <string_view>

namespace platform {

// Whether the text is well-formed UTF-8: no overlong forms, surrogates or
// values past U+10FFFF.
bool IsUtf8(std::string_view text);

}  // namespace platform
