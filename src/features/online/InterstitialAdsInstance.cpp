/*
 * Passes each gate call on to a gate that may be absent. Without one, preparing and loading do
 * nothing, availability is false, and a show still answers a non-empty callback with false.
 */
#include "features/online/InterstitialAdsInstance.h"

#include <utility>

#include "config/liveops/InterstitialAdsConfig.h"
#include "config/registry/ConfigManager.h"
#include "features/online/InterstitialAds.h"

namespace features {

void InterstitialAdsInstance::Prepare() {
    if (gate) gate->Prepare();
}

void InterstitialAdsInstance::LoadNewAds() {
    if (gate) gate->LoadNewAds();
}

bool InterstitialAdsInstance::IsAvailable() { return gate && gate->IsAvailable(); }

void InterstitialAdsInstance::Show(std::function<void(bool shown)> onComplete) {
    if (gate) {
        gate->Show(std::move(onComplete));
        return;
    }
    if (onComplete) onComplete(false);
}

bool InterstitialAdsInstance::MayShowInterstitial() {
    if (!gate) return false;
    const auto tables = configs ? configs() : nullptr;
    const auto table = tables ? tables->GetConfig<config::InterstitialAdsConfig>() : nullptr;
    if (!table || !secondsSinceStart) return false;
    if (secondsSinceStart() < table->config.timeRequireToEnableWhenRetryDungeon) return false;
    // Preparing right before asking gives the rate a new draw; asking alone would reuse the result
    // of an earlier one.
    gate->Prepare();
    return gate->IsAvailable();
}

}  // namespace features
