/*
 * Builds one client for both web look-ups, deriving from the configured addresses which hosts it
 * may reach and whether it needs a network transport at all.
 */
#include "app/time/WebApiClient.h"

#include "app/time/TimeLookupSettings.h"
#include "platform/http/RoutingHttpClient.h"
#include "platform/http/Url.h"
#include "platform/http/curl/CurlHttpClient.h"
#include "platform/webapi/LocalWebApi.h"

namespace app {

std::unique_ptr<platform::http::RoutingHttpClient> MakeWebApiClient(const TimeLookupSettings& settings,
                                                                    const platform::engine::WallClock& clock) {
    platform::http::HttpSettings allowed;
    // Only an https address adds its host; a local, plain http or unparsable one adds nothing.
    for (const std::string* base : {&settings.geolocationBase, &settings.timeZoneBase}) {
        const auto parts = platform::http::ParseUrl(*base);
        if (parts && parts->scheme == "https") allowed.allowedHosts.push_back(parts->host);
    }
    std::unique_ptr<platform::http::HttpClient> network;
    // With no host allowed, the network client stays null. This check must come before the list is
    // moved into the router.
    if (!allowed.allowedHosts.empty()) network = std::make_unique<platform::http::CurlHttpClient>();
    auto client = std::make_unique<platform::http::RoutingHttpClient>(std::move(allowed), std::move(network));
    platform::webapi::ServeLocalWebApi(*client, {}, clock);
    return client;
}

}  // namespace app
