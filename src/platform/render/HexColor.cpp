/*
 * Converts colours between hexadecimal text and float channels, dividing a byte by 255 on reading
 * and multiplying by 255 on writing. The red, green and blue digits therefore keep their value
 * through both, while alpha is read but not written.
 */
#include "platform/render/HexColor.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace platform::render {

std::optional<engine::Color> ParseHexColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i * 2 < text.size(); ++i) {
        unsigned value = 0;
        const char* first = text.data() + i * 2;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // Parsing "1G" stops after the 1 without an error, so the check of the end is what refuses
        // it.
        if (error != std::errc() || end != first + 2) return std::nullopt;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string HexColorText(const engine::Color& color) {
    // The cast truncates, so adding 0.5 rounds to nearest: 0.5 becomes 128, written 80.
    const auto byte = [](float channel) { return static_cast<int>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace platform::render
