/*
 * Checks term lookup and language switching on small tables built in memory, both on Localization
 * itself and through the LocalizationText getters. The getters find their Localization through
 * core::Service, so a test that wants texts from them registers one first and unsets it
 * afterwards. A lookup can end in the text, in the key itself when the key is missing and the
 * fall-back is on, or in an empty string.
 */
#include "av/localization/Localization.h"

#include <gtest/gtest.h>

#include <string>

#include "support/core/LogCapture.h"
#include "av/localization/LocalizationText.h"
#include "core/Service.h"

namespace av {
namespace GAME_FILE_LOCAL {

// EMPTY_TEXT is held without a text in both languages, and the losing-by-time term is given in
// English only. They are the cases that lie between a held text and an unknown key.
TermTable TwoLanguages() {
    TermTable table;
    table.AddLanguage({"English", "en"}, "BTN_YES = Yes\nEMPTY_TEXT =\nDUNGEON_STAGE_LOSING_BY_TIME_FORMAT = Within {0} s\n",
                      "English.txt");
    table.AddLanguage({"French", "fr"}, "BTN_YES = Oui\nEMPTY_TEXT =\n", "French.txt");
    return table;
}

struct Lookup {
    const char* name;
    const char* key;
    bool returnKeyIfEmpty;
    const char* expected;
};

class LocalizationGetString : public ::testing::TestWithParam<Lookup> {};

TEST_P(LocalizationGetString, Answers) {
    const Localization localization(TwoLanguages());
    EXPECT_EQ(localization.GetString(GetParam().key, GetParam().returnKeyIfEmpty), GetParam().expected);
}

// NO_SUCH_KEY comes back as itself with the flag and as an empty string without it. EMPTY_TEXT
// stays empty either way: although the flag is called returnKeyIfEmpty, what counts is that the
// key is absent, not that its text is empty.
INSTANTIATE_TEST_SUITE_P(Keys, LocalizationGetString,
                         ::testing::Values(Lookup{"HeldTerm", "BTN_YES", true, "Yes"},
                                           Lookup{"HeldTermWithoutFallBack", "BTN_YES", false, "Yes"},
                                           Lookup{"MissingKeyFallsBackToKey", "NO_SUCH_KEY", true, "NO_SUCH_KEY"},
                                           Lookup{"MissingKeyWithoutFallBack", "NO_SUCH_KEY", false, ""},
                                           Lookup{"HeldEmptyTextStaysEmpty", "EMPTY_TEXT", true, ""},
                                           Lookup{"HeldEmptyTextWithoutFallBack", "EMPTY_TEXT", false, ""},
                                           Lookup{"MessageThatIsNoKeyShownUnchanged", "Server busy, try later", true,
                                                  "Server busy, try later"}),
                         [](const auto& info) { return info.param.name; });

TEST(LocalizationLanguage, StartsInTheFirstLanguage) {
    const Localization localization(TwoLanguages());
    EXPECT_EQ(localization.CurrentLanguage(), "English");
    EXPECT_EQ(localization.CurrentLanguageCode(), "en");
}

TEST(LocalizationLanguage, TermHeldOnlyByAnotherLanguageReadsEmpty) {
    Localization localization(TwoLanguages());
    ASSERT_TRUE(localization.SetCurrentLanguage("French"));
    // The table holds this term through English, so it is not a missing key even while French is
    // current. The result is therefore empty and not the key, in spite of the flag.
    EXPECT_EQ(localization.GetString("DUNGEON_STAGE_LOSING_BY_TIME_FORMAT", true), "");
}

TEST(LocalizationLanguage, UnknownLanguageIsLoggedAndChangesNothing) {
    test_support::LogCapture log;
    Localization localization(TwoLanguages());
    EXPECT_FALSE(localization.SetCurrentLanguage("xx-YY"));
    EXPECT_EQ(localization.CurrentLanguage(), "English");
    EXPECT_TRUE(log.HasWarning("Unknown language 'xx-YY': the language stays 'English'"));
}

TEST(LocalizationLanguage, EmptyLanguageChangesNothingQuietly) {
    test_support::LogCapture log;
    Localization localization(TwoLanguages());
    // A language can be set by its code as well as by its name. Leaving the first language here
    // also means that a reset to English would be noticed below.
    ASSERT_TRUE(localization.SetCurrentLanguage("fr"));
    EXPECT_FALSE(localization.SetCurrentLanguage(""));
    EXPECT_EQ(localization.CurrentLanguage(), "French");
    EXPECT_TRUE(log.Problems().empty());
}

// No languages means no terms, so BTN_YES is treated as a missing key and the flag alone decides
// the answer.
TEST(LocalizationLanguage, EmptyTableAnswersKeysAndHasNoLanguage) {
    const Localization localization{TermTable{}};
    EXPECT_EQ(localization.CurrentLanguage(), "");
    EXPECT_FALSE(localization.HasLanguage("English"));
    EXPECT_EQ(localization.GetString("BTN_YES", true), "BTN_YES");
    EXPECT_EQ(localization.GetString("BTN_YES", false), "");
}

class LocalizationTextSwitch : public ::testing::Test {
protected:
    void SetUp() override { core::Service::Set(localization_); }
    void TearDown() override { core::Service::Unset<Localization>(); }

