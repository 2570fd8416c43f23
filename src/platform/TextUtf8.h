#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

// A code point read from UTF-8 text, and the bytes it took there.
struct Utf8Letter {
    char32_t point = 0;
    std::size_t bytes = 0;
};

// The well-formed UTF-8 sequence starting at `at` (inside the text); none for
// a malformed or cut-short sequence, an overlong form, a surrogate or a value
// past U+10FFFF. Each reader decides how far a malformed sequence reaches.
std::optional<Utf8Letter> DecodeUtf8(std::string_view text, std::size_t at);

// Whether the text is well-formed UTF-8, as DecodeUtf8 reads it.
bool IsUtf8(std::string_view text);

}  // namespace platform
