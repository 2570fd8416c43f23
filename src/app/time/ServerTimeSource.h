#pragma once

#include <functional>
#include <memory>

#include "app/time/TimeLookupSettings.h"

namespace config {
class GameConfigConstant;
}

namespace platform::http {
class HttpClient;
}

namespace app {

// The game's server time while it lives, answering every server-time request
// (TimeUtils::UpdateServerTimeInSecond) so the cloud copy's daily load count
// and the online features run on the service's clock, not the device's:
// the cloud's server-time function at the address of the current game
// configuration, or, offline, the look-up the start-up makes (the player's
// country, then its zone's time). Its end takes the source away again; the
// client must outlive it.
class ServerTimeSource {
public:
    // The current configuration constants; empty for the offline look-up.
    using Constants = std::function<std::shared_ptr<const config::GameConfigConstant>()>;

    ServerTimeSource(platform::http::HttpClient& http, TimeLookupSettings settings, Constants cloudConstants = {});
    ~ServerTimeSource();

    // Whether the cloud's function answers.
    bool FromCloud() const { return fromCloud_; }

    ServerTimeSource(const ServerTimeSource&) = delete;
    ServerTimeSource& operator=(const ServerTimeSource&) = delete;

private:
    bool fromCloud_ = false;
};

}  // namespace app
