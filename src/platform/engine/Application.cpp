#include "platform/engine/Application.h"

#include <utility>

#include "platform/LogSink.h"

namespace platform::engine {

namespace {

Application::QuitHandler& InstalledQuit() {
    static Application::QuitHandler handler;
    return handler;
}

}  // namespace

void Application::Quit() {
    if (!InstalledQuit()) {
        platform::Log().Write(platform::LogSink::Level::Error, "The application cannot quit: no main loop is running");
        return;
    }
    InstalledQuit()();
}

void Application::SetQuitHandler(QuitHandler handler) { InstalledQuit() = std::move(handler); }

}  // namespace platform::engine
