#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace config {

// A row or sheet key read as a decimal 32-bit integer: blanks around it and
// a sign are allowed; none for anything else.
std::optional<int32_t> ParseDecimalKey(std::string_view text);

}  // namespace config
