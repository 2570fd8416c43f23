#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/time/WebApiLookup.h"
#include "userdata/records/ShellRecords.h"

namespace app {

// Asks the IP-geolocation service for the player's country and time zone,
// three times at most: base + "/json?fields=country,countryCode,timezone".
class GetCountryApi final : public WebApiLookup<userdata::CountryInfo> {
public:
    static constexpr int kAttempts = 3;

    static std::shared_ptr<GetCountryApi> Start(platform::http::HttpClient& http, std::string baseAddress,
                                                CallBack callBack);

private:
    GetCountryApi(platform::http::HttpClient& http, std::string baseAddress, CallBack callBack)
        : WebApiLookup(http, kAttempts, std::move(callBack)), baseAddress(std::move(baseAddress)) {}

    std::string Url() const override;
    std::optional<userdata::CountryInfo> Read(const std::string& text) const override;

    std::string baseAddress;
};

}  // namespace app
