#pragma once

#include <string>

namespace av {

// What the automatic language choice of the first start goes by; the
// start-up binds it in the application's injector.
struct AutomaticLanguageChoice {
    // The game configuration's switch for choosing at the first start.
    bool enableSelectLanguageWhenInit = true;
    // The device's language, as the system gives it ("fr_FR.UTF-8").
    std::string deviceLanguage;
};

// The language the system asks programs to use: the first of LC_ALL,
// LC_MESSAGES and LANG that is set; empty when none is, or when it is the
// plain "C" or "POSIX" locale, which names no language.
std::string SystemLanguage();

}  // namespace av
