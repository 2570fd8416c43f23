/*
 * Checks that a folder of term files becomes a table of languages and texts, and that faults in
 * the folder cost only the part they touch. The load tests first write languages.txt and one file
 * per language into a temporary folder, then load it, then read the table and the captured log.
 * Languages are addressed by their index in list order, so the first one listed is 0. The lookup
 * cases build a table by hand and check which index a name, code or locale finds.
 */
#include "av/localization/TermTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"

namespace av {
namespace GAME_FILE_LOCAL {

class TermTableLoad : public ::testing::Test {
protected:
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before Load reads it. Binary mode keeps the line breaks exactly as the test wrote them.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder_.Path() / name, std::ios::binary) << text;
    }
    // Reads the folder as it is at the moment of the call, so every Write must come first.
    TermTable Load() { return TermTable::Load(folder_.Path()); }

    test_support::TempFolder folder_;
    test_support::LogCapture log_;
};

TEST_F(TermTableLoad, ReadsEveryListedLanguageInOrder) {
    // The left side is the language's name and also picks its term file, "English" giving
    // English.txt; the right side is its code.
    Write("languages.txt", "English = en\nFrench = fr\n");
    Write("English.txt", "BTN_YES = Yes\n");
    Write("French.txt", "BTN_YES = Oui\n");
    const auto table = Load();
    ASSERT_EQ(table.Languages().size(), 2u);
    EXPECT_EQ(table.Languages()[0].name, "English");
    EXPECT_EQ(table.Languages()[1].code, "fr");
    EXPECT_EQ(*table.Text(0, "BTN_YES"), "Yes");
    EXPECT_EQ(*table.Text(1, "BTN_YES"), "Oui");
    EXPECT_TRUE(log_.Problems().empty());
}

TEST_F(TermTableLoad, BrokenLineIsLoggedWithFileAndLineAndTheRestLoads) {
    Write("languages.txt", "English = en\n");
    // The second line has no equals sign. BTN_NO stands in no other file either, so the table does
    // not hold the term at all, unlike a term that only one language lacks.
    Write("English.txt", "BTN_YES = Yes\nBTN_NO No\nBTN_OK = OK\n");
    const auto table = Load();
    EXPECT_TRUE(log_.HasError("Broken line 2 in term file"));
    EXPECT_TRUE(log_.HasError("English.txt"));
    EXPECT_EQ(*table.Text(0, "BTN_YES"), "Yes");
    EXPECT_EQ(*table.Text(0, "BTN_OK"), "OK");
    EXPECT_FALSE(table.HoldsTerm("BTN_NO"));
}

TEST_F(TermTableLoad, RepeatedKeyKeepsItsFirstText) {
    Write("languages.txt", "English = en\n");
    // The first text wins whatever follows, and the warning names the later line, here 2.
    Write("English.txt", "BTN_YES = Yes\nBTN_YES = Yep\n");
    const auto table = Load();
    EXPECT_EQ(*table.Text(0, "BTN_YES"), "Yes");
    EXPECT_TRUE(log_.HasWarning("Key 'BTN_YES' appears again on line 2"));
}

TEST_F(TermTableLoad, LanguageWithoutTermFileIsLeftOut) {
    // German is listed but has no German.txt. It takes no index, so the table has one language and
    // not an empty second one.
    Write("languages.txt", "English = en\nGerman = de\n");
    Write("English.txt", "BTN_YES = Yes\n");
    const auto table = Load();
    ASSERT_EQ(table.Languages().size(), 1u);
    EXPECT_FALSE(table.FindLanguage("German"));
    EXPECT_TRUE(log_.HasError("German.txt"));
    EXPECT_TRUE(log_.HasError("language 'German' is left out"));
}

