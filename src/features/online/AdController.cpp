/*
 * Plays rewarded videos through an ordered list of services and turns the mediation's events into
 * one result for each show. AdController starts the services, picks the first with a video and
 * wraps the handler so that it runs at most once; the mediation-backed service keeps that callback
 * until an event hands it over through Answer. isVideoAvailable is a cached readiness, set by
 * events and queries and dropped when a show begins. Start has to run before a show, because
 * initialisation sets the event handlers that deliver the results.
 */
#include "features/online/AdController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "core/ApplicationHandler.h"
#include "core/DLog.h"
#include "platform/ads/AdsMediation.h"

namespace features {

void IronSourceAdsService::Initialize() {
    core::DLog::Log("IronSourceAdsService init...");
    if (!mediation) return;
    ListenToApplicationPause();
    mediation->Init(ironSourceAppKey, platform::ads::AdUnit::RewardedVideo);
    mediation->ValidateIntegration();
    SubscribeEvents();
}

void IronSourceAdsService::ListenToApplicationPause() {
    core::ApplicationHandler* application = core::ApplicationHandler::instance();
    if (application == nullptr) return;
    // The listeners hold the mediation weakly: they do not keep it alive, and once it is gone a
    // pause or a resume does nothing.
    const std::weak_ptr<platform::ads::AdsMediation> network = mediation;
    application->ListenOnPause([network] {
        if (const auto live = network.lock()) live->OnApplicationPause(true);
    });
    application->ListenToResume([network] {
        if (const auto live = network.lock()) live->OnApplicationPause(false);
    });
}

void IronSourceAdsService::SubscribeEvents() {
    platform::ads::AdEvents& events = mediation->Events();
    events.rewardedVideoOpened = [] { core::DLog::Log("IronSourceEventsOnOnRewardedVideoAdOpenedEventc"); };
    // After a reward the callback is already used up, so the close that follows finds it empty and
    // reports nothing.
    events.rewardedVideoClosed = [this] {
        core::DLog::Log("RewardedVideoAdClosedEvent");
        Answer(RewardVideoResult::Failed);
    };
    events.rewardedVideoAvailabilityChanged = [this](bool available) {
        core::DLog::Log(fmt::format("RewardedVideoAvailabilityChangedEvent, available: {0}", available));
        isVideoAvailable = available;
    };
    events.rewardedVideoStarted = [] { core::DLog::Log("RewardedVideoAdStartedEvent"); };
    events.rewardedVideoEnded = [] { core::DLog::Log("RewardedVideoAdEndedEvent"); };
    events.rewardedVideoRewarded = [this](std::string_view placement, std::string_view rewardName, int32_t amount) {
        core::DLog::Log(fmt::format("RewardedVideoAdRewardedEvent, placement info: name: {0} reward name: {1} reward amount: {2}",
                                    placement, rewardName, amount));
        Answer(RewardVideoResult::Success);
    };
    events.rewardedVideoShowFailed = [this](int32_t code, std::string_view description) {
        core::DLog::Log(fmt::format("RewardedVideoAdShowFailedEvent, error code: {0} error desc: {1}", code, description));
        Answer(RewardVideoResult::Failed);
    };
}

void IronSourceAdsService::Answer(RewardVideoResult result) {
    // The callback is taken out and the field cleared before the call, because the callback may
    // start another show. Clearing afterwards would wipe the new show's callback, and a moved-from
    // std::function is not guaranteed to be empty, hence the explicit null.
    auto answer = std::move(callBack);
    callBack = nullptr;
    if (answer) answer(result);
}

void IronSourceAdsService::RequestRewardVideo() {
    isVideoAvailable = mediation && mediation->IsRewardedVideoAvailable();
    core::DLog::Log(fmt::format("RequestRewardVideo, available: {0}", isVideoAvailable));
}

bool IronSourceAdsService::IsRewardVideoAlready() {
    // A cached true is returned without asking the mediation; a cached false is checked again at
    // each call, so a video that became ready without an event is still found.
    if (isVideoAvailable) return true;
    isVideoAvailable = mediation && mediation->IsRewardedVideoAvailable();
    return isVideoAvailable;
}

void IronSourceAdsService::ShowRewardVideo(std::function<void(RewardVideoResult)> showCallBack) {
    // Dropped before the show, so that the next readiness check asks the mediation instead of
    // repeating the answer for the video being used now.
    isVideoAvailable = false;
    if (!mediation) {
        if (showCallBack) showCallBack(RewardVideoResult::Failed);
        return;
    }
    // A show still waiting for its answer is given up: it answers Failed now.
    Answer(RewardVideoResult::Failed);
    // Stored before the show is ordered, so an event raised during that call already finds its
    // callback.
    callBack = std::move(showCallBack);
    mediation->ShowRewardedVideo(placement_name);
}

AdController::AdController(std::vector<std::shared_ptr<IAdsService>> adsServices, std::string ironSourceAppKey)
    : adsServices(std::move(adsServices)), ironSourceAppKey(std::move(ironSourceAppKey)) {}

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
        // The list's order is the priority: a later service is asked only when the earlier ones
        // have no video. The pointer returned is borrowed; adsServices keeps the ownership.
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
    // The flag is shared because the wrapper is copied into the service's callback and also used
    // in the catch below; the copies must agree. It is set before the handler runs, so if the
    // handler throws during an immediate answer, the catch's Failed is swallowed and the handler
    // is not called twice.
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
            // The player's attempt is answered first, then a video is requested for the next
            // attempt.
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
    // A rate of 1.7 is kept as 1 and one of -0.2 as 0.
    ironSourceAdsHitRate = std::clamp(newRate, 0.0f, 1.0f);
    core::DLog::Log(fmt::format("Adjust ironSource hit rate to: {0}", ironSourceAdsHitRate));
}

}  // namespace features
