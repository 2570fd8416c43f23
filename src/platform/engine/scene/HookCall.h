#pragma once

#include <fmt/format.h>

#include <exception>

#include "platform/LogSink.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/SceneObject.h"

namespace platform::engine {

// Calls one lifecycle hook; a hook that throws is logged with the object it
// belongs to, and the tick goes on.
template <class Hook, class... Args>
void CallHook(Component& component, Hook hook, const char* hookName, Args... args) {
    try {
        (component.*hook)(args...);
    } catch (const std::exception& error) {
        Log().Write(LogSink::Level::Error, fmt::format("{0} of a component of '{1}' failed: {2}", hookName,
                                                       component.Owner().Name(), error.what()));
    } catch (...) {
        Log().Write(LogSink::Level::Error,
                    fmt::format("{0} of a component of '{1}' failed with an unknown error", hookName, component.Owner().Name()));
    }
}

}  // namespace platform::engine
