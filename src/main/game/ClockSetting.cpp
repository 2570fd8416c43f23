/*
 * Reads one setting and, in developer builds, turns its strict UTC text into milliseconds since
 * 1970 for the platform's clocks to start from. A malformed text comes back as an error, while
 * other builds only warn and answer as if all went well.
 */
#include "main/game/ClockSetting.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "helpers/DateTimeText.h"
#include "platform/engine/Platform.h"
#include "platform/settings/Settings.h"

namespace app_main {

std::string StartClocksAsSet(platform::engine::Platform& platform, const platform::Settings& settings) {
    const auto text = settings.Text(kClockStartSetting);
    if (!text) return {};
#ifdef GAME_DEVELOPER_TOOLS
    const auto start = helpers::DateTimeText::TryParseStrict(*text);
    if (!start) {
        // The key and the form, never the value: settings may hold what a
        // player typed.
        return fmt::format("the setting {0} needs a UTC time as yyyy-MM-ddTHH:mm:ssZ", kClockStartSetting);
    }
    // Reached only with a parsed time. From here 50 ticks make one second, however long they
    // really take.
    platform.FollowTicksFrom(start->MillisecondsSince1970());
    core::DLog::Log(fmt::format("The clocks start at {0} and move 20 ms a tick", *text));
#else
    (void)platform;
    core::DLog::LogWarning(fmt::format("The setting {0} is for developer builds; the clocks run as usual",
                                       kClockStartSetting));
#endif
    return {};
}

}  // namespace app_main
