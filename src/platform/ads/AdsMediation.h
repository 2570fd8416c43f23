#pragma once

#include <functional>
#include <utility>
#include <string_view>

namespace platform::ads {

// The advertising network's rewarded videos.
class AdsMediation {
public:
    virtual ~AdsMediation() = default;

    // Whether a rewarded video is ready to play.
    virtual bool IsRewardedVideoAvailable() = 0;
    // Plays a rewarded video for the placement; onEnd runs once, on the main
    // thread, with whether the video was watched to its reward.
    virtual void ShowRewardedVideo(std::string_view placement, std::function<void(bool rewarded)> onEnd) = 0;
};

// The network on this machine: no video is ever played. While the switch
// answers true (a developer build) a video is ready at any time and counts
// as watched at once; otherwise none is ready, and a video asked for anyway
// ends without its reward.
class LocalAdsMediation final : public AdsMediation {
public:
    explicit LocalAdsMediation(std::function<bool()> grantsAtOnce) : grantsAtOnce_(std::move(grantsAtOnce)) {}

    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo(std::string_view placement, std::function<void(bool rewarded)> onEnd) override;

private:
    std::function<bool()> grantsAtOnce_;
};

}  // namespace platform::ads
