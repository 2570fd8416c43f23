/*
 * Logs a line for a class that is not built yet, once per class name for the life of the process.
 */
#include "app/context/NotBuilt.h"

#include <set>
#include <string>

#include <fmt/format.h>

#include "core/DLog.h"

namespace app {

void LogNotBuiltOnce(std::string_view className) {
    // The transparent comparison lets a string_view be looked up without making a string first.
    static std::set<std::string, std::less<>> logged;
    if (logged.contains(className)) return;
    logged.emplace(className);
    core::DLog::Log(fmt::format("{0} is not built yet", className));
}

}  // namespace app
