#pragma once

#include "app/time/TimeLookupSettings.h"

namespace platform::http {
class HttpClient;
}

namespace app {

// The game's server time while it lives: the same look-up the start-up makes
// (the player's country, then its zone's time) answers every server-time
// request (TimeUtils::UpdateServerTimeInSecond), so the cloud copy's daily
// load count runs on the service's clock, not the device's. Its end takes
// the source away again; the client must outlive it.
class ServerTimeSource {
public:
    ServerTimeSource(platform::http::HttpClient& http, TimeLookupSettings settings);
    ~ServerTimeSource();

    ServerTimeSource(const ServerTimeSource&) = delete;
    ServerTimeSource& operator=(const ServerTimeSource&) = delete;
};

}  // namespace app
