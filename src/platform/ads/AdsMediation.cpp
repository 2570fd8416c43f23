/*
 * Plays out rewarded videos and interstitials on this machine by sending the notices a show would
 * give. A rewarded show checks that a video is available, takes its outcome from the script, sends
 * the opening notices and leaves the rest to a callback given to Present. An interstitial goes the
 * same way without the script, and needs a load first, which the show uses up. Both kinds share
 * the showing flag, so while the presenter has one on screen neither can start.
 */
#include "platform/ads/AdsMediation.h"

#include <string>
#include <utility>

#include "platform/Error.h"
#include "platform/LogSink.h"
#include "platform/TextTrim.h"

namespace platform::ads {

namespace {

constexpr int32_t kNoVideoCode = 509;
constexpr int32_t kScriptedFailureCode = 520;

void Info(std::string_view line) { Log().Write(LogSink::Level::Info, line); }

// An empty slot is skipped, since calling an empty std::function throws.
template <typename... Args, typename Slot>
void Notify(const Slot& slot, Args&&... args) {
    if (slot) slot(std::forward<Args>(args)...);
}

}  // namespace

LocalAdsMediation::LocalAdsMediation(std::function<bool()> ready, std::vector<LocalShowOutcome> script, Presenter presenter)
    : ready_(ready), script_(std::move(script)), presenter_(std::move(presenter)) {}

std::vector<LocalShowOutcome> LocalAdsMediation::ParseScript(std::string_view text) {
    std::vector<LocalShowOutcome> outcomes;
    // Blank text is an empty script; without this check the loop would read it as one empty word
    // and throw.
    if (TrimmedText(text).empty()) return outcomes;
    size_t start = 0;
    // The start may equal the size: after the trailing comma of "closed," the loop runs once more,
    // on an empty word, and throws.
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string_view word = TrimmedText(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
        if (word == "rewarded")
            outcomes.push_back(LocalShowOutcome::Rewarded);
        else if (word == "closed")
            outcomes.push_back(LocalShowOutcome::ClosedWithoutReward);
        else if (word == "failed")
            outcomes.push_back(LocalShowOutcome::ShowFailed);
        else
            throw Error("'" + std::string(word) + "' is not an advertisement outcome (rewarded, closed or failed) in " +
                        std::string(kScriptSetting));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return outcomes;
}

void LocalAdsMediation::Init(std::string_view, AdUnit unit) {
    Info(unit == AdUnit::RewardedVideo ? "Local advertisements: rewarded videos ready to play"
                                       : "Local advertisements: interstitials ready to play");
}

void LocalAdsMediation::ValidateIntegration() { Info(Ready() ? "Local advertisements: ready" : "Local advertisements: none ready"); }

void LocalAdsMediation::OnApplicationPause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    Info(paused ? "Local advertisements: the application paused" : "Local advertisements: the application resumed");
}

bool LocalAdsMediation::IsRewardedVideoAvailable() { return Ready() && !showing_; }

LocalShowOutcome LocalAdsMediation::NextOutcome() {
    return nextOutcome_ < script_.size() ? script_[nextOutcome_++] : LocalShowOutcome::Rewarded;
}

void LocalAdsMediation::Present(std::function<void()> then) {
    if (!presenter_) {
        then();
        return;
    }
    // Set before the presenter is called: if it calls back at once, setting the flag afterwards
    // would leave it on with no show running.
    showing_ = true;
    presenter_([this, then = std::move(then)] {
        // Cleared before the closing notices, so a listener may start the next show from one of
        // them.
        showing_ = false;
        then();
    });
}

void LocalAdsMediation::ShowRewardedVideo(std::string_view placement) {
    const AdEvents& events = Events();
    if (!IsRewardedVideoAvailable()) {
        Notify(events.rewardedVideoShowFailed, kNoVideoCode, "No video available");
        return;
    }
    // Taken after the availability check, so a refused show uses up no outcome of the script.
    const LocalShowOutcome outcome = NextOutcome();
    if (outcome == LocalShowOutcome::ShowFailed) {
        Notify(events.rewardedVideoShowFailed, kScriptedFailureCode, "The show failed");
        return;
    }
    Notify(events.rewardedVideoOpened);
    Notify(events.rewardedVideoStarted);
    // The placement is copied because the callback may run after the caller's text is gone.
    Present([this, outcome, placement = std::string(placement)] {
        const AdEvents& after = Events();
        if (outcome == LocalShowOutcome::Rewarded) {
            Notify(after.rewardedVideoEnded);
            Notify(after.rewardedVideoRewarded, std::string_view(placement), kRewardName, 1);
        }
        Notify(after.rewardedVideoClosed);
    });
}

void LocalAdsMediation::LoadInterstitial() {
    interstitialLoaded_ = Ready();
    if (interstitialLoaded_)
        Notify(Events().interstitialReady);
    else
        Notify(Events().interstitialLoadFailed, "No interstitial on this machine");
}

bool LocalAdsMediation::IsInterstitialReady() { return interstitialLoaded_ && Ready() && !showing_; }

void LocalAdsMediation::ShowInterstitial() {
    if (!IsInterstitialReady()) {
        Notify(Events().interstitialShowFailed, "No interstitial loaded");
        return;
    }
    // Used up before the notices go out, so a load that a listener asks for during them is kept
    // for the next show.
    interstitialLoaded_ = false;
    Notify(Events().interstitialOpened);
    Notify(Events().interstitialShowSucceeded);
    Present([this] { Notify(Events().interstitialClosed); });
}

}  // namespace platform::ads
