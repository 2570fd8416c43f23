#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/time/UtcTimeInfo.h"
#include "app/time/WebApiLookup.h"

namespace app {

// Asks the time-zone service for the current time of a zone, five times at
// most: base + "/v2.1/get-time-zone?key=" key + "&format=json&by=zone&zone="
// the zone, percent-encoded. Only an answer whose "status" is "OK" reads.
class GetUtcTimeApi final : public WebApiLookup<UtcTimeInfo> {
public:
    static constexpr int kAttempts = 5;

    static std::shared_ptr<GetUtcTimeApi> Start(platform::http::HttpClient& http, std::string baseAddress,
                                                std::string apiKey, std::string timeZone, CallBack callBack);

private:
    GetUtcTimeApi(platform::http::HttpClient& http, std::string baseAddress, std::string apiKey, std::string timeZone,
                  CallBack callBack)
        : WebApiLookup(http, kAttempts, std::move(callBack)),
          baseAddress(std::move(baseAddress)),
          apiKey(std::move(apiKey)),
          timeZone(std::move(timeZone)) {}

    std::string Url() const override;
    std::optional<UtcTimeInfo> Read(const std::string& text) const override;

    std::string baseAddress;
    std::string apiKey;
    std::string timeZone;
};

}  // namespace app
