/*
 * Installs the one function through which TimeUtils obtains the server time, and removes it on
 * destruction. The constructor picks the cloud request or the chained web look-ups once, by
 * whether it was given a constants getter. Both report through the same reply, a success flag and
 * a time in milliseconds, so the requester need not know which one answered.
 */
#include "app/time/ServerTimeSource.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "app/time/GetCountryApi.h"
#include "app/time/GetUtcTimeApi.h"
#include "core/DLog.h"
#include "features/arena/api/HttpEndPoints.h"
#include "features/arena/api/ServerCurrentTimeInMillis.h"
#include "helpers/TimeUtils.h"

namespace app {

ServerTimeSource::ServerTimeSource(platform::http::HttpClient& http, TimeLookupSettings settings, Constants cloudConstants) {
    using Reply = std::function<void(bool success, int64_t milliseconds)>;
    // Tested before the getter is moved into the lambda below, since a moved-from std::function
    // has no dependable state.
    fromCloud_ = static_cast<bool>(cloudConstants);
    if (fromCloud_) {
        core::DLog::Log("Server time: the cloud's server-time function");
        helpers::TimeUtils::SetServerTimeFetcher([constants = std::move(cloudConstants)](Reply reply) {
            // The getter is called for every request, so a configuration replaced in the meantime
            // gives the next request its address.
            features::ServerCurrentTimeInMillis(std::make_shared<features::ConstantConfigHttpEndPoints>(constants()))
                .Request([reply](bool success, features::StatusCode, const std::string&, int64_t millis) {
                    if (success) core::DLog::Log(fmt::format("Server time from the cloud: {0}", millis));
                    reply(success, millis);
                });
        });
        return;
    }
    core::DLog::Log("Server time: the web API's look-up (offline)");
    helpers::TimeUtils::SetServerTimeFetcher([&http, settings = std::move(settings)](Reply reply) {
        GetCountryApi::Start(
            http, settings.geolocationBase,
            [&http, settings, reply](bool success, std::optional<userdata::CountryInfo> country) {
                // Every failing branch still replies, so the requester is not left waiting.
                if (!success || !country) {
                    reply(false, 0);
                    return;
                }
                GetUtcTimeApi::Start(http, settings.timeZoneBase, settings.timeZoneKey, country->timeZone,
                                     [reply](bool found, std::optional<UtcTimeInfo> answer) {
                                         // The look-up answers in seconds and the reply takes
                                         // milliseconds: 1700000000 becomes 1700000000000.
                                         if (found && answer) reply(true, answer->timestamp * 1000);
                                         else reply(false, 0);
                                     });
            });
    });
}

// The offline fetcher holds a reference to the client, so it must be gone before the client is.
// This clears whichever fetcher is installed: end an old source before making its successor.
ServerTimeSource::~ServerTimeSource() { helpers::TimeUtils::SetServerTimeFetcher(nullptr); }

}  // namespace app
