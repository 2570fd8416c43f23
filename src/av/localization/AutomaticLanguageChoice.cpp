/*
 * Reads the user's language from the environment's locale variables.
 */
#include "av/localization/AutomaticLanguageChoice.h"

#include <cstdlib>
#include <string_view>

namespace av {

std::string SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to nothing counts as unset, and the next is tried.
        if (!value || !*value) continue;
        const std::string_view locale(value);
        // The cut name serves the test below alone: "C.UTF-8" is caught as "C", while
        // "fr_FR.UTF-8" is returned whole.
        const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
        // Ends the search, so "C" in LC_ALL hides a language in LANG.
        if (name == "C" || name == "POSIX") return {};
        return std::string(locale);
    }
    return {};
}

}  // namespace av
