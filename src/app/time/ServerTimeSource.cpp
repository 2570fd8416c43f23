#include "app/time/ServerTimeSource.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "app/time/GetCountryApi.h"
#include "app/time/GetUtcTimeApi.h"
#include "helpers/TimeUtils.h"

namespace app {

ServerTimeSource::ServerTimeSource(platform::http::HttpClient& http, TimeLookupSettings settings) {
    using Reply = std::function<void(bool success, int64_t milliseconds)>;
    helpers::TimeUtils::SetServerTimeFetcher([&http, settings = std::move(settings)](Reply reply) {
        GetCountryApi::Start(
            http, settings.geolocationBase,
            [&http, settings, reply](bool success, std::optional<userdata::CountryInfo> country) {
                if (!success || !country) {
                    reply(false, 0);
                    return;
                }
                GetUtcTimeApi::Start(http, settings.timeZoneBase, settings.timeZoneKey, country->timeZone,
                                     [reply](bool found, std::optional<UtcTimeInfo> answer) {
                                         if (found && answer) reply(true, answer->timestamp * 1000);
                                         else reply(false, 0);
                                     });
            });
    });
}

ServerTimeSource::~ServerTimeSource() { helpers::TimeUtils::SetServerTimeFetcher(nullptr); }

}  // namespace app
