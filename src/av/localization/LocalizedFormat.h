#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"

namespace av {

// The localised format of the key filled in with the values; a translation
// whose placeholders do not take them is shown as written, and logged.
template <class... Args>
std::string LocalizedFormat(std::string_view key, const Args&... args) {
    const std::string format = LocalizationText::GetString(key, true);
    try {
        return fmt::format(fmt::runtime(format), args...);
    } catch (const fmt::format_error&) {
        core::DLog::LogWarning(fmt::format("The text {0} does not take its values", key));
        return format;
    }
}

}  // namespace av
