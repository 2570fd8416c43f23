/*
 * Builds JSON values, writes them with Dump or directly with a TextWriter, and compares the bytes
 * with literal expected texts; the parsing tests feed texts to Parse and compare the tree or the
 * exact error message. Two forms of output are covered: the usual one, which keeps valid UTF-8
 * raw, and an ASCII one chosen by a boolean. The TextWriter tests also pass in an old buffer and a
 * lead, and take the finished text out with Take. Expected strings are built without the writer
 * where possible, so that a fault in it cannot hide in both sides of a comparison. Limits on
 * depth, size and item counts are tested at the last accepted value and one step beyond.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "platform/Error.h"
#include "platform/json/TextWriter.h"
#include "support/core/AllocationCounter.h"

namespace platform::json {
namespace GAME_FILE_LOCAL {

struct NumberCase {
    const char* name;
    Json value;
    std::string text;
};

class NumberText : public testing::TestWithParam<NumberCase> {};

// The two checks cover different things. The JSON library compares an integer and a real by their
// numeric value, so 1 equals 1.0 and reading back cannot tell them apart; the comparison of texts
// is what holds the writer to "1" for the integer and "1.0" for the real.
TEST_P(NumberText, IsTheShortestRoundTripFormWithTheRealMark) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(Dump(c.value), c.text);
    const Json back = Parse(c.text);
    EXPECT_EQ(back, c.value) << "the text must read back as the same number";
}

// Reals are written from their double value with the fewest digits that read back to it. That is
// why 0.3f, once widened, needs 0.30000001192092896 while the double 0.3 stays 0.3. A real without
// a fraction gains ".0", and an exponent has a sign and at least two digits, as in 1.5E-07. The
// integer cases sit at the ends of the 64-bit ranges, where a detour through double would lose
// digits.
INSTANTIATE_TEST_SUITE_P(
    TextForm, NumberText,
    testing::Values(NumberCase{"IntegerOne", Json(1), "1"},
                    NumberCase{"RealOne", Json(1.0), "1.0"},
                    NumberCase{"FloatOneWidened", Json(static_cast<double>(1.0f)), "1.0"},
                    NumberCase{"FloatPointThreeWidened", Json(static_cast<double>(0.3f)), "0.30000001192092896"},
                    NumberCase{"DoublePointThree", Json(0.3), "0.3"},
                    NumberCase{"NegativeZero", Json(-0.0), "-0.0"},
                    NumberCase{"LargeRealUsesUpperCaseExponent", Json(1e20), "1E+20"},
                    NumberCase{"SmallRealUsesUpperCaseExponent", Json(1.5e-7), "1.5E-07"},
                    NumberCase{"HundredReal", Json(100.0), "100.0"},
                    NumberCase{"LargestFloat", Json(static_cast<double>(std::numeric_limits<float>::max())), "3.4028234663852886E+38"},
                    NumberCase{"Int64Max", Json(std::numeric_limits<int64_t>::max()), "9223372036854775807"},
                    NumberCase{"Int64Min", Json(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
                    NumberCase{"UInt64Max", Json(std::numeric_limits<uint64_t>::max()), "18446744073709551615"}),
    [](const auto& info) { return std::string(info.param.name); });

// JSON has no notation for NaN or infinity, so the writer raises an error instead of making a text
// that no reader would take.
TEST(TextForm, RefusesNonFiniteNumbers) {
    EXPECT_THROW(Dump(Json(std::numeric_limits<double>::quiet_NaN())), Error);
    EXPECT_THROW(Dump(Json(std::numeric_limits<double>::infinity())), Error);
}

// The keys are added out of alphabetical order, so a tree that sorted its members would put
// "alpha" first and fail.
TEST(TextForm, WritesNoWhitespaceAndKeepsMemberOrder) {
    Json tree = Json::object();
    tree["zeta"] = 1;
    tree["alpha"] = Json::array({true, nullptr, "x"});
    tree["mid"] = Json::object();
    EXPECT_EQ(Dump(tree), R"({"zeta":1,"alpha":[true,null,"x"],"mid":{}})");
}

struct EscapeCase {
    const char* name;
    std::string text;
    std::string plain;  // the string value as written in the usual form
    std::string ascii;  // as written in the ASCII form
};

class StringEscapes : public testing::TestWithParam<EscapeCase> {};

TEST_P(StringEscapes, FollowTheUsualAndTheAsciiRules) {
    const EscapeCase& c = GetParam();
    EXPECT_EQ(Dump(Json(c.text)), c.plain);
    EXPECT_EQ(Dump(Json(c.text), true), c.ascii);
    // Where char is signed, a byte above 0x7F is negative and fails the lower bound; where it is
    // unsigned, it fails the upper one. The check therefore works with either kind of char.
    for (char ch : Dump(Json(c.text), true)) EXPECT_TRUE(ch >= 0x20 && ch <= 0x7E) << "ASCII form must be printable ASCII";
}

// A text holding a NUL is built with its length, since a plain C string would end there, and
// "a\xff" stands apart from "b" because the hex escape would otherwise take the b as a digit.
// Malformed input costs one replacement character per byte here: the cut-off E2 82 gives two. For
// the surrogate pair, U+1F600 less 0x10000 is 0xF600, whose upper ten bits 0x3D give d83d and
// lower ten bits 0x200 give de00.
INSTANTIATE_TEST_SUITE_P(
    TextForm, StringEscapes,
    testing::Values(
        EscapeCase{"QuoteAndBackslash", "a\"b\\c", R"("a\"b\\c")", R"("a\"b\\c")"},
        EscapeCase{"ShortControlEscapes", "\b\f\n\r\t", R"("\b\f\n\r\t")", R"("\b\f\n\r\t")"},
        EscapeCase{"OtherControlCharacters", std::string("\x01\x1f", 2), R"("\u0001\u001f")", R"("\u0001\u001f")"},
        EscapeCase{"NulCharacter", std::string("a\0b", 3), R"("a\u0000b")", R"("a\u0000b")"},
        EscapeCase{"DeleteIsRawOnlyInTheUsualForm", "\x7f", "\"\x7f\"", R"("\u007f")"},
        EscapeCase{"SlashIsNotEscaped", "a/b", R"("a/b")", R"("a/b")"},
        EscapeCase{"TwoByteCharacter", "caf\xc3\xa9", "\"caf\xc3\xa9\"", R"("caf\u00e9")"},
        EscapeCase{"ThreeByteCharacter", "\xe2\x82\xac", "\"\xe2\x82\xac\"", R"("\u20ac")"},
        EscapeCase{"CharacterBeyondTheFirstPlaneIsASurrogatePair", "\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\"",
                   R"("\ud83d\ude00")"},
        EscapeCase{"MalformedByteBecomesReplacementCharacter", "a\xff" "b", "\"a\xef\xbf\xbd" "b\"", R"("a\ufffdb")"},
        EscapeCase{"TruncatedSequenceBecomesReplacementCharacter", "a\xe2\x82", "\"a\xef\xbf\xbd\xef\xbf\xbd\"",
                   R"("a\ufffd\ufffd")"},
        EscapeCase{"OverlongEncodingBecomesReplacementCharacter", "\xc0\xaf", "\"\xef\xbf\xbd\xef\xbf\xbd\"",
                   R"("\ufffd\ufffd")"}),
    [](const auto& info) { return std::string(info.param.name); });

// Long plain runs are copied a word at a time: a character that needs more
// is found wherever it falls in a word, and the bytes around it are kept.
TEST(TextForm, EscapesAreFoundAtEveryPlaceInALongText) {
    // With 24 characters ahead, the special text starts at offsets 0 to 24, which passes through
    // each position of an eight-byte word three times over.
    const std::string before = "abcdefghijklmnopqrstuvwx";
    const std::string after = "0123456789ABCDEFGHIJ";
    struct Special {
        std::string text, plain, ascii;
    };
    const Special specials[] = {{"\"", R"(\")", R"(\")"},         {"\\", R"(\\)", R"(\\)"},
                                {"\n", R"(\n)", R"(\n)"},         {"\x01", R"(\u0001)", R"(\u0001)"},
                                {"\x7f", "\x7f", R"(\u007f)"},    {"\xc3\xa9", "\xc3\xa9", R"(\u00e9)"},
                                {"\xff", "\xef\xbf\xbd", R"(\ufffd)"}};
    for (const Special& special : specials) {
        for (std::size_t place = 0; place <= before.size(); ++place) {
            const std::string head = before.substr(0, place);
            // The special text comes twice: once at the moving place and once as the very last
            // bytes, where fewer bytes than a whole word may be left to look at.
            const std::string text = head + special.text + after + special.text;
            EXPECT_EQ(Dump(Json(text)), '"' + head + special.plain + after + special.plain + '"')
                << "at " << place << " of " << testing::PrintToString(text);
            EXPECT_EQ(Dump(Json(text), true), '"' + head + special.ascii + after + special.ascii + '"')
                << "at " << place << " of " << testing::PrintToString(text);
        }
    }
}

// A JSON text quoted whole is dense with quotes and backslashes, several to a
// word, and longer than the room the writer asks for at a time.
TEST(TextForm, ATextDenseWithQuotesAndBackslashesIsEscapedWhole) {
    // The seed is fixed and the standard defines this generator's output, so a failure comes back
    // with the same text on the next run.
    std::mt19937 random(11);
    std::string text;
    std::string expected = "\"";
    const std::string alphabet = "ab\"\\{}:,0";
    for (int i = 0; i < 20000; ++i) {
        const char c = alphabet[random() % alphabet.size()];
        text += c;
        // Two of the nine characters in the alphabet need a backslash, so 20000 characters grow by
        // roughly 4400. The rest are printable ASCII, which is why one expected text serves both
        // forms.
        if (c == '"' || c == '\\') expected += '\\';
        expected += c;
    }
    expected += '"';
    EXPECT_EQ(Dump(Json(text)), expected);
    EXPECT_EQ(Dump(Json(text), true), expected);
}

// Texts are written over the buffer handed back, whatever it held: none of
// its bytes stays, whether it is shorter or longer than the new text, and
// whether the text grows past the buffer's memory or not.
TEST(TextForm, AWriterHandedABufferWritesOverItAndLeavesNoneOfItsBytes) {
    const std::string value(100000, 'v');
    const std::string written = '"' + value + '"';
    // The written text is 100002 bytes long, so the held sizes include one less, exactly that and
    // one more. A missed resize by a single byte would show there.
    for (const std::size_t held : {std::size_t{0}, std::size_t{1}, std::size_t{50}, written.size() - 1, written.size(),
                                   written.size() + 1, std::size_t{300000}}) {
        for (const std::size_t capacity : {std::size_t{0}, written.size()}) {
            // The filler '#' does not occur in the expected text, so one leftover byte is enough
            // to break the comparison.
            TextWriter writer(false, capacity, std::string(held, '#'));
            writer.String(value);
            EXPECT_EQ(writer.Take(), written) << held << " bytes held, " << capacity << " reserved";
        }
    }
}

// Written inside a string after a lead, a text is what quoting it after
// the lead makes, over whatever the buffer held.
TEST(TextForm, AWriterWithALeadWritesTheTextInsideAStringOverTheBuffer) {
    const std::string text(70000, 'a');
    for (const std::size_t held : {std::size_t{0}, std::size_t{3}, std::size_t{10}, text.size(), std::size_t{200000}}) {
        TextWriter writer(false, 0, std::string(held, '#'), "BOM");
        writer.String(text);
        // The lead stands raw at the front, outside the quotes. The text's own quotes are escaped
        // because they now lie inside the outer string, whose closing quote is part of what Take
        // returns without a further call.
        EXPECT_EQ(writer.Take(), "BOM\"\\\"" + text + "\\\"\"") << held << " bytes held";
    }
}

// A text written inside a string is, byte for byte, the text written alone
// and then quoted: keys (prepared or not) and strings holding quotes,
// backslashes, control characters, letters beyond ASCII and malformed UTF-8,
// in either form, and texts longer than the room asked for at a time.
TEST(TextForm, WritingInsideAStringIsWritingThenQuoting) {
    const std::string texts[] = {"",
                                 "plain",
                                 "q\"uo\\te\"\"",
                                 "tab\tnew\nline\x01\x7f",
                                 "\xc3\xa9\xf0\x9f\x98\x80",
                                 "\xff\xfe junk \xc3",
                                 std::string(5000, '"') + std::string(5000, 'x')};
    // One sequence of calls serves both writers, so their outputs can differ only through the way
    // the writers were set up. In an object each value follows a Key; in the array the values
    // follow each other directly, and the separators come from the writer.
    const auto write = [&](TextWriter& writer) {
        writer.BeginObject();
        for (const std::string& text : texts) {
            const TextWriter::PreparedKey prepared(text);
            writer.Key(prepared);
            writer.String(text);
            writer.Key(text + "!");
            writer.BeginArray();
            writer.String(text);
            writer.Integer(-7);
            writer.Real(0.5);
            writer.Boolean(true);
            writer.Null();
            writer.EndArray();
        }
        writer.EndObject();
    };
    for (const bool ascii : {false, true}) {
        TextWriter alone(ascii);
        write(alone);
        std::string expected = "lead";
        // The expected text comes from two passes. A newline in a string is first written as \n,
        // and quoting that turns its backslash into two, giving \\n. The writer with a lead must
        // reach the same bytes in one pass, including for the brackets and numbers, which need no
        // escape.
        AppendQuoted(expected, alone.Take(), false);
        TextWriter inside(ascii, 0, {}, "lead");
        write(inside);
        EXPECT_EQ(inside.Take(), expected) << (ascii ? "ASCII form" : "usual form");
    }
}

TEST(TextForm, WrittenStringsAlwaysParseBack) {
    // Parse refuses malformed UTF-8, so replacing bad bytes on writing is what keeps these texts
    // readable. The third text is the UTF-8 pattern of a lone surrogate, which is not valid UTF-8
    // either. What reads back may differ from the input, so just the absence of an error is
    // checked.
    for (const std::string& text : {std::string("plain"), std::string("\xff\xfe junk \xc3"), std::string("\xed\xa0\x80"),
                                   std::string("tab\tand\x01")}) {
        for (bool ascii : {false, true}) {
            EXPECT_NO_THROW(Parse(Dump(Json(text), ascii))) << "text " << testing::PrintToString(text);
        }
    }
}

TEST(TextForm, KeysAreEscapedLikeStrings) {
    Json tree = Json::object();
    tree["k\"\xc3\xa9"] = 1;
    EXPECT_EQ(Dump(tree, true), R"({"k\"\u00e9":1})");
}

// A record's keys are prepared once each, in one allocation for a key with
// nothing to escape, and written in the writer's form.
TEST(TextForm, APreparedKeyTakesOneAllocationAndWritesEitherForm) {
    const struct {
        std::string key;
        std::string usual;  // the key as written, quoted, in the usual form
        std::string ascii;  // and in the ASCII form
        bool plain;  // nothing to escape
    } cases[] = {{"a", R"("a")", R"("a")", true},
                 {"skillStatsId", R"("skillStatsId")", R"("skillStatsId")", true},
                 {std::string(40, 'k'), '"' + std::string(40, 'k') + '"', '"' + std::string(40, 'k') + '"', true},
                 {std::string(300, 'k'), '"' + std::string(300, 'k') + '"', '"' + std::string(300, 'k') + '"', true},
                 {"k\"\xc3\xa9", "\"k\\\"\xc3\xa9\"", R"("k\"\u00e9")", false}};
    for (const auto& c : cases) {
        // The count is taken right before the key is made and compared as a difference, so
        // allocations from building the cases do not matter. The lengths run from 1 to 300
        // characters, so a key that would fit in a string's inner buffer is held to the same count
        // as a long one.
        const std::size_t before = testsupport::AllocationCount();
        const TextWriter::PreparedKey key(c.key);
        if (c.plain) {
            EXPECT_EQ(testsupport::AllocationCount() - before, 1u) << c.key.size();
        }
        // The same prepared key goes to a writer of each form, so it has to serve both without
        // being made again.
        for (const bool ascii : {false, true}) {
            TextWriter writer(ascii);
            writer.BeginObject();
            writer.Key(key);
            writer.Integer(1);
            writer.EndObject();
            EXPECT_EQ(writer.Take(), "{" + (ascii ? c.ascii : c.usual) + ":1}") << c.key.size();
        }
    }
}

// Nested(2) gives "[[]]": depth opening brackets followed by as many closing ones.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The error is caught by hand because its message is compared as well. FAIL leaves the test at
// once if the deeper text is accepted.
TEST(Parsing, AcceptsNestingUpToTheLimitAndRefusesDeeper) {
    EXPECT_NO_THROW(Parse(Nested(kMaxDepth)));
    try {
        Parse(Nested(kMaxDepth + 1));
        FAIL() << "a text nested beyond the limit must be refused";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "JSON nesting too deep");
    }
}

TEST(Parsing, BracketsInsideStringsDoNotCountAsNesting) {
    // The escaped quote between the two runs matters: a scan that took it for the end of the
    // string would go on to count the 200 braces as nesting.
    const std::string text = "[\"" + std::string(200, '[') + "\\\"" + std::string(200, '{') + "\"]";
    EXPECT_NO_THROW(Parse(text));
}

TEST(Parsing, RefusesATextBeyondTheSizeLimit) {
    // A text of nothing but spaces is not valid JSON either, so the message shows that the size is
    // checked before the syntax.
    const std::string text(kMaxTextBytes + 1, ' ');
    try {
        Parse(text);
        FAIL() << "an oversized text must be refused";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "JSON text too large");
    }
}

TEST(Parsing, MalformedTextsNameTheProblem) {
    for (const char* text : {"", "{", "{\"a\":}", "[1,2", "tru", "\"unterminated", "{\"a\":1}x", "\"\xff\""}) {
        try {
            Parse(text);
            ADD_FAILURE() << "accepted " << testing::PrintToString(std::string(text));
        } catch (const Error& e) {
            // Searching backwards from position 0 can match only at the start, so this tests for
            // the prefix. The next check makes sure that the library's own exception tag has been
            // taken out of the message.
            EXPECT_EQ(std::string(e.what()).rfind("Invalid JSON text: ", 0), 0u) << e.what();
            EXPECT_EQ(std::string(e.what()).find("[json.exception"), std::string::npos) << e.what();
        }
    }
}

TEST(Parsing, LimitsBoundTheItemsOfEachListAndTheContainersInAll) {
    const ParseLimits limits{.itemsPerList = 3, .containers = 4};
    struct Case {
        const char* text;
        const char* fault;  // none: parses to the same tree as without limits
    };
    // Three empty lists in a list make four containers, exactly the limit. A repeated key counts
    // again each time, so four "a" members are refused though the tree would keep a single one. In
    // the nested case with 4 to 7 inside, that innermost list is the fifth container, so it is
    // refused as such before its four items are counted.
    const Case cases[] = {
        {R"([1,"a",null])", nullptr},
        {R"({"a":1,"b":[true,false,{}],"c":2})", nullptr},
        {R"([[],[],[]])", nullptr},
        {"7", nullptr},
        {R"([1,2,3,4])", "JSON list or object holds more than 3 items"},
        {R"({"a":1,"b":2,"c":3,"d":4})", "JSON list or object holds more than 3 items"},
        {R"({"a":1,"a":2,"a":3,"a":4})", "JSON list or object holds more than 3 items"},
        {R"([[1],[2,[3,[4,5,6,7]]]])", "JSON text holds more than 4 lists and objects"},
        {R"([[{}],[{}],[{}]])", "JSON text holds more than 4 lists and objects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.fault == nullptr) {
            EXPECT_EQ(Parse(c.text, limits), Parse(c.text));
            continue;
        }
        try {
            Parse(c.text, limits);
            ADD_FAILURE() << "accepted";
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), c.fault);
        }
    }
}

TEST(Parsing, KeepsMemberOrderOfTheText) {
    const Json tree = Parse(R"({"b":1,"a":2,"c":3})");
    std::string keys;
    for (const auto& [key, value] : tree.items()) keys += key;
    EXPECT_EQ(keys, "bac");
    EXPECT_EQ(Dump(tree), R"({"b":1,"a":2,"c":3})");
}

// The first array already has depth 1, hence the loop from 1: after it the tree is exactly
// kMaxDepth deep, and one more wrapping goes beyond. Refusing it on writing keeps the writer from
// making texts that Parse would turn down.
TEST(TextForm, RefusesWritingATreeDeeperThanTheReadLimit) {
    Json tree = Json::array();
    for (int i = 1; i < kMaxDepth; ++i) tree = Json::array({tree});
    EXPECT_NO_THROW(Dump(tree));
    tree = Json::array({tree});
    EXPECT_THROW(Dump(tree), Error);
}

}  // namespace
}  // namespace platform::json
