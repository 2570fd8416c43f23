/*
 * Pins the text helpers to exact strings, mostly by walking a table of inputs and expected
 * results. The first table sends each row through both the key builder and the key matcher, so the
 * two must agree on what a key looks like. The other tests are independent and share no state.
 */
#include "helpers/utils/TextUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace helpers::Utils {
namespace GAME_FILE_LOCAL {

TEST(GetGroupSubSkillId, JoinsTheNumbersLeavingOutMinusOne) {
    struct Case {
        int group, sub, third;
        const char* expected;
    };
    // Only a third number of exactly -1 is left out; other negatives are written, so {-3, 12, -2}
    // gives "-3_12_-2". The last row is the longest key: three numbers of 11 characters and two
    // underscores, 35 in all.
    for (const Case& c : {Case{2, 1, -1, "2_1"}, Case{2, 1, 3, "2_1_3"}, Case{4, 1, 1002, "4_1_1002"},
                          Case{0, 0, 0, "0_0_0"}, Case{-3, 12, -2, "-3_12_-2"},
                          Case{INT_MIN, INT_MAX, INT_MIN, "-2147483648_2147483647_-2147483648"},
                          Case{INT_MAX, INT_MIN, -1, "2147483647_-2147483648"},
                          Case{INT_MIN, INT_MIN, INT_MIN, "-2147483648_-2147483648_-2147483648"}}) {
        EXPECT_EQ(GetGroupSubSkillId(c.group, c.sub, c.third), c.expected);
        EXPECT_TRUE(IsGroupSubSkillId(c.expected, c.group, c.sub, c.third)) << c.expected;
        // One digit more must fail: for (2, 1, -1) the text "2_10" starts with the right key but
        // is not equal to it.
        EXPECT_FALSE(IsGroupSubSkillId(std::string(c.expected) + "0", c.group, c.sub, c.third)) << c.expected;
    }
    EXPECT_EQ(GetGroupSubSkillId(7, 8), "7_8");
}

TEST(GetGroupSubSkillId, EveryCallAnswersItsOwnText) {
    const std::string first = GetGroupSubSkillId(1, 2, 3);
    // This key is shorter than the first, so text left over from the earlier call would show as a
    // tail after "9_9".
    const std::string second = GetGroupSubSkillId(9, 9);
    EXPECT_EQ(first, "1_2_3");
    EXPECT_EQ(second, "9_9");
}

TEST(IsGroupSubSkillId, MatchesOnlyTheWholeKey) {
    struct Case {
        const char* key;
        bool matches;
    };
    // "04_1_1002" holds the same numbers but is refused, so the match is on the text and not on
    // parsed values.
    for (const Case& c : {Case{"4_1_1002", true}, Case{"4_1_100", false}, Case{"4_1_10020", false},
                          Case{"4_1", false}, Case{"04_1_1002", false}, Case{"4_1_1002 ", false}, Case{"", false}}) {
        EXPECT_EQ(IsGroupSubSkillId(c.key, 4, 1, 1002), c.matches) << c.key;
    }
    EXPECT_TRUE(IsGroupSubSkillId("4_1", 4, 1, -1));
    EXPECT_FALSE(IsGroupSubSkillId("4_1_-1", 4, 1, -1));
}

TEST(GetCharacterTemplatePath, NamesGroupAndIdTwice) {
    EXPECT_EQ(GetCharacterTemplatePath(2, 1), "Characters/Group_2/1/2_1_Prefab");
    EXPECT_EQ(GetCharacterTemplatePath(101, 3), "Characters/Group_101/3/101_3_Prefab");
}

TEST(NumberQuantityFormat, SeparatesThousandsFromOneThousandUp) {
    struct Case {
        int number;
        const char* expected;
    };
    // Grouping is for positive numbers: 1000 gets a comma while -5000 stays plain. INT_MIN has no
    // positive counterpart in int, so code that negates it first would overflow.
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{12345, "12,345"},
                          Case{999999, "999,999"}, Case{1000000, "1,000,000"}, Case{INT_MAX, "2,147,483,647"},
                          Case{-1, "-1"}, Case{-5000, "-5000"}, Case{INT_MIN, "-2147483648"}}) {
        EXPECT_EQ(NumberQuantityFormat(c.number), c.expected) << c.number;
    }
}

TEST(CaseHelpers, FirstLetterAndWordCapitals) {
    struct Case {
        const char* text;
        const char* firstLetter;
        const char* words;
    };
    // Both helpers also lower the remaining ASCII letters. A leading blank or digit uses up the
    // first-letter place, so "1st place" stays as it is. The two bytes of the UTF-8 letter pass
    // through unchanged.
    for (const Case& c : {Case{"sWORD", "Sword", "Sword"}, Case{"the DARK knight", "The dark knight", "The Dark Knight"},
                          Case{"", "", ""}, Case{"a", "A", "A"}, Case{"  two  blanks", "  two  blanks", "  Two  Blanks"},
                          Case{"1st place", "1st place", "1st Place"},
                          Case{"\xC3\xA9LAN vital", "\xC3\xA9lan vital", "\xC3\xA9lan Vital"}}) {
        EXPECT_EQ(FirstLetterUpcase(c.text), c.firstLetter) << c.text;
        EXPECT_EQ(UppercaseWords(c.text), c.words) << c.text;
    }
}

}  // namespace
}  // namespace helpers::Utils
