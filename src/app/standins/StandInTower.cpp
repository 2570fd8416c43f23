#include "app/standins/StandInTower.h"

#include <fmt/format.h>

#include <memory>
#include <string_view>

#include "app/standins/StandInBinding.h"
#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/TowerPopupSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

namespace {

// A screen of the main scene the game does not have yet: the request is
// logged and the player goes to the main scene's hub instead, through the
// main scene's own load and hub signals (nothing happens without them). The
// binder must outlive the load.
void ShowInMainSceneInstead(platform::inject::InjectionBinder& binder, std::string_view screen) {
    core::DLog::Log(fmt::format("The {0} is not in the game yet; the player goes to the main scene", screen));
    const auto load = binder.TryGet<dungeon::CheckAndLoadMainSceneSignal>();
    const auto hub = binder.TryGet<dungeon::ShowMainScenePopupSignal>();
    if (!load || !hub) return;
    load->Dispatch(false, [hub] { hub->Dispatch(); }, 0);
}

}  // namespace

void BindStandInTower(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources&) {
    // The binder holds the signal, so it outlives it.
    auto popup = std::make_shared<dungeon::ShowBloodyTowerPopupSignal>();
    popup->AddListener([&binder] { ShowInMainSceneInstead(binder, "tower popup"); });
    BindIfAbsent<dungeon::ShowBloodyTowerPopupSignal>(binder, bound, std::move(popup));
}

}  // namespace app
