#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/scene/Color.h"

namespace platform::render {

// A colour written "RRGGBB" or "RRGGBBAA" in hexadecimal digits of either
// case, with or without a leading '#' (opaque without alpha); none for
// anything else.
std::optional<engine::Color> ParseHexColor(std::string_view text);

}  // namespace platform::render