TEST_F(TermTableLoad, MalformedOrRepeatedLanguagesAreLeftOut) {
    // Of the five entries, the third has a name that is refused, the fourth a code that is
    // refused, and the fifth repeats the second. Two are left, each of the three others with its
    // own error.
    Write("languages.txt", "English = en\nFrench = fr\n../Secret = xx\nKlingon = tlhIngan\nFrench = fr\n");
    Write("English.txt", "BTN_YES = Yes\n");
    Write("French.txt", "BTN_YES = Oui\n");
    const auto table = Load();
    ASSERT_EQ(table.Languages().size(), 2u);
    EXPECT_TRUE(log_.HasError("Language name '../Secret'"));
    EXPECT_TRUE(log_.HasError("Language code 'tlhIngan'"));
    EXPECT_TRUE(log_.HasError("Language 'French' (fr) is listed twice"));
}

TEST_F(TermTableLoad, MissingLanguageListLoadsNothingAndSaysSo) {
    const auto table = Load();
    EXPECT_TRUE(table.Languages().empty());
    // With no languages, index 0 is out of range; Text answers with a null pointer there.
    EXPECT_EQ(table.Text(0, "BTN_YES"), nullptr);
    EXPECT_TRUE(log_.HasError("Cannot read the language list"));
}

// A term one language lacks is held, reads as empty there, and is reported.
TEST_F(TermTableLoad, TermMissingFromALanguageReadsEmptyAndIsReported) {
    Write("languages.txt", "English = en\nFrench = fr\n");
    Write("English.txt", "BTN_YES = Yes\nBTN_NO = No\n");
    Write("French.txt", "BTN_YES = Oui\n");
    const auto table = Load();
    // The pointer must not be null: the term is known through English, and French reads it as an
    // empty text. A null pointer would mean there is nothing to read.
    ASSERT_NE(table.Text(1, "BTN_NO"), nullptr);
    EXPECT_EQ(*table.Text(1, "BTN_NO"), "");
    EXPECT_TRUE(log_.HasWarning("Language 'French' has no text for 1 terms: BTN_NO"));
}

struct LanguageLookup {
    const char* name;
    const char* asked;
    // An index, so 0 is a real match; std::nullopt is what says that nothing was found.
    std::optional<std::size_t> found;
};

class TermTableFindLanguage : public ::testing::TestWithParam<LanguageLookup> {};

TEST_P(TermTableFindLanguage, MatchesNameOrCodeIgnoringCaseAndRegion) {
    TermTable table;
    // English is added first and gets index 0, French gets 1. The expected values of the cases
    // depend on this order.
    table.AddLanguage({"English", "en"}, "", "English.txt");
    table.AddLanguage({"French", "fr"}, "", "French.txt");
    EXPECT_EQ(table.FindLanguage(GetParam().asked), GetParam().found);
}

// A region or modifier is set aside before comparing, so "fr_CA.UTF-8" and "fr@euro" both come
// down to "fr" and find index 1. What remains must match a whole name or code: "Eng" finds nothing
// although "English" starts with it.
INSTANTIATE_TEST_SUITE_P(
    Names, TermTableFindLanguage,
    ::testing::Values(LanguageLookup{"Name", "French", 1}, LanguageLookup{"NameOtherCase", "fRENCH", 1},
                      LanguageLookup{"Code", "en", 0}, LanguageLookup{"CodeUpperCase", "FR", 1},
                      LanguageLookup{"NameWithRegion", "English (United States)", 0},
                      LanguageLookup{"CodeWithRegion", "en-GB", 0},
                      LanguageLookup{"LocaleName", "fr_CA.UTF-8", 1},
                      LanguageLookup{"LocaleWithModifier", "fr@euro", 1},
                      LanguageLookup{"UnknownCode", "de", std::nullopt},
                      LanguageLookup{"UnknownCodeWithRegion", "de_DE.UTF-8", std::nullopt},
                      LanguageLookup{"PosixLocale", "C", std::nullopt},
                      LanguageLookup{"Empty", "", std::nullopt},
                      LanguageLookup{"PrefixOfName", "Eng", std::nullopt}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace av
