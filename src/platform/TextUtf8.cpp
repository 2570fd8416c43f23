/*
 * Decodes UTF-8 strictly, one code point at a time; IsUtf8 walks a text by the byte counts
 * DecodeUtf8 answers.
 */
#include "platform/TextUtf8.h"

#include <cstdint>

namespace platform {

// `at` must lie inside the text, as its byte is read unchecked. The bytes E2 82 AC build up as
// 0x2, 0x82, 0x20AC.
std::optional<Utf8Letter> DecodeUtf8(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return Utf8Letter{lead, 1};
    std::size_t length = 0;
    char32_t point = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        point = lead & 0x07;
    } else {
        // A continuation byte (0x80 to 0xBF) or 0xF8 and above cannot lead.
        return std::nullopt;
    }
    if (at + length > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        point = (point << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Indexed by length, the table refuses overlong forms: C0 80 decodes to 0, below the 0x80 two
    // bytes need.
    if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
    return Utf8Letter{point, length};
}

bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<Utf8Letter> letter = DecodeUtf8(text, at);
        if (!letter) return false;
        at += letter->bytes;
    }
    return true;
}

}  // namespace platform
