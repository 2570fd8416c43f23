#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ads {

enum class AdUnit { RewardedVideo, Interstitial };

// What the advertising network reports, one listener to a notice; an empty
// slot ignores it. Notices arrive on the main thread. A rewarded video
// closed before its reward reports closed and nothing else.
struct AdEvents {
    std::function<void()> rewardedVideoOpened;
    std::function<void()> rewardedVideoClosed;
    std::function<void(bool available)> rewardedVideoAvailabilityChanged;
    std::function<void()> rewardedVideoStarted;
    std::function<void()> rewardedVideoEnded;
    std::function<void(std::string_view placement, std::string_view rewardName, int32_t amount)> rewardedVideoRewarded;
    std::function<void(int32_t code, std::string_view description)> rewardedVideoShowFailed;

    std::function<void()> interstitialReady;
    std::function<void(std::string_view error)> interstitialLoadFailed;
    std::function<void()> interstitialShowSucceeded;
    std::function<void(std::string_view error)> interstitialShowFailed;
    std::function<void()> interstitialClicked;
    std::function<void()> interstitialOpened;
    std::function<void()> interstitialClosed;
};

// The advertising network: its rewarded-video and interstitial units.
class AdsMediation {
public:
    virtual ~AdsMediation() = default;

    virtual void Init(std::string_view appKey, AdUnit unit) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual bool IsRewardedVideoAvailable() = 0;
    // The outcome comes as notices.
    virtual void ShowRewardedVideo(std::string_view placement) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    // The outcome comes as notices.
    virtual void ShowInterstitial() = 0;

    AdEvents& Events() { return events_; }

private:
    AdEvents events_;
};

// How one show of the machine's network ends.
enum class LocalShowOutcome {
    Rewarded,             // opened, started, ended, rewarded, closed
    ClosedWithoutReward,  // opened, started, closed
    ShowFailed,           // show-failed only
};

// The network on this machine: nothing is fetched and no one else's
// advertisement is shown. While it is ready a rewarded video and an
// interstitial are there at any time; each show plays as the next outcome of
// the script (once the script is spent, rewarded). A show first goes through
// the presenter (the windowed game's card on screen for a while), then its
// notices come one after the other; without a presenter a show ends at once.
// The application's pause and resume are kept and logged.
class LocalAdsMediation final : public AdsMediation {
public:
    // A switch: whether videos and interstitials are ready.
    static constexpr std::string_view kReadySetting = "ads.local.ready";
    // The outcomes of the shows in order, comma-separated: "rewarded",
    // "closed" (closed before the reward), "failed" (the show failed).
    static constexpr std::string_view kScriptSetting = "ads.local.script";
    static constexpr std::string_view kRewardName = "Reward";

    using Presenter = std::function<void(std::function<void()> done)>;

    // `ready` is asked at each look; none: never ready.
    LocalAdsMediation(std::function<bool()> ready, std::vector<LocalShowOutcome> script, Presenter presenter = {});

    // Throws platform::Error naming a word that is not an outcome.
    static std::vector<LocalShowOutcome> ParseScript(std::string_view text);

    void Init(std::string_view appKey, AdUnit unit) override;
    void ValidateIntegration() override;
    void OnApplicationPause(bool paused) override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo(std::string_view placement) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial() override;

    // Whether the application is in the background, as last heard.
    bool IsPaused() const { return paused_; }

private:
    // Through the presenter, unless none is set; nothing is ready while a
    // show is on screen.
    void Present(std::function<void()> then);
    LocalShowOutcome NextOutcome();

    bool Ready() const { return ready_ && ready_(); }

    std::function<bool()> ready_;
    std::vector<LocalShowOutcome> script_;
    size_t nextOutcome_ = 0;
    Presenter presenter_;
    bool showing_ = false;
    bool interstitialLoaded_ = false;
    bool paused_ = false;
};

}  // namespace platform::ads
