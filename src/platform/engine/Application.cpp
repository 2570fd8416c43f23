/*
 * Filters outgoing links, answers package queries from a fixed list, and routes quitting to
 * whatever the main loop installed. An address passes through HostOf first, and only an accepted
 * one reaches the device's shell. The quit handler is shared by the whole process, not held per
 * Application, so SetQuitHandler must run before Quit can have an effect.
 */
#include "platform/engine/Application.h"

#include <utility>

#include <fmt/format.h>

#include "platform/LogSink.h"
#include "platform/engine/Device.h"

namespace platform::engine {

namespace {

// A function-local static is built on first use, so a handler can be installed even during static
// initialisation.
Application::QuitHandler& InstalledQuit() {
    static Application::QuitHandler handler;
    return handler;
}

}  // namespace

std::string Application::HostOf(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    std::string_view rest = url.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // No credentials before the host reach the log.
    if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    return std::string(rest);
}

bool Application::OpenUrl(std::string_view url) {
    const std::string host = HostOf(url);
    if (!allowExternalLinks_ || !url.starts_with("https://") || host.empty()) {
        Log().Write(LogSink::Level::Info, fmt::format("External address blocked: {0}", host));
        return false;
    }
    return device_.Shell().OpenUrl(url);
}

bool Application::IsPackageInstalled(std::string_view package) const {
    for (const std::string& installed : installedPackages_)
        if (installed == package) return true;
    return false;
}

void Application::Quit() {
    if (!InstalledQuit()) {
        Log().Write(LogSink::Level::Error, "The application cannot quit: no main loop is running");
        return;
    }
    InstalledQuit()();
}

void Application::SetQuitHandler(QuitHandler handler) { InstalledQuit() = std::move(handler); }

}  // namespace platform::engine
