/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time. Both
 * directions collect a group in the low 24 bits of an integer and split it again, and both rest on
 * the one alphabet string, from which the decoding table is built at compile time.
 */
#include "userdata/cloud/Base64.h"

#include <array>

#include <fmt/format.h>

#include "core/Errors.h"

namespace userdata::cloud {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kNotInAlphabet = -1;

// Inverts the alphabet: the table has an entry for each possible byte, so a lookup needs no range
// check. "=" stays at -1 like other foreign characters.
constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    table.fill(kNotInAlphabet);
    // The cast to uint8_t matters where char is signed, as a negative index would leave the table.
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}

constexpr auto kDecodeTable = MakeDecodeTable();

}  // namespace

std::string EncodeBase64(std::span<const uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The bytes 4D 61 6E form 0x4D616E, whose 6-bit digits 19, 22, 5 and 46 give "TWFu".
        const uint32_t group = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) text.push_back(kAlphabet[(group >> shift) & 0x3F]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left; the missing ones count as zero bits and "=" marks them. A
        // lone 4D gives digits 19 and 16, hence "TQ==".
        const uint32_t group = (uint32_t{bytes[i]} << 16) | (rest == 2 ? uint32_t{bytes[i + 1]} << 8 : 0);
        text.push_back(kAlphabet[(group >> 18) & 0x3F]);
        text.push_back(kAlphabet[(group >> 12) & 0x3F]);
        text.push_back(rest == 2 ? kAlphabet[(group >> 6) & 0x3F] : '=');
        text.push_back('=');
    }
    return text;
}

std::vector<uint8_t> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0)
        throw core::FormatError(fmt::format("Base64 text of {0} characters is not a multiple of 4 long", text.size()));
    std::size_t padding = 0;
    // The length is a nonzero multiple of 4 here, so the second last character exists.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;

    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const std::size_t position = i + k;
            // Padding is accepted only in the last positions of the last group and counts as digit
            // 0. An "=" elsewhere, as in "A===", reaches the table and is rejected.
            const bool isPadding = last && k >= 4 - padding;
            const int8_t digit = isPadding ? 0 : kDecodeTable[static_cast<uint8_t>(text[position])];
            if (digit == kNotInAlphabet)
                throw core::FormatError(fmt::format("Base64 text has an invalid character at {0}", position));
            group = (group << 6) | static_cast<uint32_t>(digit);
        }
        bytes.push_back(static_cast<uint8_t>(group >> 16));
        // Each padding character drops one byte of the last group: "TQ==" yields one byte, "TWE="
        // two.
        if (!last || padding < 2) bytes.push_back(static_cast<uint8_t>(group >> 8));
        if (!last || padding < 1) bytes.push_back(static_cast<uint8_t>(group));
    }
    return bytes;
}

}  // namespace userdata::cloud
