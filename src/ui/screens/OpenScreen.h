#pragma once

#include <utility>

#include "platform/inject/InjectionBinder.h"
#include "ui/notices/NotBuilt.h"

namespace ui {

// Dispatches the screen signal S bound in the binder. A screen nobody opens
// yet (no binding, or neither a command nor a listener on it) shows the
// player that it is coming.
template <class S, class... Args>
void OpenScreen(const platform::inject::InjectionBinder* signals, Args&&... args) {
    const auto signal = signals ? signals->TryGet<S>() : nullptr;
    if (!signal || (signal->BoundCommands().Empty() && signal->ListenerCount() == 0 && signal->OnceListenerCount() == 0)) {
        ui::ShowComingSoon(signals);
        return;
    }
    signal->Dispatch(std::forward<Args>(args)...);
}

}  // namespace ui
