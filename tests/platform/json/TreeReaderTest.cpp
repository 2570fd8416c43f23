/*
 * Holds ReadTree against the JSON library over tables of texts. A text ReadTree accepts must give
 * the tree Json::parse gives, and one the library refuses must be refused with the output left
 * alone. SameTree makes the strict comparison wherever values matter. The last two tests cover
 * valid JSON that ReadTree still turns down: numbers it leaves to Parse, and texts past the bounds
 * on depth, list items or containers.
 */
#include "platform/json/TreeReader.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

namespace platform::json {
namespace GAME_FILE_LOCAL {

// Whether two trees hold the same values of the same kinds: the library's ==
// takes 1, 1u and 1.0 for one another, and -0.0 for 0.0.
testing::AssertionResult SameTree(const Json& a, const Json& b, const std::string& where = "root") {
    // Kinds are settled first, so 1 against 1u fails here and the cases below can read both sides
    // as the same type.
    if (a.type() != b.type()) {
        return testing::AssertionFailure() << where << ": " << a.type_name() << " " << a.dump() << " against "
                                           << b.type_name() << " " << b.dump();
    }
    switch (a.type()) {
        case Json::value_t::number_float:
            // Comparing bits tells 0.0 from -0.0, which differ only in the sign, and catches a
            // last digit rounded another way.
            if (std::bit_cast<uint64_t>(a.get<double>()) != std::bit_cast<uint64_t>(b.get<double>())) {
                return testing::AssertionFailure() << where << ": " << a.dump() << " against " << b.dump();
            }
            return testing::AssertionSuccess();
        case Json::value_t::array:
            if (a.size() != b.size()) return testing::AssertionFailure() << where << ": lists of other lengths";
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (auto same = SameTree(a[i], b[i], where + "[" + std::to_string(i) + "]"); !same) return same;
            }
            return testing::AssertionSuccess();
        case Json::value_t::object: {
            if (a.size() != b.size()) return testing::AssertionFailure() << where << ": objects of other sizes";
            // Both objects are walked in step, so their keys must also come in the same order. The
            // size check above keeps this iterator from running past the end.
            auto other = b.items().begin();
            for (const auto& [key, value] : a.items()) {
                if (key != other.key()) return testing::AssertionFailure() << where << ": key " << key << " against " << other.key();
                if (auto same = SameTree(value, other.value(), where + "." + key); !same) return same;
                ++other;
            }
            return testing::AssertionSuccess();
        }
        // Strings, booleans, null and both integer kinds land here; with the kinds already equal,
        // == can no longer mix them.
        default:
            if (a != b) return testing::AssertionFailure() << where << ": " << a.dump() << " against " << b.dump();
            return testing::AssertionSuccess();
    }
}

TEST(TreeReader, ReadsWhatTheLibraryReadsIntoTheSameTree) {
    // The integers sit at the edges of their types: 18446744073709551615 is the largest unsigned
    // 64-bit value, and 9223372036854775808 is one too large for a signed one.
    const char* texts[] = {
        "0", "-0", "7", "-7", "18446744073709551615", "-9223372036854775808", "9223372036854775808",
        "0.5", "-0.0", "1e3", "1E+3", "2.5e-3", "1.7976931348623157e308", "4.9e-324", "0.1000000000000000055511151231257827",
        "123456789012345678901234567890.5",
        "true", "false", "null", "\"\"", "[]", "{}", " \t\r\n [ 1 , \"a\" , null ] \n",
        "\xEF\xBB\xBF{\"bom\":1}",
        R"({"b":1,"a":{"c":[1,2,{"d":null}]},"e":[]})",
        // a later duplicate replaces the value at the first one's place
        R"({"a":1,"b":2,"a":{"x":3}})", R"({"a":[1],"a":"two","b":0,"a":-3})",
        R"("\"\\\/\b\f\n\r\t")", R"("\u0041\u00e9\u20AC\ud83d\ude00\u0000end")",
        "\"h\xC3\xA9llo \xE2\x82\xAC \xF0\x9F\x98\x80 \xED\x9F\xBF \xEF\xBF\xBF \xF4\x8F\xBF\xBF\x7F\"",
        R"([[[[[[[[[[{"deep":[[[[[[[[[[0]]]]]]]]]]}]]]]]]]]]])",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Json read;
        ASSERT_TRUE(ReadTree(text, nullptr, read));
        EXPECT_TRUE(SameTree(read, Json::parse(text)));
    }
}

