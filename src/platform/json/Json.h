#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/json/JsonFwd.h"

namespace platform::json {

// Largest text and deepest nesting a parse accepts; anything beyond is refused
// before it can exhaust memory or the stack. The record writer keeps to the
// same nesting limit, so whatever it writes can be read back.
inline constexpr std::size_t kMaxTextBytes = 64u * 1024u * 1024u;
inline constexpr int kMaxDepth = 64;

// Parses a JSON text into a tree. Throws platform::Error with a message that
// says what went wrong: "JSON text too large", "JSON nesting too deep", or
// "Invalid JSON text: " followed by the position (line and column; the
// column counts bytes, so in a text of one line, as the game writes them, it
// is the byte position) and the kind of fault. The message never quotes the
// text: saves, preferences and credentials are player data.
Json Parse(std::string_view text);

// What one parse of an untrusted text may build, beyond the limits above: a
// short text can name millions of empty lists and objects, each of which a
// reader may turn into a whole record.
struct ParseLimits {
    // Items of one list, or members of one object.
    std::size_t itemsPerList;
    // Lists and objects in the whole text.
    std::size_t containers;
};

// As Parse, and refused with "JSON list or object holds more than {0}
// items" or "JSON text holds more than {0} lists and objects" as soon as
// the text passes a limit, before the rest is built.
Json Parse(std::string_view text, const ParseLimits& limits);

// Writes a tree in the game's text form: no whitespace; integers in decimal;
// reals in the shortest form that reads back as the same double, with an
// upper-case exponent and ".0" added when the text has neither '.' nor 'E';
// strings with the usual escapes. With `ascii`, every code unit below 0x20 or
// above 0x7E is escaped as \uXXXX (surrogate pairs beyond the first plane), so
// the text is pure ASCII. Malformed UTF-8 in a string is written as U+FFFD, so
// the text always parses again. Throws platform::Error for a non-finite number
// or a tree nested deeper than kMaxDepth.
std::string Dump(const Json& tree, bool ascii = false);

}  // namespace platform::json
