#pragma once

#include <fmt/format.h>

#include <string>

#include "av/localization/LocalizationText.h"

namespace features {

// The arena screens' localised texts: the text of a key, and its format
// filled with the values (the format as it stands when they do not fit).
inline std::string ArenaText(const char* key) { return av::LocalizationText::GetString(key, true); }

template <class... Args>
std::string ArenaFormatted(const char* key, Args... values) {
    const std::string format = ArenaText(key);
    try {
        return fmt::format(fmt::runtime(format), values...);
    } catch (const fmt::format_error&) {
        return format;
    }
}

}  // namespace features
