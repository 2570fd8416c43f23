#include "app/arena/ArenaCloudFunctions.h"

#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "core/DLog.h"
#include "features/arena/api/CharacterId.h"
#include "features/arena/api/HttpRequest.h"
#include "features/arena/api/Xor.h"
#include "platform/cloud/CloudService.h"
#include "platform/cloud/functions/CloudFunctions.h"
#include "platform/engine/WallClock.h"
#include "platform/http/RoutingHttpClient.h"
#include "platform/settings/Settings.h"

namespace app {

ArenaCloudFunctions::ArenaCloudFunctions(const platform::Settings& settings, std::string deviceId, LocalCloudFunctionsPlace place)
    : client_(std::make_unique<platform::http::RoutingHttpClient>(platform::http::HttpSettings{}, nullptr)), cloud_(std::move(place.cloud)) {
    uint8_t key = 0;
    if (const auto text = settings.Text(kArenaScrambleKeySetting)) {
        if (!features::Xor::ParseKey(*text, key))
            core::DLog::LogWarning(fmt::format("The setting {0} must be a whole number from 0 to 127; it is 0", kArenaScrambleKeySetting));
    }
    features::Xor::SetKey(key);
    features::CharacterId::SetDeviceUniqueId(std::move(deviceId));
    features::HttpRequest::UseClient(client_.get());
    if (!cloud_) return;
    platform::cloud::functions::CloudFunctions::Options options;
    options.file = place.folder / "cloud.sqlite";
    options.auth = &cloud_->GetAuth();
    options.faults = &cloud_->Faults();
    if (const platform::engine::WallClock* clock = place.clock) options.clock = [clock] { return clock->NowUnixMs(); };
    options.minClientVersion = settings.Text(kMinClientVersionSetting).value_or("");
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

ArenaCloudFunctions::~ArenaCloudFunctions() { features::HttpRequest::UseClient(nullptr); }


void ArenaCloudFunctions::Poll() { client_->Poll(); }

}  // namespace app
