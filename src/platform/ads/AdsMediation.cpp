#include "platform/ads/AdsMediation.h"

namespace platform::ads {

bool LocalAdsMediation::IsRewardedVideoAvailable() { return grantsAtOnce_ && grantsAtOnce_(); }

void LocalAdsMediation::ShowRewardedVideo(std::string_view, std::function<void(bool rewarded)> onEnd) {
    if (onEnd) onEnd(IsRewardedVideoAvailable());
}

}  // namespace platform::ads