TEST(TreeReader, TurnsDownWhatTheLibraryRefuses) {
    // Among the byte strings, C1 BF is an overlong form, ED A0 80 encodes a surrogate, and F4 90
    // 80 80 lies above U+10FFFF.
    const char* texts[] = {
        "", " ", "01", "-", "+1", "1.", ".5", "1e", "1e+", "0x10", "NaN", "Infinity", "1e400", "-1e400",
        "tru", "nul", "falsey", "[1,]", "{\"a\":1,}", "[1 2]", "{\"a\" 1}", "{a:1}", "{'a':1}", "{\"a\":1}x",
        "[1]]", "// note\n1", "\"open", "\"tab\there\"", "\"\\x\"", "\"\\u12\"", "\"\\u12G4\"",
        "\"\\ud83d\"", "\"\\ud83dx\"", "\"\\ud83d\\u0041\"", "\"\\ude00\"",
        "\"\x80\"", "\"\xC1\xBF\"", "\"\xC3\"", "\"\xE0\x80\x80\"", "\"\xED\xA0\x80\"", "\"\xF0\x80\x80\x80\"",
        "\"\xF4\x90\x80\x80\"", "\"\xF5\x80\x80\x80\"", "\"\xFF\"", "\xEF\xBB{}", "\xEF{}",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        // Checks the table itself, so that a valid text added by mistake is not blamed on
        // ReadTree.
        EXPECT_FALSE(Json::accept(text)) << "the table holds a text the library accepts";
        Json read = "kept";
        EXPECT_FALSE(ReadTree(text, nullptr, read));
        EXPECT_EQ(read, "kept") << "a text turned down leaves the tree as it was";
    }
}

// False from ReadTree does not prove a text invalid. The first two numbers are one past the
// unsigned maximum and one below the signed minimum, and 1e-400 is too small for a double.
TEST(TreeReader, LeavesToTheLibraryWhatItReadsOtherwise) {
    // The library reads these as reals; Parse still does, through it.
    for (const char* text : {"18446744073709551616", "-9223372036854775809", "1e-400"}) {
        SCOPED_TRACE(text);
        Json read;
        EXPECT_FALSE(ReadTree(text, nullptr, read));
        EXPECT_TRUE(SameTree(Parse(text), Json::parse(text)));
    }
}

TEST(TreeReader, TurnsDownNestingAndLimitsPastParsesBounds) {
    std::string deepest;
    // Starting from an empty string, each pass adds one pair of brackets, giving exactly kMaxDepth
    // levels. That depth is still read; one more is not.
    for (int i = 0; i < kMaxDepth; ++i) deepest = "[" + deepest + "]";
    Json read;
    EXPECT_TRUE(ReadTree(deepest, nullptr, read));
    EXPECT_FALSE(ReadTree("[" + deepest + "]", nullptr, read));

    // Both limits are inclusive: the accepted text has two containers, the object and its list,
    // and two items in that list. Members count towards itemsPerList too, repeats included, so
    // three times "a" is refused. The last two texts each hold three containers.
    const ParseLimits limits{.itemsPerList = 2, .containers = 2};
    EXPECT_TRUE(ReadTree(R"({"a":[1,2]})", &limits, read));
    for (const char* text : {"[1,2,3]", R"({"a":1,"a":2,"a":3})", "[[],[]]", R"({"a":{},"b":[]})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ReadTree(text, &limits, read));
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::json
