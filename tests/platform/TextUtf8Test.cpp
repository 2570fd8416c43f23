#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/TextScramble.h"
#include "platform/TextUtf8.h"

namespace GAME_FILE_LOCAL {

struct Decoding {
    std::string_view text;
    std::optional<char32_t> point;  // none: malformed
    std::size_t bytes;
};

TEST(Utf8Decoding, ReadsEachFormAndRefusesWhatIsNotWellFormed) {
    const Decoding cases[] = {
        {"A", U'A', 1},
        {"\xC3\xA9", U'\u00E9', 2},
        {"\xE6\x97\xA5", U'\u65E5', 3},
        {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
        {"\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
        {"\x80", std::nullopt, 0},              // a continuation byte alone
        {"\xFF", std::nullopt, 0},              // no lead byte
        {"\xC3", std::nullopt, 0},              // cut short
        {"\xE6\x97", std::nullopt, 0},          // cut short
        {"\xE6\x41\xA5", std::nullopt, 0},      // not a continuation
        {"\xC0\x80", std::nullopt, 0},          // overlong
        {"\xE0\x80\xAF", std::nullopt, 0},      // overlong
        {"\xF0\x8F\xBF\xBF", std::nullopt, 0},  // overlong
        {"\xED\xA0\x80", std::nullopt, 0},      // a surrogate
        {"\xF4\x90\x80\x80", std::nullopt, 0},  // past U+10FFFF
    };
    for (const Decoding& c : cases) {
        const std::optional<platform::Utf8Letter> letter = platform::DecodeUtf8(c.text, 0);
        ASSERT_EQ(letter.has_value(), c.point.has_value()) << testing::PrintToString(std::string(c.text));
        if (letter) {
            EXPECT_EQ(letter->point, *c.point);
            EXPECT_EQ(letter->bytes, c.bytes);
        }
        EXPECT_EQ(platform::IsUtf8(c.text), c.point.has_value());
    }
    // Read from inside a text, and the whole text judged by each of its letters.
    EXPECT_EQ(platform::DecodeUtf8("ab\xC3\xA9", 2)->point, U'\u00E9');
    EXPECT_TRUE(platform::IsUtf8("caf\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x98\x80"));
    EXPECT_FALSE(platform::IsUtf8("caf\xC3\xA9 \xE6\x97"));
    EXPECT_TRUE(platform::IsUtf8(""));
}

// Scrambling with key 0 shows how far each malformed sequence reached: one
// U+FFFD each, over its lead and the continuation bytes the lead announced.
TEST(Utf8Decoding, TheScramblersMalformedSequenceReachesOverItsContinuationBytes) {
    const std::string kReplacement = "\xEF\xBF\xBD";
    const std::pair<std::string_view, std::string> cases[] = {
        {"\xE6\x97" "A", kReplacement + "A"},
        {"\xC0\x80" "A", kReplacement + "A"},
        {"\xED\xA0\x80", kReplacement},
        {"\xFF\x80" "A", kReplacement + kReplacement + "A"},
        {"\xC3\xC3\xA9", kReplacement + "\xC3\xA9"},
        {"\xF0\x9F\x98", kReplacement},
    };
    for (const auto& [text, scrambled] : cases)
        EXPECT_EQ(platform::ScrambleUtf16Units(text, 0), scrambled) << testing::PrintToString(std::string(text));
}

}  // namespace GAME_FILE_LOCAL
