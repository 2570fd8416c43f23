#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform::http {
class HttpClient;
}

namespace helpers::Utils {

// Where CheckInternetConnection sends its probe: the game's HTTP client
// (which must outlive its use) and the probe address the settings give.
// Null detaches the client.
void SetConnectivityProbe(platform::http::HttpClient* client, std::string probeAddress);
// The configured probe address; empty when none is.
const std::string& ConnectivityProbeAddress();

// Starts a routine (stopped by a scene clear) that requests the configured
// probe address and then calls action(true) when the request succeeded,
// action(false) otherwise; without a client it calls action(false) at once.
// Only the configured address is ever requested: a different `url` is
// logged as a warning (without the address) and the probe goes out as
// configured.
void CheckInternetConnection(std::function<void(bool)> action, std::string_view url);

}  // namespace helpers::Utils
