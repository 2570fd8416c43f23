#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/scene/Color.h"

namespace platform::render {

// A colour written "RRGGBB" or "RRGGBBAA" in hexadecimal digits of either
// case, with or without a leading '#' (opaque without alpha); none for
// anything else.
std::optional<engine::Color> ParseHexColor(std::string_view text);
// The colour's red, green and blue as "RRGGBB" in upper-case digits, each
// channel clamped to 0..1 and rounded.
std::string HexColorText(const engine::Color& color);

}  // namespace platform::render
