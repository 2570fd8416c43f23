/*
 * Turns an exception thrown by a component's hook into an error line in the log, so that CallHook
 * can carry on.
 */
#include "platform/engine/scene/HookCall.h"

#include <fmt/format.h>

#include <exception>

#include "platform/LogSink.h"
#include "platform/engine/scene/SceneObject.h"

namespace platform::engine {

void LogFailedHook(const Component& component, const char* hookName) {
    try {
        // Rethrows the exception being handled to learn its type. With none being handled, a bare
        // throw ends the program, so this may be called only from within a catch block.
        throw;
    } catch (const std::exception& error) {
        Log().Write(LogSink::Level::Error, fmt::format("{0} of a component of '{1}' failed: {2}", hookName,
                                                       component.Owner().Name(), error.what()));
    } catch (...) {
        Log().Write(LogSink::Level::Error,
                    fmt::format("{0} of a component of '{1}' failed with an unknown error", hookName, component.Owner().Name()));
    }
}

}  // namespace platform::engine
