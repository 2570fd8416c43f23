#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/liveops/DailyLoginConfig.h"
#include "platform/inject/Command.h"

namespace app {
struct AddRewardFromItemInfoSignal;
}
namespace dungeon {
class HeroInventory;
}
namespace features {
struct CheckAndConsumeResourcesToPurchaseSignal;
}
namespace platform::cloud {
class RemoteConfig;
}
namespace platform::inject {
class InjectionBinder;
}
namespace services {
class MarketingMetricManager;
class Metric;
}  // namespace services

namespace dailylogin {

struct OnClaimDailyLoginBonusRewardSuccessSignal;
struct OnClaimDailyLoginRewardSuccessSignal;
struct OnClaimDailyRewardSuccessSignal;

// What the login and video claims use; the analytics, the thresholds and
// the remote configuration may be missing; `save` requests the debounced
// save of the account.
struct DailyLoginServices {
    std::shared_ptr<dungeon::HeroInventory> heroes;
    std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward;
    std::shared_ptr<features::CheckAndConsumeResourcesToPurchaseSignal> pay;
    std::shared_ptr<platform::cloud::RemoteConfig> remote;
    std::shared_ptr<services::Metric> metric;
    std::shared_ptr<services::MarketingMetricManager> thresholds;
    std::shared_ptr<OnClaimDailyLoginRewardSuccessSignal> onClaimed;
    std::shared_ptr<OnClaimDailyLoginBonusRewardSuccessSignal> onBonusClaimed;
    std::shared_ptr<OnClaimDailyRewardSuccessSignal> onVideoRowClaimed;
    std::function<void()> save;

    static DailyLoginServices Of(const platform::inject::InjectionBinder& binder);
};

// Grants the day's gift of the current sheet (with the reward popup,
// "Reward.DailyLogin") and records the claim; the analytics are told first,
// their failures logged. A day without a gift, or already claimed, is
// logged and changes nothing, so a repeated claim grants once.
class ClaimDailyLoginRewardCmd final : public platform::inject::Command<int32_t> {
public:
    explicit ClaimDailyLoginRewardCmd(const platform::inject::InjectionBinder& binder);
    explicit ClaimDailyLoginRewardCmd(DailyLoginServices services) : services(std::move(services)) {}
    void Execute(int32_t day) override;

private:
    DailyLoginServices services;
};

// The day's gift again for one video point (a day past 28 counts as the
// 28th). A bonus already claimed or a day without a gift is refused before
// anything is paid; once paid, the bonus is granted and recorded unless it
// was claimed meanwhile.
class ClaimDailyLoginBonusRewardCmd final : public platform::inject::Command<int32_t> {
public:
    explicit ClaimDailyLoginBonusRewardCmd(const platform::inject::InjectionBinder& binder);
    explicit ClaimDailyLoginBonusRewardCmd(DailyLoginServices services) : services(std::move(services)) {}
    void Execute(int32_t day) override;

private:
    DailyLoginServices services;
};

// One video row's rewards for one video point: row 1, 2 or 3, once per UTC
// day each. A row not open today, or another index, is refused before
// anything is paid; once paid the claim time is stored and the rewards
// granted together ("Reward.DailyReward").
class ClaimDailyRewardCmd final : public platform::inject::Command<int32_t, std::vector<config::DailyRewardInfo>> {
public:
    explicit ClaimDailyRewardCmd(const platform::inject::InjectionBinder& binder);
    explicit ClaimDailyRewardCmd(DailyLoginServices services) : services(std::move(services)) {}
    void Execute(int32_t watchAdsIndex, std::vector<config::DailyRewardInfo> dailyRewardInfo) override;

private:
    DailyLoginServices services;
};

}  // namespace dailylogin
