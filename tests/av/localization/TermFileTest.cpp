/*
 * Checks how the text of a term file is split into keys and texts, and how bad lines are reported.
 * The local Parse helper runs TermFile::Parse and gathers what its two callbacks receive, so a
 * test can look at entries and broken lines side by side. One group of cases must give exactly one
 * entry and no broken line. The other puts a bad line between two good ones and expects only the
 * bad one to be lost.
 */
#include "av/localization/TermFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace av {
namespace GAME_FILE_LOCAL {

struct Parsed {
    std::vector<TermFile::Entry> entries;
    std::vector<TermFile::BrokenLine> broken;
};

// The callers may pass a temporary string that is gone before the result is read, so what is
// collected here must not point into the text.
Parsed Parse(std::string_view text) {
    Parsed parsed;
    TermFile::Parse(
        text, [&](TermFile::Entry entry) { parsed.entries.push_back(std::move(entry)); },
        [&](const TermFile::BrokenLine& broken) { parsed.broken.push_back(broken); });
    return parsed;
}

struct GoodLine {
    const char* name;
    std::string text;
    std::string key;
    std::string value;
};

class TermFileGoodLine : public ::testing::TestWithParam<GoodLine> {};

TEST_P(TermFileGoodLine, ReadsKeyAndText) {
    const auto parsed = Parse(GetParam().text);
    // The message after << is evaluated only when the assertion fails, so front() is not called on
    // an empty list.
    ASSERT_TRUE(parsed.broken.empty()) << parsed.broken.front().reason;
    ASSERT_EQ(parsed.entries.size(), 1u);
    EXPECT_EQ(parsed.entries[0].key, GetParam().key);
    EXPECT_EQ(parsed.entries[0].text, GetParam().value);
}

// The text is trimmed before escapes are resolved, so \s is the way to keep a space at either end:
// "\s{0}\s" reads as " {0} ". Only the first equals sign splits a line, so "FORMULA = a = b" gives
// the text "a = b". The byte order mark is a literal of its own because the B of BTN_OK would
// otherwise be read as another digit of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Lines, TermFileGoodLine,
    ::testing::Values(GoodLine{"Plain", "BTN_OK = OK", "BTN_OK", "OK"},
                      GoodLine{"NoSpaces", "BTN_OK=OK", "BTN_OK", "OK"},
                      GoodLine{"SpacesAndTabsTrimmed", " \tBTN_OK \t=\t OK  ", "BTN_OK", "OK"},
                      GoodLine{"EqualsInsideText", "FORMULA = a = b", "FORMULA", "a = b"},
                      GoodLine{"EmptyText", "EMPTY =", "EMPTY", ""},
                      GoodLine{"Escapes", R"(E = one\ntwo\tthree\\four)", "E", "one\ntwo\tthree\\four"},
                      GoodLine{"KeptSpaces", R"(E = \s{0}\s)", "E", " {0} "},
                      GoodLine{"Utf8Text", "ITEM_TYPE_SOUL = Âme", "ITEM_TYPE_SOUL", "Âme"},
                      GoodLine{"CrLf", "BTN_OK = OK\r\n", "BTN_OK", "OK"},
                      GoodLine{"ByteOrderMark", "\xEF\xBB\xBF" "BTN_OK = OK", "BTN_OK", "OK"},
                      GoodLine{"CommentsAndBlanks", "# a comment\n\n   \n  # indented comment\nK = v", "K", "v"}),
    [](const auto& info) { return info.param.name; });

struct BadLine {
    const char* name;
    std::string text;
    std::string reason;
};

class TermFileBrokenLine : public ::testing::TestWithParam<BadLine> {};

// A broken line is reported with its number and reason, and the good lines
// before and after it still load.
TEST_P(TermFileBrokenLine, IsReportedAndSkipped) {
    const auto parsed = Parse("BEFORE = 1\n" + GetParam().text + "\nAFTER = 2\n");
    ASSERT_EQ(parsed.broken.size(), 1u);
    EXPECT_EQ(parsed.broken[0].line, 2);
    EXPECT_NE(parsed.broken[0].reason.find(GetParam().reason), std::string::npos) << parsed.broken[0].reason;
    ASSERT_EQ(parsed.entries.size(), 2u);
    EXPECT_EQ(parsed.entries[0].key, "BEFORE");
    EXPECT_EQ(parsed.entries[1].key, "AFTER");
    EXPECT_EQ(parsed.entries[1].line, 3);
}

// The last three cases break UTF-8 in different ways: E9 starts a sequence that no continuation
// byte follows, C0 AF is a two-byte form of a character that fits in one byte, and E2 82 lacks its
// third byte. In TrailingBackslash the literal ends in one backslash, so the line break added by
// the test comes right after it.
INSTANTIATE_TEST_SUITE_P(Lines, TermFileBrokenLine,
                         ::testing::Values(BadLine{"NoEquals", "JUST_A_KEY", "expected KEY = text"},
                                           BadLine{"EmptyKey", " = text", "the key is empty"},
                                           BadLine{"KeyWithSpace", "TWO WORDS = text", "the key holds a space"},
                                           BadLine{"UnknownEscape", R"(K = tab\x)", "unknown escape \\x"},
                                           BadLine{"TrailingBackslash", "K = text\\", "a backslash ends the text"},
                                           BadLine{"NotUtf8", "K = caf\xE9", "not valid UTF-8"},
                                           BadLine{"OverlongUtf8", "K = \xC0\xAF", "not valid UTF-8"},
                                           BadLine{"TruncatedUtf8", "K = \xE2\x82", "not valid UTF-8"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace av
