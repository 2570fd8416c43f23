#pragma once

#include <functional>
#include <memory>

#include "dungeon/ports/InterstitialAfterWin.h"
#include "services/loading/InterstitialGate.h"

namespace config {
class ConfigManager;
}

namespace features {

class InterstitialAds;

// The game's interstitial gate once the start-up built it: until then (and
// without one) nothing is available and a show answers false at once.
class InterstitialAdsInstance final : public app::InterstitialGate, public dungeon::InterstitialAfterWin {
public:
    // `secondsSinceStart`: real time since the game started.
    InterstitialAdsInstance(std::function<std::shared_ptr<config::ConfigManager>()> configs,
                            std::function<double()> secondsSinceStart)
        : configs(std::move(configs)), secondsSinceStart(std::move(secondsSinceStart)) {}

    void Set(std::shared_ptr<InterstitialAds> built) { gate = std::move(built); }
    InterstitialAds* Gate() const { return gate.get(); }

    void Prepare() override;
    void LoadNewAds() override;
    bool IsAvailable() override;
    void Show(std::function<void(bool shown)> onComplete) override;

    // After the interstitial table's "timeRequireToEnableWhenRetryDungeon"
    // seconds of play, prepares the gate and asks it.
    bool MayShowInterstitial() override;

private:
    std::function<std::shared_ptr<config::ConfigManager>()> configs;
    std::function<double()> secondsSinceStart;
    std::shared_ptr<InterstitialAds> gate;
};

}  // namespace features
