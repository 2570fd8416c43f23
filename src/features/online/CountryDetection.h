#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Settings;
}
namespace platform::http {
class HttpClient;
}
namespace userdata {
struct InterstitialData;
}

namespace features {

// Finds the player's country for the interstitial gate. While the account's
// record holds no country code it asks the geolocation service
// (base + "/json?fields=country,countryCode") at once and again every 3 s,
// each answer that reads storing its trimmed "country" and "countryCode"
// (country first; a field stored before a failure stays). The record is
// saved with the account, so a code found once ends every later start at
// once. A scene change stops the polling; the next start begins it again.
// The look-up goes out only with the player's consent and a service named:
// without both nothing is asked and no interstitial can show.
class CountryDetection {
public:
    static constexpr double kRetrySeconds = 3.0;
    static constexpr const char* kQuery = "/json?fields=country,countryCode";

    // The service to ask: "webapi.geolocation" while "geolocation.consent"
    // is on; empty (do not ask) otherwise and without settings.
    static std::string ServiceBase(const platform::Settings* settings);

    // Starts polling on the shared routine runner. `record` is asked at
    // every step (the account may be replaced); none ends the polling.
    static void Start(std::shared_ptr<platform::http::HttpClient> http, const std::string& serviceBase,
                      std::function<userdata::InterstitialData*()> record);

    // Stores the fields of one answer; false (logged) when it does not read.
    static bool Store(const std::string& answer, userdata::InterstitialData& record);
};

}  // namespace features
