#pragma once

#include "platform/engine/scene/Component.h"

namespace platform::engine {

// Logs the failure of a hook, with the object the component belongs to;
// called while the hook's exception is being handled.
void LogFailedHook(const Component& component, const char* hookName);

// Calls one lifecycle hook; a hook that throws is logged and the tick goes
// on. Inlined, so the per-frame hooks are plain virtual calls.
template <class Hook, class... Args>
[[gnu::always_inline]] inline void CallHook(Component& component, Hook hook, const char* hookName, Args... args) {
    try {
        (component.*hook)(args...);
    } catch (...) {
        LogFailedHook(component, hookName);
    }
}

}  // namespace platform::engine