    // Shared with the service, so a switch through this pointer changes what the static getters
    // read.
    std::shared_ptr<Localization> localization_ = std::make_shared<Localization>(TwoLanguages());
};

// Getters are read afresh on every call: a switch shows at the next read.
TEST_F(LocalizationTextSwitch, GetterAnswersInTheNewLanguageAtOnce) {
    EXPECT_EQ(LocalizationText::BTN_YES(), "Yes");
    ASSERT_TRUE(localization_->SetCurrentLanguage("French"));
    EXPECT_EQ(LocalizationText::BTN_YES(), "Oui");
    EXPECT_EQ(LocalizationText::GetString("BTN_YES", false), "Oui");
}

TEST_F(LocalizationTextSwitch, GetterOfMissingKeyAnswersTheKey) {
    // Neither test language has BTN_NO, so this shows that a named getter looks up its key with
    // the fall-back on.
    EXPECT_EQ(LocalizationText::BTN_NO(), "BTN_NO");
}

struct Remapped {
    const char* name;
    // The getters are static and take no arguments, so a plain function pointer can hold them.
    std::string (*getter)();
    const char* key;
};

class LocalizationTextRemappedGetter : public ::testing::TestWithParam<Remapped> {};

// These getters read a key other than their name; a table holding both keys
// shows which one they read.
TEST_P(LocalizationTextRemappedGetter, ReadsItsOwnKeyNotItsName) {
    // For COMPLETE the table holds "COMPLETE = read by name" and "Complete = read by key", so this
    // case also needs keys to be told apart by case.
    TermTable table;
    table.AddLanguage({"English", "en"},
                      std::string(GetParam().name) + " = read by name\n" + GetParam().key + " = read by key\n",
                      "English.txt");
    core::Service::Set(std::make_shared<Localization>(std::move(table)));
    // EXPECT and not ASSERT, so that a failure still reaches the Unset below and the table does
    // not stay registered for later tests.
    EXPECT_EQ(GetParam().getter(), "read by key");
    core::Service::Unset<Localization>();
}

INSTANTIATE_TEST_SUITE_P(Getters, LocalizationTextRemappedGetter,
                         ::testing::Values(Remapped{"COMPLETE", &LocalizationText::COMPLETE, "Complete"},
                                           Remapped{"BTN_GOTOMAP", &LocalizationText::BTN_GOTOMAP, "BTN_GOTO_MAP"},
                                           Remapped{"RANK", &LocalizationText::RANK, "ARENA_RANK"},
                                           Remapped{"ACHIEVEMENT", &LocalizationText::ACHIEVEMENT, "ACHIEVEMENT_TITLE"}),
                         [](const auto& info) { return info.param.name; });

// No service is registered here, which relies on the tests that ran before in the same process
// having unset theirs.
TEST(LocalizationTextWithoutService, AnswersLikeAnEmptyTable) {
    EXPECT_EQ(LocalizationText::BTN_OK(), "BTN_OK");
    EXPECT_EQ(LocalizationText::GetString("BTN_OK", false), "");
}

}  // namespace
}  // namespace av
