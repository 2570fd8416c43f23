/*
 * Replaces a request for a screen with a trip to the main scene, where the popup signal is
 * dispatched from the load's callback.
 */
#include "app/standins/StandInMainScene.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

void ShowInMainSceneInstead(platform::inject::InjectionBinder& binder, std::string_view screen) {
    core::DLog::Log(fmt::format("The {0} is not in the game yet; the player goes to the main scene", screen));
    const auto load = binder.TryGet<dungeon::CheckAndLoadMainSceneSignal>();
    const auto hub = binder.TryGet<dungeon::ShowMainScenePopupSignal>();
    // Both signals are needed before the load starts, so the player is not moved without the hub
    // to follow.
    if (!load || !hub) return;
    load->Dispatch(false, [hub] { hub->Dispatch(); }, 0);
}

}  // namespace app
