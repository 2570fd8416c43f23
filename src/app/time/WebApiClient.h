#pragma once

#include <memory>

namespace platform::engine {
class WallClock;
}
namespace platform::http {
class RoutingHttpClient;
}

namespace app {

struct TimeLookupSettings;

// The client of the public web APIs: the local stand-ins answer
// "local://webapi/..."; a service the settings name (with the player's
// consent) is reached over the network, its host the only one allowed. The
// clock must outlive the client; poll the client once a tick.
std::unique_ptr<platform::http::RoutingHttpClient> MakeWebApiClient(const TimeLookupSettings& settings,
                                                                    const platform::engine::WallClock& clock);

}  // namespace app
