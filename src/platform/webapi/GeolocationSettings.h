#pragma once

namespace platform::webapi {

// The player's consent to look up where the game is played (a switch), and
// the base address of the geolocation service asked then.
inline constexpr const char* kGeolocationConsentSetting = "geolocation.consent";
inline constexpr const char* kGeolocationBaseSetting = "webapi.geolocation";

}  // namespace platform::webapi
