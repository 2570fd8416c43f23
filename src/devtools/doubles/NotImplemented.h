#pragma once

#include <string_view>

namespace devtools {

// Throws skills::NotImplementedError "<operation> is not implemented": what a
// bench double does for an operation its bench never needs.
[[noreturn]] void NotImplemented(std::string_view operation);

}  // namespace devtools
