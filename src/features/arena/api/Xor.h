#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace features {

// The scrambler two arena messages pass through: each UTF-16 code unit of
// the text XOR the one-byte key shared with the server. It hides nothing
// from anyone who looks (it is no encryption); it keeps ASCII text ASCII and
// surrogate pairs intact, and scrambling twice gives the text back.
class Xor {
public:
    // The key the settings give ("arena.scrambleKey", 0 to 127); 0 until set.
    static void SetKey(uint8_t key);
    static uint8_t Key();
    // The key a setting's text names; false for anything but a whole number
    // from 0 to 127.
    static bool ParseKey(std::string_view text, uint8_t& key);

    // The text of UTF-8 in and out; a malformed sequence counts as U+FFFD.
    static std::string Apply(std::string_view text);
};

}  // namespace features
