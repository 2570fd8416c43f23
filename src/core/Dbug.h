#pragma once

#include <fmt/core.h>

#include <exception>
#include <iterator>
#include <string>
#include <type_traits>

#include "core/DLog.h"

namespace core {

// The developer log: while the debug-log option is on, Log joins the text
// forms of its arguments, without separators, into one information line
// written through DLog::Log; otherwise it does nothing. The option starts on
// in developer (debug) builds and off in release builds.
class Dbug {
public:
    template <class... Parts>
    static void Log(const Parts&... parts) {
        if (!IsEnabled()) return;
        std::string text;
        (Append(text, parts), ...);
        DLog::Log(text);
    }

    static bool IsEnabled() noexcept;
    static void SetEnabled(bool on) noexcept;

private:
    template <class Part>
    static void Append(std::string& text, const Part& part) {
        if constexpr (std::is_base_of_v<std::exception, Part>)
            text += part.what();
        else
            fmt::format_to(std::back_inserter(text), "{}", part);
    }
};

}  // namespace core
