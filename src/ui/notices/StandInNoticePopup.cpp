/*
 * Logs one line for each popup signal name that opens nothing, keeping the names already logged in
 * a static set.
 */
#include "ui/notices/StandInNoticePopup.h"

#include <set>
#include <string>

#include <fmt/format.h>

#include "core/DLog.h"

namespace ui {

void LogStandInNoticePopupOnce(std::string_view signalName) {
    static std::set<std::string, std::less<>> logged;
    if (logged.contains(signalName)) return;
    logged.emplace(signalName);
    core::DLog::Log(fmt::format("{0} opens no popup yet; the notices go on", signalName));
}

}  // namespace ui
