/*
 * Checks which locale name SystemLanguage() takes from the process environment. Each case gives a
 * state for LC_ALL, LC_MESSAGES and LANG, the test puts the environment into that state, and a
 * single call is compared with the expected name.
 */
#include "av/localization/AutomaticLanguageChoice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/platform/ScopedEnvironment.h"

namespace av {
namespace GAME_FILE_LOCAL {

// std::nullopt means the variable is not set at all, while "" means it is set to nothing. The two
// states are kept apart here because both must be treated as unset.
struct Locale {
    const char* name;
    std::optional<std::string> all;
    std::optional<std::string> messages;
    std::optional<std::string> lang;
    std::string expected;
};

class SystemLanguageFrom : public ::testing::TestWithParam<Locale> {};

// The first locale variable that is set wins, as the C library has it.
TEST_P(SystemLanguageFrom, TheVariablesInPrecedence) {
    test_support::ScopedEnvironment environment;
    // A variable the case leaves out is removed, not left alone, or a value from the machine
    // running the tests would decide the result.
    const auto put = [&](const char* variable, const std::optional<std::string>& value) {
        if (value) {
            environment.Set(variable, *value);
        } else {
            environment.Unset(variable);
        }
    };
    put("LC_ALL", GetParam().all);
    put("LC_MESSAGES", GetParam().messages);
    put("LANG", GetParam().lang);
    EXPECT_EQ(SystemLanguage(), GetParam().expected);
}

// A plain locale in a stronger variable still ends the search: with LC_ALL "POSIX" and LANG
// "fr_FR" the answer is empty, not "fr_FR".
INSTANTIATE_TEST_SUITE_P(
    Environments, SystemLanguageFrom,
    ::testing::Values(Locale{"LangOnly", std::nullopt, std::nullopt, "fr_FR.UTF-8", "fr_FR.UTF-8"},
                      Locale{"MessagesBeforeLang", std::nullopt, "de_DE", "fr_FR.UTF-8", "de_DE"},
                      Locale{"AllBeforeEverything", "en_GB.UTF-8", "de_DE", "fr_FR", "en_GB.UTF-8"},
                      Locale{"EmptyIsUnset", "", std::nullopt, "fr_FR", "fr_FR"},
                      Locale{"PlainCLocaleNamesNoLanguage", std::nullopt, std::nullopt, "C.UTF-8", ""},
                      Locale{"PosixLocaleNamesNoLanguage", "POSIX", std::nullopt, "fr_FR", ""},
                      Locale{"NothingSet", std::nullopt, std::nullopt, std::nullopt, ""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace av
