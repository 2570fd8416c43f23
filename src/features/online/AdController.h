#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::ads {
class AdsMediation;
}

namespace features {

enum class RewardVideoResult { Success = 0, Failed = 1 };

// One network of rewarded videos.
class IAdsService {
public:
    virtual ~IAdsService() = default;
    virtual void Initialize() = 0;
    virtual void RequestRewardVideo() = 0;
    // A rewarded video is loaded and can be shown now.
    virtual bool IsRewardVideoAlready() = 0;
    virtual void ShowRewardVideo(std::function<void(RewardVideoResult)> callBack) = 0;
};

// The working network: the advertising mediation's rewarded-video unit, its
// videos for the placement "GeneralPlacement". A show answers once: Success
// at the reward, Failed at a failed show or a close without the reward; a
// notice after the answer changes nothing. The network hears when the
// application goes to the background and comes back.
class IronSourceAdsService final : public IAdsService {
public:
    static constexpr const char* placement_name = "GeneralPlacement";

    IronSourceAdsService(std::shared_ptr<platform::ads::AdsMediation> mediation, std::string ironSourceAppKey)
        : mediation(std::move(mediation)), ironSourceAppKey(std::move(ironSourceAppKey)) {}

    void Initialize() override;
    void RequestRewardVideo() override;
    bool IsRewardVideoAlready() override;
    void ShowRewardVideo(std::function<void(RewardVideoResult)> callBack) override;

private:
    void ListenToApplicationPause();
    void SubscribeEvents();
    // Hands the result to the show's callback, which is then forgotten.
    void Answer(RewardVideoResult result);

    std::shared_ptr<platform::ads::AdsMediation> mediation;
    std::string ironSourceAppKey;
    bool isVideoAvailable = false;
    std::function<void(RewardVideoResult)> callBack;
};

// A further network that never has a video: a show answers Failed at once.
class StubAdsService final : public IAdsService {
public:
    StubAdsService(std::string appId, std::string placementId)
        : appId(std::move(appId)), placementId(std::move(placementId)) {}

    void Initialize() override {}
    void RequestRewardVideo() override {}
    bool IsRewardVideoAlready() override { return false; }
    void ShowRewardVideo(std::function<void(RewardVideoResult)> callBack) override {
        if (callBack) callBack(RewardVideoResult::Failed);
    }

private:
    std::string appId;
    std::string placementId;
};

// The game's rewarded videos: asks its services in order, keeps a video
// requested, and reports each show's result exactly once.
class AdController {
public:
    // The application key is the network's, for the interstitial unit too.
    explicit AdController(std::vector<std::shared_ptr<IAdsService>> adsServices, std::string ironSourceAppKey = {});

    // Initialises every service, then requests a video from those without.
    void Start();
    bool IsVideoRewardAlready();
    void ShowVideoReward(std::function<void(RewardVideoResult)> handler);
    void RequestVideoReward();
    // Clamped to [0, 1].
    void AdjustIronSourceVideoRewardHitRate(float newRate);
    float HitRate() const { return ironSourceAdsHitRate; }
    const std::string& IronSourceAppKey() const { return ironSourceAppKey; }

private:
    // The first service with a video ready; null for none.
    IAdsService* ChooseService();

    std::vector<std::shared_ptr<IAdsService>> adsServices;
    std::string ironSourceAppKey;
    float ironSourceAdsHitRate = 0.3f;
};

}  // namespace features
