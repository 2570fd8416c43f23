#include "platform/TextScramble.h"

#include "platform/TextUtf8.h"

namespace platform {
namespace text_scramble {

constexpr char32_t kReplacement = 0xFFFD;

// The next code point of the UTF-8 text at `at`, moving past it. A malformed
// sequence reaches over the continuation bytes after its lead, as many as the
// lead announces.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    if (const std::optional<Utf8Letter> letter = DecodeUtf8(text, at)) {
        at += letter->bytes;
        return letter->point;
    }
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int announced = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : 0;
    for (int i = 0; i < announced && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; ++i) ++at;
    return kReplacement;
}

void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

// The code point of the scrambled code units. The key touches only the low
// byte of a unit, so a surrogate stays a surrogate of its kind.
char32_t Scramble(char32_t point, char32_t key) {
    if (point < 0x10000) return point ^ key;
    const char32_t high = (0xD800 + ((point - 0x10000) >> 10)) ^ key;
    const char32_t low = (0xDC00 + ((point - 0x10000) & 0x3FF)) ^ key;
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

}  // namespace text_scramble

std::string ScrambleUtf16Units(std::string_view text, uint8_t key) {
    using namespace text_scramble;
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) AppendUtf8(out, Scramble(NextCodePoint(text, at), key));
    return out;
}

}  // namespace platform
