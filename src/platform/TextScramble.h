#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Each UTF-16 code unit of the UTF-8 text XOR the one-byte key, answered as
// UTF-8 again. Obfuscation, not secrecy: ASCII text stays ASCII with a key
// below 128, surrogate pairs stay pairs, and scrambling twice gives the text
// back. A malformed sequence counts as U+FFFD.
std::string ScrambleUtf16Units(std::string_view text, uint8_t key);

}  // namespace platform
