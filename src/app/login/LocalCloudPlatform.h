#pragma once

#include <memory>

namespace platform {
class Settings;
}
namespace platform::engine {
class Platform;
}
namespace platform::http {
class RoutingHttpClient;
}

namespace app {

struct CloudPlatform;

// The cloud of this machine for the start-up commands: the local cloud (or
// none, when its file cannot be opened), its dependency check, the social
// and games sign-ins (their players' ids per install, kept in the protected
// store) and the remote configuration of "remote_config.json". The guest
// mail domain comes from the settings.
std::shared_ptr<CloudPlatform> OpenLocalCloudPlatform(platform::engine::Platform& platform, const platform::Settings& settings);

// Points the connectivity probe at the settings' address: the machine's own
// probe ("local://probe/") answers while the setting "online" is not false;
// another address reaches nothing, as no outside host is allowed. The
// client must be polled every tick and outlive the probe's use.
std::unique_ptr<platform::http::RoutingHttpClient> StartConnectivityProbe(const platform::Settings& settings);

// Forgets the cloud data controller, the login flows and the sign-in before
// the cloud they run on goes.
void ReleaseCloudServices();

}  // namespace app
