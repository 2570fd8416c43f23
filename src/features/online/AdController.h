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

// The working network: the machine's advertising mediation, its videos for
// the placement "GeneralPlacement". A show answers once: Success when the
// video's reward was earned, Failed otherwise (a close without the reward
// among them).
class IronSourceAdsService final : public IAdsService {
public:
    static constexpr const char* placement_name = "GeneralPlacement";

    explicit IronSourceAdsService(std::shared_ptr<platform::ads::AdsMediation> mediation)
        : mediation(std::move(mediation)) {}

    void Initialize() override;
    void RequestRewardVideo() override;
    bool IsRewardVideoAlready() override;
    void ShowRewardVideo(std::function<void(RewardVideoResult)> callBack) override;

private:
    std::shared_ptr<platform::ads::AdsMediation> mediation;
    bool isVideoAvailable = false;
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
    explicit AdController(std::vector<std::shared_ptr<IAdsService>> adsServices);

    // Initialises every service, then requests a video from those without.
    void Start();
    bool IsVideoRewardAlready();
    void ShowVideoReward(std::function<void(RewardVideoResult)> handler);
    void RequestVideoReward();
    // Clamped to [0, 1].
    void AdjustIronSourceVideoRewardHitRate(float newRate);
    float HitRate() const { return ironSourceAdsHitRate; }

private:
    // The first service with a video ready; null for none.
    IAdsService* ChooseService();

    std::vector<std::shared_ptr<IAdsService>> adsServices;
    float ironSourceAdsHitRate = 0.3f;
};

}  // namespace features
