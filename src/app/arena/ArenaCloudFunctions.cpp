/*
 * Sets up the HTTP client behind the arena's and the raid's requests and, when there is a cloud,
 * attaches the functions that answer them. The constructor writes state shared by the whole
 * program: the scramble key, the device id and the client in use. The destructor takes the client
 * back whoever set it, so one instance at a time is expected.
 */
#include "app/arena/ArenaCloudFunctions.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/DLog.h"
#include "features/arena/api/CharacterId.h"
#include "features/arena/api/HttpRequest.h"
#include "features/arena/api/Xor.h"
#include "helpers/DateTimeText.h"
#include "platform/cloud/CloudService.h"
#include "platform/cloud/functions/CloudFunctions.h"
#include "platform/engine/WallClock.h"
#include "platform/http/RoutingHttpClient.h"
#include "platform/settings/Settings.h"

namespace app {
namespace {

// A whole number setting within bounds; none, with a warning, when it is
// given as anything else.
std::optional<int64_t> WholeSetting(const platform::Settings& settings, const std::string& key, int64_t lowest, int64_t highest) {
    const auto text = settings.Text(key);
    if (!text) return std::nullopt;
    int64_t value = 0;
    // The whole text has to be the number: "12" passes, while "12 days", " 12", "+12" and an empty
    // text are refused. A number too large for 64 bits is refused too, as from_chars reports it as
    // an error.
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error == std::errc() && end == text->data() + text->size() && value >= lowest && value <= highest) return value;
    core::DLog::LogWarning(fmt::format("The setting {0} must be a whole number from {1} to {2}; it is left aside", key, lowest, highest));
    return std::nullopt;
}

}  // namespace

// Changes only the fields whose settings can be used. The three are judged apart, so a bad start
// time does not hold back a good season length.
void ApplyScheduleSettings(const platform::Settings& settings, const char* feature, platform::cloud::functions::SeasonSchedule& schedule) {
    using platform::cloud::functions::SeasonSchedule;
    const std::string prefix = fmt::format("cloud.{0}.", feature);
    if (const auto text = settings.Text(prefix + "firstStartUtc")) {
        if (const auto start = helpers::DateTimeText::TryParseStrict(*text))
            schedule.firstStartMs = start->MillisecondsSince1970();
        else
            core::DLog::LogWarning(fmt::format("The setting {0}firstStartUtc needs a UTC time as yyyy-MM-ddTHH:mm:ssZ; it is left aside", prefix));
    }
    if (const auto days = WholeSetting(settings, prefix + "seasonDays", 1, 365)) schedule.seasonMs = *days * SeasonSchedule::kDayMs;
    // A setting of 90 gives 90 * 60 * 1000 = 5400000 ms; 0 is allowed and the highest value is
    // seven days.
    if (const auto minutes = WholeSetting(settings, prefix + "gapMinutes", 0, 7 * 24 * 60)) schedule.gapMs = *minutes * 60 * 1000;
}

ArenaCloudFunctions::ArenaCloudFunctions(const platform::Settings& settings, std::string deviceId, LocalCloudFunctionsPlace place)
    : client_(std::make_unique<platform::http::RoutingHttpClient>(platform::http::HttpSettings{}, nullptr)), cloud_(std::move(place.cloud)) {
    uint8_t key = 0;
    if (const auto text = settings.Text(kArenaScrambleKeySetting)) {
        if (!features::Xor::ParseKey(*text, key))
            core::DLog::LogWarning(fmt::format("The setting {0} must be a whole number from 0 to 127; it is 0", kArenaScrambleKeySetting));
    }
    // The key, the device id and the client are set before the test for a cloud, so they are in
    // place even when no functions run.
    features::Xor::SetKey(key);
    features::CharacterId::SetDeviceUniqueId(std::move(deviceId));
    features::HttpRequest::UseClient(client_.get());
    if (!cloud_) return;
    platform::cloud::functions::CloudFunctions::Options options;
    options.file = place.folder / "cloud.sqlite";
    // The auth and the faults belong to the cloud, which cloud_ keeps alive. functions_ is
    // declared after cloud_ and so is destroyed before it.
    options.auth = &cloud_->GetAuth();
    options.faults = &cloud_->Faults();
    // The clock is held by address and asked at each call, so it has to outlive the functions.
    if (const platform::engine::WallClock* clock = place.clock) options.clock = [clock] { return clock->NowUnixMs(); };
    ApplyScheduleSettings(settings, "arena", options.arena);
    ApplyScheduleSettings(settings, "raid", options.raid);
    options.minClientVersion = settings.Text(kMinClientVersionSetting).value_or("");
    // The functions get the same key as Xor above, so both ends scramble alike.
    options.scrambleKey = key;
    options.seedFile = std::move(place.seedFile);
    auto opened = platform::cloud::functions::CloudFunctions::Open(std::move(options));
    if (!opened.Ok()) {
        core::DLog::LogError(fmt::format("{0}; the arena and the raid play without their cloud functions", opened.ErrorMessage()));
        return;
    }
    functions_ = std::move(opened).Value();
    functions_->Attach(*client_);
}

// Requests reach the client through a plain pointer, which is cleared here before client_ is
// destroyed with the other members.
ArenaCloudFunctions::~ArenaCloudFunctions() { features::HttpRequest::UseClient(nullptr); }

void ArenaCloudFunctions::Poll() { client_->Poll(); }

}  // namespace app
