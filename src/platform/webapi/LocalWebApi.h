#pragma once

#include <string>

namespace platform::engine {
class WallClock;
}
namespace platform::http {
class RoutingHttpClient;
}

namespace platform::webapi {

// The answers of the web APIs served on this machine.
struct LocalWebApiAnswers {
    std::string country = "Local";
    std::string countryCode = "ZZ";
    // The zone the geolocation names; the machine's when empty.
    std::string timeZone;
};

// The local base addresses of the two lookups.
inline constexpr const char* kLocalGeolocationBase = "local://webapi/geolocation";
inline constexpr const char* kLocalTimeZoneBase = "local://webapi/timezone";

// Serves, under "local://webapi/":
// - geolocation/json?...: {"country", "countryCode", "timezone"} of the
//   answers;
// - timezone/v2.1/get-time-zone?...: {"status": "OK", "gmtOffset": the
//   machine's offset from UTC now, "timestamp": now plus that offset},
//   whatever zone is asked for.
// Any other path answers 404. The clock must outlive the client.
void ServeLocalWebApi(http::RoutingHttpClient& client, LocalWebApiAnswers answers, const engine::WallClock& clock);

// The machine's time-zone name: the TZ variable, else /etc/timezone, else
// "UTC".
std::string MachineTimeZoneName();

}  // namespace platform::webapi
