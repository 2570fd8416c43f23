#include "ui/notices/NotBuilt.h"

#include <set>
#include <string>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace ui {

void LogNotBuiltOnce(std::string_view className) {
    // The transparent comparator lets contains take the string_view directly, so a repeated name
    // builds no string.
    static std::set<std::string, std::less<>> logged;
    if (logged.contains(className)) return;
    logged.emplace(className);
    core::DLog::Log(fmt::format("{0} is not built yet", className));
}

void ShowComingSoon(const platform::inject::InjectionBinder* injector) {
    // A tooltip that is itself a stand-in says nothing more.
    static bool showing = false;
    if (injector == nullptr || showing) return;
    const auto tooltip = injector->TryGet<dungeon::ShowTooltipPopupSignal>();
    if (!tooltip) return;
    // Clears the flag on leaving the scope, also when Dispatch throws; a call made from inside
    // Dispatch finds it set and returns.
    struct Showing {
        Showing() { showing = true; }
        ~Showing() { showing = false; }
    } during;
    tooltip->Dispatch({av::LocalizationText::COMING_SOON()});
}

}  // namespace ui
