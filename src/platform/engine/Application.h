#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {

class Device;

// The application as the system sees it and game code reaches it.
// Outside addresses open only when the player's settings allow it and the
// address is https; any other is refused and logged by its host alone
// ("External address blocked: {host}"). The main loop that runs the game
// installs what quitting does; library code never ends the process itself.
class Application {
public:
    static constexpr std::string_view kAllowExternalLinksSetting = "allowExternalLinks";
    // The app packages a test says are installed, joined by ",".
    static constexpr std::string_view kInstalledPackagesSetting = "device.installedPackages";
    using QuitHandler = std::function<void()>;

    // The device must outlive the application. A desktop has no app
    // packages: only those given count as installed.
    Application(Device& device, bool allowExternalLinks, std::vector<std::string> installedPackages = {})
        : device_(device), allowExternalLinks_(allowExternalLinks), installedPackages_(std::move(installedPackages)) {}

    // Whether the address went to the system's browser.
    bool OpenUrl(std::string_view url);
    bool IsPackageInstalled(std::string_view package) const;

    // The host of an address ("https://a.b/c?d" gives "a.b"); empty when it
    // has no scheme.
    static std::string HostOf(std::string_view url);

    // Ends the game at the end of the current tick, as closing its window
    // does: the loop stops and the quit listeners (the saves) run. Without
    // a running loop it is logged and nothing happens.
    static void Quit();

    // What Quit does while the loop that installed it runs; an empty
    // handler removes it.
    static void SetQuitHandler(QuitHandler handler);

private:
    Device& device_;
    bool allowExternalLinks_;
    std::vector<std::string> installedPackages_;
};

}  // namespace platform::engine
