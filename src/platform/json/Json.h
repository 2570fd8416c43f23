#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/json/JsonFwd.h"

namespace platform::json {

// Largest text and deepest nesting a parse accepts; anything beyond is refused
// before it can exhaust memory or the stack.
inline constexpr std::size_t kMaxTextBytes = 64u * 1024u * 1024u;
inline constexpr int kMaxDepth = 64;

// Parses a JSON text into a tree. Throws platform::Error with a message that
// names what went wrong ("JSON text too large", "JSON nesting too deep", or the
// parser's own position and reason).
Json Parse(std::string_view text);

// Writes a tree in the game's text form: no whitespace, shortest round-trip
// numbers with ".0" on integral reals, and, when `ascii` is set, every code
// unit outside printable ASCII escaped as \uXXXX.
std::string Dump(const Json& tree, bool ascii = false);

}  // namespace platform::json
