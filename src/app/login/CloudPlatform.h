#pragma once

#include <memory>
#include <string>

namespace platform::cloud {
class CloudService;
class DependencyCheck;
class GamesSignIn;
class RemoteConfigServer;
class SocialSdk;
}  // namespace platform::cloud
namespace platform::engine {
class MainThreadQueue;
class SecureStore;
}  // namespace platform::engine
namespace userdata::cloud {
class FacebookSocial;
}

namespace app {

// The settings of the sign-in: the domain of the guest e-mail addresses and
// the address the connectivity probe asks.
inline constexpr const char* kGuestMailDomainSetting = "cloud.guestMailDomain";
inline constexpr const char* kDefaultGuestMailDomain = "guest.invalid";
inline constexpr const char* kProbeAddressSetting = "network.probeAddress";
inline constexpr const char* kDefaultProbeAddress = "local://probe/";
// While false, the machine's probe answers that there is no connection.
inline constexpr const char* kOnlineSetting = "online";

// What the cloud's start-up commands set the game up on: the cloud (null
// when it could not be opened), the device's dependency check, the social
// and games sign-ins, the remote configuration's server and where answers
// and secrets go. Bound in the application context.
struct CloudPlatform {
    std::shared_ptr<platform::cloud::CloudService> service;
    std::shared_ptr<platform::cloud::DependencyCheck> dependencies;
    std::shared_ptr<platform::cloud::SocialSdk> socialSdk;
    std::shared_ptr<platform::cloud::GamesSignIn> games;
    std::shared_ptr<platform::cloud::RemoteConfigServer> remoteConfigServer;
    // The game's social login over the social sign-in.
    std::shared_ptr<userdata::cloud::FacebookSocial> social;
    platform::engine::MainThreadQueue* queue = nullptr;
    platform::engine::SecureStore* credentials = nullptr;
    std::string deviceId;
    std::string guestMailDomain = kDefaultGuestMailDomain;
};

}  // namespace app
