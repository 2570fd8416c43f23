#include "features/online/AdController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "core/DLog.h"
#include "platform/ads/AdsMediation.h"

namespace features {

void IronSourceAdsService::Initialize() { core::DLog::Log("IronSourceAdsService init..."); }

void IronSourceAdsService::RequestRewardVideo() {
    isVideoAvailable = mediation && mediation->IsRewardedVideoAvailable();
    core::DLog::Log(fmt::format("RequestRewardVideo, available: {0}", isVideoAvailable));
}

bool IronSourceAdsService::IsRewardVideoAlready() {
    if (isVideoAvailable) return true;
    isVideoAvailable = mediation && mediation->IsRewardedVideoAvailable();
    return isVideoAvailable;
}

void IronSourceAdsService::ShowRewardVideo(std::function<void(RewardVideoResult)> callBack) {
    isVideoAvailable = false;
    if (!mediation) {
        if (callBack) callBack(RewardVideoResult::Failed);
        return;
    }
    auto answered = std::make_shared<bool>(false);
    mediation->ShowRewardedVideo(placement_name, [answered, callBack = std::move(callBack)](bool rewarded) {
        if (*answered) return;
        *answered = true;
        if (callBack) callBack(rewarded ? RewardVideoResult::Success : RewardVideoResult::Failed);
    });
}

AdController::AdController(std::vector<std::shared_ptr<IAdsService>> adsServices) : adsServices(std::move(adsServices)) {}

void AdController::Start() {
    try {
        for (const auto& service : adsServices) service->Initialize();
        RequestVideoReward();
    } catch (const std::exception& error) {
        core::DLog::LogError(error.what());
    }
}

void AdController::RequestVideoReward() {
    try {
        for (const auto& service : adsServices)
            if (!service->IsRewardVideoAlready()) service->RequestRewardVideo();
    } catch (const std::exception& error) {
        core::DLog::LogError(error.what());
    }
}

IAdsService* AdController::ChooseService() {
    try {
        for (const auto& service : adsServices) {
            if (!service->IsRewardVideoAlready()) continue;
            core::DLog::Log("Show iron source");
            return service.get();
        }
    } catch (const std::exception& error) {
        core::DLog::LogError(error.what());
        return nullptr;
    }
    core::DLog::Log("return null because no available ads service");
    return nullptr;
}

bool AdController::IsVideoRewardAlready() { return ChooseService() != nullptr; }

void AdController::ShowVideoReward(std::function<void(RewardVideoResult)> handler) {
    auto answered = std::make_shared<bool>(false);
    auto once = [answered, handler = std::move(handler)](RewardVideoResult result) {
        if (*answered) return;
        *answered = true;
        if (handler) handler(result);
    };
    try {
        IAdsService* service = ChooseService();
        if (service == nullptr) {
            once(RewardVideoResult::Failed);
            RequestVideoReward();
            return;
        }
        service->ShowRewardVideo([this, once](RewardVideoResult result) {
            once(result);
            RequestVideoReward();
        });
    } catch (const std::exception& error) {
        core::DLog::LogError(error.what());
        once(RewardVideoResult::Failed);
    }
}

void AdController::AdjustIronSourceVideoRewardHitRate(float newRate) {
    ironSourceAdsHitRate = std::clamp(newRate, 0.0f, 1.0f);
    core::DLog::Log(fmt::format("Adjust ironSource hit rate to: {0}", ironSourceAdsHitRate));
}

}  // namespace features
