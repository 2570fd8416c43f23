#pragma once

#include <functional>
#include <memory>
#include <span>

#include "ui/notices/PopupNotifyManager.h"

namespace config {
class ConfigManager;
}
namespace core {
class RoutineRunner;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace app {

// The game's notices in the order a screen tells them: the menus' own and
// the features' (the tower's unlock, the world map's death-penalty warning).
std::span<const ui::NoticeSlot> GameNoticeSlots();

// Binds, in the application's binder, the scene-entry notices unless they
// are bound: the manager on the runner and the bound tutorial (the
// sub-systems `runnerOwner` holds may go before the manager when the
// bindings are torn down: it keeps them), set up on the game's tables and
// the current hero where the tables are there, and the login-trigger
// events. Call it after the stand-ins.
void BindSceneEntryNotices(platform::inject::InjectionBinder& binder, core::RoutineRunner& routines,
                           std::shared_ptr<const void> runnerOwner,
                           const std::function<std::shared_ptr<config::ConfigManager>()>& configs,
                           std::function<userdata::MainCharacterData*()> currentHero);

}  // namespace app
