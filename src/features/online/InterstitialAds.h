#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "services/loading/InterstitialGate.h"

namespace platform::ads {
class AdsMediation;
}

namespace features {

// Whether a full-screen interstitial may be shown at a scene change, and
// its show. The gate holds its requirements in the order they were added
// and asks them in that order; the first unmet one's reason goes to the
// debug log. Prepare must precede each Show: it lets every requirement take
// a fresh look (the rate's draw among them). Every attempt that passed the
// gate ends the requirements' wait (the cooldown restarts) whether the
// interstitial was shown or not. A show's callback runs exactly once.
class InterstitialAds final : public app::InterstitialGate {
public:
    class Requirement {
    public:
        virtual ~Requirement() = default;
        // A fresh snapshot before a decision.
        virtual void Touch() {}
        virtual bool IsMet() const = 0;
        virtual std::string Reason() const = 0;
        // A show attempt has ended.
        virtual void OnAdsShown() {}
    };

    // The advertising network's interstitial unit.
    class Source {
    public:
        virtual ~Source() = default;
        virtual void LoadInterstitial() = 0;
        virtual bool IsInterstitialReady() = 0;
        // `shown`: whether an interstitial was shown and closed.
        virtual void Show(std::function<void(bool shown)> done) = 0;
    };

    static constexpr const char* kUnavailable = "InterstitialAds is unavailable because of reason: ";
    static constexpr const char* kNotPrepared =
        "InterstitialAds: Prepare() must be called before each time calling Show() to get requirements prepared";

    // The source's readiness is the first requirement.
    explicit InterstitialAds(std::shared_ptr<Source> source);

    // A missing requirement is ignored.
    void AddRequirement(std::unique_ptr<Requirement> requirement);
    void Prepare() override;
    bool IsAvailable() override;
    void Show(std::function<void(bool shown)> callback) override;
    // Asks the network to load an interstitial.
    void LoadNewAds() override;

private:
    std::shared_ptr<Source> source;
    std::vector<std::unique_ptr<Requirement>> requirements;
    bool prepared = false;
};

// The advertising mediation's interstitial unit. A show answers once: true
// at the close, false at a failed show or when nothing is ready; after a
// close the next interstitial is loaded.
class IronSrcSource final : public InterstitialAds::Source {
public:
    explicit IronSrcSource(std::shared_ptr<platform::ads::AdsMediation> mediation) : mediation(std::move(mediation)) {}

    void Init(const std::string& ironsrcAppKey);
    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    void Show(std::function<void(bool shown)> done) override;

private:
    void Answer(bool shown);

    std::shared_ptr<platform::ads::AdsMediation> mediation;
    std::function<void(bool)> callback;
};

// The network has an interstitial ready.
class IronSrcReadyRequirement final : public InterstitialAds::Requirement {
public:
    explicit IronSrcReadyRequirement(std::shared_ptr<InterstitialAds::Source> source) : source(std::move(source)) {}
    bool IsMet() const override { return source && source->IsInterstitialReady(); }
    std::string Reason() const override { return "IronSrc interstitial ads is not ready"; }

private:
    std::shared_ptr<InterstitialAds::Source> source;
};

// More than `cooldownInSeconds` since the last attempt (none yet: met).
class CooldownRequirement final : public InterstitialAds::Requirement {
public:
    CooldownRequirement(int64_t cooldownInSeconds, std::function<int64_t()> nowSeconds)
        : cooldownInSeconds(cooldownInSeconds), nowSeconds(std::move(nowSeconds)) {}
    bool IsMet() const override { return nowSeconds() - lastTimeShow > cooldownInSeconds; }
    std::string Reason() const override { return "Not yet cooldown"; }
    void OnAdsShown() override { lastTimeShow = nowSeconds(); }

private:
    int64_t cooldownInSeconds;
    std::function<int64_t()> nowSeconds;
    int64_t lastTimeShow = 0;
};

// A detected country code that the lists allow: a non-empty white list
// decides alone, else the code must not be black-listed. Codes compare
// exactly. The code is read at each check.
class CountryRequirement final : public InterstitialAds::Requirement {
public:
    CountryRequirement(std::function<std::string()> countryCode, std::vector<std::string> blackList,
                       std::vector<std::string> whiteList)
        : countryCode(std::move(countryCode)), blackList(std::move(blackList)), whiteList(std::move(whiteList)) {}
    bool IsMet() const override;
    std::string Reason() const override;

private:
    std::function<std::string()> countryCode;
    std::vector<std::string> blackList;
    std::vector<std::string> whiteList;
};

// The current account never bought anything in the store.
class IapRequirement final : public InterstitialAds::Requirement {
public:
    explicit IapRequirement(std::function<bool()> hasBought) : hasBought(std::move(hasBought)) {}
    bool IsMet() const override { return !hasBought(); }
    std::string Reason() const override { return "User already bought IAP"; }

private:
    std::function<bool()> hasBought;
};

// A draw of the gate's own generator, made at each Touch, at or below the
// rate (clamped to [0, 1]); never for a rate of 0.
class RateRequirement final : public InterstitialAds::Requirement {
public:
    RateRequirement(float rate, uint32_t seed);
    void Touch() override;
    bool IsMet() const override { return hit; }
    std::string Reason() const override { return "Rate requirement not met (missed)"; }

private:
    float rate;
    std::mt19937 generator;
    bool hit = false;
};

// The current hero's level within [levelRange[0], levelRange[1]], read at
// each check; a range without two numbers is never met.
class UserLevelRequirement final : public InterstitialAds::Requirement {
public:
    UserLevelRequirement(std::vector<int32_t> levelRange, std::function<int32_t()> heroLevel)
        : levelRange(std::move(levelRange)), heroLevel(std::move(heroLevel)) {}
    bool IsMet() const override;
    std::string Reason() const override;

private:
    std::vector<int32_t> levelRange;
    std::function<int32_t()> heroLevel;
};

}  // namespace features
