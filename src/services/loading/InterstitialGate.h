#pragma once

#include <functional>

namespace app {

// What the loading screen asks of the interstitial adverts: prepare the
// gate, load a new advert, whether one is available, and show it (the
// callback says whether it was shown). Any call may throw.
class InterstitialGate {
public:
    virtual ~InterstitialGate() = default;

    virtual void Prepare() = 0;
    virtual void LoadNewAds() = 0;
    virtual bool IsAvailable() = 0;
    virtual void Show(std::function<void(bool shown)> onComplete) = 0;
};

}  // namespace app
