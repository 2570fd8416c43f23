#pragma once

#include <string>
#include <string_view>

namespace platform::engine {

class Device;

// The application as the system sees it. Outside addresses open only when
// the player's settings allow it and the address is https; any other is
// refused and logged by its host alone ("External address blocked: {host}").
class Application {
public:
    static constexpr std::string_view kAllowExternalLinksSetting = "allowExternalLinks";

    // The device must outlive the application.
    Application(Device& device, bool allowExternalLinks) : device_(device), allowExternalLinks_(allowExternalLinks) {}

    // Whether the address went to the system's browser.
    bool OpenUrl(std::string_view url);

    // The host of an address ("https://a.b/c?d" gives "a.b"); empty when it
    // has no scheme.
    static std::string HostOf(std::string_view url);

private:
    Device& device_;
    bool allowExternalLinks_;
};

}  // namespace platform::engine
