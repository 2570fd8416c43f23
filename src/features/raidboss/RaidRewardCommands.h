#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/dungeon/raid/RaidBossConfig.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/RaidServices.h"
#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}
namespace services {
struct ShowErrorPopupSignal;
}

namespace features {

// One row of the seasonal reward popup: a rank bracket's items scaled by
// the hero's current global kills of its difficulty, and its text ("top"
// with the bracket's lowest rank, or the last row's text) with the reached
// milestone's bonus when that milestone's threshold is at least 1.
class RaidSeasonalRewardRowData {
public:
    RaidSeasonalRewardRowData(const config::RaidBossConfig& table, const config::RaidBossConfig::SeasonalRankRewardValue& rankReward,
                              int32_t seasonCode, userdata::MainCharacterData& hero);

    const std::string& GetRankText() const { return text; }
    const std::vector<userdata::ItemInfo>& GetRewards() const { return rewards; }
    const config::RaidBossConfig::SeasonalRankRewardValue& GetRankRewardInfo() const { return rankReward; }

private:
    config::RaidBossConfig::SeasonalRankRewardValue rankReward;
    std::vector<userdata::ItemInfo> rewards;
    std::string text;
};

// One row of the milestone reward popup: its header (the shown threshold,
// base kills included, and the personal minimum) and its items.
class RaidGlobalRewardRowData {
public:
    RaidGlobalRewardRowData(const config::RaidBossConfig& table, const config::RaidBossConfig::GlobalReward& globalReward,
                            int32_t seasonCode, int32_t baseKill);

    const std::string& GetRankText() const { return text; }
    const std::vector<userdata::ItemInfo>& GetRewards() const { return rewards; }
    const config::RaidBossConfig::GlobalReward& GetGlobalRewardInfo() const { return globalReward; }
    int32_t SeasonCode() const { return seasonCode; }

private:
    config::RaidBossConfig::GlobalReward globalReward;
    int32_t seasonCode = 0;
    std::string text;
    std::vector<userdata::ItemInfo> rewards;
};

// Reads, for each listed difficulty the hero may have a seasonal reward
// of, whether it was claimed; the callback runs once every difficulty is
// done. A failed read counts as done with the reward still counted claimed,
// so no caller waits for ever.
class LoadSeasonalRewardsStatusCmd final : public platform::inject::Command<LoadSeasonalRewardsStatusParameter> {
public:
    LoadSeasonalRewardsStatusCmd(RaidServices services, std::shared_ptr<UpdateRaidTimeLeftViewSignal> timeLeftView)
        : services_(std::move(services)), timeLeftView_(std::move(timeLeftView)) {}
    explicit LoadSeasonalRewardsStatusCmd(const platform::inject::InjectionBinder& binder);

    void Execute(LoadSeasonalRewardsStatusParameter parameter) override;

private:
    void Done(userdata::RaidDifficulty difficulty);

    RaidServices services_;
    std::shared_ptr<UpdateRaidTimeLeftViewSignal> timeLeftView_;
    std::vector<userdata::RaidDifficulty> loadingDifficulties;
    std::function<void()> callback_;
};

// What the claim commands share: the services, the error popup and the
// claim error (the failure message localised when it is a key).
struct RaidClaimServices {
    RaidServices services;
    std::shared_ptr<services::ShowErrorPopupSignal> errorPopup;

    static RaidClaimServices From(const platform::inject::InjectionBinder& binder);
    void ClaimError(const std::string& message) const;
};

// Claims the ended season's reward of a ranked difficulty: the ended
// season's global kills are read first, then the claim flag is written,
// then the reward is granted, so a failed read loses no reward.
class ClaimRaidEndSeasonRewardCmd final : public platform::inject::Command<userdata::RaidLeagueRankData> {
public:
    struct Signals {
        std::shared_ptr<AddRewardFromClaimRaidEndSeasonSignal> addReward;
        std::shared_ptr<OnClaimRaidEndSeasonRewardSuccessSignal> claimed;
        std::shared_ptr<UpdateRaidTimeLeftViewSignal> timeLeftView;
    };
    ClaimRaidEndSeasonRewardCmd(RaidClaimServices claim, Signals signals) : claim_(std::move(claim)), signals_(std::move(signals)) {}
    explicit ClaimRaidEndSeasonRewardCmd(const platform::inject::InjectionBinder& binder);

