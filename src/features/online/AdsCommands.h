#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/inject/Command.h"

namespace config {
class ConfigManager;
}
namespace platform::ads {
class AdsMediation;
}
namespace platform::http {
class HttpClient;
}
namespace userdata {
struct InterstitialData;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

class AdController;
class InterstitialAdsInstance;

// Sets the rewarded-video hit rate from the game configuration's
// "ironSourceVideoRewardHitRate"; without a controller it does nothing. A
// failure is logged and leaves the rate as it was.
class AdjustAdsControllerConfigCommand final : public platform::inject::Command<> {
public:
    struct Services {
        std::shared_ptr<config::ConfigManager> configs;
        std::shared_ptr<AdController> controller;
    };

    explicit AdjustAdsControllerConfigCommand(const platform::inject::InjectionBinder& binder);
    explicit AdjustAdsControllerConfigCommand(Services services) : services(std::move(services)) {}
    void Execute() override;

private:
    Services services;
};

// Builds the interstitial gate from the interstitial table over the network's
// interstitial unit, with its requirements in order: ready, cooldown,
// country, no store purchase, rate, hero level. The level and the purchases
// are those of the current account at each check. A failure is logged and
// leaves no gate. The gate is left in the game's instance. It then starts
// the country detection over the account's record (see CountryDetection).
class InitInterstitialAdsCommand final : public platform::inject::Command<> {
public:
    struct Services {
        std::shared_ptr<config::ConfigManager> configs;
        std::shared_ptr<platform::ads::AdsMediation> mediation;
        std::shared_ptr<AdController> controller;
        std::shared_ptr<InterstitialAdsInstance> instance;
        // The detected country code; empty while none is known.
        std::function<std::string()> countryCode;
        std::function<bool()> hasBought;
        std::function<int32_t()> heroLevel;
        // The game's current time in whole seconds.
        std::function<int64_t()> nowSeconds;
        uint32_t rateSeed = 0;
        // The country look-up: the service's base address (empty: none is
        // asked) and the record its answers go to.
        std::shared_ptr<platform::http::HttpClient> http = nullptr;
        std::string geolocationBase = {};
        std::function<userdata::InterstitialData*()> countryRecord = {};
    };

    explicit InitInterstitialAdsCommand(const platform::inject::InjectionBinder& binder);
    explicit InitInterstitialAdsCommand(Services services) : services(std::move(services)) {}
    void Execute() override;

private:
    Services services;
};

}  // namespace features
