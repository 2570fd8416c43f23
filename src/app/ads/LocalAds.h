#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdsMediation.h"

namespace features {
class AdController;
}
namespace platform {
class Settings;
}
namespace platform::inject {
class InjectionBinder;
}

namespace app {

// The network's application key, a setting (the repository holds a
// placeholder only).
inline constexpr const char* kAdsAppKeySetting = "ads.ironSource.appKey";

// The advertising network of this machine over the settings: ready while
// "ads.local.ready" is on (unset: in a developer build), each show playing
// the next outcome of "ads.local.script". A script that does not read is
// logged as an error and plays no outcome but the reward.
std::shared_ptr<platform::ads::LocalAdsMediation> OpenLocalAds(const platform::Settings* settings,
                                                               platform::ads::LocalAdsMediation::Presenter presenter);

// The game's rewarded-video controller, started: the network's service
// first, then the stub that never has a video, so that while the network has
// none ready a show answers Failed at once.
std::shared_ptr<features::AdController> StartAdController(std::shared_ptr<platform::ads::AdsMediation> network,
                                                          const std::string& appKey);

// Binds the controller over the bound network, the local one unless one is
// bound.
void BindAds(platform::inject::InjectionBinder& binder, const platform::Settings* settings);

}  // namespace app