    void Execute(userdata::RaidLeagueRankData rankData) override;

private:
    RaidClaimServices claim_;
    Signals signals_;
};

// Grants the ended season's bracket items for the rank, scaled by that
// season's global kills.
class AddRewardFromClaimRaidEndSeasonCmd final : public platform::inject::Command<AddRewardFromClaimRaidEndSeasonParameter> {
public:
    explicit AddRewardFromClaimRaidEndSeasonCmd(RaidServices services) : services_(std::move(services)) {}
    explicit AddRewardFromClaimRaidEndSeasonCmd(const platform::inject::InjectionBinder& binder);

    void Execute(AddRewardFromClaimRaidEndSeasonParameter parameter) override;

private:
    RaidServices services_;
};

// Reads the current season's global kills of a difficulty.
class LoadRaidGlobalProgressCmd final : public platform::inject::Command<LoadRaidGlobalProgressParameter> {
public:
    LoadRaidGlobalProgressCmd(RaidServices services, std::shared_ptr<OnLoadRaidGlobalProgressSuccessSignal> loaded)
        : services_(std::move(services)), loaded_(std::move(loaded)) {}
    explicit LoadRaidGlobalProgressCmd(const platform::inject::InjectionBinder& binder);

    void Execute(LoadRaidGlobalProgressParameter parameter) override;

private:
    RaidServices services_;
    std::shared_ptr<OnLoadRaidGlobalProgressSuccessSignal> loaded_;
};

// Reads which milestones of a difficulty the hero claimed this season; a
// failure leaves them unloaded.
class LoadRaidGlobalRewardStatusCmd final : public platform::inject::Command<LoadRaidGlobalRewardStatusParameter> {
public:
    LoadRaidGlobalRewardStatusCmd(RaidServices services, std::shared_ptr<OnLoadRaidGlobalRewardStatusSuccessSignal> loaded)
        : services_(std::move(services)), loaded_(std::move(loaded)) {}
    explicit LoadRaidGlobalRewardStatusCmd(const platform::inject::InjectionBinder& binder);

    void Execute(LoadRaidGlobalRewardStatusParameter parameter) override;

private:
    RaidServices services_;
    std::shared_ptr<OnLoadRaidGlobalRewardStatusSuccessSignal> loaded_;
};

// Claims a milestone once the fresh global kills reach its threshold and
// the hero's own kills its minimum; the database refuses a second claim.
class ClaimRaidGlobalRewardCmd final : public platform::inject::Command<ClaimRaidGlobalRewardParameter> {
public:
    struct Signals {
        std::shared_ptr<LoadRaidGlobalProgressSignal> loadProgress;
        std::shared_ptr<AddRewardFromClaimRaidGlobalSignal> addReward;
        std::shared_ptr<OnClaimGlobalRewardSuccessSignal> claimed;
    };
    ClaimRaidGlobalRewardCmd(RaidClaimServices claim, Signals signals) : claim_(std::move(claim)), signals_(std::move(signals)) {}
    explicit ClaimRaidGlobalRewardCmd(const platform::inject::InjectionBinder& binder);

    void Execute(ClaimRaidGlobalRewardParameter parameter) override;

private:
    void ClaimIfReached(const ClaimRaidGlobalRewardParameter& parameter);

    RaidClaimServices claim_;
    Signals signals_;
};

// Grants a claimed milestone's items.
class AddRewardFromClaimRaidGlobalCmd final : public platform::inject::Command<AddRewardFromClaimRaidGlobalParameter> {
public:
    explicit AddRewardFromClaimRaidGlobalCmd(RaidServices services) : services_(std::move(services)) {}
    explicit AddRewardFromClaimRaidGlobalCmd(const platform::inject::InjectionBinder& binder);

    void Execute(AddRewardFromClaimRaidGlobalParameter parameter) override;

private:
    RaidServices services_;
};

}  // namespace features
