#include "app/arena/ArenaCloudFunctions.h"

#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "core/DLog.h"
#include "features/arena/api/CharacterId.h"
#include "features/arena/api/HttpRequest.h"
#include "features/arena/api/Xor.h"
#include "platform/http/RoutingHttpClient.h"
#include "platform/settings/Settings.h"

namespace app {

ArenaCloudFunctions::ArenaCloudFunctions(const platform::Settings& settings, std::string deviceId)
    : client_(std::make_unique<platform::http::RoutingHttpClient>(platform::http::HttpSettings{}, nullptr)) {
    uint8_t key = 0;
    if (const auto text = settings.Text(kArenaScrambleKeySetting)) {
        if (!features::Xor::ParseKey(*text, key))
            core::DLog::LogWarning(fmt::format("The setting {0} must be a whole number from 0 to 127; it is 0", kArenaScrambleKeySetting));
    }
    features::Xor::SetKey(key);
    features::CharacterId::SetDeviceUniqueId(std::move(deviceId));
    features::HttpRequest::UseClient(client_.get());
}

ArenaCloudFunctions::~ArenaCloudFunctions() { features::HttpRequest::UseClient(nullptr); }

void ArenaCloudFunctions::Poll() { client_->Poll(); }

}  // namespace app
