#pragma once

#include <string>

#include "platform/webapi/GeolocationSettings.h"

namespace platform {
class Settings;
}

namespace app {

// Where the country and time look-ups go. Both are answered on this machine
// unless the player consented to geolocation ("geolocation.consent" true)
// and a setting names the service: "webapi.geolocation" and
// "webapi.timeZone" (base addresses), with the time-zone service's key in
// "webapi.timeZoneKey".
struct TimeLookupSettings {
    static constexpr const char* kConsent = platform::webapi::kGeolocationConsentSetting;
    static constexpr const char* kGeolocationBase = platform::webapi::kGeolocationBaseSetting;
    static constexpr const char* kTimeZoneBase = "webapi.timeZone";
    static constexpr const char* kTimeZoneKey = "webapi.timeZoneKey";

    std::string geolocationBase;
    std::string timeZoneBase;
    std::string timeZoneKey;

    // Null settings: both local.
    static TimeLookupSettings From(const platform::Settings* settings);
};

}  // namespace app
