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

// The last step of the first start-up sequence: looks up the player's
// country, then the current time of its time zone, and from that answer on
// the game's clock follows the service's. Finishes at once; a failure of
// either look-up leaves the device clock in use, silently.
class GetTimeFromServerCmd final : public platform::inject::Command<> {
public:
    // The client and settings the look-ups use; without a client (none
    // bound) nothing is asked.
    GetTimeFromServerCmd(platform::http::HttpClient* http, TimeLookupSettings settings)
        : http(http), settings(std::move(settings)) {}
    // The web client bound in the application's binder and the game's settings.
    explicit GetTimeFromServerCmd(const platform::inject::InjectionBinder& binder);

    void Execute() override;

    // Asks the time of the country's time zone and sets the clock from it.
    static void ValidateCurrentTime(platform::http::HttpClient& http, const TimeLookupSettings& settings,
                                    const userdata::CountryInfo& countryInfo);

private:
    platform::http::HttpClient* http;
    TimeLookupSettings settings;
};

}  // namespace app
