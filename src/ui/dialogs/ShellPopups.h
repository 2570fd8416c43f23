#pragma once

#include "dungeon/ui/popup/BaseShowPopupCmd.h"

namespace platform::inject {
class InjectionBinder;
}

namespace ui {

// What the menus' show commands open their popups with: the scene, the
// template loader and the application context's binder, which keeps one
// instance of each popup across scenes. Throws platform::Error when the
// application context lacks one of them.
dungeon::PopupServices ShellPopupServices(const platform::inject::InjectionBinder& binder);

// The popup of that type the menus' commands made, while its object lives;
// null otherwise.
template <class T>
T* ShellPopup(const platform::inject::InjectionBinder& binder) {
    const auto bound = binder.TryGet<dungeon::PopupBinding<T>>();
    return bound ? bound->Get() : nullptr;
}

}  // namespace ui
