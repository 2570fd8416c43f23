/*
 * Decides whether an interstitial ad may be shown and reduces the ad network's events to one yes
 * or no. Prepare touches the requirements, Show tests them and hands the attempt to the source,
 * and IronSrcSource answers it from the mediation's failed and closed events. One Prepare covers
 * one attempt handed to the source.
 */
#include "features/online/InterstitialAds.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include <fmt/format.h>

#include "core/Dbug.h"
#include "platform/ads/AdsMediation.h"

namespace features {

// The parameter has been moved from and hides the member, so the body must say this->source to
// pass on the real pointer.
InterstitialAds::InterstitialAds(std::shared_ptr<Source> source) : source(std::move(source)) {
    AddRequirement(std::make_unique<IronSrcReadyRequirement>(this->source));
}

void InterstitialAds::AddRequirement(std::unique_ptr<Requirement> requirement) {
    if (requirement) requirements.push_back(std::move(requirement));
}

void InterstitialAds::Prepare() {
    for (const auto& requirement : requirements) requirement->Touch();
    prepared = true;
}

// Stops at the first unmet requirement, in the order they were added, and logs only that one's
// reason.
bool InterstitialAds::IsAvailable() {
    for (const auto& requirement : requirements) {
        if (requirement->IsMet()) continue;
        core::Dbug::Log(kUnavailable, requirement->Reason());
        return false;
    }
    return true;
}

void InterstitialAds::LoadNewAds() {
    if (source) source->LoadInterstitial();
}

void InterstitialAds::Show(std::function<void(bool shown)> callback) {
    if (!prepared) {
        core::Dbug::Log(kNotPrepared);
        if (callback) callback(false);
        return;
    }
    if (!IsAvailable()) {
        if (callback) callback(false);
        return;
    }
    // Cleared only when the attempt goes to the source; a Show refused by a requirement leaves it
    // set, so it can be retried without another Prepare.
    prepared = false;
    // The network may answer twice (a failed show, then a close); only its
    // first answer ends the attempt.
    auto answered = std::make_shared<std::atomic<bool>>(false);
    source->Show([this, answered, callback = std::move(callback)](bool shown) {
        if (answered->exchange(true)) return;
        for (const auto& requirement : requirements) requirement->OnAdsShown();
        if (callback) callback(shown);
    });
}

void IronSrcSource::Init(const std::string& ironsrcAppKey) {
    if (!mediation) return;
    mediation->Init(ironsrcAppKey, platform::ads::AdUnit::Interstitial);
    platform::ads::AdEvents& events = mediation->Events();
    events.interstitialReady = [] { core::Dbug::Log("InterstitialAdReadyEvent"); };
    events.interstitialLoadFailed = [](std::string_view error) { core::Dbug::Log("InterstitialAdLoadFailedEvent, error: ", error); };
    events.interstitialShowSucceeded = [] { core::Dbug::Log("InterstitialAdShowSucceededEvent"); };
    events.interstitialShowFailed = [this](std::string_view error) {
        core::Dbug::Log("InterstitialAdShowFailedEvent, error: ", error);
        Answer(false);
    };
    events.interstitialClicked = [] { core::Dbug::Log("InterstitialAdClickedEvent"); };
    events.interstitialOpened = [] { core::Dbug::Log("InterstitialAdOpenedEvent"); };
    events.interstitialClosed = [this] {
        core::Dbug::Log("InterstitialAdClosedEvent");
        Answer(true);
        LoadInterstitial();
    };
}

void IronSrcSource::LoadInterstitial() {
    if (mediation) mediation->LoadInterstitial();
}

bool IronSrcSource::IsInterstitialReady() { return mediation && mediation->IsInterstitialReady(); }

// An attempt still waiting is answered false first, since storing the new callback would otherwise
// lose it. When no ad is ready, the new callback runs before this returns.
void IronSrcSource::Show(std::function<void(bool shown)> done) {
    Answer(false);
    callback = std::move(done);
    if (IsInterstitialReady())
        mediation->ShowInterstitial();
    else
        Answer(false);
}

// The callback is taken out and cleared before it runs, so it may start another Show without
// having its successor erased. After a failed show, a later close finds nothing to answer.
void IronSrcSource::Answer(bool shown) {
    auto answer = std::move(callback);
    callback = nullptr;
    if (answer) answer(shown);
}

// A non-empty white list decides alone and the black list is ignored. With both lists empty every
// known country passes; an unknown one never does.
bool CountryRequirement::IsMet() const {
    const std::string code = countryCode ? countryCode() : std::string();
    if (code.empty()) return false;
    const auto listed = [&code](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), code) != list.end();
    };
    return whiteList.empty() ? !listed(blackList) : listed(whiteList);
}

std::string CountryRequirement::Reason() const {
    return "Country requirement not met. Detected countryCode is: '" + (countryCode ? countryCode() : std::string()) + "'";
}

RateRequirement::RateRequirement(float rate, uint32_t seed) : rate(std::clamp(rate, 0.0f, 1.0f)), generator(seed) {}

// Draws once per Prepare, so repeated availability checks agree. At rate 0.25 a draw of 0.2 hits
// and 0.3 misses. Zero is handled apart because a draw of exactly 0 would pass the comparison.
void RateRequirement::Touch() {
    if (rate <= 0.0f) {
        hit = false;
        return;
    }
    hit = std::uniform_real_distribution<float>(0.0f, 1.0f)(generator) <= rate;
}

// Both ends count: a range of 5 to 10 admits 5 and 10 but not 11. Fewer than two entries never
// pass.
bool UserLevelRequirement::IsMet() const {
    if (levelRange.size() < 2) return false;
    const int32_t level = heroLevel();
    return levelRange[0] <= level && level <= levelRange[1];
}

std::string UserLevelRequirement::Reason() const {
    if (levelRange.size() < 2) return "The level range needs a minimum and a maximum";
    return fmt::format("Character level is {0} not in range of [{1},{2}]", heroLevel(), levelRange[0], levelRange[1]);
}

}  // namespace features
