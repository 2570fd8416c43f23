#pragma once

namespace platform::inject {
class InjectionBinder;
}
namespace ui {
class PopupManager;
}

namespace app {

// Registers the game's screens in the popup stack: its full-screen list, the
// return routes between the hub's and the features' screens, and its ignore
// list. The routes' signals are looked up in `signals` when the back key
// takes them, so it must outlive the stack.
void AddHubPopupTables(ui::PopupManager& popups, const platform::inject::InjectionBinder& signals);

}  // namespace app
