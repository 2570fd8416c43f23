#pragma once

#include "app/time/TimeLookupSettings.h"
#include "platform/inject/Command.h"

namespace platform::http {
class HttpClient;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
struct CountryInfo;
}

namespace app {

// The last step of the first start-up sequence: asks the server time and
// from that answer on the game's clock follows the service's. Online (the
// server time source bound asks the cloud) it is the cloud's server-time
// function; otherwise it looks up the player's country, then the current
// time of its time zone. Finishes at once; a failed look-up leaves the
// device clock in use, silently.
class GetTimeFromServerCmd final : public platform::inject::Command<> {
public:
    // The client and settings the look-ups use; without a client (none
    // bound) nothing is asked.
    GetTimeFromServerCmd(platform::http::HttpClient* http, TimeLookupSettings settings)
        : http(http), settings(std::move(settings)) {}
    // The web client and the server time source bound in the application's
    // binder, and the game's settings.
    explicit GetTimeFromServerCmd(const platform::inject::InjectionBinder& binder);

    void Execute() override;

    // Asks the time of the country's time zone and sets the clock from it.
    static void ValidateCurrentTime(platform::http::HttpClient& http, const TimeLookupSettings& settings,
                                    const userdata::CountryInfo& countryInfo);

private:
    platform::http::HttpClient* http;
    TimeLookupSettings settings;
    bool fromCloud = false;
};

}  // namespace app
