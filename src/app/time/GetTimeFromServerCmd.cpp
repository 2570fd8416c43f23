/*
 * Sets the game clock once from a remote time, over one of two paths chosen when the command is
 * built. The cloud path goes through the fetcher installed in TimeUtils; the other chains two web
 * look-ups, the second needing the time zone the first one found. Execute only starts the work:
 * the clock changes later, inside a callback, and a failure at any step ends the chain without
 * touching it.
 */
#include "app/time/GetTimeFromServerCmd.h"

#include <fmt/format.h>

#include "app/time/GetCountryApi.h"
#include "app/time/GetUtcTimeApi.h"
#include "app/time/ServerTimeSource.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "helpers/TimeUtils.h"
#include "platform/http/HttpClient.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/settings/Settings.h"

namespace app {

namespace {

// Pads with zeros to a fixed width: 5 March 2024, 7:08:09 gives "2024-03-05 07:08:09".
std::string TimeText(const helpers::DateTime& time) {
    return fmt::format("{0:04}-{1:02}-{2:02} {3:02}:{4:02}:{5:02}", time.Year(), time.Month(), time.Day(), time.Hour(),
                       time.Minute(), time.Second());
}

}  // namespace

// The client is kept as a raw pointer, so it must outlive both the command and the look-ups it
// starts. Whether the cloud answers is read once, here: a source bound later does not change this
// command's path.
GetTimeFromServerCmd::GetTimeFromServerCmd(const platform::inject::InjectionBinder& binder)
    : GetTimeFromServerCmd(binder.TryGet<platform::http::HttpClient>().get(),
                           TimeLookupSettings::From(core::Service::Get<platform::Settings>().get())) {
    const auto source = binder.TryGet<ServerTimeSource>();
    fromCloud = source && source->FromCloud();
}

void GetTimeFromServerCmd::Execute() {
    if (fromCloud) {
        helpers::TimeUtils::UpdateServerTimeInSecond([](bool success) {
            if (!success) return;
            helpers::TimeUtils::SetTimeStamp(helpers::TimeUtils::GetServerTimeInSecond());
            core::DLog::Log(fmt::format("Get time success: {0} {1}", helpers::TimeUtils::GetServerTimeInSecond(),
                                        TimeText(helpers::TimeUtils::CurrentTime())));
        });
        return;
    }
    if (http == nullptr) {
        core::DLog::Log("There is no web client: the game keeps the device clock");
        return;
    }
    platform::http::HttpClient* client = http;
    // The callback captures the client pointer and a copy of the settings rather than this, so the
    // command may be destroyed before the country arrives.
    GetCountryApi::Start(*client, settings.geolocationBase,
                         [client, settings = settings](bool success, std::optional<userdata::CountryInfo> info) {
                             if (success && info) ValidateCurrentTime(*client, settings, *info);
                         });
}

void GetTimeFromServerCmd::ValidateCurrentTime(platform::http::HttpClient& http, const TimeLookupSettings& settings,
                                               const userdata::CountryInfo& countryInfo) {
    GetUtcTimeApi::Start(http, settings.timeZoneBase, settings.timeZoneKey, countryInfo.timeZone,
                         [](bool success, std::optional<UtcTimeInfo> answer) {
                             if (!success || !answer) return;
                             // The timestamp already includes the zone's offset, so it is set as
                             // it comes: UTC 1000 in a zone of +3600 arrives as 4600.
                             helpers::TimeUtils::SetTimeStamp(answer->timestamp);
                             core::DLog::Log(fmt::format("Get time success: {0} {1}", answer->timestamp,
                                                         TimeText(helpers::TimeUtils::CurrentTime())));
                         });
}

}  // namespace app
